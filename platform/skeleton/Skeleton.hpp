#pragma once

#include "object/Math.hpp"
#include "skeleton/SkeletonData.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// A bone as posed: its local values (set-up plus what the animations add this frame) and its placement in
/// skeleton space (the skeleton's origin, before the horizontal flip and the object's transform).
struct Bone {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    // Skeleton-space transform: (a b; c d) turns and scales, (worldX, worldY) places.
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float worldX = 0;
    float worldY = 0;
    // The rotation's cosine and sine, kept while the rotation stays: most bones are not keyed in most frames.
    float trigRotation = 0;
    float cosine = 1;
    float sine = 0;

    Vector2 ToSkeleton(Vector2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
};

/// A drawing place of a skeleton: its tint and the attachment it shows (none when it shows nothing).
class Slot {
public:
    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int BoneIndex() const { return data_->bone; }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// What the slot shows, or null. Changed through Skeleton::SetAttachment.
    const RegionAttachment* Attachment() const { return attachment_; }

private:
    friend class Skeleton;
    const SlotData* data_ = nullptr;
    Color color_;
    const RegionAttachment* attachment_ = nullptr;
};

/// One posed instance of skeleton data: bones, slots with their attachments, the skin, a colour over everything
/// and a horizontal flip. Unknown names given to its setters are logged as errors and change nothing.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }
    /// Starts over with other data: set-up pose, set-up attachments, the default skin. Colour and flip stay.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // --- skin and attachments ---
    /// Dresses the skeleton in a skin: every slot that shows an attachment shows the one of the same name found
    /// as SetAttachment finds it, so the new skin's wins and the rest stay. An empty name goes back to the
    /// default skin.
    bool SetSkin(std::string_view skinName);
    /// The current skin's name; empty when the data has no skins.
    const std::string& SkinName() const;
    /// Shows the named attachment in the slot, looked up in the current skin, then the default skin, then any
    /// skin of the file. An empty attachment name empties the slot.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    bool SetAttachment(int slot, std::string_view attachmentName);

    // --- slots ---
    /// The slot of this name, or null (no error is logged: the caller asks whether it exists).
    Slot* FindSlot(std::string_view slotName);
    const Slot* FindSlot(std::string_view slotName) const;
    /// Every slot, in draw order (the first at the back).
    const std::vector<Slot>& Slots() const { return slots_; }
    std::vector<Slot>& Slots() { return slots_; }

    // --- colour and flip ---
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Mirrors the skeleton left to right about its origin.
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    // --- bones ---
    /// The bone's index, or -1.
    int FindBone(std::string_view boneName) const { return data_->FindBone(boneName); }
    /// The bones in data order (parents first). The animation state overwrites them whenever it poses them.
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Bone>& Bones() { return bones_; }
    /// Puts every bone's local values back to set-up; the animations then add theirs.
    void SetBonesToSetupPose();
    /// Works out every bone's skeleton-space transform from the local values, parents first.
    void UpdateWorldTransform();

private:
    void ResetSlots();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const SkinData* skin_ = nullptr;
    Color color_;
    bool flipX_ = false;
};

} // namespace bg
