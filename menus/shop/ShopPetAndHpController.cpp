/*
 * Sells pets and potions through BuyPet and BuyPotion and redraws the page from the global state
 * after a tap. A tap on a pet buys or equips it depending on its saved level, so a newly bought
 * pet takes a second tap to equip. SetPet does the redraw and prints priceHp as last computed, so
 * that field has to be updated before the call when the price may have changed.
 */
#include "menus/shop/ShopPetAndHpController.hpp"

#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "hero/HeroRules.hpp"
#include "menus/shop/ShopController.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/ShopNames.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiText.hpp"

#include <algorithm>

namespace bg {

namespace {
// Bounded by the saved list too, so a pet without a saved level is neither drawn, sold nor
// equipped.
int Pets() {
    return std::min(PetCount, static_cast<int>(GameManager::levelPet.size()));
}
} // namespace

void ShopPetAndHpController::OnEnable() {
    priceHp = PotionPrice();
    if (TextMeshPriceHp) TextMeshPriceHp->text = GameTexts::Filled("shop.price.gems", priceHp);
    SetPet();
}

void ShopPetAndHpController::OnclickBuyHp() {
    ShopLook::SoundButton();
    // A value here means the purchase was refused for lack of gems; an empty result means it was
    // paid and saved.
    if (BuyPotion()) {
        ShopLook::SoundError();
        if (ShopCon) ShopCon->ChangetextGem();
    }
    priceHp = PotionPrice();
    SetPet();
}

void ShopPetAndHpController::OnclickBuyEquipPet(int id) {
    ShopLook::SoundButton();
    if (id < 0 || id >= Pets()) return;
    if (HeroRules::LevelOf(GameManager::levelPet, id) > 0) {
        SetEquiped(id);
    } else if (BuyPet(id)) {
        ShopLook::SoundError();
        if (ShopCon) ShopCon->ChangetextGem();
    }
    SetPet();
    if (ShopCon) ShopCon->SettextInfoPlayer();
}

void ShopPetAndHpController::SetEquiped(int id) {
    if (id < 0 || id >= Pets() || HeroRules::LevelOf(GameManager::levelPet, id) <= 0) return;
    GameManager::idPet = id;
    if (ShopCon) {
        ShopCon->SetPet();
        ShopCon->SettextInfoPlayer();
    }
}

void ShopPetAndHpController::SetPet() {
    for (int a = 0; a < Pets(); ++a) {
        const auto i = static_cast<std::size_t>(a);
        const bool owned = HeroRules::LevelOf(GameManager::levelPet, a) > 0;
        if (textMeshPrice[i]) textMeshPrice[i]->GetObject().SetActive(!owned);
        // Skips only the button; the price label has been handled already.
        if (!btnBuyEquip[i]) continue;
        // Ownership is tested before idPet, so an equipped id whose pet is not owned still offers
        // the purchase.
        if (!owned) {
            ShopLook::SetButton(*btnBuyEquip[i], ShopNames::CaptionBuy, ShopLook::ButtonMain);
        } else if (a == GameManager::idPet) {
            ShopLook::SetButton(*btnBuyEquip[i], ShopNames::CaptionEquipped, ShopLook::ButtonAlt, false);
        } else {
            ShopLook::SetButton(*btnBuyEquip[i], ShopNames::CaptionEquip, ShopLook::ButtonMain);
        }
    }
    if (textMeshHP) textMeshHP->text = GameTexts::Filled("shop.owned", GameManager::totalHP);
    if (TextMeshPriceHp) TextMeshPriceHp->text = GameTexts::Filled("shop.price.gems", priceHp);
}

} // namespace bg
