#include "hero/EquipmentWeapon.hpp"

#include "core/GameManager.hpp"
#include "hero/HeroRules.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>

namespace bg {

void EquipmentWeapon::changeWeapon() {
    auto* animation = GetComponent<SkeletonAnimation>();
    if (!animation) return;
    id = std::max(0, HeroRules::LevelOf(GameManager::levelWeapon, typeOfWeapon)) / LevelsPerRegion;
    Skeleton& skeleton = animation->GetSkeleton();
    for (const SlotRegionPair& pair : attachments) {
        if (pair.region.empty()) continue;
        // A level past the last tier keeps showing the last one.
        const std::string& picture =
            pair.region[std::min<std::size_t>(static_cast<std::size_t>(id), pair.region.size() - 1)];
        const Slot* slot = skeleton.FindSlot(pair.slot1);
        if (!slot) continue;
        // Once a frame: only a change of tier touches the skeleton.
        if (slot->Attachment() && slot->Attachment()->name == picture) continue;
        skeleton.SetAttachment(pair.slot1, picture);
    }
}

} // namespace bg
