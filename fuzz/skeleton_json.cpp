// Skeleton files are data files anyone can edit: no bytes may crash the loader, and whatever it accepts must
// play safely: every animation is set, queued and stepped (long and short frames, several passes), and posed,
// and every pose stays finite.
#include "platform/object/Log.hpp"
#include "platform/skeleton/AnimationState.hpp"
#include "platform/skeleton/Skeleton.hpp"
#include "platform/skeleton/SkeletonData.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
void RequireFinitePose(const bg::Skeleton& skeleton) {
    for (const bg::Bone& bone : skeleton.Bones()) {
        for (float value : {bone.a, bone.b, bone.c, bone.d, bone.worldX, bone.worldY}) {
            if (!std::isfinite(value)) __builtin_trap();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        bg::Log::SetSink([](bg::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const bg::SkeletonData> skeletonData;
    try {
        skeletonData = bg::SkeletonData::LoadFromText(text, "fuzz.json");
    } catch (const bg::SkeletonDataError&) {
        return 0;
    }
    bg::Skeleton skeleton(skeletonData);
    RequireFinitePose(skeleton);
    bg::AnimationState state(skeletonData);
    for (const auto& skin : skeletonData->skins)
        skeleton.SetSkin(skin.name);
    for (const auto& animation : skeletonData->animations) {
        state.SetAnimation(0, animation.name, true);
        state.AddAnimation(1, animation.name, false, 0);
        for (float frame : {0.f, 1 / 60.f, 0.1f, 5.f}) {
            state.Update(frame);
            state.Apply(skeleton);
            RequireFinitePose(skeleton);
        }
    }
    state.ClearTracks();
    return 0;
}
