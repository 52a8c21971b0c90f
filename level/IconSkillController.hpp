#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// One of the hero's three skill buttons. A skill that fires starts the button's cooldown: until it runs out the
/// button's collider is off, so the button cannot be pressed.
class IconSkillController final : public Component {
public:
    /// Seconds of the cooldown.
    float timeCD = 0;
    /// A cooldown is running.
    bool isRotate = false;

    void UseSkill();
    /// The end of the cooldown: the button can be pressed again.
    void CooldownBox();

private:
    void SetPressable(bool pressable);
};

} // namespace bg
