/*
 * Reads and changes the signs' saved state, which lives in GameManager as a list of levels and one
 * chosen id. Every function here first checks the id, directly or through ZodiacLevel, so a bad id
 * gives 0, false, nullopt or an empty text. Purchases go through Spend, which gets the price and
 * the change to make.
 */
#include "menus/shop/ZodiacRules.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroRules.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/StatSheet.hpp"
#include "menus/shop/TalentRules.hpp"
#include "platform/locale/Locale.hpp"

#include <algorithm>

namespace bg {

namespace {
constexpr std::string_view DescriptionKeyPrefix = "zodiac_";
constexpr std::array<std::string_view, ZodiacCount> DefaultDescriptions{
    "Skills cool down {0}% faster for {1} s", "A shield of {0}% health for {1} s",
    "Attacks {0}% faster and stronger for {1} s", "An assassin fights for {0} s with {1}% of your damage"};

// Checks both the fixed count and the saved list, which may be shorter; passing ids can index
// either one.
bool IsSign(int sign) {
    return sign >= 0 && sign < ZodiacCount && sign < static_cast<int>(GameManager::levelZodiac.size());
}
} // namespace

int ZodiacLevel(int sign) {
    return IsSign(sign) ? std::clamp(HeroRules::LevelOf(GameManager::levelZodiac, sign), 0, ZodiacMaxLevel) : 0;
}

std::optional<Shortfall> BuyZodiacLevel(int sign) {
    if (!IsSign(sign)) return std::nullopt;
    // A reference into the saved list, so the callbacks below raise the saved level itself.
    int& level = GameManager::levelZodiac[static_cast<std::size_t>(sign)];
    if (level <= 0) {
        return Spend(Currency::Gem, ZodiacUnlockGems, [&] {
            level = 1;
            GameManager::idZodiac = sign;
        });
    }
    if (level >= ZodiacMaxLevel) return std::nullopt;
    // Level 1 pays entry 1 (800) to become level 2.
    return Spend(Currency::Coin, priceCoin[static_cast<std::size_t>(level)], [&] { ++level; });
}

bool SelectZodiac(int sign) {
    if (ZodiacLevel(sign) <= 0) return false;
    GameManager::idZodiac = sign;
    return true;
}

std::optional<int> ChosenZodiac() {
    const int sign = GameManager::idZodiac;
    return IsSign(sign) ? std::optional<int>(sign) : std::nullopt;
}

std::string ShownZodiacName(int sign) {
    if (!IsSign(sign)) return {};
    // Keys count from 1: sign 0 reads zodiac.name.1. A text equal to its own key counts as
    // missing, and the built-in name stands in.
    const std::string key = "zodiac.name." + std::to_string(sign + 1);
    std::string text = Locale::Text(key);
    return text == key ? std::string(ZodiacNames[static_cast<std::size_t>(sign)]) : text;
}

std::string ZodiacDescription(int sign) {
    if (!IsSign(sign)) return {};
    // A locked sign has level 0, so it is raised to 1 here to show what the unlock would give.
    const int level = std::max(1, ZodiacLevel(sign));
    std::string key(DescriptionKeyPrefix);
    key += std::to_string(sign + 1);
    std::string format = Locale::Text(key);
    if (format == key) format = DefaultDescriptions[static_cast<std::size_t>(sign)];
    return FormatText(
        format, {FloatText(Data::Constellation.At(sign, level)), FloatText(Data::Constellation2.At(sign, level))});
}

} // namespace bg
