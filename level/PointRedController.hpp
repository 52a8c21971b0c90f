#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/schedule/Routine.hpp"

namespace bg {

/// A red notification dot that blinks while it is shown. It colours the sprite or image on its object.
class PointRedController final : public Component {
public:
    static constexpr Color BrightColor = Color::Hex(0xff3b30);
    static constexpr Color DimColor = Color::Hex(0x8e1a14);
    /// The bright colour holds this long, then the dim one until the next blink.
    static constexpr float BrightSeconds = 0.5f;
    static constexpr float DimSeconds = 0.4f;

    void OnEnable() override;
    void OnDisable() override;
    void Alo();

private:
    Routine NhapNhay();
    void Paint(Color color);

    RoutineHandle blink_;
};

} // namespace bg
