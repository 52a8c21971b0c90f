/*
 * Turns the balance tables' figures for one weapon, gun or skin into four labels and four matching
 * values, ready to display. The kind chooses the tables and the units, and a label and its value
 * share the same index. Labels are looked up at each call, so they follow the current language.
 */
#include "menus/shop/UpgradeStatLines.hpp"

#include "core/Data.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/StatSheet.hpp"
#include "platform/locale/Locale.hpp"

#include <algorithm>

namespace bg {

namespace {
std::string Percent(int value) {
    return std::to_string(value) + PercentSuffix;
}
} // namespace

StatLines StatLinesOf(int kind, int id, int level, bool purchaseLayout) {
    // Table columns start at level 1: level 4 reads column 3, while level 0, for an item not yet
    // owned, reads column 0 like level 1.
    const int k = std::max(1, level) - 1;
    StatLines lines;
    switch (kind) {
    case ItemKindWeapon:
        lines.labels = {Locale::Text("shop.damage"), Locale::Text("shop.crit"), Locale::Text("shop.speed"),
                        Locale::Text("shop.effect")};
        // The order must match the labels above. Weapon 0 shows the translated word for none in
        // place of an effect chance.
        lines.values = {std::to_string(Data::damageWp.At(id, k)), Percent(Data::critchanceWp.At(id, k)),
                        FloatText(Data::atkSpeedWpShop.At(id, k)),
                        id == 0 ? Locale::Text("shop.none") : Percent(Data::EffChanceWp.At(id, k))};
        break;
    case ItemKindGun:
        lines.labels = {Locale::Text("shop.damage"), Locale::Text("shop.crit"), Locale::Text("shop.speed"),
                        Locale::Text("shop.bullets")};
        lines.values = {std::to_string(Data::damageGun.At(id, k)), Percent(Data::critchanceGun.At(id, k)),
                        FloatText(Data::atkSpeedGunShop.At(id, k)), std::to_string(Data::numberBulletGun.At(id, k))};
        break;
    case ItemKindSkin: {
        lines.labels = {Locale::Text("shop.damage"), Locale::Text("shop.health"), Locale::Text("shop.dodge"),
                        Locale::Text(id == 0 ? "shop.speed" : "shop.special")};
        const int special = Data::specialSkin.At(id, k);
        std::string last = id == 0 ? FloatText(static_cast<float>(special)) : Percent(special);
        // For skin 0 a special of 5 reads "5" normally and "5%" in the purchase layout; other
        // skins already have their sign.
        if (id == 0 && purchaseLayout) last += PercentSuffix;
        lines.values = {std::to_string(Data::damageSkin.At(id, k)), FloatText(Data::hpSkin.At(id, k)),
                        Percent(Data::dodgeSkin.At(id, k)), std::move(last)};
        break;
    }
    // An unknown kind leaves all eight strings empty.
    default:
        break;
    }
    return lines;
}

} // namespace bg
