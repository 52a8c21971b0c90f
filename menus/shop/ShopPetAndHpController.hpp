#pragma once

#include "core/GameCounts.hpp"
#include "platform/object/Component.hpp"

#include <array>

namespace bg {

class Button;
class ShopController;
class UiText;

/// The pet and potion page: buys pets for gems and equips owned ones, and sells healing potions for gems.
class ShopPetAndHpController final : public Component {
public:
    Ref<ShopController> ShopCon;
    std::array<Ref<Button>, PetCount> btnBuyEquip;
    std::array<Ref<UiText>, PetCount> textMeshPrice;
    Ref<UiText> TextMeshPriceHp;
    Ref<UiText> textMeshHP;
    int priceHp = 0;

    void OnEnable() override;
    void OnclickBuyEquipPet(int id);
    void OnclickBuyHp();
    /// Equips pet `id` when it is owned.
    void SetEquiped(int id);
    void SetPet();
};

} // namespace bg
