// The lasting conditions the hero's weapons and turrets put on an enemy (burn, shock, freeze, slow) and their end,
// the lightning strike, the witch's heal, the push of the hero, and getting up after a fall.
#include "enemies/EnemyController.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"

#include <cmath>

namespace bg {

using namespace EnemyTuning;
namespace Anim = EnemyAnimations;

void EnemyController::Fire(int dmg) {
    if (isFire || isInstance || isdeath) return;
    isFire = true;
    countFire = 0;
    dmgFire = dmg / BurnDivisor;
    Firerun();
    // The first tick may have been the last blow.
    if (isdeath) return;
    ShowEffect(FireEffectTemplate);
    EndHurt(BurnTime);
}

void EnemyController::Firerun() {
    if (isdeath) return;
    ++countFire;
    Hit_Player(dmgFire, HitWay::Tick, false, false);
    CancelInvoke(&EnemyController::Firerun);
    if (isdeath) return;
    if (countFire < BurnTicks) {
        Invoke(&EnemyController::Firerun, BurnTickInterval);
    } else {
        isFire = false;
    }
}

void EnemyController::Sock() {
    if (isSkill || isKillyourself || isDown || isFire || isInstance || isdeath) return;
    Hold(ShockTimeScale, ShockTime, ShockEffectTemplate, false);
}

void EnemyController::Ice() {
    if (isDown || isSkill || isKillyourself || isInstance || isFire || isdeath) return;
    Hold(FreezeTimeScale, FreezeTime, IceEffectTemplate, true);
}

void EnemyController::Hold(float timeScale, float seconds, std::string_view effect, bool keepEffect) {
    ishurt = true;
    isFire = true;
    if (!keepEffect || !eff) ShowEffect(effect);
    SetTimeScale(timeScale);
    speed = 0;
    // Held where it stands, not sliding on at its last speed.
    StandStill();
    EndHurt(seconds);
}

void EnemyController::Slow() {
    if (isSkill || isDown || isFire || isInstance || isdeath) return;
    isFire = true;
    if (DefendsTower()) {
        speed = crrSpeed * DefenseSlowSpeedNumerator / DefenseSlowSpeedDenominator;
    } else {
        ShowEffect(SlowEffectTemplate);
        SetTimeScale(SlowTimeScale);
        speed = crrSpeed * SlowSpeedNumerator / SlowSpeedDenominator;
    }
    EndHurt(SlowTime);
}

void EnemyController::SetTimeScale(float scale) {
    if (SkeletonAnimation* skeleton = skeletonAnimationHead.Get()) skeleton->GetAnimationState().SetTimeScale(scale);
}

void EnemyController::ShowEffect(std::string_view effect) {
    // One effect object at a time: one left over (a burn that ticked out before its end) goes first.
    ClearEffect();
    const TemplateRef made = Templates::Find(effect);
    if (!made) return;
    SceneObject& shown = Instantiate(made, GetTransform().Position() + EffectOffset, 0, &GetTransform());
    eff = shown;
}

void EnemyController::ClearEffect() {
    if (SceneObject* shown = eff.Get()) GetWorld().Destroy(*shown);
    eff = nullptr;
}

void EnemyController::EndHurt(float time) {
    CancelInvoke(&EnemyController::End);
    Invoke(&EnemyController::End, time);
}

void EnemyController::End() {
    if (isdeath) return;
    ishurt = false;
    isAttacking = false;
    // The attack it cut off never ends by itself: nothing of it may hold the next one back.
    isAtking = false;
    isattack = false;
    isFire = false;
    isJump = false;
    isComplete = true;
    ClearEffect();
    SetTimeScale(NormalTimeScale);
    speed = crrSpeed;
    if (isSkill || isShield) return;
    SetAnim(Anim::Idle, true);
}

void EnemyController::LightingHit(int damage) {
    Hit_Player(damage, HitWay::Tick, false, false);
    const TemplateRef strike = Templates::Find(LightningEffectTemplate);
    if (!strike) return;
    GetWorld().Destroy(Instantiate(strike, GetTransform().Position()), LightningLifetime);
}

void EnemyController::BuffHP() {
    if (isdeath) return;
    HealthMaxEnemy += static_cast<float>(HP);
    if (const TemplateRef heal = Templates::Find(HealEffectTemplate))
        GetWorld().Destroy(Instantiate(heal, GetTransform().Position() + HealEffectOffset), HealEffectLifetime);
    ClippedSprite* fill = ClipHealthEnemy.Get();
    if (HealthMaxEnemy < currentHealthMax) {
        if (fill && currentHealthMax > 0)
            fill->SetClipRect(fill->ClipRect().x - static_cast<float>(HP) / currentHealthMax, BarClipY, BarClipWidth,
                              BarClipHeight);
        return;
    }
    HealthMaxEnemy = currentHealthMax;
    if (fill) fill->SetClipRect(0, BarClipY, BarClipWidth, BarClipHeight);
}

void EnemyController::DayPlayer(float posx) {
    SceneObject* hero = player.Get();
    if (!hero || distance >= distanceAttack) return;
    Transform& heroTransform = hero->GetTransform();
    const Vector3 at = heroTransform.Position();
    const Vector3 here = GetTransform().Position();
    if (std::fabs(at.y - here.y) > PushHeight) return;
    const float to = here.x < at.x ? at.x + posx : at.x - posx;
    Tweens::MoveX(heroTransform, to, PushTime).SetEase(Ease::OutQuad);
}

Routine EnemyController::AfterNga() {
    co_await Wait{Random::Range(GetUpWait.low, GetUpWait.high)};
    if (isdeath) co_return;
    SetAnim(Anim::Appear, false);
    co_await Wait{GetUpTime};
    isFall = false;
}

void EnemyController::OnCollisionEnter2D(Collision2D& contact) {
    const SceneObject& other = contact.GetObject();
    if (other.CompareTag(Tags::Ground)) {
        // The first touch of the ground ends a fall; the bounces after it are the same fall.
        if (isdeath || !isFall || countFall != FallCount) return;
        ++countFall;
        isFly = false;
        StartRoutine(AfterNga());
    } else if (other.CompareTag(Tags::Tower)) {
        isFly = false;
    }
}

} // namespace bg
