#pragma once

#include "enemies/EnemyController.hpp"
#include "platform/object/Math.hpp"

#include <string_view>

// The fixed numbers of the shared bullets and blasts: lifetimes, where blasts and landed bullets sit, the reaches of
// the blasts, the spin and the turret bullets' push. Heights are world y (the ground's top is 0), times seconds.
namespace bg::BulletTuning {

// --- templates ----------------------------------------------------------------------------------------------------
/// The shooters' bullets, which their templates name.
namespace Resources {
// The hero's: the gun bullet (its type is the machine gun's, which keeps it), the second gun's, the charged
// shots, the thrown hammer and the skills' bullets.
inline constexpr std::string_view HeroBullet = "bullets/heroBullet";
inline constexpr std::string_view HeroBullet2 = "bullets/heroBullet2";
inline constexpr std::string_view ChargedShot1 = "bullets/chargedShot1";
inline constexpr std::string_view ChargedShot2 = "bullets/chargedShot2";
inline constexpr std::string_view ChargedShot3 = "bullets/chargedShot3";
inline constexpr std::string_view Hammer = "bullets/hammer";
inline constexpr std::string_view SpinSlash = "bullets/spinSlash";
inline constexpr std::string_view SkillWave = "bullets/skillWave";
inline constexpr std::string_view SwordShot = "bullets/swordShot";
inline constexpr std::string_view WhipSkill = "bullets/whipSkill";
inline constexpr std::string_view StrikeWave = "bullets/strikeWave";
// The enemies' and bosses'.
inline constexpr std::string_view Arrow = "bullets/arrow";
inline constexpr std::string_view Shot = "bullets/shot";
inline constexpr std::string_view Fireball = "bullets/fireball";
inline constexpr std::string_view Poison = "bullets/poison";
inline constexpr std::string_view Bomb = "bullets/bomb";
inline constexpr std::string_view Shell = "bullets/shell";
inline constexpr std::string_view Orb = "bullets/orb";
inline constexpr std::string_view Meteor = "bullets/meteor";
inline constexpr std::string_view Spike = "bullets/spike";
inline constexpr std::string_view FireBreath = "bullets/fireBreath";
// The turrets' and the gate's.
inline constexpr std::string_view TurretBullet = "bullets/turret";
inline constexpr std::string_view TurretPush = "bullets/turretPush";
inline constexpr std::string_view TurretShell = "bullets/turretShell";
// The blasts the bullets leave, and the enemies' own blast (the self-destruct's).
inline constexpr std::string_view Boom = "blasts/boom";
inline constexpr std::string_view ShellBlast = "blasts/shell";
inline constexpr std::string_view BigBlast = "blasts/big";
inline constexpr std::string_view SmallBlast = "blasts/small";
/// The thrown hammer's explosion, which hurts enemies.
inline constexpr std::string_view HammerBlast = "blasts/hammer";
inline constexpr std::string_view TurretBlast = "blasts/turret";
inline constexpr std::string_view SlowBlast = "blasts/slowCloud";
inline constexpr std::string_view FireBlast = "blasts/flames";
} // namespace Resources

// --- lifetimes: every kind has one, so a shot that meets nothing never stays behind ------------------------------
/// Close-range shots: the pellets and the short waves of the strikes.
inline constexpr float ShortLife = 0.6f;
/// Straight shots that cross the screen.
inline constexpr float ShotLife = 1.5f;
/// The skill waves and the slower shots.
inline constexpr float WaveLife = 2.5f;
/// Lobbed shots: bombs, shells and poison on their arcs.
inline constexpr float ArcLife = 4;
/// Shots that land and lie on the ground a while.
inline constexpr float LyingLife = 6;
/// The fire breath held by its enemy: its attack ends it first.
inline constexpr float HeldLife = 8;

// --- where things land ---------------------------------------------------------------------------------------------
/// Ground blasts stand on the ground, in front of the fighters.
inline constexpr float BlastHeight = 0;
inline constexpr float BlastDepth = -0.2f;
/// An arrow lies with its shaft just above the ground; a spike stands on it.
inline constexpr float ArrowLandHeight = 0.1f;
inline constexpr float SpikeLandHeight = 0.3f;
inline constexpr float LandDepth = 0;

// --- the spin and the whip skill ------------------------------------------------------------------------------------
inline constexpr float SpinDegrees = -360;
inline constexpr float SpinSeconds = 0.3f;
inline constexpr int SpinLoops = 10;
/// The whip skill's sprite changes every this many whip levels, over seven sprites.
inline constexpr int WhipSpriteLevelStep = 4;
inline constexpr int WhipSpriteCount = 7;

// --- blasts ---------------------------------------------------------------------------------------------------------
/// Explode's kinds: four that hurt the hero, each with its own reach, and the turret blast that hurts enemies.
namespace ExplodeKind {
inline constexpr int Boom = 0;
inline constexpr int Shell = 1;
inline constexpr int Big = 2;
inline constexpr int Small = 3;
inline constexpr int Turret = 4;
} // namespace ExplodeKind
/// Horizontal reaches of the hero-hurting kinds, by kind; a kind past the list reaches as the last.
inline constexpr float ExplodeReach[] = {1.6f, 2.2f, 2.8f, 1.2f};
/// The turret blast hurts every enemy this near, however high it stands.
inline constexpr float TurretBlastRadius = 2.5f;
inline constexpr int TurretBlastWay = HitWay::KnockBack;

// --- turret and gate bullets ----------------------------------------------------------------------------------------
namespace TurretKind {
/// Hits one enemy and goes.
inline constexpr int Plain = 0;
/// Hits each enemy it passes and pushes it back.
inline constexpr int Push = 1;
/// Bursts on the first enemy or the ground into a turret blast.
inline constexpr int Shell = 2;
} // namespace TurretKind
inline constexpr float TurretBulletLife = 3;
inline constexpr int TurretHitWay = HitWay::Plain;
inline constexpr float PushDistance = 0.8f;
inline constexpr float PushSeconds = 0.25f;

} // namespace bg::BulletTuning
