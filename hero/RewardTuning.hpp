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

} // namespace bg::RewardTuning
