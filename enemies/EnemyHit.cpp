// Hits on an enemy, its death, and the status effects the hero's weapons put on it.
#include "enemies/EnemyController.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyTuning.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>

namespace bg {

using namespace EnemyTuning;
namespace Anim = EnemyAnimations;

// Skill hits take the same path here; their own way past the thorns comes with the damage formula.
void EnemyController::Hit_Player(int damage, int wayMove, bool isG, bool /*isSkill*/) {
    if (isInstance || isKillyourself) return;
    isGun = isG;
    if (!isdeath && !isShield) TakeDamage(damage);
    if (HealthMaxEnemy <= DeathThreshold && !isdeath) {
        Die();
        return;
    }
    if (!isdeath) React(wayMove);
}

void EnemyController::TakeDamage(int damage) {
    // A hit never heals: a negative amount, from a caller or a formula, takes nothing.
    const float taken = static_cast<float>(std::max(damage, 0));
    HealthMaxEnemy -= taken;
    // The bar empties from its left by the share lost. An overkill moves the clip past the bar's end, where
    // nothing of the fill is drawn.
    ClippedSprite* fill = ClipHealthEnemy.Get();
    if (!fill || currentHealthMax <= 0) return;
    const Rect clip = fill->ClipRect();
    fill->SetClipRect(clip.x + taken / currentHealthMax, clip.y, clip.width, clip.height);
}

void EnemyController::React(int wayMove) {
    if (EnemyKinds::IsBoss(typeOfEnemy) || wayMove == HitWay::Tick) return;
    if (isJump || ishurt || isShield || isMove || Busy()) return;
    randomHurt = Random::Range(0, StaggerRange);
    if (isAttacking || randomHurt >= StaggerThreshold) return;
    ishurt = true;
    isComplete = false;
    StandStill();
    SetAnim(Anim::Hurt, false);
}

void EnemyController::Die() {
    isdeath = true;
    CancelInvoke(&EnemyController::End);
    CancelInvoke(&EnemyController::Killyourself);
    // A dash in progress stops where the enemy fell.
    Tweens::KillAll(GetObject());
    if (SceneObject* bar = barHP.Get()) bar->SetActive(false);
    DeathNormal();
    DieSpecial();
    EnemyKilled.Raise(*this, EnemyKilledArgs{});
}

void EnemyController::DeathNormal() {
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
    if (auto* collider = GetObject().GetComponentInChildren<Collider2D>()) collider->SetEnabled(false);
    if (RigidBody2D* body = rigi.Get()) {
        body->SetBodyType(BodyType2D::Kinematic);
        body->SetVelocity({0, 0});
    }
    // A shock or freeze that held the skeleton still lets go, so the death plays.
    SetTimeScale(NormalTimeScale);
    SetAnim(Anim::Death, false);
    Invoke(&EnemyController::changeColor, DeathFadeDelay);
}

void EnemyController::changeColor() {
    SkeletonAnimation* skeleton = skeletonAnimationHead.Get();
    Color color = skeleton ? skeleton->GetColor() : Color::Clear();
    color.a -= FadeStep;
    if (skeleton) skeleton->SetColor(color);
    Invoke(&EnemyController::changeColor, FadeInterval);
    if (color.a < FadeThreshold) {
        CancelInvoke(&EnemyController::changeColor);
        GameManager::AllEnemy.Remove(GetObject());
        GetWorld().Destroy(GetObject());
    }
}

// --- status effects -------------------------------------------------------------------------------------------------

void EnemyController::Fire(int dmg) {
    if (isFire || isInstance || isdeath) return;
    isFire = true;
    countFire = 0;
    dmgFire = dmg / BurnDivisor;
    Firerun();
    EndHurt(BurnTime);
}

void EnemyController::Firerun() {
    if (isdeath) return;
    ++countFire;
    Hit_Player(dmgFire, HitWay::Tick, false, false);
    CancelInvoke(&EnemyController::Firerun);
    if (countFire < BurnTicks) {
        Invoke(&EnemyController::Firerun, BurnTickInterval);
    } else {
        isFire = false;
    }
}

void EnemyController::Sock() {
    if (isSkill || isKillyourself || isDown || isFire || isInstance || isdeath) return;
    Hold(ShockTimeScale, ShockTime);
}

void EnemyController::Ice() {
    if (isDown || isSkill || isKillyourself || isInstance || isFire || isdeath) return;
    Hold(FreezeTimeScale, FreezeTime);
}

void EnemyController::SetTimeScale(float scale) {
    if (SkeletonAnimation* skeleton = skeletonAnimationHead.Get()) skeleton->GetAnimationState().SetTimeScale(scale);
}

void EnemyController::Hold(float timeScale, float seconds) {
    ishurt = true;
    isFire = true;
    SetTimeScale(timeScale);
    speed = 0;
    // Held where it stands, not sliding on at its last speed.
    StandStill();
    EndHurt(seconds);
}

void EnemyController::Slow() {
    if (isSkill || isDown || isFire || isInstance || isdeath) return;
    isFire = true;
    if (GameManager::isDefense) {
        speed = crrSpeed * DefenseSlowSpeedNumerator / DefenseSlowSpeedDenominator;
    } else {
        SetTimeScale(SlowTimeScale);
        speed = crrSpeed * SlowSpeedNumerator / SlowSpeedDenominator;
    }
    EndHurt(SlowTime);
}

void EnemyController::EndHurt(float time) {
    CancelInvoke(&EnemyController::End);
    Invoke(&EnemyController::End, time);
}

void EnemyController::End() {
    if (isdeath) return;
    ishurt = false;
    isAttacking = false;
    isFire = false;
    isJump = false;
    isComplete = true;
    SetTimeScale(NormalTimeScale);
    speed = crrSpeed;
    if (isSkill || isShield) return;
    SetAnim(Anim::Idle, true);
}

void EnemyController::LightingHit(int damage) {
    Hit_Player(damage, HitWay::Tick, false, false);
}

} // namespace bg
