#pragma once

#include "platform/object/Component.hpp"

#include <string>
#include <vector>

namespace bg {

/// Shows a melee weapon's look by its upgrade level on the skeleton of its object, following the level as it
/// changes: each listed slot shows the picture of the weapon's tier.
class EquipmentWeapon final : public Component {
public:
    struct SlotRegionPair {
        std::string slot1;
        /// A picture per tier, the lowest first.
        std::vector<std::string> region;
    };

    /// Levels per tier.
    static constexpr int LevelsPerRegion = 4;

    /// The weapon (its slot of GameManager::levelWeapon) whose level picks the pictures.
    int typeOfWeapon = 0;
    std::vector<SlotRegionPair> attachments;
    /// The tier shown.
    int id = 0;

    void Update() override { changeWeapon(); }
    /// Shows the pictures of the weapon's current tier.
    void changeWeapon();
};

} // namespace bg
