/*
 * Draws the cards of one item page from the saved levels and the equipped id in GameManager; the
 * page itself remembers only which item is selected. OnEnable, a tap on a card and SetAgainInfo
 * lead to Refresh, which rewrites the texts of each card and calls SetUpgrade for its colour,
 * button and bar. Cards are indexed by item id, below Items(), and the kind decides which global
 * list and equipped id are used. ShopCon, when set, is told to update the preview hero, the stat
 * sheet and the money counters.
 */
#include "menus/shop/ShopItemPage.hpp"

#include "content/UiParts.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroRules.hpp"
#include "menus/shop/DialogUpgradeController.hpp"
#include "menus/shop/ShopController.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/ShopNames.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/UpgradeStatLines.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

#include <algorithm>

namespace bg {

namespace {

const std::vector<int>& LevelsOf(int kind) {
    return kind == ItemKindWeapon ? GameManager::levelWeapon
           : kind == ItemKindGun  ? GameManager::levelGun
                                  : GameManager::levelSkin;
}

// Returns a reference so that SetEquiped can write the new id through it. A kind that is neither
// weapon nor gun means skins here, as in LevelsOf and KindItems.
int& EquippedOf(int kind) {
    return kind == ItemKindWeapon ? GameManager::idWp : kind == ItemKindGun ? GameManager::idGun : GameManager::idSkin;
}

int KindItems(int kind) {
    return kind == ItemKindWeapon ? WeaponCount : kind == ItemKindGun ? GunCount : SkinCount;
}

std::string StatText(const StatLines& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.values.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines.labels[i] + "  " + lines.values[i];
    }
    return text;
}

} // namespace

// The other card vectors are indexed with the same ids and no size check, so each needs at least
// this many entries; an entry may be null.
int ShopItemPage::Items() const {
    // Saved lists may be longer (a newer version's) or, before the load pads them, shorter than the cards.
    return std::min({KindItems(kind), static_cast<int>(LevelsOf(kind).size()), static_cast<int>(btnCard.size())});
}

void ShopItemPage::OnEnable() {
    const int equipped = EquippedOf(kind);
    // An equipped id that has no card, such as -1, falls back to item 0.
    idNow = equipped >= 0 && equipped < Items() ? equipped : 0;
    LoadCharacter(idNow);
    Refresh();
}

void ShopItemPage::Refresh() {
    const int items = Items();
    const int equipped = EquippedOf(kind);
    for (int a = 0; a < items; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const int level = HeroRules::LevelOf(LevelsOf(kind), a);
        if (TextMeshName[i]) TextMeshName[i]->text = ShopNames::NameLine(kind, a);
        if (textMeshStats[i]) textMeshStats[i]->text = StatText(StatLinesOf(kind, a, level));
        // An equipped id whose saved level is 0 shows no mark.
        if (textEquipped[i]) textEquipped[i]->GetObject().SetActive(a == equipped && level > 0);
        SetUpgrade(a);
    }
}

void ShopItemPage::SetUpgrade(int a) {
    const auto i = static_cast<std::size_t>(a);
    if (a < 0 || a >= Items()) return;
    const int level = HeroRules::LevelOf(LevelsOf(kind), a);
    const int top = MaxItemLevel(kind, a);
    if (btnCard[i]) {
        const Color face = a == idNow ? ShopLook::Selected : level > 0 ? ShopLook::CardOwned : ShopLook::CardLocked;
        btnCard[i]->SetColor(face);
    }
    if (btnUpgrade[i]) {
        // The top is tested first because no price exists at that level. Below it, a weapon at
        // level 4 gets the tier caption, as 4 + 1 is a multiple of 5, and at level 3 the plain
        // upgrade caption.
        if (level >= top) {
            ShopLook::SetButton(*btnUpgrade[i], ShopNames::CaptionMax, ShopLook::ButtonMain, false);
        } else if (level == 0) {
            ShopLook::SetButton(*btnUpgrade[i], ShopNames::CaptionBuy, ShopLook::ButtonAlt);
        } else {
            ShopLook::SetButton(*btnUpgrade[i],
                                IsTierUp(kind, level) ? ShopNames::CaptionTier : ShopNames::CaptionUpgrade,
                                ShopLook::ButtonMain);
        }
    }
    // The bar shows the progress within the tier for weapons and guns, and through every level for skins.
    if (clipUpgrade[i]) {
        // A gun at level 7 gives 7 % 5 = 2, so 2 / 5 = 0.4 of the bar, and at level 5 the bar
        // starts empty again. The max avoids a division by zero for a skin with no price row.
        const float share = kind == ItemKindSkin ? static_cast<float>(level) / static_cast<float>(std::max(1, top))
                                                 : static_cast<float>(level % ItemTierStep) / ItemTierStep;
        // A gun's last level is a multiple of the step and would leave the bar empty, so the top
        // is set to full separately.
        clipUpgrade[i]->SetFillAmount(level >= top ? 1.f : share);
    }
}

void ShopItemPage::SetSelect(int id) {
    if (id < 0 || id >= Items()) return;
    // Does nothing for an item that is not owned, so a locked card can still be selected and
    // previewed.
    SetEquiped(id);
    // A weapon or gun that is already selected is not loaded again, while a skin is loaded on each
    // tap.
    if (id != idNow || kind == ItemKindSkin) LoadCharacter(id);
    idNow = id;
    // SetEquiped may have refreshed with the old idNow; this pass moves the selected colour to the
    // new card.
    Refresh();
}

void ShopItemPage::LoadCharacter(int id) {
    if (!ShopCon) return;
    if (kind == ItemKindSkin) {
        // A skin is tried on the hero of the weapon or gun the sheet describes, bought or not.
        ShopCon->LoadEquipped(id);
    } else {
        ShopCon->LoadCharacter(kind == ItemKindWeapon, id);
    }
}

void ShopItemPage::SetEquiped(int id) {
    if (id < 0 || id >= Items() || HeroRules::LevelOf(LevelsOf(kind), id) <= 0) return;
    EquippedOf(kind) = id;
    Refresh();
    if (ShopCon) ShopCon->SettextInfoPlayer();
}

void ShopItemPage::OnclickUpgrade(int id) {
    if (id < 0 || id >= Items()) return;
    ShopLook::SoundButton();
    OpenUpgradeDialog(*this, id);
}

void ShopItemPage::SetAgainInfo(int id) {
    SetUpgrade(id);
    Refresh();
    if (ShopCon) ShopCon->SettextInfoPlayer();
}

void ShopItemPage::ChangeCoin() {
    if (ShopCon) ShopCon->ChangetextCoin();
}

void ShopItemPage::ChangeGem() {
    if (ShopCon) ShopCon->ChangetextGem();
}

} // namespace bg
