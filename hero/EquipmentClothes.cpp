/*
 * Dresses a skeleton in two steps: TakeAtlas switches it to the skin named after the id and
 * remembers that skin's data, then each listed slot gets the picture in the matching column of the
 * namesprite row. Awake, Equipment and EquipmentSet go through DressOrClear, which empties the
 * slots for an id outside the table. TryEquipment ignores such an id, so the present look stays.
 */
#include "hero/EquipmentClothes.hpp"

#include "core/GameManager.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <string>

namespace bg {

// Columns: hat, head, cape, torso, arm_back, arm_front, leg_back, leg_front.
const std::array<std::array<std::string_view, EquipmentClothes::RegionsPerSkin>, SkinCount>
    EquipmentClothes::namesprite{{
        {EmptySlotMarker, "s0_head", EmptySlotMarker, "s0_torso", "s0_arm_back", "s0_arm_front", "s0_leg_back",
         "s0_leg_front"},
        {EmptySlotMarker, "s1_head", "s1_cape", "s1_torso", "s1_arm_back", "s1_arm_front", "s1_leg_back",
         "s1_leg_front"},
        {"s2_hat", "s2_head", EmptySlotMarker, "s2_torso", "s2_arm_back", "s2_arm_front", "s2_leg_back",
         "s2_leg_front"},
        {"s3_hat", "s3_head", "s3_cape", "s3_torso", "s3_arm_back", "s3_arm_front", "s3_leg_back", "s3_leg_front"},
        {EmptySlotMarker, "s4_head", "s4_cape", "s4_torso", "s4_arm_back", "s4_arm_front", "s4_leg_back",
         "s4_leg_front"},
        {"s5_hat", "s5_head", EmptySlotMarker, "s5_torso", "s5_arm_back", "s5_arm_front", "s5_leg_back",
         "s5_leg_front"},
        {"s6_hat", "s6_head", "s6_cape", "s6_torso", "s6_arm_back", "s6_arm_front", "s6_leg_back", "s6_leg_front"},
        {EmptySlotMarker, "s7_head", "s7_cape", "s7_torso", "s7_arm_back", "s7_arm_front", "s7_leg_back",
         "s7_leg_front"},
        {"s8_hat", "s8_head", "s8_cape", "s8_torso", "s8_arm_back", "s8_arm_front", "s8_leg_back", "s8_leg_front"},
        {"s9_hat", "s9_head", EmptySlotMarker, "s9_torso", "s9_arm_back", "s9_arm_front", "s9_leg_back",
         "s9_leg_front"},
        {"s10_hat", "s10_head", "s10_cape", "s10_torso", "s10_arm_back", "s10_arm_front", "s10_leg_back",
         "s10_leg_front"},
        {"s11_hat", "s11_head", "s11_cape", "s11_torso", "s11_arm_back", "s11_arm_front", "s11_leg_back",
         "s11_leg_front"},
        {"s12_hat", "s12_head", "s12_cape", "s12_torso", "s12_arm_back", "s12_arm_front", "s12_leg_back",
         "s12_leg_front"},
        {"s13_hat", "s13_head", "s13_cape", "s13_torso", "s13_arm_back", "s13_arm_front", "s13_leg_back",
         "s13_leg_front"},
    }};

void EquipmentClothes::Awake() {
    // A hero of type 0 is left undressed here in both networked modes, where EquipmentSet supplies
    // the id.
    if (type == 0 && !GameManager::isArena && !GameManager::isDefenseMultiplayer) Equipment();
}

void EquipmentClothes::EquipmentSet(int idSkin) {
    // The id is recorded before it is checked, so idSkinSlot can hold a value that is no skin; the
    // slots are then empty.
    idSkinSlot = idSkin;
    DressOrClear(idSkin);
}

void EquipmentClothes::Equipment() {
    DressOrClear(GameManager::idSkin);
}

void EquipmentClothes::TryEquipment(int idSkin) {
    if (IsSkin(idSkin)) Dress(idSkin);
}

void EquipmentClothes::DressOrClear(int idSkin) {
    if (IsSkin(idSkin)) {
        Dress(idSkin);
    } else {
        Clear();
    }
}

// Returns false when the object has no skeleton animation or the skeleton refuses the skin. In
// both cases atlas keeps its earlier value, and the callers stop before touching a slot.
bool EquipmentClothes::TakeAtlas(int idSkin) {
    auto* animation = GetComponent<SkeletonAnimation>();
    if (!animation) return false;
    // For idSkin 3 the name becomes "clothes3".
    std::string skinName(SkinPrefix);
    skinName += std::to_string(idSkin);
    Skeleton& skeleton = animation->GetSkeleton();
    if (!skeleton.SetSkin(skinName)) return false;
    atlas = skeleton.Data().FindSkin(skinName);
    return true;
}

void EquipmentClothes::Dress(int idSkin) {
    if (!TakeAtlas(idSkin)) return;
    // The component needs no check here, since TakeAtlas succeeds only when it is present.
    Skeleton& skeleton = GetComponent<SkeletonAnimation>()->GetSkeleton();
    // Callers must have passed idSkin through IsSkin, as it indexes the table directly.
    const auto& row = namesprite[static_cast<std::size_t>(idSkin)];
    // The column counter is a member, so after the loop it holds the number of listed slots.
    id = 0;
    for (const SlotRegionPair& pair : attachments) {
        // A row has eight columns, so a ninth listed slot is left as it is and the row is not read
        // past its end.
        if (id < RegionsPerSkin) {
            const std::string_view picture = row[static_cast<std::size_t>(id)];
            // The marker turns into an empty name, which empties the slot. Skin 0 has it in
            // columns 0 and 2, so a hat or cape from the skin worn before does not remain.
            skeleton.SetAttachment(pair.slot1, picture == EmptySlotMarker ? std::string_view{} : picture);
        }
        ++id;
    }
}

void EquipmentClothes::Clear() {
    // Emptying still switches to the first skin, so atlas then points at "clothes0" although the
    // listed slots show nothing. Unlike Dress, the loop below covers every listed slot, including
    // those past the eighth.
    if (!TakeAtlas(FirstSkinId)) return;
    Skeleton& skeleton = GetComponent<SkeletonAnimation>()->GetSkeleton();
    for (const SlotRegionPair& pair : attachments)
        skeleton.SetAttachment(pair.slot1, {});
}

} // namespace bg
