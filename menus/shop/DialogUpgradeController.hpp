#pragma once

#include "platform/object/Component.hpp"

#include <array>

namespace bg {

class Button;
class ShopItemPage;
class UiText;

/// The pop-up in which the player buys or levels up one weapon, gun or skin: the item at its level and the next,
/// their stat lines, and the price and money of the next level. Each upgrade tap pays and raises the level by
/// one, saved at once with its price; the dialog closes itself at the item's top level.
class DialogUpgradeController final : public Component {
public:
    static constexpr float OpenScale = 0.6f;
    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.15f;
    static constexpr float EffectSeconds = 0.6f;
    static constexpr float EffectRise = 40;

    int idWp = 0;
    int type = 0;
    Ref<ShopItemPage> Upgrade;
    Ref<SceneObject> board;
    Ref<SceneObject> Next;
    Ref<Button> btnUpgrade;
    Ref<Button> btnclose;
    Ref<UiText> textMeshTitle;
    Ref<UiText> textMeshPrice;
    Ref<UiText> textMeshLevelNow;
    Ref<UiText> textMeshLevelAfter;
    std::array<Ref<UiText>, 4> textMeshInfoNow;
    std::array<Ref<UiText>, 4> textMeshInfoAfter;

    void Start() override;
    void OnclickUpgrade();
    void OnclickClose();

private:
    void Layout();
    /// A short rise of arrows over both columns: a level went up.
    void InstanceEffBtn();
    bool closing_ = false;
};

/// Opens the upgrade dialog of item `id` of the page's kind over the screen.
DialogUpgradeController& OpenUpgradeDialog(ShopItemPage& page, int id);

} // namespace bg
