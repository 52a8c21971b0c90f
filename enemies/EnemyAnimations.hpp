#pragma once

#include <cstdint>
#include <string_view>

// The one list of what the enemies' skeletons hold: the animation of each role and the keyframe events the attacks
// fire from. Which of them each kind's skeleton carries is the kind's row (EnemyKindRules).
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
/// The death of the kind that falls differently (its row's secondDeath).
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

/// Every kind idles, runs, is hurt, falls, flies, dies and gets up.
inline constexpr std::uint32_t CommonRoles =
    RoleIdle | RoleRun | RoleHurt | RoleFall | RoleAirborne | RoleDeath | RoleAppear;

namespace EnemyAnimations {
/// The attacks whose end restarts the behaviour clock, counts towards tiredness and drops the shield.
constexpr bool IsAttack(std::string_view animation) {
    return animation == Attack1 || animation == Attack2 || animation == Attack3 || animation == Attack4 ||
           animation == Attack5;
}
} // namespace EnemyAnimations

} // namespace bg
