#pragma once

#include "core/EnemyKinds.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "level/LevelTuning.hpp"
#include "platform/object/Math.hpp"

#include <array>
#include <string_view>

// Defence mode's balance and timing: the stages, the two sides' waves, the wave banner, the tower, the gate and the
// turrets. Distances are horizontal world units (the tower stands at x 0), times seconds, prices diamonds.
namespace bg::DefenceTuning {

using EnemyTuning::FloatRange;
using LevelTuning::SpawnPoint;

// --- scene and templates ------------------------------------------------------------------------------------------
inline constexpr std::string_view DefenceScene = "defence";
inline constexpr std::string_view WaveBannerTemplate = "defence/newWave";
inline constexpr std::string_view LoseDialogTemplate = "defence/loseDialog";
inline constexpr std::string_view TowerTemplate = "defence/tower";
inline constexpr std::string_view GateTemplate = "defence/gate";
inline constexpr std::string_view NormalGunTemplate = "defence/normalGun";
inline constexpr std::string_view LazeGunTemplate = "defence/lazeGun";
inline constexpr std::string_view IceGunTemplate = "defence/iceGun";
inline constexpr std::string_view LightingGunTemplate = "defence/lightingGun";
inline constexpr std::string_view CannonGunTemplate = "defence/cannonGun";

// --- stages -------------------------------------------------------------------------------------------------------
/// Defence stages, each starting further on in the waves with more diamonds to build with.
inline constexpr int StageCount = 9;
/// Each stage's first wave, zero-based: stage k > 0 opens on wave 5k as the labels count.
inline constexpr std::array<int, StageCount> numberWave{0, 4, 9, 14, 19, 24, 29, 34, 39};
inline constexpr std::array<int, StageCount> numberDiamondStageDef{5, 8, 12, 16, 20, 25, 30, 35, 40};

// --- the waves ----------------------------------------------------------------------------------------------------
/// Above the still-zero wave size, so that the first run of the right side steps into the first wave at once.
inline constexpr int StartCount = 1;
/// The panel asks for its tap this long after the level appears.
inline constexpr float TutorialDelay = 1;
inline constexpr FloatRange LeftSpawnDelay{2.0f, 3.4f};
inline constexpr FloatRange RightSpawnDelay{1.8f, 3.2f};
/// A rest after every fifth wave.
inline constexpr int PauseEvery = 5;
inline constexpr float PauseSeconds = 5;
/// A wave is the whole part of base + step * wave, and the cap once that passes the limit. The step is a
/// binary fraction, so the whole part is exact.
inline constexpr float WaveSizeBase = 4;
inline constexpr float WaveSizeStep = 0.75f;
inline constexpr int WaveSizeLimit = 24;
inline constexpr int WaveSizeCap = 24;

/// The best-wave record: reaching a stage's first wave opens that stage; 0 below the first.
struct Milestone {
    int wave;
    int value;
};
inline constexpr int MilestoneCount = StageCount - 1;
inline constexpr std::array<Milestone, MilestoneCount> MilestoneLadder = [] {
    std::array<Milestone, MilestoneCount> ladder{};
    for (int stage = 1; stage < StageCount; ++stage)
        ladder[static_cast<std::size_t>(stage - 1)] = {numberWave[static_cast<std::size_t>(stage)], stage};
    return ladder;
}();

/// The kinds widen with the waves: below each bound the kinds from 0 up to, not including, the band's range; the
/// first band's range is its bound.
inline constexpr std::array<int, 3> KindBandBounds{5, 15, 30};
inline constexpr std::array<int, 4> KindRanges{5, 9, 12, EnemyKinds::OrdinaryCount};
static_assert(KindRanges[0] == KindBandBounds[0], "the first band's range is its bound");
/// The dark knight's fall is a story stage's show: defence sends a knight in its place.
inline constexpr int ReplacedKind = EnemyKinds::DarkKnight;
inline constexpr int ReplacementKind = EnemyKinds::Knight;
/// The archers always come from the far right and the gunners from the far left, to shoot from out of reach.
inline constexpr int SpecialKind = EnemyKinds::Archer;
inline constexpr int SecondSpecialKind = LevelTuning::SecondSpecialKind;
inline constexpr SpawnPoint SpecialSpawn{14, 16, 0.05f, 0};
inline constexpr SpawnPoint SecondSpecialSpawn{-16, -14, 0.05f, 0};
/// Both sides come in from beyond where the hero can go.
inline constexpr SpawnPoint LeftSpawn{-14, -12, 0.05f, 0};
inline constexpr SpawnPoint RightSpawn{13, 15, 0.05f, 0};
/// An enemy of wave w (zero-based) has HealthFactor * (w + 1) times its defence health, and DamageBase +
/// DamageStep * (w + 1) times its defence damage.
inline constexpr float HealthFactor = 0.12f;
inline constexpr float DamageBase = 0.3f;
inline constexpr float DamageStep = 0.03f;

// --- labels -------------------------------------------------------------------------------------------------------
inline constexpr std::string_view StageLabel = "level.defence";
inline constexpr std::string_view WavePrefix = LevelTuning::WavePrefix;

// --- the wave banner ----------------------------------------------------------------------------------------------
inline constexpr std::string_view BannerIntro = "intro";
inline constexpr std::string_view BannerIdle = "idle";
/// Where it shows under the level's middle point.
inline constexpr Vector3 BannerOffset{0, 1.6f, 0};
inline constexpr float BannerStay = 1;
inline constexpr float BannerFlyDistance = 6;
inline constexpr float BannerFlySeconds = 0.6f;

// --- the tower ------------------------------------------------------------------------------------------------------
inline constexpr int TowerStartLevel = 2;
/// Hit points per tower level, at the start and after each upgrade.
inline constexpr float TowerHealthPerLevel = 400;
inline constexpr float TowerUpgradeHealthPerLevel = 400;
/// It falls once its hit points are down to this.
inline constexpr float TowerFallAt = 0;
/// Every two levels a tier: a new look and one more turret slot.
inline constexpr int TierStep = 2;
inline constexpr int MaxTier = 6;
inline constexpr int SlotCount = 6;
static_assert(MaxTier >= SlotCount, "the top tier opens every slot");
inline constexpr std::array<std::string_view, MaxTier + 1> TowerSkins{"tier0", "tier1", "tier2", "tier3",
                                                                      "tier4", "tier5", "tier6"};
inline constexpr std::string_view TowerLevelPrefix = "level.tower.level";
inline constexpr std::string_view TowerButtonPrefix = "level.tower.upgrade";

// --- the gate and the turrets -----------------------------------------------------------------------------------
/// What a level costs and gives: damage = A * level + B * (1 + level / M), by whole numbers, and the next level's
/// price, floor(P * level).
struct TurretPricing {
    int damageA;
    int damageB;
    int levelStep;
    float unitPrice;
};
inline constexpr int TurretStartLevel = 1;
inline constexpr std::string_view TurretLevelPrefix = "level.turret.level";
/// The reach of the gate, the laser and the lightning.
inline constexpr float SharedRange = 6.5f;

// The gate: it fires both ways at the first enemy to come near, with K for both damage factors.
inline constexpr TurretPricing GatePricing{6, 6, 3, 2};
inline constexpr float GateInterval = 1.2f;
inline constexpr float GateRestart = 0;
inline constexpr float GateBulletSpeed = 12;
inline constexpr Vector3 GateMirroredScale{-1, 1, 1};
inline constexpr std::string_view GateIdle = "idle";
inline constexpr std::string_view GateAttack = "attack";

// The basic turret: it watches its side and fires at what it sees in range.
inline constexpr TurretPricing NormalPricing{8, 4, 3, 2};
inline constexpr float NormalRange = 8;
inline constexpr float NormalCastLength = 9;
inline constexpr Vector2 CastBox{0.6f, 1.6f};
inline constexpr float CastAngle = 0;
inline constexpr float NormalInterval = 0.6f;
inline constexpr float NormalRestart = 0;
inline constexpr float NormalBulletSpeed = 14;
/// Shots and the barrel aim at an enemy's chest.
inline constexpr Vector2 AimOffset{0, 0.9f};
inline constexpr float RestRotation = 0;
/// The barrel turns this share of the way per second.
inline constexpr float TurnRate = 6;
inline constexpr float LookOffset = 0;

// The laser: one beam at a time, on whatever stands first on its line.
inline constexpr TurretPricing LazePricing{1, 0, 4, 3};
inline constexpr float BeamWidthBase = 0.08f;
inline constexpr float BeamWidthStep = 0.03f;
inline constexpr float BeamWidthMax = 0.3f;
inline constexpr float BeamLength = 9;
inline constexpr float BeamOvershoot = 0.15f;
inline constexpr float BeamDepth = -0.1f;
inline constexpr int BeamHitWay = HitWay::Tick;

// The ice turret: a spray along its side that slows whatever it touches; its frost flies faster, and so further,
// with the level.
inline constexpr float IcePrice = 2;
inline constexpr float SpraySpeedBase = 5;
inline constexpr float SpraySpeedStep = 0.5f;
inline constexpr float SpraySpeedMax = 9;
/// The frost's slowest share of the spray's speed, and how far up or down it drifts a second.
inline constexpr float SpraySpread = 0.7f;
inline constexpr float SprayDrift = 0.4f;
inline constexpr float IceReachBase = 3;
inline constexpr float IceReachStep = 0.5f;
inline constexpr float IceReachMax = 7;

// The lightning: every few seconds a strike on every enemy in reach.
inline constexpr TurretPricing LightingPricing{10, 5, 3, 1.5f};
inline constexpr float LightingInterval = 2;
inline constexpr float LightingRestart = 0;

// The cannon: a shell lobbed to where the enemy stood when it began to fire.
inline constexpr TurretPricing CannonPricing{14, 6, 3, 2.5f};
inline constexpr float CannonRange = 9;
inline constexpr float CannonInterval = 2.5f;
inline constexpr float CannonRestart = 0;
/// The apex: midway in x, and above the muzzle by this share of the distance to the target.
inline constexpr float ApexMidShare = 0.5f;
inline constexpr float ApexRise = 0.35f;
inline constexpr float ShellSeconds = 1;
/// The shell faces the point this share of its path ahead.
inline constexpr float ShellLookAhead = 0.05f;
inline constexpr std::string_view CannonIdle = "idle";
inline constexpr std::string_view CannonAttack = "attack";

} // namespace bg::DefenceTuning
