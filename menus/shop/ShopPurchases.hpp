#pragma once

#include "core/GameCounts.hpp"

#include <array>
#include <optional>

// What the shop sells and what each step costs: the item levels of weapons, guns and skins, pets, potions. Every
// purchase takes its price and gives its goods in one step, then saves both in one transaction of the settings
// store, so a game that ends at any moment has either both or neither.
namespace bg {

/// The kind of an item that the upgrade dialog levels up; the dialog's `type`.
inline constexpr int ItemKindWeapon = 0;
inline constexpr int ItemKindGun = 1;
inline constexpr int ItemKindSkin = 2;

enum class Currency { Coin, Gem, Medal };

/// Levels per look tier of a weapon or gun: the tier of level L is L / ItemTierStep.
inline constexpr int ItemTierStep = 5;
/// The tiers a weapon can reach, 0 to WeaponMaxLevel / ItemTierStep.
inline constexpr int ItemTierCount = WeaponMaxLevel / ItemTierStep + 1;
/// A gem-paid level-up to a level below this equips the item: the purchase.
inline constexpr int EquipLevelBound = 2;
/// The tiered mission that counts upgrades.
inline constexpr int MissionSlotUpgrade = 5;
static_assert(MissionSlotUpgrade < TieredMissionCount);

/// The potion's gem price before the defence talent's discount, and the least it ever costs.
inline constexpr int PotionBasePrice = 10;
inline constexpr int PotionLeastPrice = 1;
/// The defence talent that lowers the potion's price.
inline constexpr int DefTalentPotion = 7;
inline constexpr std::array<int, PetCount> pricePet{60, 90, 120, 150};

/// A purchase refused for want of money, and which money.
struct Shortfall {
    Currency currency;
};

/// The highest level of an item: its price row's length; 0 for an id with no row.
int MaxItemLevel(int kind, int id);
/// An item's level in the global state; 0 for an id outside its list.
int ItemLevel(int kind, int id);
/// The price of raising item `id` from `level` to level + 1; 0 outside the table.
int ItemPrice(int kind, int id, int level);
/// The money of the level-up from `level`: gems buy (level 0) and pay weapons' and guns' tier-ups, medals pay
/// the levels past the guns' top of every weapon but the first, coins the rest.
Currency ItemCurrency(int kind, int id, int level);
/// The level-up from `level` reaches a new look tier (weapons and guns).
bool IsTierUp(int kind, int level);

/// The total of one currency in the global state.
int& Total(Currency currency);

/// Buys the next level of an item: nothing (returns nullopt, as does an item at its top or an id outside its
/// list) when done, the shortfall when the player cannot pay. A done level-up counts on the upgrade mission.
std::optional<Shortfall> BuyItemLevel(int kind, int id);
/// A pet for gems: owned, not equipped. An owned pet or an id outside the pets buys nothing.
std::optional<Shortfall> BuyPet(int id);
/// The potion's price now: the base less the defence talent's discount, never below PotionLeastPrice.
int PotionPrice();
std::optional<Shortfall> BuyPotion();

/// Takes `price` of `currency` and, only when the player has it, runs `give`, then saves the whole game in one
/// transaction. Every purchase of the menus goes through it.
template <class Give>
std::optional<Shortfall> Spend(Currency currency, int price, Give&& give);

/// Saves the game after a purchase: the record, with the price taken and the goods given, in one transaction.
void SavePurchase();

template <class Give>
std::optional<Shortfall> Spend(Currency currency, int price, Give&& give) {
    int& total = Total(currency);
    if (price < 0 || total < price) return Shortfall{currency};
    total -= price;
    give();
    SavePurchase();
    return std::nullopt;
}

} // namespace bg
