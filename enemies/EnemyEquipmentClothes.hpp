#pragma once

#include "platform/object/Component.hpp"
#include "platform/skeleton/SkeletonData.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// Dresses the enemy's skeleton, on the same object, in one of the clothing sets: each set is an atlas of
/// pictures (a skin of the skeleton's file named AtlasPrefix and the set's id) that replace the attachments of a
/// fixed list of slots. Slots the list does not name keep the pictures of the skeleton's own skin.
class EnemyEquipmentClothes final : public Component {
public:
    struct SlotRegionPair {
        /// The name of a skeleton slot.
        std::string slot1;
    };

    static constexpr int ClothingCount = 11;
    /// Pictures of one set: at most this many slots are dressed.
    static constexpr int RowLength = 7;
    static constexpr std::string_view AtlasPrefix = "wear";
    /// In the name table: this slot shows nothing in this set.
    static constexpr std::string_view EmptySlot = "none";

    /// Row = clothing id, column = position in `attachments`: the picture's name in that set's atlas.
    static const std::array<std::array<std::string_view, RowLength>, ClothingCount> namesprite;

    /// The slots to dress, in the order of the name table's columns; set on the template.
    std::vector<SlotRegionPair> attachments;
    /// The atlas of the set last put on.
    const SkinData* atlas = nullptr;
    /// The column being dressed.
    int id = 0;

    /// Puts on clothing set `idSkin` (0 to ClothingCount - 1). An id outside the sets, or a skeleton without the
    /// set's atlas, is reported and leaves the skeleton as it was.
    void Equipment(int idSkin);
};

} // namespace bg
