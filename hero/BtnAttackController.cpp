/*
 * Turns touches into attack and gun presses for the hero of the mode being played. Enabling
 * subscribes BtnAttack to the input system's touch-down event and disabling takes it off again; a
 * touch is then matched against this object and typeOFBtn and forwarded to the arena, defence or
 * single-player hero. Update works beside this: while the ray gun is equipped it refreshes
 * _target, which BtnAttack reads for touches that landed on some other object.
 */
#include "hero/BtnAttackController.hpp"

#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/PlayerController.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/defence/DefensePUN.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/InputSystem.hpp"

namespace bg {

void BtnAttackController::OnEnable() {
    GetWorld().GetSystem<InputSystem>().onTouchDown.Add(*this, &BtnAttackController::BtnAttack);
}

void BtnAttackController::OnDisable() {
    // This look-up may find no input system, and then there is nothing to unsubscribe from.
    if (auto* input = GetWorld().FindSystem<InputSystem>())
        input->onTouchDown.Remove(*this, &BtnAttackController::BtnAttack);
}

void BtnAttackController::Update() {
    if (GameManager::idGun != HeroItems::rayGunId) return;
    // Looking from the camera through the pointer, in a flat world, meets what lies under the pointer.
    Camera* camera = Camera::Main();
    auto* input = GetWorld().FindSystem<InputSystem>();
    // typeOFBtn indexes nameLayer, which has two entries, so only 0 and 1 get past this check.
    if (!camera || !input || typeOFBtn < 0 || typeOFBtn >= static_cast<int>(nameLayer.size())) return;
    const Vector2 pointer = camera->ScreenToWorld(input->PointerPosition()).XY();
    Physics2D& physics = GetWorld().GetSystem<Physics2D>();
    Collider2D* under =
        physics.OverlapPoint(pointer, Physics2D::MaskOf(nameLayer[static_cast<std::size_t>(typeOFBtn)]));
    // Both results are rewritten together, so a pointer over nothing clears _target and a later
    // touch elsewhere is not taken for a press.
    hit = under ? RaycastHit2D{under, pointer, {}, 0, 0} : RaycastHit2D{};
    _target = under ? &hit.GetObject() : nullptr;
}

void BtnAttackController::BtnAttack(const Gesture& gesture) {
    // The subscription also brings touches that landed on other objects, so the touched object is
    // compared by identity.
    const bool onButton = gesture.touchedObject == &GetObject();
    if (typeOFBtn == AttackButton) {
        if (onButton) ForwardAttack();
    } else if (typeOFBtn == GunButton) {
        // A touch on something lying over the button reaches it too; with the charge gun it lets the charge go.
        if (onButton) {
            // A direct press never asks for a release: Gun6 is reached only by a touch that counts
            // through _target.
            ForwardGun(false);
        } else if (_target) {
            ForwardGun(GameManager::idGun == HeroItems::releaseGunId);
        }
    }
}

void BtnAttackController::ForwardAttack() {
    // The arena flag is tested first and wins over the defence flag. A mode whose reference is
    // unset drops the press; it does not fall back to Player.
    if (GameManager::isArena) {
        if (playerArena) playerArena->OnclickAttack();
    } else if (GameManager::isDefenseMultiplayer) {
        if (defensePUN) defensePUN->OnPlayerAttack();
    } else if (Player) {
        Player->OnclickAttack();
    }
}

void BtnAttackController::ForwardGun(bool release) {
    if (GameManager::isArena) {
        if (playerArena) playerArena->OnclickGun();
    } else if (GameManager::isDefenseMultiplayer) {
        if (defensePUN) defensePUN->OnPlayerGun();
    } else if (Player) {
        // Only the single-player hero tells a release from a press; the networked branches ignore
        // the flag.
        if (release) {
            Player->Gun6();
        } else {
            Player->OnclickGun();
        }
    }
}

} // namespace bg
