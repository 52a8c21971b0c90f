#pragma once

#include "platform/net/StateStream.hpp"
#include "platform/object/Component.hpp"

namespace bg {

/// A team's shelter, standing in the arena: a hero of that team near it (along the ground) cannot be hurt. Every
/// client switches the shelter of its own copies of the heroes each frame, on entering and on leaving only. The
/// team it shelters is set in the scene; as a room object its stream comes from the master client alone.
class ArenaProtect final : public Component, public StreamObserver {
public:
    /// The team sheltered (ArenaWire::Red or Blue).
    int _type = 0;
    /// Nearer than this along x is inside; exactly at it is outside.
    static constexpr float Radius = 2.0f;

    void Update() override;
    void StreamState(StateStream& stream) override;
};

} // namespace bg
