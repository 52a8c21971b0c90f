/*
 * Starts and ends a skill button's cooldown: UseSkill turns the collider off, and CooldownBox
 * turns it on again timeCD seconds later.
 */
#include "level/IconSkillController.hpp"

#include "platform/object/SceneObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace bg {

void IconSkillController::UseSkill() {
    SetPressable(false);
    isRotate = true;
    // An end still pending would cut this cooldown short.
    CancelInvoke(&IconSkillController::CooldownBox);
    Invoke(&IconSkillController::CooldownBox, timeCD);
}

void IconSkillController::CooldownBox() {
    CancelInvoke(&IconSkillController::CooldownBox);
    isRotate = false;
    SetPressable(true);
}

void IconSkillController::SetPressable(bool pressable) {
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(pressable);
}

} // namespace bg
