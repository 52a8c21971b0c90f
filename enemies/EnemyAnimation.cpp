// The animation side of an enemy: playing by role, and what the end of each animation leads to.
#include "enemies/EnemyController.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyTuning.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

using namespace EnemyTuning;
namespace Anim = EnemyAnimations;

void EnemyController::SetAnim(std::string_view nameAnim, bool loop) {
    SkeletonAnimation* skeleton = skeletonAnimationHead.Get();
    if (!skeleton) return;
    if (EnemyKindRules::Of(typeOfEnemy).secondDeath && nameAnim == Anim::Death) {
        nameAnim = Anim::Death2;
        loop = false;
    }
    AnimationState& state = skeleton->GetAnimationState();
    // A finished one-shot stays current holding its last pose; it is not playing, so it may play again and bring
    // its end once more. Without that an attack or hurt asked for twice in a row would never end.
    const TrackEntry current = state.GetCurrent(0);
    if (current && current.AnimationName() == nameAnim && (current.Loop() || current.Completions() == 0)) return;
    state.SetAnimation(0, nameAnim, loop);
}

void EnemyController::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    // The ends of loops end no state.
    if (entry.Loop() || name == Anim::Idle || name == Anim::Run) return;

    countBullet = 0;
    countbulletBoss7 = 0;
    // A breath lives no longer than the animation it was lit in.
    StopFireBreath();
    ishurt = false;
    isAttacking = false;
    isAtking = false;
    isJump = false;
    isattack = false;
    isComplete = true;
    if (isdeath) {
        if (name == Anim::Death || name == Anim::Death2) SpawnSuccessors();
        return;
    }

    if (name == Anim::Appear) {
        isInstance = false;
        isFall = false;
        isShield = false;
        return;
    }
    if (name == Anim::Hurt) {
        // A stagger ends on the spot rather than sliding on.
        SetRunVelocity(StandingVelocity);
        return;
    }
    if (!Anim::IsAttack(name)) return;

    currentTime = ClockStart;
    ++countAtk;
    // The dash's immunity to stuns ends with the strike that closes it.
    if (isMove) isSkill = false;
    isMove = false;
    // A combo goes on from the step it reached, and starts over once its last step has ended it.
    if (!next) countAttack = 0;
    isShield = false;
    const EnemyKindRule& kind = EnemyKindRules::Of(typeOfEnemy);
    randomAtk = kind.behaviour == EnemyBehaviourKind::Boss ? Random::Range(0, BossAttackChoices) : 0;
    if (kind.behaviour == EnemyBehaviourKind::Healer && name == Anim::Attack2) {
        isSkill = false;
        StartRoutine(afterSkill());
    }
    if (countAtk % TiredAttackCount == 0) BecomeTired();
}

void EnemyController::BecomeTired() {
    const EnemyTiredness tiredness = EnemyKindRules::Of(typeOfEnemy).tiredness;
    if (tiredness == EnemyTiredness::Rests) {
        isDown = true;
        SetAnim(Anim::Idle, true);
        StartRoutine(EndDown());
        return;
    }
    if (tiredness != EnemyTiredness::Slumps) return;
    isDown = true;
    SetAnim(Anim::Death, false);
    MovePose(TiredPoseY, TiredPoseTime);
    StartRoutine(AfterMet());
}

void EnemyController::MovePose(float y, float seconds) {
    SkeletonAnimation* skeleton = skeletonAnimationHead.Get();
    // The drawn skeleton sits on a child of its own, so its pose moves apart from the body, which physics keeps.
    if (!skeleton || &skeleton->GetObject() == &GetObject()) return;
    Transform& pose = skeleton->GetTransform();
    const Vector3 at = pose.LocalPosition();
    Tweens::MoveLocal(pose, {at.x, y, at.z}, seconds).SetEase(Ease::OutQuad);
}

Routine EnemyController::afterSkill() {
    co_await Wait{SkillCooldown};
    isSkill = true;
}

Routine EnemyController::AfterMet() {
    co_await Wait{TiredRestTime};
    if (isdeath) co_return; // a boss that died resting stays down
    isDown = false;
    currentTime = ClockStart;
    SetAnim(Anim::Idle, true);
    MovePose(StandY, StandUpTime);
}

Routine EnemyController::EndDown() {
    co_await Wait{DownTime};
    if (isdeath) co_return;
    isDown = false;
}

} // namespace bg
