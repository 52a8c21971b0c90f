// Frame cost of a crowd of animated skeletons: 1,000 humanoids running, attacking and idling, each heard by a
// handler that counts its keyframe events and turns each finished attack back into a run, as enemies do.
// The baseline is the same crowd with a do-nothing component, so the figures show what skeletons add.
// Allocations are counted: once the crowd is warmed up, a frame should make none.
//
// Loading: skeleton files of growing size read from text. The time per byte should stay flat as the files grow.

#include "bench/support/AllocationCounter.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace bg {
namespace {

constexpr int CrowdSize = 1000;
constexpr int WarmUpFrames = 120;

/// Hears one skeleton: counts its events and sends it back to running after each attack.
class Listener final : public Component {
public:
    void Watch(SkeletonAnimation& skeleton) {
        state_ = &skeleton.GetAnimationState();
        state_->Keyframe.Add(*this, &Listener::Heard);
        state_->Complete.Add(*this, &Listener::Finished);
    }
    void Heard(TrackEntry, const KeyframeEvent&) { ++events; }
    void Finished(TrackEntry entry) {
        if (entry.AnimationName() == "attack") {
            state_->SetAnimation(0, "run", true);
            state_->AddAnimation(0, "attack", false, 1.2f);
        }
    }
    static inline long events = 0;

private:
    AnimationState* state_ = nullptr;
};

class Idle final : public Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

/// The crowd, each member at its own speed and phase so their events spread over frames.
void BuildCrowd(World& world, bool skeletons) {
    auto data = SkeletonData::Load("skeletons/humanoid.json");
    static constexpr const char* starts[] = {"run", "attack", "idle"};
    for (int i = 0; i < CrowdSize; ++i) {
        SceneObject& object = world.CreateObject("figure");
        object.GetTransform().SetPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
        if (!skeletons) {
            object.AddComponent<Idle>();
            continue;
        }
        auto& skeleton = object.AddComponent<SkeletonAnimation>(data);
        object.AddComponent<Listener>().Watch(skeleton);
        skeleton.GetAnimationState().SetAnimation(0, starts[i % 3], i % 3 != 1).SetTimeScale(0.8f + 0.001f * (i % 400));
        skeleton.GetSkeleton().SetFlipX(i % 2 == 0);
    }
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        world.Step(World::HeadlessFrameSeconds);
}

template <class Frame>
void Measure(benchmark::State& state, bool skeletons, Frame&& frame) {
    Log::SetQuiet(true);
    World world;
    BuildCrowd(world, skeletons);
    Listener::events = 0;
    bench::allocations = 0;
    for (auto _ : state)
        frame(world);
    state.counters["events/frame"] = benchmark::Counter(static_cast<double>(Listener::events) / state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::allocations) / state.iterations());
}

void StepOnce(World& world) {
    world.Step(World::HeadlessFrameSeconds);
}

void BM_Baseline_CrowdWithoutSkeletons(benchmark::State& state) {
    Measure(state, false, StepOnce);
}

void BM_SkeletonCrowd_Frame(benchmark::State& state) {
    Measure(state, true, StepOnce);
}

/// The frame plus what the renderer asks of each skeleton: its posed regions in the world.
void BM_SkeletonCrowd_FrameAndRegions(benchmark::State& state) {
    Measure(state, true, [](World& world) {
        world.Step(World::HeadlessFrameSeconds);
        std::size_t regions = 0;
        for (const auto& object : world.Objects())
            regions += object->GetComponent<SkeletonAnimation>()->VisibleRegions().size();
        benchmark::DoNotOptimize(regions);
    });
}

/// A file of `count` bones, each the child of the one before and listed after it, a slot with a picture on each,
/// and one animation turning every bone: every list and every object grows with `count`.
std::string GrowingFile(int count) {
    std::string bones, slots, pictures, keys;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string separator = i == 0 ? "" : ",";
        bones += separator + R"({"name":"bone)" + n + '"' +
                 (i == 0 ? std::string() : R"(,"parent":"bone)" + std::to_string(i - 1) + R"(","x":0.01)") + "}";
        slots += separator + R"({"name":"slot)" + n + R"(","bone":"bone)" + n + R"(","attachment":"picture"})";
        pictures += separator + R"("slot)" + n + R"(":{"picture":{"width":0.1,"height":0.1}})";
        keys += separator + R"("bone)" + n + R"(":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":10}]})";
    }
    return R"({"bones":[)" + bones + R"(],"slots":[)" + slots + R"(],"skins":{"default":{)" + pictures +
           R"(}},"animations":{"wave":{"bones":{)" + keys + "}}}}";
}

void BM_LoadSkeletonFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = GrowingFile(count);
    for (auto _ : state) {
        auto data = SkeletonData::LoadFromText(text, "growing.json");
        benchmark::DoNotOptimize(data->bones.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(count);
    state.counters["file MB"] = benchmark::Counter(static_cast<double>(text.size()) / 1e6);
}

BENCHMARK(BM_Baseline_CrowdWithoutSkeletons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonCrowd_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonCrowd_FrameAndRegions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSkeletonFile)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Arg(1 << 17)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bg
