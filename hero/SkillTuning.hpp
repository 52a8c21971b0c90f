#pragma once

#include "enemies/EnemyController.hpp"
#include "platform/object/Math.hpp"
#include "platform/tween/Ease.hpp"

#include <array>
#include <string_view>

// The fixed numbers of the hero's skill objects: the blasts, the long sword, the whip swords, the scythe, the spin,
// the soul, the rows the skill routines lay out, the whip fan and the skill-3 effect. Distances are world units
// along x unless said, times seconds, forces newtons over one physics step on the pieces' one-kilogram bodies.
namespace bg::SkillTuning {

/// The skill objects' templates, built in content/SkillEffects.cpp; the hero loads the whip sword and the skill-3
/// effect by name.
namespace Resources {
inline constexpr std::string_view Cloud = "skills/cloud";
inline constexpr std::string_view WhipSword = "skills/whipSword";
inline constexpr std::string_view Scythe = "skills/scythe";
inline constexpr std::string_view Spin = "skills/spin";
inline constexpr std::string_view SkillEffect = "skills/effect";
} // namespace Resources

/// The keyframe event that lands a skill object's hit.
inline constexpr std::string_view HitEvent = "hit";

// --- blasts --------------------------------------------------------------------------------------------------------
/// What a blast does besides the hit at its animation's hit event: nothing more; a hit on everything around it the
/// moment it appears; or a hit on every enemy that touches it.
namespace BlastKind {
inline constexpr int Plain = 0;
inline constexpr int AllAround = 1;
inline constexpr int Contact = 2;
} // namespace BlastKind
/// The all-around hit reaches this far on both sides.
inline constexpr float AllAroundRadius = 3;
/// The contact hit's reaction.
inline constexpr int ContactWay = HitWay::Heavy;

// --- upgrade tiers -------------------------------------------------------------------------------------------------
/// A skill object's look changes every this many levels of its weapon; a level past the last tier's keeps the last.
inline constexpr int LevelsPerTier = 4;
inline constexpr int SwordTiers = 7;
inline constexpr int SpinTiers = 6;

// --- the long sword ------------------------------------------------------------------------------------------------
/// The sword plays its start once, then its loop.
inline constexpr std::string_view SwordStartAnimation = "start";
inline constexpr std::string_view SwordLoopAnimation = "loop";
/// The blades on the sword, fired one by one after the first delay, an interval apart.
inline constexpr int BladeCount = 5;
inline constexpr float FirstBladeDelay = 0.4f;
inline constexpr float BladeInterval = 0.25f;
inline constexpr float BladeVisible = 1;
inline constexpr float BladeHidden = 0;
/// The sword's own strikes at its hit events reach this far, both sides.
inline constexpr float SwordHitRadius = 2.2f;
inline constexpr int SwordWay = HitWay::Heavy;
/// A fired blade does this many times the sword's damage.
inline constexpr int BladeDamageFactor = 1;
/// Where a blade leaves the sword, how it is turned and how hard it flies, for the sword facing right; mirrored,
/// the x of each turns over and the angle turns half round.
inline constexpr Vector3 BladeOffset{0.6f, 0, 0};
inline constexpr float BladeAngle = 0;
inline constexpr Vector2 BladeForce{1, 0};
inline constexpr float BladeSpeed = 700;

// --- the whip sword ------------------------------------------------------------------------------------------------
inline constexpr std::string_view WhipSwordAnimation = "lash";
/// It lashes for this many passes of its animation, then goes.
inline constexpr int WhipSwordLoops = 3;
/// How far its lashes reach on its side: the left lash and the right.
inline constexpr float WhipLeftRadius = 3;
inline constexpr float WhipRightRadius = 3;
inline constexpr int WhipSwordWay = HitWay::Plain;
/// The first lash of each whip sword also stuns; the later ones only hurt.
inline constexpr int LashWithEffect = 0;
inline constexpr int LashOnly = 1;

// --- the scythe ----------------------------------------------------------------------------------------------------
inline constexpr int ScytheWay = HitWay::Plain;

// --- the spin and the soul -----------------------------------------------------------------------------------------
/// The spin's two blades turn round for ever, each at its own pace and way.
inline constexpr float SpinUpperDegrees = -360;
inline constexpr float SpinUpperSeconds = 0.4f;
inline constexpr float SpinLowerDegrees = 360;
inline constexpr float SpinLowerSeconds = 0.6f;
/// The soul floats up and down by this much.
inline constexpr float SoulBob = 0.15f;
inline constexpr float SoulBobSeconds = 0.8f;

// --- what the hero makes at its skills' keyframes (the hero's own quantities keep the names it knows them by) ---
/// The whip fan: whipFanSize pieces from the hero's side, each flying out along its own direction, x from
/// whipDirStart rising by whipDirStep a piece for the hero facing right (falling, facing left), turned by the
/// direction's angle times whipAngleScale (radians to degrees), each dealing the melee damage x factor / divisor.
inline constexpr int whipFanSize = 5;
inline constexpr Vector3 whipSpawnOffsetRight{0.5f, 1.1f, 0};
inline constexpr Vector3 whipSpawnOffsetLeft{-0.5f, 1.1f, 0};
inline constexpr float whipDirStartRight = 1;
inline constexpr float whipDirStartLeft = -1;
inline constexpr float whipDirStep = 0.5f;
inline constexpr float whipDirY = 0.6f;
inline constexpr float whipAngleScale = Mathf::Rad2Deg;
inline constexpr float whipSpeed = 600;
inline constexpr int whipDamageFactor = 3;
inline constexpr int whipDamageDivisor = 4;
/// The fan comes back to this point by the hero, a while after it flew: the last piece first, one every
/// whipPieceDelay, each over whipPieceSeconds, the nearest (piece 0) over whipLastSeconds; its arrival ends the fan.
inline constexpr Vector3 whipReturnOffset{0, 1.1f, 0};
inline constexpr float whipReturnDelay = 0.35f;
inline constexpr float whipPieceDelay = 0.06f;
inline constexpr float whipPieceSeconds = 0.25f;
inline constexpr float whipLastSeconds = 0.35f;
inline constexpr Ease whipReturnEase = Ease::InQuad;
/// The whip swords: a pair at the hero, each dealing the melee damage times the factor.
inline constexpr int whipSwordCount = 2;
inline constexpr int whipSwordDamageFactor = 1;
/// The long sword deals the melee damage x factor / divisor, and goes back after a while.
inline constexpr int longSwordDamageFactor = 1;
inline constexpr int longSwordDamageDivisor = 2;
inline constexpr float longSwordSeconds = 3;
/// The soul slides to the hero's x, and goes after a while.
inline constexpr float soulSwordMoveTime = 0.4f;
inline constexpr Ease soulSwordEase = Ease::OutQuad;
inline constexpr float soulSwordSeconds = 2.5f;
/// The scythe rides at the hero's side for a while, dealing the melee damage / divisor at each touch.
inline constexpr int scytheDamageDivisor = 2;
inline constexpr Vector3 scytheLocalPosition{0, 0, -0.1f};
inline constexpr float scytheLifetime = 1.5f;
/// The skill-3 effect, in front of the hero; facing left it is turned over.
inline constexpr Vector3 skillEffectOffsetRight{0.8f, 0, -0.1f};
inline constexpr Vector3 skillEffectOffsetLeft{-0.8f, 0, -0.1f};
inline constexpr Vector3 skillEffectScale{-1, 1, 1};
/// The spin's blades: thrown forward, their look the weapon's level over the divisor, each hit the melee damage
/// times the factor.
inline constexpr int xoayLevelDivisor = 5;
inline constexpr Vector3 xoayOffsetRight{0.8f, 1.0f, 0};
inline constexpr Vector3 xoayOffsetLeft{-0.8f, 1.0f, 0};
inline constexpr float xoayForce = 450;
inline constexpr int xoayDamageFactor = 1;

/// A row of pieces a skill lays out in front of the hero: `count` pieces, one every `delay`, piece i at the hero's
/// position + start + (i x step, 0, 0) of the way it faces then, each dealing the melee damage x factor / divisor;
/// facing left a piece is turned over by `mirror` where the row says.
struct SkillRow {
    int count;
    float delay;
    Vector3 startRight;
    Vector3 startLeft;
    float step;
    bool mirrors;
    int factor;
    int divisor;
};
inline constexpr Vector3 rowMirror{-1, 1, 1};
/// The sword-and-shield pieces, the double blades (both a share of the melee damage over one divisor) and the
/// clouds (a multiple of it).
inline constexpr SkillRow swordAndShieldRow{4, 0.12f, {1.2f, 0, 0}, {-1.2f, 0, 0}, 1.1f, false, 3, 4};
inline constexpr SkillRow doubleRow{3, 0.15f, {1.0f, 1.0f, 0}, {-1.0f, 1.0f, 0}, 1.3f, true, 1, 4};
inline constexpr SkillRow cloudRow{4, 0.18f, {1.5f, 0, -0.1f}, {-1.5f, 0, -0.1f}, 1.6f, true, 1, 1};

} // namespace bg::SkillTuning
