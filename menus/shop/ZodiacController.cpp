/*
 * Draws one sign's panel from its saved level and turns a click on the button into a purchase.
 * SetZodiac reads the level afresh and picks one of three cases, locked, upgradable or top, for
 * the price and the button alike. OnclickUpgrade buys through BuyZodiacLevel and then either has
 * the skill tree mark the currency that fell short or redraws the panel.
 */
#include "menus/shop/ZodiacController.hpp"

#include "core/GameTexts.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/SkillTreeController.hpp"
#include "menus/shop/ZodiacRules.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiText.hpp"

namespace bg {

namespace {
/// Characters a line of a sign's description holds.
constexpr std::size_t DescriptionWidth = 22;
// Filled pips come first and hollow ones make up the rest, so the row keeps the same length at
// every level.
std::string Pips(int level) {
    std::string pips;
    for (int i = 0; i < ZodiacMaxLevel; ++i)
        pips += i < level ? "\u25cf" : "\u25cb";
    return pips;
}
} // namespace

void ZodiacController::SetZodiac() {
    const int level = ZodiacLevel(type);
    if (textMeshPips) textMeshPips->text = Pips(level);
    if (textMeshDes) textMeshDes->text = ShopLook::Wrapped(ZodiacDescription(type), DescriptionWidth);
    if (textMeshPrice) {
        if (level == 0) {
            textMeshPrice->text = GameTexts::Filled("shop.price.gems", ZodiacUnlockGems);
            textMeshPrice->SetColor(ShopLook::Gem);
        } else if (level < ZodiacMaxLevel) {
            // The current level is the index: level 1 pays entry 1, 800 coins. The test above
            // keeps the index inside the table.
            textMeshPrice->text = GameTexts::Filled("shop.price.coins", priceCoin[static_cast<std::size_t>(level)]);
            textMeshPrice->SetColor(ShopLook::Coin);
        } else {
            textMeshPrice->text = "";
        }
    }
    if (btnUpgrade) {
        if (level == 0) {
            ShopLook::SetButton(*btnUpgrade, "talent.unlock", ShopLook::ButtonAlt);
        } else if (level < ZodiacMaxLevel) {
            ShopLook::SetButton(*btnUpgrade, "shop.upgrade", ShopLook::ButtonMain);
        } else {
            ShopLook::SetButton(*btnUpgrade, "shop.max", ShopLook::ButtonMain, false);
        }
    }
}

void ZodiacController::OnclickUpgrade() {
    // Read before the purchase, since an unlock changes the level from 0.
    const bool unlocking = ZodiacLevel(type) == 0;
    if (const std::optional<Shortfall> shortfall = BuyZodiacLevel(type)) {
        if (skillTree && shortfall->currency == Currency::Gem) skillTree->ChangeColortextGem();
        if (skillTree && shortfall->currency == Currency::Coin) skillTree->ChangeColortextCoin();
        return;
    }
    SetZodiac();
    // No shortfall does not prove a purchase, as an id outside the signs gives none either; so the
    // level is read again before the sign is chosen.
    if (unlocking && skillTree && ZodiacLevel(type) > 0) skillTree->SetSelectedZodiac(type);
}

} // namespace bg
