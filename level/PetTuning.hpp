#pragma once

#include "core/GameCounts.hpp"
#include "platform/object/Math.hpp"

#include <array>
#include <string_view>

// The pets that walk or fly with the hero in a level, and the zodiac assassin: which pet id is which kind, their
// animations, and each kind's numbers.
namespace bg::PetTuning {

// --- the pets by id ------------------------------------------------------------------------------------------------
/// What walks with the hero for each pet id: the first two float beside it and only lend their bonuses (the
/// hero's, the enemies' and the experience's set-ups read the id), the last two fight with a laser.
enum class PetKind { Buff, Attack };
struct PetLook {
    PetKind kind;
    /// A buff pet's size: PetBuffController::type.
    int size;
};
inline constexpr std::array<PetLook, PetCount> Pets{{
    {PetKind::Buff, 0},
    {PetKind::Buff, 1},
    {PetKind::Attack, 0},
    {PetKind::Attack, 0},
}};
inline constexpr std::string_view AssassinTemplate = "pets/Assassin";
inline constexpr std::string_view PetBeamTemplate = "pets/Beam";

// --- the fighting companions (PetAttackController) -------------------------------------------------------------------
/// PetAttackController::type of the equipped attack pet and of the zodiac assassin.
inline constexpr int AttackPetType = 0;
inline constexpr int AssassinType = 1;
inline constexpr std::string_view WalkAnimation = "walk";
inline constexpr std::string_view IdleAnimation = "idle";
inline constexpr std::array<std::string_view, 2> AttackAnimations{"attack1", "attack2"};
inline constexpr std::string_view HitEvent = "hit";

/// How each fighting kind moves and strikes.
struct FighterRule {
    /// It takes as its target a living enemy nearer than this along x.
    float searchRange;
    /// It strikes a target nearer than this, and runs to one further off.
    float attackRange;
    float chaseSpeed;
    float patrolSpeed;
    /// Seconds after an attack's end before the next may start.
    float cooldown;
    /// The assassin's strike reaches the enemies nearer than this on the side it faces.
    float strikeRange;
};
inline constexpr FighterRule AttackPetRule{
    .searchRange = 9, .attackRange = 5, .chaseSpeed = 3.5f, .patrolSpeed = 1.2f, .cooldown = 1.2f, .strikeRange = 0};
inline constexpr FighterRule AssassinRule{
    .searchRange = 12, .attackRange = 1.1f, .chaseSpeed = 6, .patrolSpeed = 2, .cooldown = 0.35f, .strikeRange = 1.6f};
constexpr const FighterRule& RuleOf(int type) {
    return type == AssassinType ? AssassinRule : AttackPetRule;
}

/// The cooldown clock starts here after each attack.
inline constexpr float CooldownStart = 0;
/// Without a target they walk to and fro between these world x.
inline constexpr float PatrolMinX = -9;
inline constexpr float PatrolMaxX = 9;
/// typeMove's two ways.
inline constexpr int PatrolLeft = 0;
inline constexpr int PatrolRight = 1;

/// The attack pet's damage: PerLevel x (level + 1) with the skin's and the gun's damage, then the damage skins'
/// percent. Item tables are read at the stored level less LevelIndexOffset.
inline constexpr int DamagePerLevel = 2;
inline constexpr int LevelIndexOffset = 1;
inline constexpr int PercentDivisor = 100;
/// The laser: from the muzzle to the target's middle, at this depth, for this long.
inline constexpr float BeamDepth = -0.2f;
inline constexpr float BeamLift = 0.8f;
inline constexpr float BeamSeconds = 0.25f;
/// The companions' blows are ticks: they feed no combo and prick no thorns; melee blows, not skills.
inline constexpr bool HitsAsGun = false;
inline constexpr bool HitsAsSkill = false;

// --- the floating pets (PetBuffController) ---------------------------------------------------------------------------
/// Further than this from the hero, the pet drops its glide and flies after it.
inline constexpr float LeashDistance = 4;
inline constexpr float CatchUpSpeed = 6;
/// It glides to this far beside the hero on its own side, then crosses to this far on the other, and back.
inline constexpr float SideOffset = 1.2f;
inline constexpr float CrossOffset = 1.0f;
inline constexpr float SideSeconds = 1.2f;
inline constexpr float CrossSeconds = 2.0f;
/// It bobs between two heights over the hero's feet.
inline constexpr std::array<float, 2> BobHeights{1.5f, 1.9f};
inline constexpr float BobSeconds = 0.9f;
/// The right-facing and left-facing scales of each size.
inline constexpr std::array<std::array<Vector3, 2>, 2> FacingScales{{
    {{{1, 1, 1}, {-1, 1, 1}}},
    {{{1.4f, 1.4f, 1}, {-1.4f, 1.4f, 1}}},
}};

} // namespace bg::PetTuning
