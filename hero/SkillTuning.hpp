#pragma once

#include "enemies/EnemyController.hpp"
#include "platform/object/Math.hpp"

#include <array>
#include <string_view>

// The fixed numbers of the hero's skill objects: the blasts, the long sword, the whip swords, the scythe, the spin,
// the soul, the rows the skill routines lay out, the whip fan and the skill-3 effect. Distances are world units
// along x unless said, times seconds, forces newtons over one physics step on the pieces' one-kilogram bodies.
namespace bg::SkillTuning {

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

} // namespace bg::SkillTuning
