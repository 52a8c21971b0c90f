#pragma once

#include "core/EnemyKinds.hpp"

#include <cstdint>
#include <span>
#include <string_view>

// The one list of what the enemies' skeletons hold: the animation of each role, the keyframe events the attacks
// fire from, and which of them each kind's skeleton carries. The kind ids themselves are EnemyKinds.
namespace bg {

/// One name per role across every kind that has the role.
namespace EnemyAnimations {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Run = "run";
/// The second and third movement loops: a slow stalking walk and a back-step away from the target.
inline constexpr std::string_view Walk = "walk";
inline constexpr std::string_view WalkBack = "walk_back";
inline constexpr std::string_view Attack1 = "attack1";
inline constexpr std::string_view Attack2 = "attack2";
inline constexpr std::string_view Attack3 = "attack3";
inline constexpr std::string_view Attack4 = "attack4";
inline constexpr std::string_view Attack5 = "attack5";
/// Death, and the tired pose of a boss after a series of attacks.
inline constexpr std::string_view Death = "die";
/// The death of the kind that falls differently (EnemyKindRules::SubstitutesDeath).
inline constexpr std::string_view Death2 = "die2";
/// A boss rising into the fight, a successor appearing, and getting up after a fall.
inline constexpr std::string_view Appear = "appear";
inline constexpr std::string_view SelfRun1 = "selfrun1";
inline constexpr std::string_view SelfRun2 = "selfrun2";
inline constexpr std::string_view Hurt = "hurt";
/// Knocked down, and in the air after a launch.
inline constexpr std::string_view Fall = "fall";
inline constexpr std::string_view Airborne = "fly";
} // namespace EnemyAnimations

/// Keyframe events of the attack animations.
namespace EnemyEvents {
/// The strike, shot, heal or blast of an attack.
inline constexpr std::string_view Attack = "attack";
inline constexpr std::string_view FireOn = "fire_on";
inline constexpr std::string_view FireOff = "fire_off";
/// An aimed shot along the enemy's aim; its float is the shot's speed.
inline constexpr std::string_view AimedShot = "aimed_shot";
/// A push of the enemy's own body forward; its float is the force.
inline constexpr std::string_view Lunge = "lunge";
/// A push of the hero away; its float is the distance.
inline constexpr std::string_view Push = "push";
} // namespace EnemyEvents

/// The roles as bits, for the list of what each kind's skeleton must have.
enum EnemyRole : std::uint32_t {
    RoleIdle = 1u << 0,
    RoleRun = 1u << 1,
    RoleWalk = 1u << 2,
    RoleWalkBack = 1u << 3,
    RoleAttack1 = 1u << 4,
    RoleAttack2 = 1u << 5,
    RoleAttack3 = 1u << 6,
    RoleAttack4 = 1u << 7,
    RoleAttack5 = 1u << 8,
    RoleDeath = 1u << 9,
    RoleDeath2 = 1u << 10,
    RoleAppear = 1u << 11,
    RoleSelfRun = 1u << 12, // both runs
    RoleHurt = 1u << 13,
    RoleFall = 1u << 14,
    RoleAirborne = 1u << 15,
};

namespace EnemyKindRules {

/// Every kind idles, runs, is hurt, falls, flies, dies and gets up.
inline constexpr std::uint32_t CommonRoles =
    RoleIdle | RoleRun | RoleHurt | RoleFall | RoleAirborne | RoleDeath | RoleAppear;

/// The roles the kind's behaviour and reactions play.
constexpr std::uint32_t RolesOf(int kind) {
    switch (kind) {
    case EnemyKinds::Brute:
    case EnemyKinds::Slime:
        return CommonRoles | RoleAttack2;
    case EnemyKinds::Witch:
        return CommonRoles | RoleAttack1 | RoleAttack2;
    case EnemyKinds::Bomber:
        return CommonRoles | RoleAttack1 | RoleAttack2 | RoleSelfRun;
    case EnemyKinds::Spearman:
    case EnemyKinds::Archer:
    case EnemyKinds::Gunner:
        return CommonRoles | RoleAttack1 | RoleWalkBack;
    case EnemyKinds::Assassin:
    case EnemyKinds::Mage:
        return CommonRoles | RoleAttack1 | RoleWalk;
    case EnemyKinds::DarkKnight:
        return CommonRoles | RoleAttack1 | RoleDeath2;
    case EnemyKinds::StickBoss:
        return CommonRoles | RoleAttack2 | RoleAttack3 | RoleAttack4 | RoleAttack5;
    default:
        return EnemyKinds::IsBoss(kind) ? CommonRoles | RoleAttack2 | RoleAttack3 | RoleAttack4
                                        : CommonRoles | RoleAttack1;
    }
}

/// A keyframe event that an animation of a kind carries besides the strike of every attack.
struct ExtraEvent {
    int kind;
    std::string_view animation;
    std::string_view event;
};
inline constexpr ExtraEvent ExtraEvents[] = {
    {EnemyKinds::Brute, EnemyAnimations::Attack2, EnemyEvents::Lunge},
    {EnemyKinds::Slime, EnemyAnimations::Attack2, EnemyEvents::Lunge},
    {EnemyKinds::Mage, EnemyAnimations::Attack1, EnemyEvents::AimedShot},
    {EnemyKinds::FireBoss, EnemyAnimations::Attack3, EnemyEvents::FireOn},
    {EnemyKinds::FireBoss, EnemyAnimations::Attack3, EnemyEvents::FireOff},
    {EnemyKinds::StickBoss, EnemyAnimations::Attack5, EnemyEvents::Lunge},
    {EnemyKinds::ReaperBoss, EnemyAnimations::Attack4, EnemyEvents::AimedShot},
    {EnemyKinds::WarlordBoss, EnemyAnimations::Attack3, EnemyEvents::Push},
};

/// The heal that ends the witch's second attack readies again only after a wait.
constexpr bool IsWitch(int kind) {
    return kind == EnemyKinds::Witch;
}
constexpr bool IsSelfDestroyer(int kind) {
    return kind == EnemyKinds::Bomber;
}
/// Its death animation is the second death.
constexpr bool SubstitutesDeath(int kind) {
    return kind == EnemyKinds::DarkKnight;
}
/// The small beasts: no limbs to tint.
constexpr bool IsCritter(int kind) {
    return kind == EnemyKinds::Bomber || kind == EnemyKinds::Slime;
}
/// Catches its breath after every few finished attacks.
constexpr bool RestsAfterSeries(int kind) {
    return kind == EnemyKinds::Giant || kind == EnemyKinds::Knight;
}
/// Attacks with the second attack as a leap rather than with the first.
constexpr bool JumpAttacks(int kind) {
    return kind == EnemyKinds::Brute || kind == EnemyKinds::Slime;
}
/// The bosses that chase and pick their attacks by chance and distance; the stick boss fights in combos.
constexpr bool FightsAsBoss(int kind) {
    return EnemyKinds::IsBoss(kind) && kind != EnemyKinds::StickBoss;
}
/// Their art is drawn facing left, so their skeleton flips to face right.
constexpr bool ArtFacesLeft(int kind) {
    return FightsAsBoss(kind);
}
/// Gets tired after every few finished attacks.
constexpr bool GetsTired(int kind) {
    return FightsAsBoss(kind);
}
/// Dressed in the clothing of the map they fight on.
constexpr bool WearsMapClothing(int kind) {
    return kind < EnemyKinds::Brute || kind == EnemyKinds::ShieldBearer || kind == EnemyKinds::Knight ||
           kind == EnemyKinds::DarkKnight;
}
/// The attacks whose end restarts the behaviour clock, counts towards tiredness and drops the shield.
constexpr bool IsAttack(std::string_view animation) {
    return animation == EnemyAnimations::Attack1 || animation == EnemyAnimations::Attack2 ||
           animation == EnemyAnimations::Attack3 || animation == EnemyAnimations::Attack4 ||
           animation == EnemyAnimations::Attack5;
}

} // namespace EnemyKindRules

} // namespace bg
