/*
 * Puts an animated skeleton on a scene object and works out what the renderer draws. Update just
 * moves the animation state on; the bones are posed later, when VisibleRegions or
 * BoneWorldPosition calls Pose, which skips the work while the state's version is unchanged.
 * WorldPlacement then carries skeleton space into the world. The state and the skeleton are given
 * the same data together, since the one poses the other.
 */
#include "skeleton/SkeletonAnimation.hpp"

#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "object/Time.hpp"

#include <cmath>

namespace bg {

namespace {
Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

SkeletonAnimation::SkeletonAnimation() : SkeletonAnimation(SkeletonData::Empty()) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : skeleton_(SkeletonData::Empty()), state_(SkeletonData::Empty()) {
    SetSkeletonData(std::move(data));
}

SkeletonAnimation::SkeletonAnimation(const std::string& path) : SkeletonAnimation() {
    SetSkeletonData(path);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (!data) data = SkeletonData::Empty();
    // The state takes its share first: the next line moves the pointer away and leaves data null.
    state_.SetData(data);
    skeleton_.SetData(std::move(data));
    regions_.clear();
    // A slot yields at most one region, so this room lets VisibleRegions fill the list without
    // reallocating.
    regions_.reserve(skeleton_.Slots().size());
}

bool SkeletonAnimation::SetSkeletonData(const std::string& path) {
    try {
        // Load throws before anything here has changed; the handler then swaps in the empty data,
        // so the old skeleton does not stay in place.
        SetSkeletonData(SkeletonData::Load(path));
        return true;
    } catch (const SkeletonDataError& e) {
        Log::Error("skeleton not loaded: ", e.what());
        SetSkeletonData(SkeletonData::Empty());
        return false;
    }
}

void SkeletonAnimation::Awake() {
    state_.SetOwner(this);
}

void SkeletonAnimation::Update() {
    state_.Update(Time::deltaTime);
}

void SkeletonAnimation::Pose() {
    // posedVersion_ starts with all bits set, so the first call poses unless the state's version
    // has that very value.
    if (posedVersion_ == state_.Version()) return;
    state_.Apply(skeleton_);
    posedVersion_ = state_.Version();
}

SkeletonAnimation::Placement SkeletonAnimation::WorldPlacement() const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    const float radians = transform.Rotation() * Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float flip = skeleton_.FlipX() ? -1.f : 1.f;
    // The flip acts on local x before scale and rotation, so it negates the first column alone. At
    // 90 degrees with scale (2, 1) and the flip on, the matrix is about (0 -1; -2 0), and (1, 0)
    // lands at (0, -2) from the object's position.
    return {cosine * scale.x * flip, -sine * scale.y, sine * scale.x * flip, cosine * scale.y, transform.Position()};
}

Vector3 SkeletonAnimation::BoneWorldPosition(std::string_view boneName) {
    const int bone = skeleton_.FindBone(boneName);
    if (bone < 0) {
        Log::Error("skeleton ", skeleton_.Data().name, " on ", GetObject().Name(), ": no bone '", boneName, "'");
        return GetTransform().Position();
    }
    // The bones hold the last pose until this runs, so it comes before the read.
    Pose();
    const Bone& posed = skeleton_.Bones()[bone];
    const Placement placement = WorldPlacement();
    const Vector2 world = placement.Place({posed.worldX, posed.worldY});
    return {world.x, world.y, placement.origin.z};
}

const std::vector<SkeletonRegion>& SkeletonAnimation::VisibleRegions() {
    Pose();
    regions_.clear();
    const Placement placement = WorldPlacement();
    const std::vector<Bone>& bones = skeleton_.Bones();
    for (const Slot& slot : skeleton_.Slots()) {
        const RegionAttachment* attachment = slot.Attachment();
        if (!attachment) continue;
        const Color color = Tint(Tint(skeleton_.GetColor(), slot.GetColor()), attachment->color);
        // Tested before the region is added, so a skipped slot leaves no half-filled entry.
        if (color.a <= 0) continue;
        SkeletonRegion& region = regions_.emplace_back();
        region.slot = &slot.Data();
        region.attachment = attachment;
        region.color = color;
        // The bone's frame placed in the world, once for the four corners.
        const Bone& bone = bones[slot.BoneIndex()];
        // Placement times bone: the bone's matrix acts on a corner first.
        const float a = placement.a * bone.a + placement.b * bone.c;
        const float b = placement.a * bone.b + placement.b * bone.d;
        const float c = placement.c * bone.a + placement.d * bone.c;
        const float d = placement.c * bone.b + placement.d * bone.d;
        const Vector2 origin = placement.Place({bone.worldX, bone.worldY});
        for (int i = 0; i < 4; ++i) {
            const Vector2 p = attachment->corners[i];
            // With a and d at 2, b and c at 0 and the origin at (10, 5), corner (-1, -1) lands on
            // (8, 3).
            region.corners[i] = {a * p.x + b * p.y + origin.x, c * p.x + d * p.y + origin.y};
        }
    }
    return regions_;
}

} // namespace bg
