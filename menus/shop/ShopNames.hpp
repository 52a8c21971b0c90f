#pragma once

#include "core/GameCounts.hpp"

#include <array>
#include <string>
#include <string_view>

namespace bg::ShopNames {

inline constexpr std::array<std::string_view, WeaponCount> nameWp{"Sword",      "Long Sword", "Whip",  "Scythe",
                                                                  "Blades",     "Hammer",     "Cloud", "Flame Edge",
                                                                  "Frost Edge", "Storm Edge", "Mace"};
inline constexpr std::array<std::string_view, GunCount> nameGun{
    "Pistol", "Machine Gun", "Twin Shot", "Shotgun", "Laser", "Charger", "Music Gun", "Shock Gun", "Blaster", "Pusher"};
inline constexpr std::array<std::string_view, SkinCount> nameSkin{"Scout",     "Hunter", "Knight",  "Guard",   "Rogue",
                                                                  "Berserker", "Monk",   "Samurai", "Paladin", "Ranger",
                                                                  "Warlord",   "Titan",  "Oracle",  "Dragon"};
inline constexpr std::array<std::string_view, PetCount> namePet{"Owl", "Wolf", "Drake", "Sprite"};

/// Between an item's name and its level, and after the name of one not owned.
inline constexpr std::string_view LevelSeparator = " \u00b7 ";
inline constexpr std::string_view NotOwnedSuffix = " (new)";
inline constexpr std::string_view CaptionBuy = "Buy";
inline constexpr std::string_view CaptionUpgrade = "Upgrade";
inline constexpr std::string_view CaptionTier = "Tier up";
inline constexpr std::string_view CaptionMax = "Max";
inline constexpr std::string_view CaptionEquip = "Equip";
inline constexpr std::string_view CaptionEquipped = "Equipped";
inline constexpr std::string_view UpgradeLevelPrefix = "Lv ";
inline constexpr std::string_view NotOwnedLevelText = "Not owned";
inline constexpr std::string_view LevelCaptionPrefix = "Lv ";

/// The name of item `id` of a kind, or an empty text for an id outside it.
std::string_view ItemName(int kind, int id);
/// The name and level line of a card: the name with its level, or marked new when not owned.
std::string NameLine(int kind, int id);

} // namespace bg::ShopNames
