/*
 * Builds the price tables at compile time and carries out purchases on the levels and totals in
 * GameManager. An item's current level is the index of the price of its next step, and the length
 * of its price row is its top level. BuyItemLevel checks the item, takes the amount from ItemPrice
 * and the money from ItemCurrency, and hands both to Spend, which deducts, runs the given lambda
 * and saves. Amount and money are decided separately, so their level rules have to stay in
 * agreement. Pets and potions go through Spend as well, in gems.
 */
#include "menus/shop/ShopPurchases.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "hero/HeroRules.hpp"

#include <algorithm>
#include <vector>

namespace bg {

namespace {

/// A price table by item id and current level, made from a rule, with a row length per item.
template <int Items, int Levels>
struct PriceTable {
    // All rows have the same width, and lengths says how much of each is for sale; the rest of a
    // shorter row stays 0, out of reach of At.
    std::array<std::array<int, Levels>, Items> prices{};
    std::array<int, Items> lengths{};

    constexpr int Length(int id) const { return id >= 0 && id < Items ? lengths[static_cast<std::size_t>(id)] : 0; }
    constexpr int At(int id, int level) const {
        // Length is 0 for an id outside the table, so this one test guards both indexes below.
        if (level < 0 || level >= Length(id)) return 0;
        return prices[static_cast<std::size_t>(id)][static_cast<std::size_t>(level)];
    }
};

// The level is the one before the step: from 4, (4 + 1) % 5 is 0, so the step to 5 is a tier-up.
constexpr bool TierUp(int level) {
    return (level + 1) % ItemTierStep == 0;
}

// The prices: a purchase in gems growing with the item id, tier-ups in gems growing with the tier, the weapons'
// top levels in medals, and the other levels in coins growing with level and id.
constexpr int PurchaseGems(int id) {
    // Item 0 costs 30 gems and item 3 costs 30 + 30 = 60.
    return 30 + 10 * id;
}
constexpr int TierGems(int level) {
    // The step from level 4 costs 10 + 10 * 1 = 20 gems, the one from level 9 costs 10 + 10 * 2 =
    // 30.
    return 10 + 10 * ((level + 1) / ItemTierStep);
}
constexpr int LevelCoins(int id, int level) {
    // Item 2 from level 3 costs 200 + 360 + 80 = 640 coins.
    return 200 + 120 * level + 40 * id;
}
constexpr int TopMedals(int level) {
    // Used from GunMaxLevel up: 5 medals at that level, then 7, then 9.
    return 5 + 2 * (level - GunMaxLevel);
}

constexpr auto MakeWeaponPrices() {
    PriceTable<WeaponCount, WeaponMaxLevel> table;
    for (int id = 0; id < WeaponCount; ++id) {
        const int length = id == 0 ? FirstWeaponMaxLevel : WeaponMaxLevel;
        table.lengths[static_cast<std::size_t>(id)] = length;
        for (int level = 0; level < length; ++level) {
            // The order of these tests sets the price: from GunMaxLevel on, a tier-up level is
            // priced in medals too. ItemCurrency tests in the same order, and changing only one of
            // them would charge an amount meant for another money.
            int price = level == 0             ? PurchaseGems(id)
                        : level >= GunMaxLevel ? TopMedals(level)
                        : TierUp(level)        ? TierGems(level)
                                               : LevelCoins(id, level);
            table.prices[static_cast<std::size_t>(id)][static_cast<std::size_t>(level)] = price;
        }
    }
    return table;
}

constexpr auto MakeGunPrices() {
    PriceTable<GunCount, GunMaxLevel> table;
    for (int id = 0; id < GunCount; ++id) {
        table.lengths[static_cast<std::size_t>(id)] = GunMaxLevel;
        // Guns follow the weapons' rules without the medal range, since their rows end at
        // GunMaxLevel.
        for (int level = 0; level < GunMaxLevel; ++level)
            table.prices[static_cast<std::size_t>(id)][static_cast<std::size_t>(level)] = level == 0 ? PurchaseGems(id)
                                                                                          : TierUp(level)
                                                                                              ? TierGems(level)
                                                                                              : LevelCoins(id, level);
    }
    return table;
}

constexpr auto MakeSkinPrices() {
    PriceTable<SkinCount, SkinMaxLevel> table;
    for (int id = 0; id < SkinCount; ++id) {
        table.lengths[static_cast<std::size_t>(id)] = SkinMaxLevel;
        // Skins have no tier-ups, so the levels after the purchase cost coins at twice the usual
        // rate: skin 1 from level 2 costs 2 * (200 + 240 + 40) = 960.
        for (int level = 0; level < SkinMaxLevel; ++level)
            table.prices[static_cast<std::size_t>(id)][static_cast<std::size_t>(level)] =
                level == 0 ? PurchaseGems(id) : 2 * LevelCoins(id, level);
    }
    return table;
}

constexpr auto priceWp = MakeWeaponPrices();
constexpr auto priceGun = MakeGunPrices();
constexpr auto priceSkin = MakeSkinPrices();

// The item tables of the balance data cover every level the prices sell.
static_assert(priceWp.Length(0) == FirstWeaponMaxLevel && priceWp.Length(1) == WeaponMaxLevel);
static_assert(priceGun.Length(GunCount - 1) == GunMaxLevel && priceSkin.Length(SkinCount - 1) == SkinMaxLevel);
// With the guns' top a multiple of the step, their last level-up is a tier-up, and the weapons'
// medal levels begin at the start of a tier.
static_assert(ItemTierStep > 0 && GunMaxLevel % ItemTierStep == 0);

// Returns null for an unknown kind, which ItemLevel and BuyItemLevel test before use.
std::vector<int>* LevelsOf(int kind) {
    switch (kind) {
    case ItemKindWeapon:
        return &GameManager::levelWeapon;
    case ItemKindGun:
        return &GameManager::levelGun;
    case ItemKindSkin:
        return &GameManager::levelSkin;
    default:
        return nullptr;
    }
}

int ItemCount(int kind) {
    return kind == ItemKindWeapon ? WeaponCount : kind == ItemKindGun ? GunCount : kind == ItemKindSkin ? SkinCount : 0;
}

} // namespace

int MaxItemLevel(int kind, int id) {
    switch (kind) {
    case ItemKindWeapon:
        return priceWp.Length(id);
    case ItemKindGun:
        return priceGun.Length(id);
    case ItemKindSkin:
        return priceSkin.Length(id);
    default:
        return 0;
    }
}

int ItemLevel(int kind, int id) {
    const std::vector<int>* levels = LevelsOf(kind);
    return levels ? HeroRules::LevelOf(*levels, id) : 0;
}

int ItemPrice(int kind, int id, int level) {
    switch (kind) {
    case ItemKindWeapon:
        return priceWp.At(id, level);
    case ItemKindGun:
        return priceGun.At(id, level);
    case ItemKindSkin:
        return priceSkin.At(id, level);
    default:
        return 0;
    }
}

bool IsTierUp(int kind, int level) {
    return kind != ItemKindSkin && level > 0 && TierUp(level);
}

Currency ItemCurrency(int kind, int id, int level) {
    // A gun from level 4 costs gems, a skin from level 4 coins. The medal test has to come before
    // the tier test, or a weapon's tier-ups past GunMaxLevel would take the medal amount in gems.
    if (level == 0) return Currency::Gem;
    if (kind == ItemKindWeapon && id >= 1 && level >= GunMaxLevel) return Currency::Medal;
    if (IsTierUp(kind, level)) return Currency::Gem;
    return Currency::Coin;
}

// Returns a reference into the global state, so the subtraction in Spend changes the player's
// total directly.
int& Total(Currency currency) {
    switch (currency) {
    case Currency::Gem:
        return GameManager::totalGem;
    case Currency::Medal:
        return GameManager::totalMedal;
    case Currency::Coin:
        break;
    }
    return GameManager::totalCoin;
}

// Lets the Spend template in the header save the game without the header including the save
// controller.
void SavePurchase() {
    SaveGameController::SaveAllGame();
}

std::optional<Shortfall> BuyItemLevel(int kind, int id) {
    std::vector<int>* levels = LevelsOf(kind);
    // A saved list may be longer than the items there are; only items with a price row are sold.
    if (!levels || id < 0 || id >= ItemCount(kind) || id >= static_cast<int>(levels->size())) return std::nullopt;
    int& level = (*levels)[static_cast<std::size_t>(id)];
    // An item at its top gives the same empty result as a completed purchase, so the result alone
    // does not show that a level was gained.
    if (level < 0 || level >= MaxItemLevel(kind, id)) return std::nullopt;
    return Spend(ItemCurrency(kind, id, level), ItemPrice(kind, id, level), [&] {
        // Currency and price were worked out from the old level before Spend was entered, so
        // raising it here does not change what is paid. Spend runs this before it saves, which
        // puts the new level in the same save as the payment.
        ++level;
        if (MissionSlotUpgrade < static_cast<int>(GameManager::progressMission.size()))
            RaiseCount(GameManager::progressMission[MissionSlotUpgrade]);
    });
}

std::optional<Shortfall> BuyPet(int id) {
    if (id < 0 || id >= PetCount || id >= static_cast<int>(GameManager::levelPet.size())) return std::nullopt;
    int& level = GameManager::levelPet[static_cast<std::size_t>(id)];
    // Any level above 0 means owned, so a second purchase takes no gems.
    if (level > 0) return std::nullopt;
    return Spend(Currency::Gem, pricePet[static_cast<std::size_t>(id)], [&] { level = 1; });
}

int PotionPrice() {
    int price = PotionBasePrice;
    const int level = HeroRules::LevelOf(GameManager::levelTalentDef, DefTalentPotion);
    // The cast drops a fraction: an effect of 2.5 takes off 2 and leaves 10 - 2 = 8. An effect of
    // 10 or more is caught by the lower bound in the return.
    if (level > 0) price -= static_cast<int>(Data::TalentDef.At(DefTalentPotion, level));
    return std::max(PotionLeastPrice, price);
}

std::optional<Shortfall> BuyPotion() {
    // The price is worked out again at the purchase instead of being passed in, so the talent's
    // current level counts whatever price a page last displayed.
    return Spend(Currency::Gem, PotionPrice(), [] { RaiseCount(GameManager::totalHP); });
}

} // namespace bg
