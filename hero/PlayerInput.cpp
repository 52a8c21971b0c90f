/*
 * Turns button presses and stick vectors into the hero's state flags, velocity changes and
 * cooldown starts. A press first asks its refusal predicate, and an accepted one raises flags such
 * as isAttack or isSkill1, which the same predicates then read to hold back later presses. None of
 * these handlers lowers the attack, skill or jump flags again. The attack, gun and first skill
 * buttons also move the tutorial hand along, and that part runs whether or not the press itself
 * was accepted.
 */
#include "hero/PlayerController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "level/IconSkillController.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"

namespace bg {

using namespace HeroTuning;

// --- which flags refuse which press. A dead hero takes none. -------------------------------------------------------

bool PlayerController::MoveRefused() const {
    // Tests isSkill33 rather than isSkill3, so the third skill stops running only with a weapon
    // that has the second stage. isAttack is absent too: the hero can turn and run during an
    // attack.
    return isSkill1 || isSkill2 || isSkill33 || isNga || isSock || isFocus1 || isDeath;
}

bool PlayerController::AttackRefused() const {
    // isAttack is not a reason to refuse, so further presses get through during an attack until
    // isAtk4 or isJumpAtk is set.
    return isSkill1 || isSkill2 || isSkill3 || isNga || isDeath || isJumpAtk || isAtk4;
}

bool PlayerController::GunRefused() const {
    return isSkill1 || isSkill2 || isSkill3 || isNga || isDeath;
}

bool PlayerController::JumpRefused() const {
    // isMachine blocks the jump here but not the skills, which clear it themselves when they
    // start.
    return isAttack || isSkill1 || isSkill2 || isSkill3 || isJump || isNga || isSock || isMachine || isDeath;
}

bool PlayerController::Skill1Refused() const {
    return isAttack || isSkill1 || isSkill2 || isSkill3 || isJump || isNga || isSock || isDeath;
}

bool PlayerController::Skill2Refused() const {
    return isAttack || isSkill1 || isSkill3 || isJump || isNga || isSock || isDeath;
}

bool PlayerController::Skill3Refused() const {
    // Unlike the other two skills, this one is not refused by isSock.
    return isAttack || isSkill1 || isSkill2 || isJump || isNga || isDeath;
}

// --- the swap forms ------------------------------------------------------------------------------------------------

void PlayerController::SwapToMelee() {
    isChangeSDA = true;
    isGun = false;
    ChangeSDA();
}

void PlayerController::SwapToGun() {
    isChangeSDA = true;
    isGun = true;
    ChangeSDA();
}

void PlayerController::SwapToMeleeForSkill() {
    // Leaves isChangeSDA as it was, which is the one difference from SwapToMelee.
    isGun = false;
    ChangeSDA();
}

void PlayerController::SetVelocityX(float x) {
    // The vertical part is carried over, so an attack in the air does not halt a rise or a fall.
    if (rigi) rigi->SetVelocity({x, rigi->Velocity().y});
}

void PlayerController::StartCooldown(int slot) {
    if (!OwnsHero()) return;
    // The slot indexes allSkill without a range check, so callers must pass a valid one. A slot
    // with no button is skipped.
    if (const Ref<IconSkillController>& button = allSkill[static_cast<std::size_t>(slot)]) button->UseSkill();
}

void PlayerController::PutHand(SceneObject& under, Vector3 offset) {
    // Callers check tu first. The parent is set before the offset, because the offset is measured
    // from the new parent.
    tu->GetTransform().SetParent(&under.GetTransform());
    tu->GetTransform().SetLocalPosition(offset);
}

// --- running -------------------------------------------------------------------------------------------------------

void PlayerController::MoveLeft() {
    Log::Info("MoveLeft");
    OnMoveJoy({leftArrowX, 0});
}

void PlayerController::MoveRight() {
    OnMoveJoy({rightArrowX, 0});
}

void PlayerController::OnMoveJoy(Vector2 _vec) {
    Show(lightThumb, true);
    const float x = _vec.x;
    // Values from joyLeftBelow up to, but not including, joyRightFrom match neither branch, so Run
    // and the facing stay as they were. A refused move leaves them unchanged as well, though the
    // thumb is lit either way.
    if (x < joyLeftBelow) {
        if (!MoveRefused()) {
            Run = runLeft;
            isright = false;
            FlipPlayer();
        }
    } else if (x >= joyRightFrom) {
        if (!MoveRefused()) {
            Run = runRight;
            isright = true;
            FlipPlayer();
        }
    }
    // The arrows send exact unit vectors; anything else comes from the stick.
    Show(lightleft, x == leftArrowX);
    Show(lightright, x == rightArrowX);
}

void PlayerController::OnStopPlayer() {
    // Stopping asks no predicate, so letting go of the stick during a skill still clears Run.
    Run = runStop;
    Show(lightThumb, false);
    Show(lightleft, false);
    Show(lightright, false);
}

// --- attack, gun and jump ------------------------------------------------------------------------------------------

void PlayerController::AttackAction() {
    if (AttackRefused()) return;
    if (isGun) SwapToMelee();
    isMachine = false;
    isAttack = true;
    isComplete = false;
    SetVelocityX(attackVelocityX);
}

void PlayerController::GunAction() {
    if (GunRefused()) return;
    if (!isGun) SwapToGun();
    isAttack = true;
    // A focus gun is tested first, so one press raises isFocus or isMachine but not both.
    if (HeroItems::IsFocusGun(idGun)) {
        isFocus = true;
    } else if (idGun == HeroItems::machineGunId) {
        isMachine = true;
    }
    isComplete = false;
    SetVelocityX(gunVelocityX);
}

void PlayerController::JumpAction() {
    // Does no check of its own; OnclickJump asks JumpRefused first, and isJump then refuses
    // another jump.
    isJump = true;
    isJumping = false;
    StartRoutine(CanAttackJump());
}

void PlayerController::OnclickAttack() {
    AttackAction();
    // The first-play tutorial moves on to the gun button, pressed or not.
    if (GameManager::Tutorial == 0 && !GameManager::isArena && tu && btnGun) {
        if (Transform* buttons = btnGun->GetTransform().Parent()) PutHand(buttons->GetObject(), handAtGunOffset);
    }
}

void PlayerController::OnclickGun() {
    GunAction();
    // ShowBulletPistol sets this step when the pistol fires. The hand therefore moves on a press
    // that finds the step already set, not at the shot itself.
    if (GameManager::Tutorial == 0 && GameManager::TutorialNoSave == tutorialGunStep && !GameManager::isArena && tu &&
        allSkill[0])
        PutHand(allSkill[0]->GetObject(), handAtSkillOffset);
}

void PlayerController::OnclickJump() {
    if (JumpRefused()) return;
    PlaySound(&AudioController::SoundJump);
    JumpAction();
}

// --- skills --------------------------------------------------------------------------------------------------------

void PlayerController::Skill1Action() {
    if (isGun) SwapToMeleeForSkill();
    // Stops the hero on both axes, unlike an attack, which keeps the vertical speed.
    if (rigi) rigi->SetVelocity({});
    isMachine = false;
    isSkill1 = true;
    if (HeroItems::WeaponOf(idWp).longSword) {
        // The long sword's window: several uses, then the cooldown.
        if (countSkillSword1 == 0) Invoke(&PlayerController::CountDownSkill1Sword, skill1WindowSeconds);
        ++countSkillSword1;
        // If skill1MaxUses were 3, the first use would start the window, the second would only
        // count, and the third would reset the count and start the cooldown. The pending window
        // must be cancelled, or it would start the cooldown a second time.
        if (countSkillSword1 == skill1MaxUses) {
            countSkillSword1 = 0;
            CancelInvoke(&PlayerController::CountDownSkill1Sword);
            StartCooldown(0);
        }
    } else {
        StartCooldown(0);
    }
}

void PlayerController::OnclickSkill1() {
    if (!Skill1Refused()) {
        PlaySound(&AudioController::SoundButtonAll);
        Skill1Action();
    }
    // The end of the first-play tutorial: once, while this level's hand still points.
    if (GameManager::Tutorial == 1 && tu) {
        Destroy(*tu);
        // With tu empty, later presses skip this block, so the stage is not started again from
        // here.
        tu = nullptr;
        if (_UIGamePlay) _UIGamePlay->StartInstanceStage1();
    }
}

void PlayerController::CountDownSkill1Sword() {
    // Reached when the window runs out before all uses are spent; the unused ones are lost.
    countSkillSword1 = 0;
    StartCooldown(0);
}

void PlayerController::OnclickSkill2() {
    if (Skill2Refused()) return;
    PlaySound(&AudioController::SoundButtonAll);
    if (isGun) SwapToMeleeForSkill();
    if (rigi) rigi->SetVelocity({});
    isSkill2 = true;
    isMachine = false;
    StartCooldown(1);
}

void PlayerController::OnclickSkill3() {
    if (Skill3Refused()) return;
    PlaySound(&AudioController::SoundButtonAll);
    if (isGun) SwapToMeleeForSkill();
    if (rigi) rigi->SetVelocity({});
    isSkill3 = true;
    isMachine = false;
    // This extra flag is what makes MoveRefused hold the hero still.
    if (HeroItems::WeaponOf(idWp).skill3SecondStage) isSkill33 = true;
    StartCooldown(skill3Slot);
}

} // namespace bg
