#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/SceneObject.hpp"

#include <array>

namespace bg {

class Button;
class UiText;
class World;

/// The shop panel: its tabs (weapons, guns, skins, pets and potions), the hero's stat sheet beside them and the
/// counters of the player's money. The pages call it to refresh the sheet and to make a counter blink when the
/// player cannot pay.
class ShopController final : public Component {
public:
    static constexpr int TabWeapon = 0;
    static constexpr int TabGun = 1;
    static constexpr int TabSkin = 2;
    static constexpr int TabPet = 3;
    static constexpr int TabCount = 4;
    /// Lines of the stat sheet: damage, crit, attack speed, health, dodge and the weapon's or gun's last line.
    static constexpr int SheetLines = 6;
    static constexpr float BlinkSeconds = 0.6f;

    std::array<Ref<Button>, TabCount> btnShopAll;
    std::array<Ref<SceneObject>, TabCount> systemShopAll;
    std::array<Ref<UiText>, SheetLines> textMeshInfo;
    Ref<UiText> textMeshLevel;
    Ref<UiText> textCoin;
    Ref<UiText> textGem;
    Ref<UiText> textMedal;
    Ref<UiText> textPotion;
    /// The sheet describes the melee weapon (true) or the gun; the gun and weapon tabs switch it, the others keep it.
    bool isWp = false;
    /// The preview hero shown now, beside the sheet.
    Ref<SceneObject> _PlayerShop;
    /// Where the preview hero stands, in the world under the screen, and where the preview pet paces.
    static constexpr Vector3 PreviewAt{-6.25f, -3.9f, 0};
    static constexpr Vector3 PetAt{-4.6f, -3.2f, 0};
    /// The equipped pet's preview; null with no pet.
    Ref<SceneObject> Pet;

    void Start() override;
    void Update() override;

    /// Shows tab `idbtn` and hides the others; an index outside the tabs does nothing.
    void SetWhenBtnShopAll(int idbtn);
    /// Recomputes the stat sheet and writes its lines.
    void SettextInfoPlayer();
    void ChangetextCoin();
    void ChangetextGem();
    void ChangetextMedal();
    int CurrentTab() const { return tab_; }
    /// Shows the preview hero holding weapon (`melee`) or gun `id`, dressed in the equipped skin or, when
    /// `trySkin` is a skin id, trying that one on.
    void LoadCharacter(bool melee, int id, int trySkin = -1);
    /// Shows the equipped pet beside the preview hero, and no other.
    void SetPet();
    /// The preview again with the weapon or gun the sheet describes.
    void LoadEquipped(int trySkin = -1);
    /// The counters back in their own colours.
    void EndBlink();

private:
    int tab_ = -1;
    /// The totals the counters show, so a frame rewrites only what changed.
    std::array<int, 4> shown_{-1, -1, -1, -1};
};

/// Builds the shop over the world's current screen and opens it on its weapon tab: the hub's shop button calls it.
ShopController& OpenShop(World& world);

} // namespace bg
