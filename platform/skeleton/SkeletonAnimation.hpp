#pragma once

#include "object/Component.hpp"
#include "skeleton/AnimationState.hpp"
#include "skeleton/Skeleton.hpp"
#include "tween/Fadable.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// One picture of a posed skeleton, placed in the world: what the renderer draws.
struct SkeletonRegion {
    const SlotData* slot = nullptr;
    /// The picture: its name, image name and size.
    const RegionAttachment* attachment = nullptr;
    /// World corners of the picture, in the order of RegionAttachment::corners (its bottom-left,
    /// bottom-right, top-right, top-left). A flipped skeleton mirrors them, so the picture is drawn mirrored.
    Vector2 corners[4];
    /// Skeleton colour x slot colour x attachment colour.
    Color color;
};

/// A skeleton on a scene object, animated by an animation state that advances by Time::deltaTime (times the
/// state's and each entry's time scale) in Update. The skeleton's origin sits at the object's position and
/// follows its rotation and scale.
///
/// A file that cannot be loaded leaves the component empty: the error is logged, nothing is drawn, and asking
/// for its animations logs an error; the game goes on.
class SkeletonAnimation final : public Component, public Fadable {
public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    /// Loads the file through SkeletonData::Load.
    explicit SkeletonAnimation(const std::string& path);

    /// Swaps the skeleton for another: the tracks are cleared (their entries end), the skeleton takes its
    /// set-up pose, attachments and default skin; its colour and flip stay.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// The same from a file; a file that cannot be loaded is logged, and leaves the component empty.
    bool SetSkeletonData(const std::string& path);
    const SkeletonData& GetSkeletonData() const { return skeleton_.Data(); }

    Skeleton& GetSkeleton() { return skeleton_; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    AnimationState& GetAnimationState() { return state_; }

    /// Where the bone's origin is in the world now (posed at the tracks' current times), for spawn points. The
    /// depth is the object's. An unknown bone is logged and gives the object's position.
    Vector3 BoneWorldPosition(std::string_view boneName);

    /// For the renderer: every slot that shows an attachment and is not fully transparent, in draw order (the
    /// first at the back), posed at the tracks' current times and placed in the world. The list is the
    /// component's own and is rewritten by the next call; it allocates nothing once made.
    const std::vector<SkeletonRegion>& VisibleRegions();

    /// The skeleton's colour, which tints every slot: what fade tweens move.
    Color GetColor() const override { return skeleton_.GetColor(); }
    void SetColor(Color color) override { skeleton_.SetColor(color); }

    void Awake() override;
    void Update() override;

private:
    /// The object's placement of skeleton space: the flip, then its scale, rotation and position.
    struct Placement {
        float a, b, c, d;
        Vector3 origin;
        Vector2 Place(Vector2 p) const { return {a * p.x + b * p.y + origin.x, c * p.x + d * p.y + origin.y}; }
    };
    Placement WorldPlacement() const;
    void Pose();

    Skeleton skeleton_;
    AnimationState state_;
    std::vector<SkeletonRegion> regions_;
    std::uint64_t posedVersion_ = ~std::uint64_t{0};
};

} // namespace bg
