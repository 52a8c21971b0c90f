// Every hit on an enemy: the crit roll, the damage formula with the hero's talents, buffs and combo, the number
// and splash it shows, the thorns, the reaction, and the death sequence with its kill bookkeeping and event.
#include "enemies/EnemyController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyDamage.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyLink.hpp"
#include "enemies/EnemyTargets.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/FeedbackPool.hpp"
#include "level/TextmeshBlood.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>
#include <vector>

namespace bg {

using namespace EnemyTuning;
namespace Anim = EnemyAnimations;

namespace {

/// One step up a mission counter; the saved lists are as long as a new game's at least, so the slot is in them.
void CountMission(std::vector<int>& progress, int slot) {
    RaiseCount(progress[static_cast<std::size_t>(slot)], KillMissionStep);
}

} // namespace

PlayerController* EnemyController::Hero() {
    const SceneObject* hero = player.Get();
    const PlayerController* known = hero_.Get();
    if (!known || &known->GetObject() != hero) hero_ = hero ? hero->GetComponent<PlayerController>() : nullptr;
    return hero_.Get();
}

void EnemyController::Hit_Player(int damage, int wayMove, bool isG, bool isSkillHit) {
    if (isInstance || isKillyourself) return;
    isGun = isG;
    if (!isdeath) Intake(damage, wayMove, isSkillHit);
    if (HealthMaxEnemy <= DeathThreshold && !isdeath) {
        if (EnemyLink* line = link) {
            // Every copy dies when the match says so, this one too: it is told once.
            if (!deathSent_) {
                deathSent_ = true;
                line->SendDeath();
            }
            return;
        }
        Die(isSkillHit);
        return;
    }
    if (!isdeath) React(wayMove);
}

void EnemyController::Intake(int damage, int wayMove, bool skillHit) {
    randomCrit();
    const EnemyKindRule& kind = EnemyKindRules::Of(typeOfEnemy);
    if (isShield) {
        if (kind.shieldBlock == EnemyShieldBlock::None) return;
        const bool banner = kind.shieldBlock == EnemyShieldBlock::Banner;
        InstanceShield(banner ? BossShieldEffectOffset : ShieldEffectOffset);
        if (AudioController* audio = banner ? AudioController::Instance() : nullptr) audio->SoundShield();
        return;
    }
    Showblood(damage, kind.feedsCombo ? wayMove : HitWay::Tick);
    // A tick, a reflected share among them, never comes back as thorns: two reflecting sides cannot loop.
    if (wayMove == HitWay::Tick || skillHit) return;
    if (kind.thorns) {
        if (PlayerController* hero = Hero()) hero->ReturnDamage(damage);
    }
}

void EnemyController::randomCrit() {
    havecrit = false;
    isHS = false;
    const int roll = Random::Range(0, CritRollRange);
    if (!isGun) {
        havecrit = critWp > static_cast<float>(roll);
        return;
    }
    if (critGun <= static_cast<float>(roll)) return;
    const int headShotRoll = Random::Range(0, HeadShotRollRange);
    if (EnemyDamage::GunTalent(HeadShotTalent) > static_cast<float>(headShotRoll))
        isHS = true;
    else
        havecrit = true;
}

void EnemyController::Showblood(int dmg, int way) {
    EnemyDamage::Hit hit;
    hit.damage = dmg;
    hit.spread = Draw(DamageSpread);
    hit.gun = isGun;
    hit.crit = havecrit;
    hit.headShot = isHS;
    hit.firstHit = countHit == 0;
    hit.health = HealthMaxEnemy;
    hit.maxHealth = currentHealthMax;
    const EnemyDamage::Result result = EnemyDamage::Apply(hit);
    if (result.firstHitPaid) countHit += 1;
    PlayerController* hero = Hero();
    if (havecrit && hero) hero->DmgAfterCrit();
    if (way != HitWay::Tick && hero) hero->InstanceCombo();

    // A hit never heals: whatever the caller or the formula made of it, the least it takes is nothing.
    const int taken = std::max(result.damage, 0);
    HealthMaxEnemy -= static_cast<float>(taken);
    if (HealthMaxEnemy < currentHealthMax) targets_->NoteWounded(*this);
    // The bar empties from its left by the share lost. An overkill moves the clip past the bar's end, where no
    // part of the fill is drawn.
    ClippedSprite* fill = ClipHealthEnemy.Get();
    if (fill && currentHealthMax > 0) {
        const Rect clip = fill->ClipRect();
        fill->SetClipRect(clip.x + static_cast<float>(taken) / currentHealthMax, clip.y, clip.width, clip.height);
    }
    if (isdeath) return;
    ShowNumber(taken);
    Splash();
    if (EnemyKindRules::Of(typeOfEnemy).rages && HealthMaxEnemy <= currentHealthMax * RageHealthShare) Enrage();
}

void EnemyController::ShowNumber(int damage) {
    const TemplateRef& number = havecrit ? bloodCrit : blood;
    if (!number) return;
    const Vector3 offset{Draw(NumberOffsetX), Draw(NumberOffsetY), EffectDepth};
    SceneObject& shown = FeedbackPool::Of(GetWorld()).ShowNumber(number, GetTransform().Position() + offset);
    if (auto* text = shown.GetComponent<TextmeshBlood>()) text->blood = damage;
}

void EnemyController::Splash() {
    if (!bloodforce) return;
    const Vector3 offset{Draw(SplashOffsetX), Draw(SplashOffsetY), EffectDepth};
    SceneObject& splash =
        FeedbackPool::Of(GetWorld()).ShowSplash(bloodforce, GetTransform().Position() + offset, SplashLifetime);
    const SceneObject* hero = player.Get();
    const bool leftOfHero = hero && GetTransform().Position().x < hero->GetTransform().Position().x;
    splash.GetTransform().SetLocalScale(leftOfHero ? MirroredSplashScale : SplashScale);
}

void EnemyController::Enrage() {
    if (enraged_) return;
    enraged_ = true;
    crrSpeed *= RageSpeedFactor;
    if (!isFire) speed = crrSpeed;
}

// --- reactions -------------------------------------------------------------------------------------------------------

void EnemyController::React(int wayMove) {
    const EnemyKindRule& kind = EnemyKindRules::Of(typeOfEnemy);
    if (!kind.staggers || wayMove == HitWay::Tick) return;
    if (isJump || ishurt || isShield || isMove || Busy()) return;
    randomHurt = Random::Range(0, StaggerRange);
    if (isAttacking || randomHurt >= StaggerThreshold) return;
    const bool big = kind.heavy;
    const bool aimed = _target.Get() != nullptr;
    switch (wayMove) {
    case HitWay::Launch:
        Fly(big ? BigLaunchHeight.low : LaunchHeight.low, big ? BigLaunchHeight.high : LaunchHeight.high);
        return;
    case HitWay::KnockDown:
        KnockDown();
        return;
    case HitWay::KnockBack: {
        const Push push = big ? BigKnockBackPush : KnockBackPush;
        if (aimed) ForceEnemy(push.x, push.y, push.min, push.max);
        return;
    }
    case HitWay::Heavy:
        Hurt();
        // The heavier blow throws the enemy back as it staggers.
        if (aimed) ForceEnemy(HeavyHurtPush.x, HeavyHurtPush.y, HeavyHurtPush.min, HeavyHurtPush.max);
        return;
    default:
        Hurt();
    }
}

void EnemyController::Hurt() {
    ishurt = true;
    isComplete = false;
    StandStill();
    SetAnim(Anim::Hurt, false);
}

void EnemyController::KnockDown() {
    ishurt = true;
    isFall = true;
    countFall = FallCount;
    isComplete = false;
    SetAnim(Anim::Fall, false);
    // Off its feet: the push lifts it, and the landing starts the get-up.
    if (_target.Get()) ForceEnemy(KnockBackPush.x, KnockBackPush.y, KnockBackPush.min, KnockBackPush.max);
}

// --- death
// -------------------------------------------------------------------------------------------------------------

void EnemyController::Die(bool skillHit) {
    isdeath = true;
    CancelInvoke(&EnemyController::End);
    CancelInvoke(&EnemyController::Killyourself);
    CancelInvoke(&EnemyController::Firerun);
    // A dash in progress stops where the enemy fell.
    Tweens::KillAll(GetObject());
    // In the co-op match the match rolls the drops of each kill, once for every client.
    if (!link) checkDropItem();
    if (SceneObject* bar = barHP.Get()) bar->SetActive(false);
    CountKill();
    ShowDeath(skillHit);
    DieSpecial();
    WinLevel();
    if (EnemyKilled.Count() > 0) EnemyKilled.Raise(*this, EnemyKilledArgs{});
}

void EnemyController::DieOnline() {
    if (isdeath) return;
    Die(isSkill);
}

void EnemyController::CountKill() {
    const int mission = EnemyKindRules::Of(typeOfEnemy).mission;
    CountMission(GameManager::progressMission, mission);
    CountMission(GameManager::progressMissionDaily, mission);
    if (PlayerController* hero = Hero()) hero->AfterEnemyDie();
}

void EnemyController::ShowDeath(bool skillHit) {
    // A shock or freeze that held the skeleton still lets go, so the death plays.
    SetTimeScale(NormalTimeScale);
    ClearEffect();
    switch (EnemyKindRules::Of(typeOfEnemy).death) {
    case EnemyDeath::Slow:
        StopBody();
        SetTimeScale(BossDeathTimeScale);
        SetAnim(Anim::Death, false);
        Invoke(&EnemyController::changeColor, DeathFadeDelay / BossDeathTimeScale);
        return;
    case EnemyDeath::Successors:
        // The successors take its place when the death animation ends.
        StopBody();
        SetAnim(Anim::Death, false);
        return;
    case EnemyDeath::Ragdoll:
        DeathRagdoll(isGun);
        Invoke(&EnemyController::changeColor, DeathFadeDelay);
        return;
    case EnemyDeath::Explode:
        DeathExplode();
        Invoke(&EnemyController::changeColor, DeathFadeDelay);
        return;
    case EnemyDeath::Shooter:
        // A skill flings the shooters as they fall; any other kill lets them drop where they stand.
        if (!skillHit) break;
        SetAnim(Anim::Death, false);
        DeathRagdoll(true);
        Invoke(&EnemyController::changeColor, DeathFadeDelay);
        return;
    case EnemyDeath::Own:
        // Its class plays its fall (DieSpecial).
        return;
    case EnemyDeath::Normal:
        break;
    }
    DeathNormal();
}

void EnemyController::WinLevel() {
    // On a story stage a boss is one more enemy of the last wave: the director's own check ends the stage.
    const bool bossStage = crrStage >= FirstBossStage && crrStage < EndlessStage;
    if (!EnemyKindRules::Of(typeOfEnemy).endsLevel || !bossStage) return;
    // A scene without a level director (a test scene, the yard) has no level to end.
    SceneObject* director = _UIGamePlay.Get();
    if (auto* level = director ? director->GetComponent<UIGamePlayController>() : nullptr) level->Win();
}

} // namespace bg
