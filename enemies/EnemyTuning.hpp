#pragma once

#include "core/GameCounts.hpp"
#include "hero/HeroItems.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Random.hpp"

// The fixed numbers of the enemies' set-up, behaviours, animation reactions, hits and status effects: what a
// designer tunes. Distances are horizontal world units, times seconds, speeds units per second.
namespace bg::EnemyTuning {

struct FloatRange {
    float low;
    float high;
};
/// One draw of the game's random stream from the range.
inline float Draw(FloatRange range) {
    return Random::Range(range.low, range.high);
}
/// Whole numbers from low up to, not including, high.
struct IntRange {
    int low;
    int high;
};

// --- set-up -------------------------------------------------------------------------------------------------------
/// The first stage whose stats come from the endless spawner, and the stage column of defence mode's stats.
inline constexpr int FirstEndlessStage = EndlessStage;
inline constexpr int DefenseStageColumn = EndlessStage + 1;
/// Boss stage `index` (0 for the first) plays as the story stage where its boss last closed a map: its stats are
/// that stage's.
inline constexpr int BossStageSpacing = 15;
inline constexpr int BossStageLast = 9;
constexpr int BossStagePlaysAs(int index) {
    return index * BossStageSpacing + BossStageLast;
}
/// Entries of the stage factor tables: every stage number, then the defence column, then spare columns that play
/// as the endless stage.
inline constexpr int StageFactorCount = 166;
static_assert(StageFactorCount > DefenseStageColumn, "a column for every stage and for defence");

/// Added alike to the reach and the outer range, so enemies of a crowd do not all stop at one spot.
inline constexpr FloatRange StoryRangeSpread{-0.2f, 0.25f};
/// The spawners' spread: their enemies pour in from the sides and spread over a wider band.
inline constexpr FloatRange SpawnerRangeSpread{0.0f, 0.5f};
inline constexpr FloatRange SpeedSpread{-0.25f, 0.25f};
/// One heal of a story enemy is this share of its starting hit points.
inline constexpr int HealDivisor = 5;
/// Coins of a story enemy: a base and one more every few stages.
inline constexpr int CoinBase = 3;
inline constexpr int CoinStageStep = 10;
/// The pet that brings in more coins, and how much more: a part of the coins, this divisor.
inline constexpr int CoinPetId = 0;
inline constexpr int CoinPetDivisor = 3;
/// The defence talent that adds a percentage to the coins of endless enemies (the defence slots are listed with the
/// hero's resistances).
inline constexpr int CoinTalentSlot = 7;
/// A talent at this level or below is not learnt and gives nothing.
inline constexpr int UnlearnedTalentLevel = 0;
inline constexpr int PercentDivisor = 100;

/// The talent of both the weapon and the gun tree that raises the hero's crit chance.
inline constexpr int CritTalentSlot = 2;
/// The two skins whose special bonus is a crit chance, and the pet that adds a fixed one.
inline constexpr int FirstCritSkin = 5;
inline constexpr int SecondCritSkin = 9;
inline constexpr int CritPetId = 2;
inline constexpr float CritPetBonus = 5;

/// Clothing sets worn on each map, from the first map on: each map brings in newer outfits. Maps past the list
/// draw from the last range.
inline constexpr IntRange ClothingByMap[] = {{0, 2}, {1, 3}, {2, 5}, {3, 6}, {4, 8}, {5, 9}, {6, 11}};
/// Of the enemies that wear no map clothing, this share in a hundred is tinted in one of the tint colours.
inline constexpr int TintChancePercent = 35;

/// Seconds until the self-destroying kind runs at its target, and its run: which of the two runs (the first
/// unless the draw is 0), the spread of where it ends around the target, and the run's speed.
inline constexpr IntRange SelfDestructDelay{6, 11};
inline constexpr int SelfRunChoices = 3;
inline constexpr FloatRange SelfRunLanding{-0.6f, 0.6f};
inline constexpr float SelfRunSpeed = 6.5f;

/// typeMove, drawn last at the first frame.
inline constexpr IntRange TypeMoveRange{0, 2};

/// The spawn effect and the protection it gives.
inline constexpr const char* SpawnEffectTemplate = "enemies/SpawnEffect";
inline constexpr float SpawnEffectLifetime = 0.8f;
inline constexpr float SpawnShieldTime = 0.6f;

// --- behaviours ---------------------------------------------------------------------------------------------------
/// Draw order follows the horizontal position, the enemies further right in front: one place in the order per
/// this many world units.
inline constexpr float DepthStep = 0.25f;
/// Outside defence mode an enemy takes the hero as its target once the hero comes this near.
inline constexpr float SightRange = 18;
/// The level's floor runs between these, the bounds the hero stops at; an enemy outside (one that came in from
/// beyond them) runs back in.
inline constexpr float PlayAreaLeft = -12;
inline constexpr float PlayAreaRight = 12;
inline constexpr float StandingVelocity = 0;

/// The ordinary kinds' rest between attacks, and the skirmishers' time to back off and wait before closing in.
inline constexpr float AttackCooldown = 0.7f;
inline constexpr float RetreatCooldown = 1.6f;
/// How far a skirmisher backs off: drawn anew after each of its attacks.
inline constexpr FloatRange KeepDistance{2.5f, 4.5f};
/// A stalker walks in at its second speed while farther than this, and charges at its full speed inside it.
inline constexpr float StalkRange = 6;

/// The witch walks to within this of the ally she heals, then casts once her clock passes the cast delay. While
/// the hero is nearer than the guard range she fights rather than heal.
inline constexpr float HealRange = 2.5f;
inline constexpr float HealCastDelay = 0.6f;
inline constexpr float WitchGuardRange = 1.5f;
/// While nobody needs her, the witch looks over the crowd this often rather than every frame.
inline constexpr float WitchSearchInterval = 0.3f;

/// The bosses' rest between attacks, the bands that pick among their attacks (near, middle, far inside their
/// reach) and the number of attack choices.
inline constexpr float BossAttackCooldown = 1.4f;
inline constexpr float BossNearBand = 2.5f;
inline constexpr float BossFarBand = 5.0f;
inline constexpr int BossAttackChoices = 3;
/// The dash ends this far beyond the hero, at this speed; near the play area's edges a shorter, slower dash
/// keeps the boss on the floor.
inline constexpr float DashOvershoot = 2.0f;
inline constexpr float DashSpeed = 10;
inline constexpr float DashEdgeBound = 9;
inline constexpr float DashEdgeOvershoot = 0.5f;
inline constexpr float DashEdgeSpeed = 6;
inline constexpr float DashTimeScale = 1.6f;
inline constexpr float NormalTimeScale = 1;
/// The stick boss's rest before each combo.
inline constexpr float StickComboCooldown = 1.0f;

// --- animation reactions --------------------------------------------------------------------------------------------
/// The behaviour clock starts here after each attack.
inline constexpr float ClockStart = 0;
/// A boss gets tired after every this many finished attacks: it slumps (the skeleton sinks into the tired
/// pose), rests, and stands again.
inline constexpr int TiredAttackCount = 3;
inline constexpr float TiredPoseY = -0.2f;
inline constexpr float TiredPoseTime = 0.3f;
inline constexpr float TiredRestTime = 2.0f;
inline constexpr float StandY = 0;
inline constexpr float StandUpTime = 0.3f;
/// The witch's heal is ready again this long after a cast.
inline constexpr float SkillCooldown = 5.0f;
/// The rest of a short knock-down.
inline constexpr float DownTime = 1.0f;

// --- hits -----------------------------------------------------------------------------------------------------------
/// An enemy at or below this many hit points dies.
inline constexpr float DeathThreshold = 0;
/// A hit staggers an enemy that is not attacking when a draw in [0, StaggerRange) falls below the threshold.
inline constexpr int StaggerRange = 100;
inline constexpr int StaggerThreshold = 45;
/// The fade-out of a dead enemy: after the delay, its alpha drops by a step each interval until below the
/// threshold, when it leaves the level.
inline constexpr float DeathFadeDelay = 1.2f;
inline constexpr float FadeStep = 0.1f;
inline constexpr float FadeInterval = 0.05f;
inline constexpr float FadeThreshold = 0.05f;

/// The crit roll: a whole number in [0, CritRollRange) below the hero's chance crits; a gun crit turns into a
/// head-shot when a second roll falls below the head-shot talent.
inline constexpr int CritRollRange = 100;
inline constexpr int HeadShotRollRange = 100;

/// The damage formula's fixed numbers. Talent and zodiac values are percentages of PercentDivisor.
inline constexpr FloatRange DamageSpread{0.9f, 1.1f};
/// Weapon-tree talents: the melee bonus, the first-hit bonus, the execute bonus, the after-crit bonus.
inline constexpr int MeleeBonusTalent = 1;
inline constexpr int FirstHitTalent = 3;
inline constexpr int ExecuteTalent = 4;
inline constexpr int AfterCritTalent = 5;
/// Gun-tree talents: the rage bonus at low health, the gun bonus, the head-shot chance.
inline constexpr int RageTalent = 3;
inline constexpr int GunBonusTalent = 4;
inline constexpr int HeadShotTalent = 5;
/// The lion sign, whose special adds to every hit.
inline constexpr int LionSign = HeroItems::lionSign;
/// The execute bonus holds on an enemy at or below this share of its maximum, numerator over denominator.
inline constexpr int ExecuteShareNumerator = 3;
inline constexpr int ExecuteShareDenominator = 10;
/// A critical hit, the damage pickup's buff (each numerator over denominator) and a head-shot (a factor).
inline constexpr int CritNumerator = 3;
inline constexpr int CritDenominator = 2;
inline constexpr int HeadShotFactor = 3;
inline constexpr int DamageBuffNumerator = 3;
inline constexpr int DamageBuffDenominator = 2;

/// The damage number rises from a random place about the enemy's middle, and the splash sprays about it.
inline constexpr FloatRange NumberOffsetX{-0.4f, 0.4f};
inline constexpr FloatRange NumberOffsetY{1.4f, 1.9f};
inline constexpr FloatRange SplashOffsetX{-0.2f, 0.2f};
inline constexpr FloatRange SplashOffsetY{0.7f, 1.1f};
inline constexpr float EffectDepth = -0.1f;
inline constexpr Vector3 SplashScale{1, 1, 1};
/// The splash sprays away from the hero: mirrored when the enemy stands left of it.
inline constexpr Vector3 MirroredSplashScale{-1, 1, 1};
inline constexpr float SplashLifetime = 0.4f;
/// The ogre boss rages once below this share of its hit points: faster feet and swings.
inline constexpr float RageHealthShare = 0.3f;
inline constexpr float RageSpeedFactor = 1.4f;

/// The shield-block effect: beside the enemy, on the hero's side; the warlord's banner-shield sits higher.
inline constexpr const char* ShieldEffectTemplate = "enemies/ShieldBlock";
inline constexpr Vector3 ShieldEffectOffset{0.55f, 1.0f, 0};
inline constexpr Vector3 BossShieldEffectOffset{1.1f, 2.0f, 0};
inline constexpr Vector3 MirroredEffectScale{-1, 1, 1};
inline constexpr float ShieldEffectLifetime = 0.35f;

/// The reactions' pushes: (x away from the target, y) times a strength drawn between the two bounds.
struct Push {
    float x;
    float y;
    float min;
    float max;
};
inline constexpr Push HeavyHurtPush{5, 2, 0.8f, 1.2f};
inline constexpr Push KnockBackPush{7, 3, 0.9f, 1.3f};
inline constexpr Push BigKnockBackPush{5, 1, 0.9f, 1.3f};
/// A launch lifts the enemy to a height drawn from the range, the bigger kinds less high.
inline constexpr FloatRange LaunchHeight{2.0f, 2.8f};
inline constexpr FloatRange BigLaunchHeight{1.0f, 1.5f};
inline constexpr float LaunchTime = 0.35f;
/// Falls before getting up.
inline constexpr int FallCount = 1;
/// The get-up: a wait drawn from the range, then the getting-up animation and its length.
inline constexpr FloatRange GetUpWait{0.4f, 0.9f};
inline constexpr float GetUpTime = 0.6f;

/// A kill counts this much towards its mission slot (MissionSlot, by kind).
inline constexpr int KillMissionStep = 1;

/// The death forms' numbers: a boss dies slowly; the dark knight's fall ends in the fade-out after its delay.
inline constexpr float BossDeathTimeScale = 0.6f;
inline constexpr float StillBodyVelocity = 0;
/// A ragdoll falls harder than the living; a gun kill flings it by one of four pushes (up-left or up-right, high
/// or low) times a strength from [1, 3).
inline constexpr float RagdollGravity = 1.0f;
inline constexpr float GunRagdollGravity = 1.6f;
inline constexpr int RagdollChoice = 2;
inline constexpr Vector2 RagdollPushHigh{2.5f, 4.0f};
inline constexpr Vector2 RagdollPushLow{4.0f, 1.5f};
inline constexpr IntRange RagdollStrength{1, 3};
/// The burst of an exploding death: its body flies this way, away from the target, and spins.
inline constexpr Vector2 ExplodePush{4.0f, 6.0f};
inline constexpr float ExplodeSpin = 540;
/// The ragdoll's body, a box about the figure's middle.
inline constexpr float RagdollBoxShare = 0.6f;

/// The drop roll: a first roll in [0, 100) and a second in [0, 100); each band calls one drop. Story and boss
/// stages first test the coin band; defence starts lower on the ladder, at the diamond band.
inline constexpr int DropRollRange = 100;
inline constexpr int SecondDropRollRange = 100;
/// First roll: at or below NoDrop nothing; below Coin (and above NoDrop) coins; then the second roll.
inline constexpr int DropNothingAt = 40;
inline constexpr int DropCoinBelow = 85;
/// Second roll: at or below this nothing; then gem, damage pickup, defence pickup, medal.
inline constexpr int SecondDropNothingAt = 35;
inline constexpr int DropGemBelow = 55;
inline constexpr int DropDamageBelow = 75;
inline constexpr int DropDefenseBelow = 95;
/// Defence: the first roll pays a diamond above this, else coins above DropNothingAt.
inline constexpr int DropDiamondAbove = 70;

/// Coins of one drop: this many pieces, each worth a part of the enemy's coins, at least one.
inline constexpr int CoinPieces = 3;
/// A drop's throw: its body pushed by (x, y) x factor, x and y drawn from their ranges.
struct DropThrow {
    FloatRange x;
    FloatRange y;
    float factor;
};
inline constexpr DropThrow CoinThrow{{-1.5f, 1.5f}, {3.0f, 5.0f}, 1.0f};
inline constexpr DropThrow GemThrow{{-1.0f, 1.0f}, {4.0f, 5.5f}, 1.0f};
inline constexpr DropThrow PickupThrow{{-1.0f, 1.0f}, {3.5f, 5.0f}, 1.0f};
inline constexpr DropThrow NoThrow{{0, 0}, {0, 0}, 0};
/// The pickups without a template field of their own.
inline constexpr const char* DefenseDropTemplate = "level/ItemDefense";
inline constexpr const char* DamageDropTemplate = "level/ItemAttack";
inline constexpr const char* MedalDropTemplate = "level/Medal";
inline constexpr const char* DiamondDropTemplate = "level/Diamond";

/// The successors: the giant breaks up into the kinds from the first up to, not including, the second; the
/// brute into slimes and the knight into foot soldiers, this many each.
inline constexpr int GiantSuccessorsFrom = 0;
inline constexpr int GiantSuccessorsTo = 3;
inline constexpr int NormalSuccessorCount = 2;
/// The shield bearer's successor drops its shield and rises into the fight.
inline constexpr int AppearTrack = 0;
inline constexpr bool AppearLoops = false;

// --- status effects -------------------------------------------------------------------------------------------------
/// A burn deals a share of the burning hit (the hit over this divisor) every tick interval, this many times.
inline constexpr int BurnDivisor = 4;
inline constexpr int BurnTicks = 3;
inline constexpr float BurnTickInterval = 1.0f;
inline constexpr float BurnTime = 3.0f;
/// A shock holds the enemy in its pose; a freeze holds it longer.
inline constexpr float ShockTimeScale = 0;
inline constexpr float ShockTime = 1.5f;
inline constexpr float FreezeTimeScale = 0;
inline constexpr float FreezeTime = 2.5f;
/// A slow in a level: slower animation and half speed; in defence mode only two thirds of the speed.
inline constexpr float SlowTimeScale = 0.5f;
inline constexpr int SlowSpeedNumerator = 1;
inline constexpr int SlowSpeedDenominator = 2;
inline constexpr int DefenseSlowSpeedNumerator = 2;
inline constexpr int DefenseSlowSpeedDenominator = 3;
inline constexpr float SlowTime = 3.0f;
/// The effects' objects, on the enemy at its middle; lightning strikes where it stands and fades.
inline constexpr const char* FireEffectTemplate = "enemies/FireEffect";
inline constexpr const char* ShockEffectTemplate = "enemies/ShockEffect";
inline constexpr const char* IceEffectTemplate = "enemies/IceEffect";
inline constexpr const char* SlowEffectTemplate = "enemies/SlowEffect";
inline constexpr const char* LightningEffectTemplate = "enemies/LightningEffect";
inline constexpr const char* HealEffectTemplate = "enemies/HealEffect";
inline constexpr Vector3 EffectOffset{0, 0.9f, 0};
inline constexpr float LightningLifetime = 0.4f;
inline constexpr Vector3 HealEffectOffset{0, 1.2f, 0};
inline constexpr float HealEffectLifetime = 0.8f;
/// The full health bar, and the bar's fixed y, width and height.
inline constexpr float BarClipY = 0;
inline constexpr float BarClipWidth = 1;
inline constexpr float BarClipHeight = 1;
/// An attack's push of the hero: only when the hero is within this height of the enemy; how long it takes.
inline constexpr float PushHeight = 1.5f;
inline constexpr float PushTime = 0.25f;

} // namespace bg::EnemyTuning
