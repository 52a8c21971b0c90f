#pragma once

#include "platform/object/Math.hpp"

#include <string_view>

// The numbers of what the hero gains in a level: the potion, the kill rewards and the zodiac specials with their
// shield and assassin.
namespace bg::RewardTuning {

// --- the potion ----------------------------------------------------------------------------------------------------
inline constexpr std::string_view healEffect = "hero/heal";
inline constexpr Vector3 healEffectAt{0, 0.9f, -0.3f};
inline constexpr float healEffectSeconds = 1;

// --- kills ---------------------------------------------------------------------------------------------------------
/// The kill speed talent's boost lasts this long after the last kill; kills within it add up.
inline constexpr float killBoostSeconds = 2.5f;

// --- the zodiac specials -------------------------------------------------------------------------------------------
/// The flash each special starts with: the prefix and the sign id.
inline constexpr std::string_view zodiacEffectPrefix = "hero/zodiacEffect";
inline constexpr Vector3 zodiacEffectAt{0, 1.0f, -0.3f};
inline constexpr float zodiacEffectSeconds = 1.2f;

// --- the shield ----------------------------------------------------------------------------------------------------
inline constexpr std::string_view shieldTemplate = "hero/zodiacShield";
/// The ring's centre, from the hero's feet.
inline constexpr Vector3 shieldOffset{0, 0.9f, -0.1f};
/// The burst strikes with (base + left / (start x leftDivisor)) x start / divisor, start being the health the
/// shield began with and left what it kept: the whole start for a drained shield, twice it for an untouched one.
inline constexpr double shieldBurstBase = 1;
inline constexpr double shieldBurstLeftDivisor = 1;
inline constexpr double shieldBurstDivisor = 1;
/// It reaches the enemies nearer than this along x.
inline constexpr float shieldBurstRadius = 3.5f;

} // namespace bg::RewardTuning
