#pragma once

#include <string_view>

// The hero's animation roles and keyframe events, one name each. Every weapon skeleton (skeletons/hero_melee.json)
// and gun skeleton (skeletons/hero_gun.json) has an animation of every role, so the code that plays a role never
// asks a skeleton for something it lacks, and the event names below are what the files' keyframes carry.
namespace bg {

/// The one track every hero animation plays on.
inline constexpr int HeroTrack = 0;

namespace HeroAnimations {
/// Standing and running loop; the rest loop while the hero waits.
inline constexpr std::string_view AnimIdle = "idle";
inline constexpr std::string_view AnimRun = "run";
/// Take-off and flight, played once; the landing ends the jump.
inline constexpr std::string_view AnimJump = "jump";
/// The fall of a knock-down and of death, played once.
inline constexpr std::string_view AnimDown = "down";
inline constexpr std::string_view AnimSkill1 = "skill1";
inline constexpr std::string_view AnimSkill2 = "skill2";
inline constexpr std::string_view AnimSkill3 = "skill3";
/// Melee: the first strike and the combo steps after it. Guns: A is the shot (and the held fire and the hold
/// pose, looping), C the charged release.
inline constexpr std::string_view AnimAttackA = "attack_a";
inline constexpr std::string_view AnimAttackB = "attack_b";
inline constexpr std::string_view AnimAttackC = "attack_c";
inline constexpr std::string_view AnimAttackD = "attack_d";
inline constexpr std::string_view AnimAttackE = "attack_e";
/// The strike in the air.
inline constexpr std::string_view AnimAttackF = "attack_f";
/// The short recovery after the longer actions; its end returns the hero to rest.
inline constexpr std::string_view AnimFollowUp = "recover";
/// Drawing the melee weapon (melee skeletons) and the gun (gun skeletons) after a swap.
inline constexpr std::string_view AnimDrawWeapon = "draw_weapon";
inline constexpr std::string_view AnimDrawGun = "draw_gun";
} // namespace HeroAnimations

namespace HeroEvents {
/// Opens the next combo step.
inline constexpr std::string_view EventCombo = "combo";
/// The main strike of a melee animation; the shot of a gun animation.
inline constexpr std::string_view EventHit = "hit";
// Further strikes of the skills; these three carry the names of the attack animations.
inline constexpr std::string_view EventAttackA = HeroAnimations::AnimAttackA;
inline constexpr std::string_view EventAttackB = HeroAnimations::AnimAttackB;
inline constexpr std::string_view EventAttackC = HeroAnimations::AnimAttackC;
/// A skill's spawned effect; the charge gun's charged shot.
inline constexpr std::string_view EventRelease = "release";
/// The push down of the air strike.
inline constexpr std::string_view EventPush = "push";
/// A lunge or a blink.
inline constexpr std::string_view EventDash = "dash";
} // namespace HeroEvents

} // namespace bg
