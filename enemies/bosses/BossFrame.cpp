// The frame the later bosses share: the common steps of their frame, their decision's guards, the clean-up at
// the end of an animation, and the melee hits.
#include "enemies/EnemyController.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "hero/PlayerController.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg {

namespace Anim = EnemyAnimations;

// Supplies the steps the bosses build their own Update and animation handlers from. BossFrameStep
// comes first, since it measures the distance that the guards, the chase and the hits all read. A
// boss then asks BossFreeToAttack and BossClockReady, and either starts an attack or chases.
// BossStartAttack raises the flags that block a further decision, and BossAnimationEnded lowers
// them, so an attack whose end is never reported would hold the boss.
bool EnemyController::BossFrameStep() {
    if (isdeath) return false;
    if (GameManager::isStop) {
        SetAnim(Anim::Idle, true);
        if (RigidBody2D* body = rigi.Get()) body->SetVelocity({0, 0});
        return false;
    }
    UpdateDepth();
    if (const SceneObject* aim = _target.Get()) {
        // Without a target the distance keeps its last value, so users of it need their own test
        // for a target or hero.
        distance = std::fabs(GetTransform().Position().x - aim->GetTransform().Position().x);
        if (!player) FindPlayer();
    } else {
        FindPlayer();
    }
    currentTime += Time::deltaTime;
    return true;
}

bool EnemyController::BossFreeToAttack(bool needsAtkingClear) const {
    // A running attack is left to end: the decision never cuts it off with another.
    if (!_target || distance >= distanceAttack || isAttacking) return false;
    if (ishurt || isFall || isFly || isMove || isDown || isSkill || isInstance || !isComplete) return false;
    return !(needsAtkingClear && isAtking);
}

// Asking has a side effect: too early, it puts the boss in idle. It therefore belongs after
// BossFreeToAttack in a condition, or it would replace an animation still running. With a clock of
// 1.2, 1.1 gives idle, exactly 1.2 changes nothing, and 1.3 is ready.
bool EnemyController::BossClockReady(const BossFrame& frame) {
    if (currentTime > frame.attackClock) return true;
    if (currentTime < frame.attackClock) SetAnim(Anim::Idle, true);
    return false;
}

void EnemyController::BossStartAttack(std::string_view animation, bool setsAtking) {
    isattack = true;
    BossStop();
    if (!isAttacking) FlipEnemy();
    isAttacking = true;
    if (setsAtking) isAtking = true;
    isComplete = false;
    SetAnim(animation, false);
}

bool EnemyController::BossChase(bool walkTestsAtking) {
    const SceneObject* aim = _target.Get();
    if (isAttacking || isDown || isMove || isSkill || !aim || isInstance) return true;
    const bool right = GetTransform().Position().x < aim->GetTransform().Position().x;
    if (distance <= distanceAttackNone) {
        // Between the two ranges the boss keeps to what it does: a walk goes on, against the ground's friction,
        // until the target is in reach; a boss that stands stays standing.
        SkeletonAnimation* skeleton = skeletonAnimationHead.Get();
        const TrackEntry current = skeleton ? skeleton->GetAnimationState().GetCurrent(0) : TrackEntry{};
        if (current && current.AnimationName() == Anim::Walk)
            if (RigidBody2D* body = rigi.Get()) body->SetVelocity({right ? speed : -speed, body->Velocity().y});
        return false;
    }
    const bool busy = isattack || (walkTestsAtking && isAtking) || isAttacking || isFly || isSkill || isRun || isFall ||
                      ishurt || isDown || isMove;
    // Being busy holds back only the walk animation; velocity and facing are set below regardless.
    // The attack flags are cleared after this test, so they still count for this frame.
    if (!busy && isComplete) SetAnim(Anim::Walk, true);
    if (RigidBody2D* body = rigi.Get()) body->SetVelocity({right ? speed : -speed, body->Velocity().y});
    Face(right);
    isattack = false;
    isAttacking = false;
    isAtking = false;
    return true;
}

// Callers return on true, so the entrance skips the general clean-up and rolls no attack. Clearing
// isInstance is what lets the boss attack and chase.
bool EnemyController::BossAppeared(std::string_view name) {
    if (name != Anim::Appear) return false;
    isInstance = false;
    isFall = false;
    isShield = false;
    isComplete = true;
    return true;
}

bool EnemyController::BossAnimationEnded(TrackEntry entry, const BossFrame& frame, bool attackEnded) {
    const std::string& name = entry.AnimationName();
    // A loop's end (the idle, the walk, a run or a dash) ends no state.
    if (entry.Loop() || name == Anim::Idle || name == Anim::Walk) return false;
    isMove = false;
    ishurt = false;
    isAttacking = false;
    isAtking = false;
    isJump = false;
    isattack = false;
    countAttack = 0;
    countBullet = 0;
    isComplete = true;
    // The flags above are lowered even for a dead boss, but false tells the caller to start
    // nothing new.
    if (isdeath) return false;
    // Only an attack's end restarts the clock and rolls again. A hurt animation that ends keeps
    // the time already waited and the choice already made.
    if (attackEnded) {
        ++countAtk;
        currentTime = 0;
        randomAtk = Random::Range(0, frame.choices);
    }
    return true;
}

// The vertical speed is kept, so a boss in the air goes on falling.
void EnemyController::BossStop() {
    if (RigidBody2D* body = rigi.Get()) body->SetVelocity({0, body->Velocity().y});
}

float EnemyController::HeroX() const {
    const SceneObject* hero = player.Get();
    return hero ? hero->GetTransform().Position().x : GetTransform().Position().x;
}

// A hero at exactly the boss's x counts as in front only when the boss faces right. With no hero
// HeroX gives the boss's own x, so this can be true then, and callers must test for the hero
// themselves.
bool EnemyController::HeroInFront() const {
    const float x = GetTransform().Position().x;
    const float heroX = HeroX();
    return isRight ? heroX >= x : heroX < x;
}

// The reach itself is excluded: with a reach of 3.0, a hero at 2.9 is hit and one at 3.0 is not.
// The distance is the last one BossFrameStep measured, not a fresh one.
bool EnemyController::AtkPlayer(float distanceA) {
    PlayerController* hero = Hero();
    if (!hero || isdeath || !(distanceA > distance) || !HeroInFront()) return false;
    hero->getHit_Enemy(damageEnemy, &GetObject());
    return true;
}

// Both edges count, so at a border shared by two rings either ring hits. The larger bound comes
// first in the arguments.
bool EnemyController::AtkPlayer2(float distanceMax, float distanceMin) {
    PlayerController* hero = Hero();
    if (!hero || isdeath || distance < distanceMin || distance > distanceMax || !HeroInFront()) return false;
    hero->getHit_Enemy(damageEnemy, &GetObject());
    return true;
}

// Facing is not tested, so a hero behind the boss is hit as well.
bool EnemyController::AtkPlayer3(float distanceA) {
    PlayerController* hero = Hero();
    if (!hero || isdeath || !(distance < distanceA)) return false;
    hero->getHit_Enemy(damageEnemy, &GetObject());
    return true;
}

} // namespace bg
