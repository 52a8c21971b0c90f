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
inline constexpr std::string_view NotOwnedSuffix = "shop.new";
inline constexpr std::string_view CaptionBuy = "shop.buy";
inline constexpr std::string_view CaptionUpgrade = "shop.upgrade";
inline constexpr std::string_view CaptionTier = "shop.tier";
inline constexpr std::string_view CaptionMax = "shop.max";
inline constexpr std::string_view CaptionEquip = "shop.equip";
inline constexpr std::string_view CaptionEquipped = "shop.equipped";
inline constexpr std::string_view UpgradeLevelPrefix = "shop.level";
inline constexpr std::string_view NotOwnedLevelText = "shop.notowned";
inline constexpr std::string_view LevelCaptionPrefix = "shop.level";

/// The name of item `id` of a kind, or an empty text for an id outside it.
std::string_view ItemName(int kind, int id);
/// The same name as the player reads it, in the current language.
std::string ShownName(int kind, int id);
/// A pet's name in the current language, or an empty text for an id outside the pets.
std::string ShownPetName(int id);
/// The name and level line of a card: the name with its level, or marked new when not owned.
std::string NameLine(int kind, int id);

} // namespace bg::ShopNames
