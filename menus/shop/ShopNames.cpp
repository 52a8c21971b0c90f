/*
 * Turns an item's kind and id into the text a card shows. The English name from the tables serves
 * both as the range check and as the fallback when the locale has no text, and NameLine adds the
 * saved level or the not-owned mark.
 */
#include "menus/shop/ShopNames.hpp"

#include "menus/shop/ShopPurchases.hpp"
#include "platform/locale/Locale.hpp"

namespace bg::ShopNames {

namespace {
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names, int id) {
    return id >= 0 && id < static_cast<int>(N) ? names[static_cast<std::size_t>(id)] : std::string_view{};
}
} // namespace

std::string_view ItemName(int kind, int id) {
    switch (kind) {
    case ItemKindWeapon:
        return Pick(nameWp, id);
    case ItemKindGun:
        return Pick(nameGun, id);
    case ItemKindSkin:
        return Pick(nameSkin, id);
    default:
        return {};
    }
}

namespace {
/// The text of `key`, or `english` where the tables have none.
std::string Translated(const std::string& key, std::string_view english) {
    // A missing text is recognised by Locale::Text giving back the key itself.
    std::string text = Locale::Text(key);
    return text == key ? std::string(english) : text;
}
} // namespace

std::string ShownName(int kind, int id) {
    const std::string_view name = ItemName(kind, id);
    // An unknown kind also ends here, so the last branch of the prefix below can only mean a skin.
    if (name.empty()) return {};
    const char* prefix = kind == ItemKindWeapon ? "item.weapon." : kind == ItemKindGun ? "item.gun." : "item.skin.";
    // The keys count from 1 while ids count from 0: weapon 0 is looked up as item.weapon.1 and
    // falls back to "Sword".
    return Translated(prefix + std::to_string(id + 1), name);
}

std::string ShownPetName(int id) {
    if (id < 0 || id >= PetCount) return {};
    return Translated("item.pet." + std::to_string(id + 1), namePet[static_cast<std::size_t>(id)]);
}

std::string NameLine(int kind, int id) {
    std::string line = ShownName(kind, id);
    const int level = ItemLevel(kind, id);
    if (level > 0) {
        line += LevelSeparator;
        line += std::to_string(level);
    } else {
        line += ' ';
        line += Locale::Text(NotOwnedSuffix);
    }
    return line;
}

} // namespace bg::ShopNames
