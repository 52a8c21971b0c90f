#pragma once

#include "core/EnemyKinds.hpp"
#include "core/GameCounts.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/bosses/BossTuning.hpp"
#include "enemies/bosses/LaterBosses.hpp"
#include "enemies/kinds/EnemyFamilies.hpp"
#include "platform/object/SceneObject.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

// Every rule that tells one enemy kind from another, one row per kind: its stats, how it fights, strikes, reacts,
// dies and looks. The enemy's code asks its kind's row and never tests a kind id. A new kind is its id in
// core/EnemyKinds.hpp, its row here and its template in content/EnemyTemplates.cpp; an attack that no family has
// yet is a file in enemies/kinds/ and its line in enemies/kinds/EnemyFamilies.hpp, and a kind with a class of its
// own (a later boss) names that class in its row's controller.
namespace bg {

/// The behaviour a kind runs every frame.
enum class EnemyBehaviourKind {
    /// Closes in and attacks, by its AItype variant.
    Fighter,
    /// Heals wounded allies while its heal is ready, and fights while it recovers; the heal is ready at the start.
    Healer,
    /// Chases, draws its attacks by chance and distance, and dashes.
    Boss,
    /// Fights in combos of steps rather than by chance.
    ComboBoss,
};

/// How a kind dies.
enum class EnemyDeath {
    /// The death animation, then the fade-out.
    Normal,
    /// The bosses: a slowed death animation, then the fade-out.
    Slow,
    /// The death animation, whose end brings the successors in its place.
    Successors,
    /// Thrown as a ragdoll, then the fade-out.
    Ragdoll,
    /// Burst apart, then the fade-out.
    Explode,
    /// The shooters: a skill's kill flings them, any other lets them drop.
    Shooter,
    /// Nothing of the shared forms: the kind's own class plays its fall (the twins go down, and rise or die
    /// together).
    Own,
};

/// Who takes a dead enemy's place at the end of its death animation.
enum class EnemySuccession {
    None,
    /// One enemy of the row's successor kind, without the shield, rising into the fight.
    Shieldless,
    /// One enemy of each of the kinds the giant breaks up into (EnemyTuning::GiantSuccessorsFrom and To).
    BreakUp,
    /// A few enemies of the row's successor kind (EnemyTuning::NormalSuccessorCount).
    Pair,
};

/// What a blocked hit shows while the enemy is shielded: nothing, its buckler, or a banner-shield higher up with a
/// clang.
enum class EnemyShieldBlock { None, Buckler, Banner };

/// After every few finished attacks: never tired, a rest standing idle, or a slump to the ground.
enum class EnemyTiredness { Never, Rests, Slumps };

/// How far a tint reaches: the body alone (the small beasts have no limbs), the limbs too, and a boss's armour.
enum class EnemyTint { Body, Limbs, Armour };

/// A keyframe event that one of a kind's animations carries besides the strike of every attack.
struct EnemyKindEvent {
    std::string_view animation;
    std::string_view event;
};

/// Adds the kind's controller to its template's root: EnemyController, or the class of a kind that has its own.
using EnemyControllerAdder = EnemyController& (*)(SceneObject& root);
template <class Controller>
EnemyController& AddController(SceneObject& root) {
    return root.AddComponent<Controller>();
}

/// One kind's rules. The defaults are those of a plain foot soldier.
struct EnemyKindRule {
    int kind = EnemyKinds::None;
    /// What the kind is called where a person picks one: the yard's placer.
    std::string_view name;
    /// Base hit points and damage, before the stage's factors.
    float health = 0;
    float damage = 0;

    // --- fighting ---
    EnemyBehaviourKind behaviour = EnemyBehaviourKind::Fighter;
    /// Its attack event's handler; null for a kind whose own class handles its events.
    EnemyAttackMoment attack = nullptr;
    /// Its melee blow: the reach past distanceAttack and the height it reaches.
    EnemyAttackTuning::StrikeForm strike = EnemyAttackTuning::ShortBlow;
    /// Attacks with the second attack as a leap rather than with the first.
    bool jumpAttack = false;
    /// Runs at its target after a while and blows itself up.
    bool selfDestroys = false;
    EnemyTiredness tiredness = EnemyTiredness::Never;

    // --- taking hits ---
    EnemyShieldBlock shieldBlock = EnemyShieldBlock::None;
    /// Spiked: every blow on it pricks the hero back.
    bool thorns = false;
    /// Blows on it build the hero's combo; not on the bomber, which is about to go off anyway.
    bool feedsCombo = true;
    /// Faster once its health runs low.
    bool rages = false;
    /// A hit may stagger, knock or launch it; the bosses and the giant are too big or too set on their fight.
    bool staggers = true;
    /// Launched lower and pushed less.
    bool heavy = false;

    // --- death ---
    EnemyDeath death = EnemyDeath::Normal;
    EnemySuccession succession = EnemySuccession::None;
    /// The kind of its Shieldless or Pair successors.
    int successor = EnemyKinds::None;
    /// The mission slot its kill counts towards.
    int mission = MissionSlot::Kills;
    /// Its death wins a boss stage.
    bool endsLevel = false;

    // --- looks ---
    /// The animation roles its skeleton has, and the further events its attacks fire from.
    std::uint32_t roles = CommonRoles | RoleAttack1;
    std::array<EnemyKindEvent, 2> events{};
    /// Its death animation is the second death.
    bool secondDeath = false;
    /// Its art is drawn facing left, so its skeleton flips to face right.
    bool artFacesLeft = false;
    /// Dressed in the clothing of the map it fights on; the others may be tinted.
    bool wearsMapClothing = false;
    EnemyTint tint = EnemyTint::Limbs;

    EnemyControllerAdder controller = &AddController<EnemyController>;
};

namespace EnemyKindRules {

using K = EnemyKinds;
namespace A = EnemyAttackTuning;
namespace Anim = EnemyAnimations;
namespace Ev = EnemyEvents;
namespace F = EnemyFamilies;

/// What every boss shares: it dies slowly, never staggers, counts as a boss kill, wins its stage and wears armour.
constexpr EnemyKindRule Boss(EnemyKindRule row) {
    row.death = EnemyDeath::Slow;
    row.staggers = false;
    row.mission = MissionSlot::BossKills;
    row.endsLevel = true;
    row.tint = EnemyTint::Armour;
    return row;
}
/// The bosses that draw their attacks by chance and distance: three attacks whose blows land inside their reach, a
/// slump when tired, and art that faces left.
constexpr EnemyKindRule DrawingBoss(EnemyKindRule row) {
    row.behaviour = EnemyBehaviourKind::Boss;
    row.strike = A::BossBlow;
    row.tiredness = EnemyTiredness::Slumps;
    row.artFacesLeft = true;
    row.roles = CommonRoles | RoleAttack2 | RoleAttack3 | RoleAttack4;
    return Boss(row);
}
/// The bosses with classes of their own: the class handles every event of theirs, walks, strikes and draws its
/// attacks, and its skeleton has a walk and three attacks.
template <class Controller>
constexpr EnemyKindRule OwnClassBoss(EnemyKindRule row) {
    row.behaviour = EnemyBehaviourKind::Boss;
    row.attack = nullptr;
    // The bosses' blow, unless the row names one of its own.
    if (row.strike.margin == 0 && row.strike.range == 0) row.strike = A::BossBlow;
    row.roles = CommonRoles | RoleWalk | RoleAttack1 | RoleAttack2 | RoleAttack3 | row.roles;
    row.artFacesLeft = true;
    row.controller = &AddController<Controller>;
    return Boss(row);
}
/// The twins end the fight themselves, once both are down, and fall by their own rules.
template <class Controller>
constexpr EnemyKindRule TwinBoss(EnemyKindRule row) {
    row = OwnClassBoss<Controller>(row);
    row.death = EnemyDeath::Own;
    row.endsLevel = false;
    return row;
}
/// A veteran: an ordinary kind's row under its own id and name, tougher and harder-hitting.
constexpr EnemyKindRule Veteran(EnemyKindRule row, int kind, std::string_view name, float health, float damage) {
    row.kind = kind;
    row.name = name;
    row.health = health;
    row.damage = damage;
    if (row.successor == EnemyKinds::FootSoldier) row.successor = EnemyKinds::Veteran;
    if (row.successor == EnemyKinds::Slime) row.successor = EnemyKinds::Ooze;
    return row;
}

// The stats: a level-1 hero fells a foot soldier of the first stage in three strikes and the first map's boss in
// under half a minute; upgrades and levels carry the hero through the later maps.
/// The ordinary kinds, whose rows the veterans start from.
inline constexpr EnemyKindRule OrdinaryRows[] = {
    {.kind = K::FootSoldier,
     .name = "foot soldier",
     .health = 36,
     .damage = 4,
     .attack = &F::Strike,
     .wearsMapClothing = true},
    {.kind = K::Spearman,
     .name = "spearman",
     .health = 42,
     .damage = 4,
     .attack = &F::Strike,
     .strike = A::LongBlow,
     .death = EnemyDeath::Ragdoll,
     .roles = CommonRoles | RoleAttack1 | RoleWalkBack,
     .wearsMapClothing = true},
    {.kind = K::Archer,
     .name = "archer",
     .health = 30,
     .damage = 2,
     .attack = &F::Archer,
     .death = EnemyDeath::Shooter,
     .roles = CommonRoles | RoleAttack1 | RoleWalkBack,
     .wearsMapClothing = true},
    {.kind = K::Brute,
     .name = "brute",
     .health = 78,
     .damage = 5,
     .attack = &F::Strike,
     .strike = A::ThrowingLeap,
     .jumpAttack = true,
     .heavy = true,
     .death = EnemyDeath::Successors,
     .succession = EnemySuccession::Pair,
     .successor = K::Slime,
     .roles = CommonRoles | RoleAttack2,
     .events = {{{Anim::Attack2, Ev::Lunge}}}},
    {.kind = K::ShieldBearer,
     .name = "shield bearer",
     .health = 66,
     .damage = 4,
     .attack = &F::ShieldBearer,
     .shieldBlock = EnemyShieldBlock::Buckler,
     .death = EnemyDeath::Successors,
     .succession = EnemySuccession::Shieldless,
     .successor = K::FootSoldier,
     .wearsMapClothing = true},
    {.kind = K::Witch,
     .name = "witch",
     .health = 33,
     .damage = 2,
     .behaviour = EnemyBehaviourKind::Healer,
     .attack = &F::Witch,
     .roles = CommonRoles | RoleAttack1 | RoleAttack2},
    {.kind = K::Bomber,
     .name = "bomber",
     .health = 27,
     .damage = 4,
     .attack = &F::Bomber,
     .selfDestroys = true,
     .feedsCombo = false,
     .death = EnemyDeath::Explode,
     .roles = CommonRoles | RoleAttack1 | RoleAttack2 | RoleSelfRun,
     .tint = EnemyTint::Body},
    {.kind = K::Slime,
     .name = "slime",
     .health = 24,
     .damage = 2,
     .attack = &F::Strike,
     .strike = A::Leap,
     .jumpAttack = true,
     .thorns = true,
     .death = EnemyDeath::Explode,
     .roles = CommonRoles | RoleAttack2,
     .events = {{{Anim::Attack2, Ev::Lunge}}},
     .tint = EnemyTint::Body},
    {.kind = K::Giant,
     .name = "giant",
     .health = 75,
     .damage = 3,
     .attack = &F::Giant,
     .strike = A::Sweep,
     .tiredness = EnemyTiredness::Rests,
     .staggers = false,
     .death = EnemyDeath::Successors,
     .succession = EnemySuccession::BreakUp,
     .mission = MissionSlot::EliteKills},
    {.kind = K::Assassin,
     .name = "assassin",
     .health = 35,
     .damage = 3,
     .attack = &F::Strike,
     .death = EnemyDeath::Ragdoll,
     .roles = CommonRoles | RoleAttack1 | RoleWalk},
    {.kind = K::Gunner,
     .name = "gunner",
     .health = 36,
     .damage = 3,
     .attack = &F::Gunner,
     .death = EnemyDeath::Shooter,
     .roles = CommonRoles | RoleAttack1 | RoleWalkBack},
    {.kind = K::Mage,
     .name = "mage",
     .health = 37,
     .damage = 3,
     .attack = &F::Mage,
     .death = EnemyDeath::Shooter,
     .roles = CommonRoles | RoleAttack1 | RoleWalk,
     .events = {{{Anim::Attack1, Ev::AimedShot}}}},
    {.kind = K::Knight,
     .name = "knight",
     .health = 102,
     .damage = 5,
     .attack = &F::Strike,
     .strike = A::LongBlow,
     .tiredness = EnemyTiredness::Rests,
     .shieldBlock = EnemyShieldBlock::Buckler,
     .heavy = true,
     .death = EnemyDeath::Successors,
     .succession = EnemySuccession::Pair,
     .successor = K::FootSoldier,
     .mission = MissionSlot::EliteKills,
     .wearsMapClothing = true},
    {.kind = K::DarkKnight,
     .name = "dark knight",
     .health = 132,
     .damage = 7,
     .attack = &F::DarkKnight,
     .heavy = true,
     .mission = MissionSlot::EliteKills,
     .roles = CommonRoles | RoleAttack1 | RoleDeath2,
     .secondDeath = true,
     .wearsMapClothing = true},
};
static_assert(std::size(OrdinaryRows) == EnemyKinds::OrdinaryCount);

inline constexpr EnemyKindRule Rows[] = {
    OrdinaryRows[0],
    OrdinaryRows[1],
    OrdinaryRows[2],
    OrdinaryRows[3],
    OrdinaryRows[4],
    OrdinaryRows[5],
    OrdinaryRows[6],
    OrdinaryRows[7],
    OrdinaryRows[8],
    OrdinaryRows[9],
    OrdinaryRows[10],
    OrdinaryRows[11],
    OrdinaryRows[12],
    OrdinaryRows[13],

    DrawingBoss(
        {.kind = K::OgreBoss, .name = "ogre boss", .health = 510, .damage = 5, .attack = &F::OgreBoss, .rages = true}),
    DrawingBoss({.kind = K::FireBoss,
                 .name = "fire boss",
                 .health = 560,
                 .damage = 5,
                 .attack = &F::FireBoss,
                 .events = {{{Anim::Attack3, Ev::FireOn}, {Anim::Attack3, Ev::FireOff}}}}),
    Boss({.kind = K::StickBoss,
          .name = "stick boss",
          .health = 610,
          .damage = 7,
          .behaviour = EnemyBehaviourKind::ComboBoss,
          .attack = &F::StickBoss,
          .strike = A::LongBlow,
          .roles = CommonRoles | RoleAttack2 | RoleAttack3 | RoleAttack4 | RoleAttack5,
          .events = {{{Anim::Attack5, Ev::Lunge}}}}),
    DrawingBoss({.kind = K::GolemBoss,
                 .name = "golem boss",
                 .health = 470,
                 .damage = 8,
                 .attack = &F::GolemBoss,
                 .thorns = true}),
    DrawingBoss({.kind = K::ReaperBoss,
                 .name = "reaper boss",
                 .health = 760,
                 .damage = 9,
                 .attack = &F::ReaperBoss,
                 .events = {{{Anim::Attack4, Ev::AimedShot}}}}),
    DrawingBoss({.kind = K::WarlordBoss,
                 .name = "warlord boss",
                 .health = 850,
                 .damage = 10,
                 .attack = &F::WarlordBoss,
                 .shieldBlock = EnemyShieldBlock::Banner,
                 .events = {{{Anim::Attack3, Ev::Push}}}}),

    // The boss-only stages' bosses: the map bosses' elders, then the bosses with classes of their own.
    DrawingBoss({.kind = K::OgreChieftain,
                 .name = "ogre chieftain",
                 .health = 900,
                 .damage = 12,
                 .attack = &F::OgreBoss,
                 .rages = true}),
    DrawingBoss({.kind = K::FlameLord,
                 .name = "flame lord",
                 .health = 1150,
                 .damage = 14,
                 .attack = &F::FireBoss,
                 .events = {{{Anim::Attack3, Ev::FireOn}, {Anim::Attack3, Ev::FireOff}}}}),
    Boss({.kind = K::StickMaster,
          .name = "stick master",
          .health = 1350,
          .damage = 15,
          .behaviour = EnemyBehaviourKind::ComboBoss,
          .attack = &F::StickBoss,
          .strike = A::LongBlow,
          .roles = CommonRoles | RoleAttack2 | RoleAttack3 | RoleAttack4 | RoleAttack5,
          .events = {{{Anim::Attack5, Ev::Lunge}}}}),
    DrawingBoss({.kind = K::StoneColossus,
                 .name = "stone colossus",
                 .health = 1650,
                 .damage = 17,
                 .attack = &F::GolemBoss,
                 .thorns = true}),
    DrawingBoss({.kind = K::GrimReaper,
                 .name = "grim reaper",
                 .health = 1500,
                 .damage = 17,
                 .attack = &F::ReaperBoss,
                 .events = {{{Anim::Attack4, Ev::AimedShot}}}}),
    OwnClassBoss<Boss41>({.kind = K::RocketBoss,
                          .name = "rocket boss",
                          .health = 1300,
                          .damage = 13,
                          .strike = BossTuning::RocketBlow,
                          .events = {{{Anim::Attack2, BossEvents::Second}}}}),
    OwnClassBoss<Boss42>({.kind = K::GrabBoss,
                          .name = "grab boss",
                          .health = 2100,
                          .damage = 19,
                          .roles = RoleAttack4,
                          .events = {{{Anim::Attack1, BossEvents::Second}, {Anim::Attack4, BossEvents::Third}}}}),
    OwnClassBoss<Boss43>({.kind = K::EggBoss,
                          .name = "egg boss",
                          .health = 1900,
                          .damage = 16,
                          .events = {{{Anim::Attack1, Anim::Attack1}}}}),
    OwnClassBoss<Boss44>({.kind = K::DashBoss, .name = "dash boss", .health = 1900, .damage = 16}),
    TwinBoss<Boss45>({.kind = K::FirstTwin,
                      .name = "first twin",
                      .health = 600,
                      .damage = 7,
                      .events = {{{Anim::Attack2, BossEvents::Second}}}}),
    TwinBoss<Boss452>({.kind = K::SecondTwin, .name = "second twin", .health = 500, .damage = 6}),

    // The veterans: the ordinary kinds' stronger cousins.
    Veteran(OrdinaryRows[K::FootSoldier], K::Veteran, "veteran", 60, 5),
    Veteran(OrdinaryRows[K::Spearman], K::Halberdier, "halberdier", 70, 5),
    Veteran(OrdinaryRows[K::Archer], K::Crossbowman, "crossbowman", 50, 4),
    Veteran(OrdinaryRows[K::Brute], K::Berserker, "berserker", 130, 8),
    Veteran(OrdinaryRows[K::ShieldBearer], K::Sentinel, "sentinel", 110, 6),
    Veteran(OrdinaryRows[K::Witch], K::Hexer, "hexer", 55, 4),
    Veteran(OrdinaryRows[K::Bomber], K::Sapper, "sapper", 45, 13),
    Veteran(OrdinaryRows[K::Slime], K::Ooze, "ooze", 40, 4),
    Veteran(OrdinaryRows[K::Gunner], K::Rifleman, "rifleman", 60, 5),
    Veteran(OrdinaryRows[K::Mage], K::Warlock, "warlock", 58, 5),
};

static_assert(std::size(Rows) == EnemyKinds::Count, "one row per kind");

constexpr bool RowsInKindOrder() {
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        const EnemyKindRule& row = Rows[i];
        if (row.kind != static_cast<int>(i)) return false;
        // A kind that dies into successors names who they are, and only such a kind does.
        if ((row.death == EnemyDeath::Successors) != (row.succession != EnemySuccession::None)) return false;
        const bool namesKind = row.succession == EnemySuccession::Shieldless || row.succession == EnemySuccession::Pair;
        if (namesKind != EnemyKinds::IsKnown(row.successor)) return false;
    }
    return true;
}
static_assert(RowsInKindOrder(), "row i is kind i, and its successors are named where it has them");

/// The row of a kind; a kind outside the table reads the first kind's, as the set-up makes of it.
constexpr const EnemyKindRule& Of(int kind) {
    return Rows[static_cast<std::size_t>(EnemyKinds::IsKnown(kind) ? kind : EnemyKinds::FootSoldier)];
}

} // namespace EnemyKindRules

} // namespace bg
