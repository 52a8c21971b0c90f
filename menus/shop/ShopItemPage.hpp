#pragma once

#include "platform/object/Component.hpp"

#include <vector>

namespace bg {

class Button;
class Image;
class ShopController;
class UiText;

/// One item page of the shop: a card per weapon, gun or skin with its name and level, its stats at its level
/// and its upgrade button. A tap on a card selects the item and equips it when it is owned; a tap on its upgrade
/// button opens the upgrade dialog, which calls the page back after each level-up and when the player cannot pay.
class ShopItemPage final : public Component {
public:
    /// ItemKindWeapon, ItemKindGun or ItemKindSkin.
    int kind = 0;
    Ref<ShopController> ShopCon;
    std::vector<Ref<Image>> btnCard;
    std::vector<Ref<Button>> btnUpgrade;
    std::vector<Ref<UiText>> TextMeshName;
    std::vector<Ref<UiText>> textMeshStats;
    std::vector<Ref<Image>> clipUpgrade;
    std::vector<Ref<UiText>> textEquipped;
    /// The item selected on the page.
    int idNow = 0;

    void OnEnable() override;

    /// A tap on card `id`: equips it when owned, and selects it.
    void SetSelect(int id);
    /// Equips item `id` when it is owned; nothing otherwise.
    void SetEquiped(int id);
    /// Shows item `id` on the preview hero: the weapon or gun in hand, or the skin tried on.
    void LoadCharacter(int id);
    /// Opens the upgrade dialog for item `id`.
    void OnclickUpgrade(int id);

    // --- what the upgrade dialog calls back ---
    /// Refreshes item `id`'s card, every card's lines and the stat sheet after a level-up.
    void SetAgainInfo(int id);
    void ChangeCoin();
    void ChangeGem();

    /// The cards' items: every id of the kind, never more than the saved level list or the cards hold.
    int Items() const;

private:
    void Refresh();
    void SetUpgrade(int id);
};

} // namespace bg
