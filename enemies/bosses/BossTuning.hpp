#pragma once

#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"
#include "platform/object/Math.hpp"

#include <string_view>

// The later bosses' numbers and the names on their skeletons: what a designer tunes. Distances are horizontal
// world units, times seconds, speeds units per second.
namespace bg {

/// The animations the later bosses have besides the shared roles (EnemyAnimations: idle, walk, attack1 to attack4,
/// hurt, fall, fly, die, appear).
namespace BossAnimations {
inline constexpr std::string_view SkillStart = "skill_start";
inline constexpr std::string_view SkillRun = "skill_run";
inline constexpr std::string_view RunEnd = "run_end";
inline constexpr std::string_view ReEntry = "reentry";
inline constexpr std::string_view Finale = "finale";
inline constexpr std::string_view Dash = "dash";
inline constexpr std::string_view Down = "down";
inline constexpr std::string_view Lying = "lying";
inline constexpr std::string_view Rise = "rise";
} // namespace BossAnimations

/// The later bosses' keyframe events besides the strike (EnemyEvents::Attack): a second and a third, whose meaning
/// each boss gives, and events named after attack1.
namespace BossEvents {
inline constexpr std::string_view Second = "second";
inline constexpr std::string_view Third = "third";
} // namespace BossEvents

namespace BossTuning {

// --- the rocket boss -----------------------------------------------------------------------------------------------
inline constexpr BossFrame RocketFrame{1.2f, 10};
/// Its blow reaches a little further than the other bosses': it keeps the hero off its columns.
inline constexpr EnemyAttackTuning::StrikeForm RocketBlow{1.0f, 1.6f, 0, 3.6f};
/// randomAtk below this picks the first attack, else the second; the skill comes once its clock reaches SkillClock.
inline constexpr int RocketChoice = 5;
inline constexpr float SkillClock = 12;
/// The run to one end (RunEndX), and the re-entry at the other (ReEntryX).
inline constexpr float RunEndX = 11;
inline constexpr float RunTime = 1.1f;
inline constexpr float ReEntryX = -11;
inline constexpr float StepLength = 1.4f;
inline constexpr float StepTime = 0.25f;
inline constexpr float FinaleDelay = 0.8f;
/// The hands the shots leave from, in turn.
inline constexpr Vector3 ShotOffsets[] = {{-0.6f, 2.0f, 0}, {0.6f, 2.2f, 0}};
inline constexpr int ShotHands = 2;
/// Where a shot lands: a whole x in the range, at the ground's height.
inline constexpr int LandingLow = -10;
inline constexpr int LandingHigh = 11;
inline constexpr float LandingY = 0.1f;
inline constexpr float WaypointBackOff = 1.5f;
inline constexpr float WaypointRise = 0.35f;
inline constexpr float ShotPathSpeed = 9;
inline constexpr float ShotLookAhead = 0.05f;
/// The shot's damage is this share of the boss's blow.
inline constexpr int ShotDamageDivisor = 2;

// --- the grab boss -------------------------------------------------------------------------------------------------
inline constexpr BossFrame GrabFrame{1.0f, 10};
inline constexpr int GrabChoiceLow = 4;
inline constexpr int GrabChoiceHigh = 7;
/// Inside this the boss grabs (attacks 1 and 2); further off, it lunges and shoots (3 and 4).
inline constexpr float GrabNear = 2.6f;
inline constexpr float GrabReach1 = 2.2f;
inline constexpr float GrabReach2 = 3.0f;
/// The pull and the lunge leave the two this far apart.
inline constexpr float GrabDistance = 1.1f;
inline constexpr float PullTime = 0.25f;
inline constexpr float LungeTime = 0.3f;
inline constexpr float GrabShotX = 1.2f;
inline constexpr float GrabShotY = 1.4f;
inline constexpr float GrabShotSpeed = 10;
inline constexpr int GrabShotDivisor = 2;

// --- the egg boss --------------------------------------------------------------------------------------------------
inline constexpr BossFrame EggFrame{1.1f, 10};
inline constexpr int EggChoiceLow = 3;
inline constexpr int EggChoiceHigh = 7;
inline constexpr float EggStrikeReach = 3.4f;
inline constexpr float EggPush = 1.8f;
inline constexpr int EggDamageDivisor = 3;
/// The most eggs of one boss alive at once: a further laying keyframe lays none.
inline constexpr int EggCap = 6;

// --- the dash boss -------------------------------------------------------------------------------------------------
inline constexpr BossFrame DashFrame{1.0f, 10};
inline constexpr int DashChoice = 5;
/// Inside this the boss fights where it stands; further off (still in reach) it dashes.
inline constexpr float DashNear = 2.4f;
inline constexpr float DashTimeScale = 1.8f;
inline constexpr float DashOvershoot = 1.5f;
inline constexpr float DashTime = 0.6f;
/// The dash overshoots unless the boss already stands past these: then it stops short of the spot.
inline constexpr float DashLimitLeft = -6;
inline constexpr float DashLimitRight = 6;
/// Rings of the multi-hit attack: the first from the near distance out, the other two touching.
struct Ring {
    float low;
    float high;
};
inline constexpr Ring DashRings[] = {{0.0f, DashNear}, {DashNear, 3.4f}, {3.4f, 4.4f}};
inline constexpr int DashFinalHit = 2;
inline constexpr float DashStrikeReach = 2.4f;
inline constexpr float DashSweepReach = 2.0f;

// --- the twins -----------------------------------------------------------------------------------------------------
inline constexpr BossFrame FirstTwinFrame{1.2f, 9};
inline constexpr BossFrame SecondTwinFrame{1.4f, 10};
inline constexpr int TwinChoiceLow = 3;
inline constexpr int TwinChoiceHigh = 6;
inline constexpr int SecondTwinChoice = 5;
/// Seconds a downed twin lies before it rises, and the share of its health it rises with.
inline constexpr float RevivalDelay = 10;
inline constexpr float RevivalDivisor = 2;
inline constexpr float FinalFadeDelay = 2.5f;
inline constexpr float TwinStrikeReach = 3.4f;
inline constexpr float TwinShockReach = 3.0f;
inline constexpr float TwinNear = 1.5f;
inline constexpr float KnockBack = 1.6f;
inline constexpr float KnockBackTime = 0.3f;
inline constexpr float TwinStep = 0.8f;
inline constexpr float TwinStepTime = 0.2f;
inline constexpr float TwinLunge = 1.0f;
inline constexpr float TwinLungeTime = 0.3f;
/// The second twin throws from beyond this and strikes inside it; it runs between RunLeft and RunRight while the
/// hero keeps between the two distances.
inline constexpr float SecondTwinNear = 6;
inline constexpr float SecondTwinStrikeReach = 2.2f;
inline constexpr float RunLeft = -9;
inline constexpr float RunRight = 9;
inline constexpr Vector3 FireballOffsets[] = {{-0.8f, 2.0f, 0}, {0.8f, 2.0f, 0}};
inline constexpr float FireballSpin = 360;
inline constexpr float FireballSpinTime = 0.5f;
inline constexpr float FireballLandY = 0.1f;
inline constexpr float FireballLandZ = 0;
inline constexpr float FireballPower = 2.5f;
inline constexpr float FireballTime = 1.0f;
/// A fireball that meets the hero in the air hits for this share of the twin's blow, and burns.
inline constexpr int FireballDamageDivisor = 2;
/// Where the second twin stands when it comes: this far from the first.
inline constexpr float SecondTwinApart = 3;
/// The burning patch: its lifetime, how often it burns, how far it reaches.
inline constexpr float PatchLifetime = 4;
inline constexpr float PatchTick = 1.0f;
inline constexpr float PatchReach = 0.9f;

} // namespace BossTuning

} // namespace bg
