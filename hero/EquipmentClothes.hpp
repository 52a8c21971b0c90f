#pragma once

#include "core/GameCounts.hpp"
#include "platform/object/Component.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

struct SkinData;

/// Dresses the hero's skeleton on its object in a hero skin: the slots it lists show that skin's pictures. In
/// single-player play it dresses itself in the equipped skin when its skeleton is made; the networked heroes and
/// the skin shop drive it instead.
///
/// Each skin's pictures are a skin of the skeleton file named SkinPrefix and the skin id ("clothes3"), holding
/// the pictures the skin's row of the name table names.
class EquipmentClothes final : public Component {
public:
    struct SlotRegionPair {
        std::string slot1;
    };

    static constexpr std::string_view SkinPrefix = "clothes";
    /// A name table entry for a slot that this skin leaves empty.
    static constexpr std::string_view EmptySlotMarker = "-";
    /// Ids below this, and ids past the table, are no skin: dressing in one empties the slots.
    static constexpr int FirstSkinId = 0;
    static constexpr int RegionsPerSkin = 8;
    /// The picture of each skin id (row) for each listed slot (column).
    static const std::array<std::array<std::string_view, RegionsPerSkin>, SkinCount> namesprite;

    /// 0: dresses itself at creation in single-player play; any other value waits to be driven.
    int type = 0;
    /// The slots to dress, in the order of the name table's columns; only the first RegionsPerSkin are dressed.
    std::vector<SlotRegionPair> attachments;
    /// Column of the slot being dressed.
    int id = 0;
    /// The pictures last taken: the skin of the file that holds them.
    const SkinData* atlas = nullptr;
    /// The skin id last given by EquipmentSet.
    int idSkinSlot = 0;

    void Awake() override;
    /// From the networked heroes: records the id and dresses in it, or empties the slots for no skin.
    void EquipmentSet(int idSkin);
    /// Dresses in the equipped skin, or empties the slots for no skin.
    void Equipment();
    /// The shop's preview: dresses in a skin without recording it.
    void TryEquipment(int idSkin);

    static constexpr bool IsSkin(int idSkin) { return idSkin >= FirstSkinId && idSkin < SkinCount; }

private:
    void DressOrClear(int idSkin);
    void Dress(int idSkin);
    void Clear();
    bool TakeAtlas(int idSkin);
};

} // namespace bg
