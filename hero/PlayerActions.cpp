#include "hero/PlayerController.hpp"

#include "core/AudioController.hpp"
#include "hero/HeroAnimations.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

namespace bg {

using namespace HeroTuning;

void PlayerController::Show(const Ref<SceneObject>& part, bool on) {
    if (part) part->SetActive(on);
}

void PlayerController::PlaySound(void (AudioController::*sound)()) {
    if (AudioController* audio = AudioController::Instance()) (audio->*sound)();
}

void PlayerController::CheckFinish() {
    isAttackinging = false;
    if (coopFinish_) {
        // Every copy of a co-op hero ends the press; a fallen hero loses its jump and attacks, a dead one no more.
        isAttack = false;
        if (isNga) {
            isAttacking = isJumping = isJump = isSkill1 = isSkill2 = isJumpAtk = false;
            return;
        }
        if (isDeath) return;
    }
    // A knock-down keeps its state until it ends.
    if (isNga) return;
    landedWhileDown_ = false;
    numberAttack = 0;
    countSkill = 0;
    isComplete = true;
    isAttack = false;
    isAttacking = false;
    isJumping = false;
    chuyen = false;
    isJump = false;
    isSkill1 = false;
    isSkill2 = false;
    isSkill3 = false;
    isSkill33 = false;
    isMove = false;
    isSwap = false;
    isChangeSDA = false;
    isFocus1 = false;
    isJumpAtk = false;
    isAtk4 = false;
}

void PlayerController::MovePlayer(float a) {
    if (isMove || !rigi) return;
    rigi->AddForce(Vector2{Forward(a), 0}, ForceMode2D::Impulse);
    isMove = true;
}

void PlayerController::FlipPlayer() {
    // The art faces right: a hero facing left is mirrored.
    if (skeletonAnimationHead) skeletonAnimationHead->GetSkeleton().SetFlipX(!isright);
    if (lsword && lsword->ActiveInHierarchy()) {
        if (auto* sword = lsword->GetComponentInChildren<SkeletonAnimation>()) sword->GetSkeleton().SetFlipX(!isright);
    }
}

void PlayerController::ChangeSDA() {
    Show(systemBullet, isGun);
    playerchild[0]->SetActive(!isGun);
    playerchild[1]->SetActive(isGun);
    // Putting the gun away ends what the gun was doing: its hold, with the stream or beam it made, and its draw.
    if (!isGun) {
        EndHold();
        isFocus1 = false;
    }
    DisPlayer();
    OnPlayer();
    // The skeleton now shown faces the way the hero does.
    FlipPlayer();
    isAttack = false;
    SetAnim(isGun ? HeroAnimations::AnimDrawGun : HeroAnimations::AnimDrawWeapon, false);
    isSwap = isGun;
}

void PlayerController::OnPlayer() {
    SkeletonAnimation* shown = nullptr;
    for (const Ref<SceneObject>& child : playerchild) {
        if (child && child->ActiveSelf()) {
            shown = child->GetComponent<SkeletonAnimation>();
            break;
        }
    }
    if (!shown) return;
    if (skeletonAnimationHead.Get() != shown) DisPlayer();
    skeletonAnimationHead = shown;
    // Bound once, however often the hero swaps, hides and shows again: one keyframe, one call.
    AnimationState& state = shown->GetAnimationState();
    if (!state.Complete.Contains(*this, &PlayerController::AnimationComplete))
        state.Complete.Add(*this, &PlayerController::AnimationComplete);
    if (!state.Keyframe.Contains(*this, &PlayerController::ActiveSkill))
        state.Keyframe.Add(*this, &PlayerController::ActiveSkill);
}

void PlayerController::DisPlayer() {
    if (!skeletonAnimationHead) return;
    AnimationState& state = skeletonAnimationHead->GetAnimationState();
    state.Complete.Remove(*this, &PlayerController::AnimationComplete);
    state.Keyframe.Remove(*this, &PlayerController::ActiveSkill);
}

Routine PlayerController::CanAttackJump() {
    co_await Wait{jumpAttackDelay};
    isJumping = true;
    co_await Wait{jumpAttackWindow};
    isJumping = false;
}

void PlayerController::OnEnable() {
    OnPlayer();
}

void PlayerController::OnDisable() {
    DisPlayer();
}

} // namespace bg
