// The enemy's set-up: when enabled, on its first frame, and the stats of the three modes; its looks and the
// spawn effect; the self-destroying run.
#include "enemies/EnemyController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyDamage.hpp"
#include "enemies/EnemyEquipmentClothes.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyTargets.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/HeroRules.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"

#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

namespace bg {

using namespace EnemyTuning;
namespace Anim = EnemyAnimations;

namespace {

// The slots each tint reaches: every rig has the first group; the two-legged rigs also have limbs, and the
// bosses' armour on top.
constexpr std::string_view TintBody[] = {"torso", "arm_back", "arm_front", "helmet"};
constexpr std::string_view TintLegs[] = {"leg_back", "leg_front", "shin_back", "shin_front"};
constexpr std::string_view TintForearms[] = {"forearm_back", "forearm_front"};
constexpr std::string_view TintArmour[] = {"shoulder_back", "shoulder_front", "knee_back", "knee_front"};

void Tint(Skeleton& skeleton, std::span<const std::string_view> slots, Color color) {
    for (std::string_view name : slots) {
        if (Slot* slot = skeleton.FindSlot(name)) slot->SetColor(color);
    }
}

using HeroRules::LevelOf;

/// Item tables are read at the level's column, level 1 in the first; a level of 0 reads the first column too.
int LevelColumn(int level) {
    return level > 1 ? level - 1 : 0;
}

} // namespace

// OnEnable uses targets_ unchecked, so it has to be set here first.
void EnemyController::Awake() {
    targets_ = &GetWorld().GetSystem<EnemyTargets>();
    if (SkeletonAnimation* skeleton = skeletonAnimationHead.Get()) drawn_ = skeleton->GetComponent<Renderer>();
    CheckKind();
}

void EnemyController::OnEnable() {
    arrival_ = targets_->NextArrival();
    player = targets_->Hero();
    _UIGamePlay = targets_->Director();
    isdeath = false;
}

// typeOfEnemy indexes the health and damage tables directly, so an unknown kind is replaced rather
// than only reported.
void EnemyController::CheckKind() {
    if (EnemyKinds::IsKnown(typeOfEnemy)) return;
    Log::Warning("enemy ", GetObject().Name(), ": kind ", typeOfEnemy, " is not in the stat tables; it takes kind ",
                 EnemyKinds::FootSoldier, "'s");
    typeOfEnemy = EnemyKinds::FootSoldier;
}

void EnemyController::Start() {
    SkeletonAnimation* skeleton = skeletonAnimationHead.Get();
    if (skeleton) {
        AnimationState& state = skeleton->GetAnimationState();
        if (!state.Complete.Contains(*this, &EnemyController::AnimationComplete))
            state.Complete.Add(*this, &EnemyController::AnimationComplete);
        if (!state.Keyframe.Contains(*this, &EnemyController::ActiveSkill))
            state.Keyframe.Add(*this, &EnemyController::ActiveSkill);
    }

    crrStage = GameManager::stage;
    if (crrStage < 0 || crrStage >= static_cast<int>(hesoH.size())) {
        Log::Warning("enemy ", GetObject().Name(), ": stage ", crrStage, " is not in the stage tables; it plays as ",
                     "stage 0");
        crrStage = 0;
    }
    idMap = crrStage / StagesPerMap;
    SetCritChances();
    const EnemyKindRule& kind = EnemyKindRules::Of(typeOfEnemy);
    // While isSkill is set, Sock, Ice and Slow return at once and End does not force the idle
    // animation.
    if (kind.behaviour == EnemyBehaviourKind::Healer) isSkill = true;

    if (isInstance) {
        // It rises into the fight: the appearing animation protects it instead of the spawn effect. A successor
        // rising in its parent's place is still in its parent's outfit.
        SetAnim(Anim::Appear, false);
        if (inheritsWear_) DressForMap();
    } else {
        if (kind.wearsMapClothing) {
            DressForMap();
        } else {
            idColor = Random::Range(0, static_cast<int>(colorE.size()));
            if (Random::Range(0, PercentDivisor) < TintChancePercent) SetColor();
        }
        InstanceEffShow();
    }

    if (kind.selfDestroys)
        Invoke(&EnemyController::Killyourself,
               static_cast<float>(Random::Range(SelfDestructDelay.low, SelfDestructDelay.high)));

    // Only story stages take their stats here. Tower and endless enemies get theirs from
    // SetDataDefense and SetDataEndless; setting them here as well would overwrite those and add
    // the random spreads a second time.
    if (!DefendsTower() && crrStage < FirstEndlessStage) {
        SetDataEnemy();
        coinDrop = CoinBase + crrStage / CoinStageStep;
        if (GameManager::idPet == CoinPetId) coinDrop += coinDrop / CoinPetDivisor;
    }
    typeMove = Random::Range(TypeMoveRange.low, TypeMoveRange.high);
}

// percentCrit starts again from 0 and collects the skin's and the pet's share, which the weapon
// and the gun then both build on. With 5 from the skin, no pet bonus, 10 from the weapon table and
// 3 from its talent, critWp is 18.
void EnemyController::SetCritChances() {
    const int skin = GameManager::idSkin;
    percentCrit = 0;
    if (skin == FirstCritSkin || skin == SecondCritSkin)
        percentCrit =
            static_cast<float>(Data::specialSkin.At(skin, LevelColumn(LevelOf(GameManager::levelSkin, skin))));
    if (GameManager::idPet == CritPetId) percentCrit += CritPetBonus;

    const int weapon = GameManager::idWp;
    const int gun = GameManager::idGun;
    critWp = percentCrit +
             static_cast<float>(Data::critchanceWp.At(weapon, LevelColumn(LevelOf(GameManager::levelWeapon, weapon)))) +
             EnemyDamage::WeaponTalent(CritTalentSlot);
    critGun = percentCrit +
              static_cast<float>(Data::critchanceGun.At(gun, LevelColumn(LevelOf(GameManager::levelGun, gun)))) +
              EnemyDamage::GunTalent(CritTalentSlot);
}

void EnemyController::DressForMap() {
    if (!inheritsWear_) {
        // Maps past the end of ClothingByMap use its last row: with 3 rows, an idMap of 5 reads
        // row 2.
        const IntRange range =
            ClothingByMap[std::min<std::size_t>(static_cast<std::size_t>(idMap), std::size(ClothingByMap) - 1)];
        idWear = Random::Range(range.low, range.high);
    }
    if (EnemyEquipmentClothes* wardrobe = clothes.Get()) wardrobe->Equipment(idWear);
}

// One draw moves both distances, so the gap between them stays: 2 and 3 with a draw of 0.5 become
// 2.5 and 3.5. It adds to the present values, so a second call shifts them again.
void EnemyController::SpreadRanges(FloatRange spread) {
    const float r = Draw(spread);
    distanceAttack += r;
    distanceAttackNone += r;
}

// crrSpeed keeps the speed after the spread as the enemy's normal pace: Slow takes its fraction of
// it, and End restores speed from it after a hold or a slow.
void EnemyController::SpreadSpeed() {
    speed += Draw(SpeedSpread);
    crrSpeed = speed;
}

void EnemyController::SetDataEnemy() {
    const auto kind = static_cast<std::size_t>(typeOfEnemy);
    const auto stage = static_cast<std::size_t>(crrStage);
    HealthMaxEnemy = healthAllEnemy[kind] * hesoH[stage];
    damageEnemy = static_cast<int>(damageAllEnemy[kind] * hesoD[stage]);
    SpreadRanges(StoryRangeSpread);
    // HP is not the health left but the amount BuffHP gives back per heal; with a divisor of 10,
    // 255 health makes it 25.
    HP = static_cast<int>(HealthMaxEnemy / HealDivisor);
    SpreadSpeed();
    // HealthMaxEnemy is the running health, which BuffHP raises; currentHealthMax is the ceiling
    // it stops at, so it is copied while the enemy is still full.
    currentHealthMax = HealthMaxEnemy;
}

// The coin bonuses compound: the pet's comes first and the talent takes its percentage of the
// raised sum, dropping fractions. With 100 coins, a pet divisor of 4 and a 10 percent talent, 100
// becomes 125, then 137.
void EnemyController::SetDataEndless(float hpB, float dmgB, int numbercoin) {
    SpawnerStats(hpB, dmgB, FirstEndlessStage);
    coinDrop = numbercoin;
    if (GameManager::idPet == CoinPetId) coinDrop += coinDrop / CoinPetDivisor;
    const int level = LevelOf(GameManager::levelTalentDef, CoinTalentSlot);
    if (level > UnlearnedTalentLevel)
        coinDrop += static_cast<int>(static_cast<float>(coinDrop) * Data::TalentDef.At(CoinTalentSlot, level) /
                                     static_cast<float>(PercentDivisor));
}

void EnemyController::SetDataDefense(float hpB, float dmgB, int countwave) {
    SpawnerStats(hpB, dmgB, DefenseStageColumn);
    cWave = countwave;
}

// The column comes from the caller, not from crrStage, so the stage need not have been checked by
// Start yet; the kind must have passed CheckKind.
void EnemyController::SpawnerStats(float hpB, float dmgB, int stageColumn) {
    crrhpB = hpB;
    crrdmgB = dmgB;
    const auto kind = static_cast<std::size_t>(typeOfEnemy);
    const auto column = static_cast<std::size_t>(stageColumn);
    HealthMaxEnemy = healthAllEnemy[kind] * hesoH[column] * hpB;
    damageEnemy = static_cast<int>(damageAllEnemy[kind] * hesoD[column] * dmgB);
    SpreadRanges(SpawnerRangeSpread);
    SpreadSpeed();
    currentHealthMax = HealthMaxEnemy;
}

void EnemyController::SetColor() {
    SkeletonAnimation* skeleton = skeletonAnimationHead.Get();
    if (!skeleton) return;
    const Color color = colorE[static_cast<std::size_t>(idColor) % colorE.size()];
    Skeleton& body = skeleton->GetSkeleton();
    const EnemyTint reach = EnemyKindRules::Of(typeOfEnemy).tint;
    Tint(body, TintBody, color);
    // The comparisons rely on Armour ranking above Limbs in EnemyTint, so that an armoured rig has
    // its limbs tinted as well.
    if (reach >= EnemyTint::Limbs) {
        Tint(body, TintLegs, color);
        Tint(body, TintForearms, color);
    }
    if (reach >= EnemyTint::Armour) Tint(body, TintArmour, color);
}

void EnemyController::InstanceEffShow() {
    StartRoutine(afterInstance());
    SceneObject& effect = Instantiate(SpawnEffectTemplate, GetTransform().Position(), 0, &GetTransform());
    GetWorld().Destroy(effect, SpawnEffectLifetime);
}

Routine EnemyController::afterInstance() {
    isShield = true;
    co_await Wait{SpawnShieldTime};
    isShield = false;
}

void EnemyController::Killyourself() {
    // Sock and Ice refuse an enemy with this flag, so neither can freeze its animation during the
    // run.
    isKillyourself = true;
    const SceneObject* aim = DefendsTower() ? _target.Get() : player.Get();
    const Vector3 here = GetTransform().Position();
    // With no target left the enemy aims at its own spot, so it runs only the random landing
    // offset.
    posPlayer = aim ? aim->GetTransform().Position() : here;
    SetAnim(Random::Range(0, SelfRunChoices) != 0 ? Anim::SelfRun1 : Anim::SelfRun2, true);
    // From x 3 towards a target at 10 with an offset of 1, the goal is 11; at a run speed of 4
    // those 8 units take 2 seconds.
    const float goal = posPlayer.x + Draw(SelfRunLanding);
    Face(goal >= here.x);
    StandStill();
    // Timed by speed, so the run takes as long as its length asks whatever the distance.
    Tweens::MoveX(GetTransform(), goal, std::fabs(goal - here.x) / SelfRunSpeed)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { EndRun(); });
    // Drops a timer still pending, which would start a second run.
    CancelInvoke(&EnemyController::Killyourself);
}

// The tween can finish after the enemy has died, so death is checked first. With isShield up, End
// also leaves the animation alone, so a burn or slow running out does not replace Attack2 with
// idle.
void EnemyController::EndRun() {
    if (isdeath) return;
    isShield = true;
    SetAnim(Anim::Attack2, false);
}

} // namespace bg
