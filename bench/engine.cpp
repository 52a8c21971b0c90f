// The engine's frame against the plainest loop that could do the same work, and the cost of waiting calls.
#include "bench/support/Figures.hpp"
#include "platform/object/World.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// The plain loop calls through the vtable on every object, as the world's loop does: this file is built without
// speculative devirtualisation (bench/CMakeLists.txt), which would otherwise test for the one override it sees
// here and inline its body.
struct PlainUpdater {
    virtual ~PlainUpdater() = default;
    virtual void Update() = 0;
};
struct PlainTicker : PlainUpdater {
    void Update() override { ++ticks; }
    int ticks = 0;
};

namespace {

constexpr int ObjectCount = 10000;
constexpr int PendingCalls = 10000;
constexpr int CallsPerHolder = 10;

class Ticker final : public bg::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

/// Holds delayed calls that fall due long after the benchmark ends.
class Sleeper final : public bg::Component {
public:
    void WakeUp() {}
};

void PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainUpdater>> updaters;
    for (int i = 0; i < ObjectCount; ++i)
        updaters.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state) {
        for (auto& updater : updaters)
            updater->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainVirtualLoop);

void WorldFrame(benchmark::State& state) {
    bg::World world;
    for (int i = 0; i < ObjectCount; ++i)
        world.CreateObject("ticker").AddComponent<Ticker>();
    world.Step(bg::World::HeadlessFrameSeconds);
    for (auto _ : state) {
        world.Step(bg::World::HeadlessFrameSeconds);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(WorldFrame);

void EmptyWorldFrame(benchmark::State& state) {
    bg::World world;
    for (auto _ : state)
        world.Step(bg::World::HeadlessFrameSeconds);
}
BENCHMARK(EmptyWorldFrame);

void WorldFrameWithPendingCalls(benchmark::State& state) {
    bg::World world;
    for (int i = 0; i < PendingCalls / CallsPerHolder; ++i) {
        auto& sleeper = world.CreateObject("sleeper").AddComponent<Sleeper>();
        for (int c = 0; c < CallsPerHolder; ++c)
            sleeper.Invoke(&Sleeper::WakeUp, 1e6f + static_cast<float>(c));
    }
    for (auto _ : state)
        world.Step(bg::World::HeadlessFrameSeconds);
}
BENCHMARK(WorldFrameWithPendingCalls);

const bg::bench::Figures figures{{
    bg::bench::Ratio("world frame of 10,000 updating objects / plain loop of 10,000 virtual calls", "WorldFrame",
                     "PlainVirtualLoop", 3.0),
    bg::bench::Ratio("frame with 10,000 pending delayed calls / empty frame", "WorldFrameWithPendingCalls",
                     "EmptyWorldFrame", 1.5),
}};

} // namespace
