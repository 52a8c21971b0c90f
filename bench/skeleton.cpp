// Frame cost of a crowd of animated skeletons as the window has it: 1,000 humanoids running, attacking and
// idling, each heard by a handler that counts its keyframe events and turns each finished attack back into a run,
// as enemies do, then the frame drawn through the camera, which poses every skeleton it draws.
//
// The headline, PosedAndDrawn, draws into an offscreen picture with SDL's software renderer, the one a headless
// run has; it is measured with the whole crowd in view and with most of it outside the camera. PosedOnly is the
// frame plus every skeleton posed and placed in the world without drawing (our own share of the drawing), and
// AnimationsOnly the frame alone (what a skeleton costs when it is not drawn). The baselines are the same crowd
// with a do-nothing component, stepped, and stepped and drawn, so the figures show what skeletons add.
// Allocations are counted: once the crowd is warmed up, a frame should make none.
//
// Loading: skeleton files of growing size read from text. The time per byte should stay flat as the files grow.

#include "bench/support/AllocationCounter.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace bg {
namespace {

constexpr int CrowdSize = 1000;
constexpr int CrowdColumns = 50; // and 20 rows
constexpr int WarmUpFrames = 120;

/// How far apart the crowd stands (the benchmarks' argument "mostOffScreen"): close enough for the camera to see
/// all of it, or spread so that it sees about one figure in ten, each drawn at the same size.
constexpr float Spacings[] = {1, 4.5f};
constexpr float CameraSize = 15; // half the view's height: 53 by 30 units

/// What each measured frame does after the world's step.
enum class Work { Step, Pose, Draw };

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

/// The crowd, each member at its own speed and phase so their events spread over frames, and the camera.
void BuildCrowd(World& world, bool skeletons, float spacing) {
    constexpr int rows = CrowdSize / CrowdColumns;
    SceneObject& eye = world.CreateObject("camera");
    eye.GetTransform().SetPosition({(CrowdColumns - 1) * spacing / 2, (rows - 1) * spacing / 2, -10});
    eye.AddComponent<Camera>().orthographicSize = CameraSize;
    auto data = SkeletonData::Load("skeletons/humanoid.json");
    static constexpr const char* starts[] = {"run", "attack", "idle"};
    for (int i = 0; i < CrowdSize; ++i) {
        SceneObject& object = world.CreateObject("figure");
        object.GetTransform().SetPosition(
            {static_cast<float>(i % CrowdColumns) * spacing, static_cast<float>(i / CrowdColumns) * spacing, 0});
        if (!skeletons) {
            object.AddComponent<Idle>();
            continue;
        }
        auto& skeleton = object.AddComponent<SkeletonAnimation>(data);
        object.AddComponent<SkeletonRenderer>();
        object.AddComponent<Listener>().Watch(skeleton);
        skeleton.GetAnimationState().SetAnimation(0, starts[i % 3], i % 3 != 1).SetTimeScale(0.8f + 0.001f * (i % 400));
        skeleton.GetSkeleton().SetFlipX(i % 2 == 0);
    }
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        world.Step(World::HeadlessFrameSeconds);
}

/// Every skeleton posed and placed in the world, as drawing it would, without drawing.
std::size_t PoseEverySkeleton(World& world) {
    std::size_t regions = 0;
    for (const auto& object : world.Objects()) {
        if (auto* skeleton = object->GetComponent<SkeletonAnimation>()) regions += skeleton->VisibleRegions().size();
    }
    return regions;
}

void Measure(benchmark::State& state, bool skeletons, Work work) {
    Log::SetQuiet(true);
    World world;
    BuildCrowd(world, skeletons, Spacings[state.range(0)]);
    auto painter = Painter::Offscreen();
    if (!painter) throw std::runtime_error("no offscreen painter");
    RenderSystem& renderSystem = world.GetSystem<RenderSystem>();
    renderSystem.Draw(*painter); // the painter's buffers grow to their size
    Listener::events = 0;
    double shapes = 0;
    bench::allocations = 0;
    for (auto _ : state) {
        world.Step(World::HeadlessFrameSeconds);
        if (work == Work::Pose) benchmark::DoNotOptimize(PoseEverySkeleton(world));
        if (work != Work::Draw) continue;
        renderSystem.Draw(*painter);
        shapes += painter->ShapesThisFrame();
    }
    const auto perFrame = [&](double total) { return benchmark::Counter(total / state.iterations()); };
    state.counters["events/frame"] = perFrame(static_cast<double>(Listener::events));
    state.counters["allocs/frame"] = perFrame(static_cast<double>(bench::allocations));
    if (work == Work::Draw) state.counters["shapes/frame"] = perFrame(shapes);
}

void BM_Baseline_CrowdWithoutSkeletons_Stepped(benchmark::State& state) {
    Measure(state, false, Work::Step);
}
void BM_Baseline_CrowdWithoutSkeletons_Drawn(benchmark::State& state) {
    Measure(state, false, Work::Draw);
}
void BM_SkeletonCrowd_PosedAndDrawn(benchmark::State& state) {
    Measure(state, true, Work::Draw);
}
void BM_SkeletonCrowd_PosedOnly(benchmark::State& state) {
    Measure(state, true, Work::Pose);
}
void BM_SkeletonCrowd_AnimationsOnly(benchmark::State& state) {
    Measure(state, true, Work::Step);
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

BENCHMARK(BM_SkeletonCrowd_PosedAndDrawn)->ArgName("mostOffScreen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_CrowdWithoutSkeletons_Drawn)->ArgName("mostOffScreen")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonCrowd_PosedOnly)->ArgName("mostOffScreen")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonCrowd_AnimationsOnly)->ArgName("mostOffScreen")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_CrowdWithoutSkeletons_Stepped)->ArgName("mostOffScreen")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSkeletonFile)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Arg(1 << 17)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bg
