#pragma once

#include <string_view>

namespace bg {

/// The blood splash every hit on an enemy leaves.
inline constexpr std::string_view BloodSplashTemplate = "enemies/BloodSplash";

/// The drops that enemy templates name; the other pickups are found by name when dropped.
namespace DropTemplates {
inline constexpr std::string_view Coin = "level/Coin";
inline constexpr std::string_view Gem = "level/Gem";
} // namespace DropTemplates

} // namespace bg
