#pragma once

#include "level/BulletTuning.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Random.hpp"

#include <string_view>

// The fixed numbers of the enemies' attacks and projectiles: reaches, tolerances and chances of the keyframe
// handlers, the muzzle offsets, speeds and arcs of the shots, the blasts and the volley. Distances are world
// units, times seconds, angles degrees, forces newtons on bodies of unit mass.
namespace bg::EnemyAttackTuning {

// --- the strike -----------------------------------------------------------------------------------------------------
/// A strike reaches a hero standing this much higher or lower at most: a jump clears an ordinary blow, while the
/// leaping kinds and the big bosses reach further up.
inline constexpr float StrikeHeight = 0.8f;
inline constexpr float HighStrikeHeight = 1.6f;
/// The longer blows reach this much past the enemy's reach.
inline constexpr float LongStrikeMargin = 0.4f;
inline constexpr float WideStrikeMargin = 1.0f;
/// The bosses' reach is the range they close in to and pick their attacks from; their blows land nearer.
inline constexpr float BossStrikeRange = 3.0f;
/// The brute's leap throws the hero back this far.
inline constexpr float LeapPush = 1.2f;

/// A kind's melee blow: how far past the reach it lands, how far up and down, how far it throws the hero (0: not at
/// all), and for the bosses the nearer range their blows land within (0: the reach alone).
struct StrikeForm {
    float margin;
    float height;
    float push;
    float range;
};
/// The plain blow of most kinds, the longer thrust of the spear and the big blades, the leaps of the brute (which
/// throws the hero) and the slime, the giant's sweep, and the bosses' blows inside their reach.
inline constexpr StrikeForm ShortBlow{0, StrikeHeight, 0, 0};
inline constexpr StrikeForm LongBlow{LongStrikeMargin, StrikeHeight, 0, 0};
inline constexpr StrikeForm ThrowingLeap{LongStrikeMargin, HighStrikeHeight, LeapPush, 0};
inline constexpr StrikeForm Leap{LongStrikeMargin, HighStrikeHeight, 0, 0};
inline constexpr StrikeForm Sweep{WideStrikeMargin, HighStrikeHeight, 0, 0};
inline constexpr StrikeForm BossBlow{WideStrikeMargin, HighStrikeHeight, 0, BossStrikeRange};

// --- the strikes' further steps --------------------------------------------------------------------------------------
/// Draws are whole numbers in [0, ChanceRange): a step follows when the draw is below its threshold.
inline constexpr int ChanceRange = 100;
inline bool Chance(int threshold) {
    return Random::Range(0, ChanceRange) < threshold;
}
/// The shield bearer pins a hero at its side behind the block shield.
inline constexpr float BlockShieldRange = 1.5f;
inline constexpr int BlockShieldChance = 25;
/// The giant's blow and the stick boss's last combo step stun the hero.
inline constexpr int StunChance = 30;
/// The dark knight's blow sends a wave on at a hero inside this range.
inline constexpr float DarkWaveRange = 4.0f;
/// The mage casts its beam at a hero inside its reach.
inline constexpr int LaserChance = 35;
/// The archer and the gunner loose at a hero this far past their reach.
inline constexpr float ShotMargin = 1.0f;
/// The stick boss's third combo step, a thrust, reaches this far past the reach.
inline constexpr float ThrustMargin = 0.8f;
/// Shots of the reaper boss's multi-point attack: one per launch point, then the counter starts again.
inline constexpr int MultiShotStart = 0;
inline constexpr int MultiShotCount = 3;

// --- shots along the facing -----------------------------------------------------------------------------------------
/// ShowBullet's modes: the origin is the given point itself, or the given offset from the enemy.
inline constexpr int WorldMode = 0;
inline constexpr int OffsetMode = 1;
/// Launch strengths (an impulse on a unit mass: the speed) of the first and second shot, by side; a right-facing
/// shot is mirrored by its scale so its picture faces right.
inline constexpr float ShotSpeedRight = 9;
inline constexpr float ShotSpeedLeft = 9;
inline constexpr float Shot2SpeedRight = 6.5f;
inline constexpr float Shot2SpeedLeft = 6.5f;
inline constexpr Vector3 RightShotScale{-1, 1, 1};
/// The archer's arrow leaves at chest height ahead of it; the fire boss's flame wave at its feet.
inline constexpr Vector3 ArrowOffset{0.45f, 1.15f, 0};
inline constexpr Vector3 FlameWaveOffset{1.0f, 0.3f, 0};

// --- aimed shots ---------------------------------------------------------------------------------------------------
/// TinhAngle aims at this point of the target, its chest, and turns the base vector by the aim.
inline constexpr Vector3 AimOffset{0, 0.9f, 0};
inline constexpr float AimCorrection = 0;
inline constexpr Vector2 BaseVector{1, 0};
/// SetWayBullet's shot leaves from this point of the enemy (x mirrored when facing left).
inline constexpr Vector3 AimedMuzzle{0.5f, 1.1f, 0};
inline constexpr float AimedSpriteCorrection = 0;
/// The barrel shot: along the barrel from pointEnd to pointAttack.
inline constexpr float BarrelCorrection = 0;
inline constexpr float BarrelSpriteCorrection = 0;
inline constexpr float BarrelSpeed = 11;
/// ShowBulletEnemy13 and ShowBulletBoss5 aim at the hero's chest from the muzzle.
inline constexpr Vector3 HeroChest{0, 0.9f, 0};
inline constexpr float BoltCorrection = 0;
inline constexpr float BoltSpriteCorrection = 0;
inline constexpr Vector3 BoltScale{1.2f, 1.2f, 1};
inline constexpr float BoltSpeed = 8;
inline constexpr float MultiShotCorrection = 0;
inline constexpr float MultiShotSpriteCorrection = 0;
inline constexpr float MultiShotSpeed = 9;
/// SetWayBullet1Boss7's straight shot.
inline constexpr float StraightCorrection = 0;
inline constexpr float StraightSpriteCorrection = 0;
inline constexpr float StraightSpeed = 10;

/// ShowBulletEnemy3's fan of three, from the enemy's position: offsets, directions and strengths, for a
/// right-facing enemy; a left-facing one mirrors them.
struct FanShot {
    Vector3 pos;
    Vector2 dir;
    float force;
};
inline constexpr FanShot Fan[3] = {
    {{0.6f, 1.2f, 0}, {1, 0.35f}, 8},
    {{0.6f, 1.0f, 0}, {1, 0}, 8},
    {{0.6f, 0.8f, 0}, {1, -0.2f}, 8},
};

// --- arcs ------------------------------------------------------------------------------------------------------------
/// An arc rises through its high point and comes down on its landing point over its time.
/// SetWayBulletBoss7: high point this far ahead at this height; each shot lands a step further out.
inline constexpr float ArcHighAhead = 2.0f;
inline constexpr float ArcHighY = 4.0f;
inline constexpr float ArcLandingBase = 3.0f;
inline constexpr float ArcLandingStep = 1.5f;
inline constexpr float ArcLandingY = 0.1f;
inline constexpr float ArcTime = 0.9f;
inline constexpr int ArcStep = 1;
/// SetWayPoison: lands near the target, a random spread around it; the high point rises with the distance.
inline constexpr float PoisonSpreadX = 0.6f;
inline constexpr float PoisonSpreadLowY = 0;
inline constexpr float PoisonSpreadHighY = 0.2f;
inline constexpr float PoisonMidDivisor = 2;
inline constexpr float PoisonRise = 0.45f;
inline constexpr float PoisonTime = 1.0f;
/// The timed volley: pairs of shots that land further out and further in, salvo by salvo.
inline constexpr int VolleyStart = 0;
inline constexpr int VolleyCount = 5;
inline constexpr int VolleyStep = 1;
inline constexpr float VolleyDelay = 0.35f;
inline constexpr float VolleyHighY = 5.0f;
inline constexpr float VolleyOutBase = 1.5f;
inline constexpr float VolleyOutStep = 1.6f;
inline constexpr float VolleyInBase = -1.5f;
inline constexpr float VolleyInStep = 1.6f;
inline constexpr float VolleyLandingY = 0.1f;
inline constexpr float VolleyTime = 1.1f;

// --- the bomb, the laser, the blasts
// ----------------------------------------------------------------------------------
inline constexpr float BombJumpPower = 3.0f;
inline constexpr int BombJumps = 1;
inline constexpr float BombTime = 0.8f;
inline constexpr float LaserLift = 0.9f;
inline constexpr float LaserDepth = 0;
inline constexpr float LaserLifetime = 0.35f;
/// The self-destruct blast deals this many times the enemy's damage.
inline constexpr int SelfDestructFactor = 3;
inline constexpr std::string_view SelfDestructBlast = BulletTuning::Resources::Boom;
inline constexpr std::string_view SlowBlast = BulletTuning::Resources::SlowBlast;

// --- the fire breath -----------------------------------------------------------------------------------------------
/// The breath sits at the mouth: its local offset and turn, by side.
inline constexpr Vector3 BreathOffsetRight{1.2f, 1.9f, 0};
inline constexpr Vector3 BreathOffsetLeft{-1.2f, 1.9f, 0};
inline constexpr float BreathTurnRight = -20;
inline constexpr float BreathTurnLeft = 200;
/// Its ray: from this point of the boss along the facing, this long; the damage of each frame on it, more from
/// the stage bound on.
inline constexpr Vector2 RayOrigin{0, 1.0f};
inline constexpr float RayLength = 5.5f;
inline constexpr int RayDamage = 1;
inline constexpr int RayDamageLate = 2;
inline constexpr int RayStageBound = 60;

// --- the lunge -------------------------------------------------------------------------------------------------------
inline constexpr Vector2 LungeDirection{1, 0};

} // namespace bg::EnemyAttackTuning
