/*
 * Turns shared skeleton data into one posed instance. Local bone values start from the set-up
 * pose, may then be changed from outside, and become skeleton-space transforms when
 * UpdateWorldTransform runs. bones_ and slots_ run parallel to the data's own vectors, so an index
 * from the data fits both. Slots and skin_ point into the data, which data_ keeps alive, so they
 * are refilled when data_ changes.
 */
#include "skeleton/Skeleton.hpp"

#include "object/Log.hpp"

#include <cmath>

namespace bg {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) {
    SetData(std::move(data));
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    // Null becomes the empty data, so the other methods can dereference data_ without a check.
    data_ = data ? std::move(data) : SkeletonData::Empty();
    bones_.assign(data_->bones.size(), Bone{});
    SetBonesToSetupPose();
    UpdateWorldTransform();
    // The skin comes before the slots: ResetSlots resolves attachments through skin_, and the old
    // pointer led into the previous data.
    skin_ = data_->DefaultSkin();
    ResetSlots();
}

void Skeleton::ResetSlots() {
    slots_.assign(data_->slots.size(), Slot{});
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& data = data_->slots[i];
        slots_[i].data_ = &data;
        slots_[i].color_ = data.color;
        if (!data.attachment.empty())
            slots_[i].attachment_ = data_->FindAttachment(skin_, static_cast<int>(i), data.attachment);
    }
}

bool Skeleton::SetSkin(std::string_view skinName) {
    // For an empty name null is a valid result, when the data has no default skin; for a given
    // name it means failure.
    const SkinData* skin = skinName.empty() ? data_->DefaultSkin() : data_->FindSkin(skinName);
    if (!skin && !skinName.empty()) {
        Log::Error("skeleton ", data_->name, ": no skin '", skinName, "'");
        return false;
    }
    skin_ = skin;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // A slot emptied earlier stays empty. For the others, the old attachment supplies the name
        // to search for.
        if (slot.attachment_)
            slot.attachment_ = data_->FindAttachment(skin_, static_cast<int>(i), slot.attachment_->name);
    }
    return true;
}

const std::string& Skeleton::SkinName() const {
    static const std::string none;
    return skin_ ? skin_->name : none;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int slot = data_->FindSlot(slotName);
    if (slot < 0) {
        Log::Error("skeleton ", data_->name, ": no slot '", slotName, "'");
        return false;
    }
    return SetAttachment(slot, attachmentName);
}

bool Skeleton::SetAttachment(int slot, std::string_view attachmentName) {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) {
        Log::Error("skeleton ", data_->name, ": no slot number ", slot);
        return false;
    }
    if (attachmentName.empty()) {
        slots_[slot].attachment_ = nullptr;
        return true;
    }
    const RegionAttachment* attachment = data_->FindAttachment(skin_, slot, attachmentName);
    if (!attachment) {
        Log::Error("skeleton ", data_->name, ": slot '", slots_[slot].Name(), "' has no attachment '", attachmentName,
                   "' in any skin");
        return false;
    }
    slots_[slot].attachment_ = attachment;
    return true;
}

Slot* Skeleton::FindSlot(std::string_view slotName) {
    const int slot = data_->FindSlot(slotName);
    // The pointer leads into slots_, which SetData refills, so it should be fetched again after a
    // change of data.
    return slot < 0 ? nullptr : &slots_[slot];
}

const Slot* Skeleton::FindSlot(std::string_view slotName) const {
    const int slot = data_->FindSlot(slotName);
    return slot < 0 ? nullptr : &slots_[slot];
}

void Skeleton::SetBonesToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& data = data_->bones[i];
        Bone& bone = bones_[i];
        bone.x = data.x;
        bone.y = data.y;
        bone.rotation = data.rotation;
        bone.scaleX = data.scaleX;
        bone.scaleY = data.scaleY;
    }
}

void Skeleton::UpdateWorldTransform() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        // A new bone has rotation 0 with cosine 1 and sine 0, so the cache is right from the
        // start, and writing rotation is enough to renew it.
        if (bone.rotation != bone.trigRotation) {
            const float radians = bone.rotation * Mathf::Deg2Rad;
            bone.cosine = std::cos(radians);
            bone.sine = std::sin(radians);
            bone.trigRotation = bone.rotation;
        }
        // Scale first, then rotation: at 90 degrees with scaleX 2 and scaleY 1 this gives about (0
        // -1; 2 0), so local (1, 0) turns to (0, 2).
        const float la = bone.cosine * bone.scaleX;
        const float lb = -bone.sine * bone.scaleY;
        const float lc = bone.sine * bone.scaleX;
        const float ld = bone.cosine * bone.scaleY;
        const int parentIndex = data_->bones[i].parent;
        if (parentIndex < 0) {
            bone.a = la;
            bone.b = lb;
            bone.c = lc;
            bone.d = ld;
            bone.worldX = bone.x;
            bone.worldY = bone.y;
            continue;
        }
        const Bone& parent = bones_[parentIndex]; // parents come first in the data
        // Parent times local, so a parent's turn and scale carry down. The parent must already be
        // finished in this pass, or the child would follow its previous pose.
        bone.a = parent.a * la + parent.b * lc;
        bone.b = parent.a * lb + parent.b * ld;
        bone.c = parent.c * la + parent.d * lc;
        bone.d = parent.c * lb + parent.d * ld;
        // With the parent at (10, 0), turned by 90 degrees and unscaled, a child at local (5, 0)
        // lands on (10, 5).
        const Vector2 origin = parent.ToSkeleton({bone.x, bone.y});
        bone.worldX = origin.x;
        bone.worldY = origin.y;
    }
}

} // namespace bg
