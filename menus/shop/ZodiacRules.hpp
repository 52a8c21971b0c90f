#pragma once

#include "core/GameCounts.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bg {

struct Shortfall;

/// The signs' coin price at each level 1 to 9 (entry L raises level L); entry 0 is the unlock's price, in gems.
inline constexpr std::array<int, ZodiacMaxLevel> priceCoin{40, 800, 1100, 1500, 2000, 2600, 3300, 4100, 5000, 6000};
/// The unlock costs what the panel shows beside the gem icon.
inline constexpr int ZodiacUnlockGems = priceCoin[0];

inline constexpr std::array<std::string_view, ZodiacCount> ZodiacNames{"Power", "Shield", "Lion", "Assassin"};

/// A sign's level, 0 for an id outside the signs; a saved level past the top reads as the top.
int ZodiacLevel(int sign);
/// Unlocks sign `sign` for gems and chooses it, or raises its level for coins; nothing at the top level or for
/// an id outside the signs. The shortfall when the player cannot pay.
std::optional<Shortfall> BuyZodiacLevel(int sign);
/// Chooses sign `sign` when it is unlocked; true when it did.
bool SelectZodiac(int sign);
/// The chosen sign, or nullopt when none is (a saved id outside the signs counts as none).
std::optional<int> ChosenZodiac();
/// What the sign gives at its level (level 1's values for a sign not unlocked).
std::string ZodiacDescription(int sign);
/// The sign's name as the player reads it, in the current language.
std::string ShownZodiacName(int sign);

} // namespace bg
