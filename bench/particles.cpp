// Frame cost of 5,000 live particles: ten emitters of 500, each spraying under gravity at the rate that keeps its
// pool full (a dying particle is replaced the same frame), stepped over 600 headless frames. The baseline is the
// same ten objects with a do-nothing component in the same run, so the figure is what the particles add to a
// frame. Their drawing is measured apart, into the software picture a screenshot uses, against the same picture
// without them. Allocations of the measured frames are counted: a frame of particles should make none.

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEmitter.hpp"
#include "platform/render/RenderSystem.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace bg {
namespace {

constexpr int Emitters = 10;
constexpr int PerEmitter = 500;
constexpr float Lifetime = 2;
/// A little over what keeps the pool full: a death is replaced at once.
constexpr float Rate = PerEmitter / Lifetime * 1.2f;
constexpr int WarmUpFrames = 180;
constexpr int Frames = 600;
constexpr int Pictures = 20;
constexpr double GoalMilliseconds = 0.5;

class Idle final : public Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

std::unique_ptr<World> MakeWorld(bool particles) {
    auto world = std::make_unique<World>();
    world->Build([&] {
        world->CreateObject("camera").AddComponent<Camera>();
        for (int i = 0; i < Emitters; ++i) {
            SceneObject& object = world->CreateObject("emitter");
            object.GetTransform().SetPosition({static_cast<float>(i) - Emitters / 2.f, 0, 0});
            if (!particles) {
                object.AddComponent<Idle>();
                continue;
            }
            auto& emitter = object.AddComponent<ParticleEmitter>();
            emitter.maxParticles = PerEmitter;
            emitter.rate = Rate;
            emitter.lifetimeMin = emitter.lifetimeMax = Lifetime;
            emitter.velocityMin = {-1, 2};
            emitter.velocityMax = {1, 4};
            emitter.acceleration = {0, -3};
            emitter.spawnArea = {0.5f, 0.5f};
            emitter.startColor = Color::Hex(0xaf7ac5);
            emitter.randomSeed = static_cast<std::uint32_t>(i + 1);
        }
    });
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        world->Step(World::HeadlessFrameSeconds);
    return world;
}

int LiveParticles(World& world) {
    int live = 0;
    for (const auto& object : world.Objects()) {
        if (auto* emitter = object->GetComponent<ParticleEmitter>()) live += emitter->ParticleCount();
    }
    return live;
}

struct Run {
    double frameSeconds = 0;
    double pictureSeconds = 0;
    std::size_t allocations = 0;
    int live = 0;
};

Run RunOnce(bool particles) {
    Run run;
    std::unique_ptr<World> world = MakeWorld(particles);
    const std::size_t allocationsBefore = bench::allocations;
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame)
        world->Step(World::HeadlessFrameSeconds);
    run.frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / Frames;
    run.allocations = bench::allocations - allocationsBefore;
    run.live = LiveParticles(*world);
    RenderSystem& render = world->GetSystem<RenderSystem>();
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < Pictures; ++i)
        benchmark::DoNotOptimize(render.Capture());
    run.pictureSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / Pictures;
    return run;
}

void BM_FiveThousandParticles(benchmark::State& state) {
    double frame = 0;
    double picture = 0;
    double allocations = 0;
    double live = 0;
    bool particlesFirst = true;
    for (auto _ : state) {
        // Alternating which goes first keeps the order out of the difference.
        Run with;
        Run without;
        if (particlesFirst) {
            with = RunOnce(true);
            without = RunOnce(false);
        } else {
            without = RunOnce(false);
            with = RunOnce(true);
        }
        particlesFirst = !particlesFirst;
        state.SetIterationTime(with.frameSeconds * Frames);
        frame += with.frameSeconds - without.frameSeconds;
        picture += with.pictureSeconds - without.pictureSeconds;
        allocations += static_cast<double>(with.allocations) / Frames;
        live += with.live;
    }
    const auto runs = static_cast<double>(state.iterations());
    const double frameMs = frame / runs * 1e3;
    state.counters["particles_ms_per_frame"] = frameMs;
    state.counters["drawing_ms_per_picture"] = picture / runs * 1e3;
    state.counters["live_particles"] = live / runs;
    state.counters["allocs_per_frame"] = allocations / runs;
}
BENCHMARK(BM_FiveThousandParticles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

const bench::Figures figures{{
    bench::Counter("5,000 live particles, a frame", "BM_FiveThousandParticles", "particles_ms_per_frame", "ms",
                   GoalMilliseconds),
    bench::Counter("their particles alive", "BM_FiveThousandParticles", "live_particles", "particles"),
    bench::Counter("their frame's allocations", "BM_FiveThousandParticles", "allocs_per_frame", "per_frame"),
    bench::Counter("drawing them into the software picture", "BM_FiveThousandParticles", "drawing_ms_per_picture",
                   "ms"),
}};

} // namespace
} // namespace bg
