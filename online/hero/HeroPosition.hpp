#pragma once

#include "platform/net/StateStream.hpp"
#include "platform/object/Component.hpp"

namespace bg {

/// Where a co-op hero stands, streamed beside the hero's own 35 values by a view of its own on a child of the
/// hero: the owner writes its copy's position, and every other copy, which runs and jumps by itself from the
/// hero's streamed flags, is drawn back to it: eased when near, set when far (a copy left behind by a wall or a
/// knock-back its owner never had).
class HeroPosition final : public Component, public StreamObserver {
public:
    /// Closer than this the copy is left to its own steps; further than SnapDistance it is set in place.
    static constexpr float Tolerance = 0.05f;
    static constexpr float SnapDistance = 2.5f;
    /// The share of the gap closed each frame.
    static constexpr float EaseShare = 0.2f;

    void StreamState(StateStream& stream) override;
    void LateUpdate() override;

private:
    Vector2 target_;
    bool known_ = false;
};

} // namespace bg
