/*
 * Turns a clothing set number into attachment changes on the skeleton. A call first checks the
 * number and finds the set's skin, then walks the slot list and the matching table row side by
 * side, so the list's order decides which picture lands on which slot.
 */
#include "enemies/EnemyEquipmentClothes.hpp"

#include "platform/object/Log.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

namespace bg {

namespace {
constexpr std::string_view None = EnemyEquipmentClothes::EmptySlot;
} // namespace

// Columns: helmet, torso, back arm, front arm, back leg, front leg, belt. The early sets are rags and leather;
// helmets come in with the third set.
const std::array<std::array<std::string_view, EnemyEquipmentClothes::RowLength>, EnemyEquipmentClothes::ClothingCount>
    EnemyEquipmentClothes::namesprite = {{
        {None, "w0_torso", "w0_arm", "w0_arm", "w0_leg", "w0_leg", None},
        {None, "w1_torso", "w1_arm", "w1_arm", "w1_leg", "w1_leg", "w1_belt"},
        {"w2_helmet", "w2_torso", "w2_arm", "w2_arm", "w2_leg", "w2_leg", None},
        {"w3_helmet", "w3_torso", "w3_arm", "w3_arm", "w3_leg", "w3_leg", "w3_belt"},
        {"w4_helmet", "w4_torso", "w4_arm", "w4_arm", "w4_leg", "w4_leg", "w4_belt"},
        {None, "w5_torso", "w5_arm", "w5_arm", "w5_leg", "w5_leg", "w5_belt"},
        {"w6_helmet", "w6_torso", "w6_arm", "w6_arm", "w6_leg", "w6_leg", "w6_belt"},
        {"w7_helmet", "w7_torso", "w7_arm", "w7_arm", "w7_leg", "w7_leg", None},
        {"w8_helmet", "w8_torso", "w8_arm", "w8_arm", "w8_leg", "w8_leg", "w8_belt"},
        {"w9_helmet", "w9_torso", "w9_arm", "w9_arm", "w9_leg", "w9_leg", "w9_belt"},
        {"w10_helmet", "w10_torso", "w10_arm", "w10_arm", "w10_leg", "w10_leg", "w10_belt"},
    }};

void EnemyEquipmentClothes::Equipment(int idSkin) {
    if (idSkin < 0 || idSkin >= ClothingCount) {
        Log::Warning(GetObject().Name(), ": no clothing set ", idSkin);
        return;
    }
    SkeletonAnimation* skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton) return;
    const SkeletonData& data = skeleton->GetSkeletonData();
    // Set 3, for example, looks up the skin "wear3" and then reads the row of w3 pictures.
    const SkinData* found = data.FindSkin(std::string(AtlasPrefix) + std::to_string(idSkin));
    if (!found) {
        Log::Warning(GetObject().Name(), ": skeleton '", data.name, "' has no clothing set ", idSkin);
        return;
    }
    // Stored only once the checks above have passed, so a rejected call keeps the earlier set's
    // atlas.
    atlas = found;
    const auto& row = namesprite[static_cast<std::size_t>(idSkin)];
    Skeleton& body = skeleton->GetSkeleton();
    // The column counter is a member and keeps its value between calls, so each call has to
    // restart it.
    id = 0;
    for (const SlotRegionPair& pair : attachments) {
        const int slot = data.FindSlot(pair.slot1);
        // List entries past the seventh, and slots this skeleton lacks, are passed over without a
        // warning.
        if (id < RowLength && slot >= 0) {
            const std::string_view region = row[static_cast<std::size_t>(id)];
            if (region == EmptySlot) {
                // Clears what an earlier set left: going from set 2 to set 0 takes the helmet off.
                body.SetAttachment(slot, "");
            } else if (atlas->Find(slot, region)) {
                body.SetAttachment(slot, region);
            } else {
                // The slot keeps what it showed before, and the remaining slots are still dressed.
                Log::Warning(GetObject().Name(), ": clothing set ", idSkin, " has no picture '", region, "' for slot '",
                             pair.slot1, "'");
            }
        }
        // Counts skipped slots too, otherwise each later slot would read its neighbour's column.
        ++id;
    }
}

} // namespace bg
