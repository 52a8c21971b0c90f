#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// Spins its object in the view for ever with one looping tween, started when the object is made.
class EndlessRotate final : public Component {
public:
    static constexpr float SpinSeconds = 2;
    /// One whole turn per spin, counter-clockwise.
    static constexpr float TurnDegrees = 360;

    void Awake() override;
};

} // namespace bg
