#pragma once

// The baseline of the benchmarks that measure a scene against Box2D itself: a raw world holding boxes like the
// scene's bodies, stepped as often as the scene's physics stepped, with no game code at all. Include it from the one
// source file of a benchmark program, as the allocation counter it uses.

#include "bench/support/AllocationCounter.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace bg::bench {

/// As our colliders and our physics step.
inline constexpr float RawFriction = 0.4f;
inline constexpr int RawVelocityIterations = 8;
inline constexpr int RawPositionIterations = 3;

/// Counts the scene's fixed steps, so the raw world steps exactly as often.
class StepCounter final : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

/// Steps the scene `frames` headless frames; their seconds, allocations and fixed steps (the scene holds a
/// StepCounter) go to `run`.
template <class Run>
void MeasureFrames(World& world, int frames, Run& run) {
    const StepCounter& counter = *world.FindObjectOfType<StepCounter>();
    const int stepsBefore = counter.steps;
    const std::size_t allocationsBefore = allocations;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame)
        world.Step(World::HeadlessFrameSeconds);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.allocations = allocations - allocationsBefore;
    run.steps = counter.steps - stepsBefore;
}

/// A body of the scene as the raw world copies it.
struct Body {
    Vector2 position;
    Vector2 box;
};

/// A box of `box` size whose centre sits at `centre` from the body, with a mass of 1 (our bodies' default mass).
inline b2Body& AddBox(b2World& world, b2BodyType type, Vector2 at, Vector2 box, Vector2 centre, std::uint16_t category,
                      std::uint16_t mask, bool sensor = false) {
    b2BodyDef def;
    def.type = type;
    def.fixedRotation = true;
    def.position.Set(at.x, at.y);
    b2Body& body = *world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(box.x / 2, box.y / 2, b2Vec2(centre.x, centre.y), 0);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1 / (box.x * box.y);
    fixture.friction = RawFriction;
    fixture.isSensor = sensor;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body.CreateFixture(&fixture);
    return body;
}

/// Steps `warmUp` times untimed, then `steps` times; the seconds of the timed steps. `beforeStep()` runs before
/// every step (timed with the timed ones), `beforeTimed()` once before the timed steps (untimed).
template <class BeforeStep, class BeforeTimed>
double TimeSteps(b2World& world, int warmUp, int steps, BeforeStep beforeStep, BeforeTimed beforeTimed) {
    for (int step = 0; step < warmUp; ++step) {
        beforeStep();
        world.Step(Time::fixedDeltaTime, RawVelocityIterations, RawPositionIterations);
    }
    beforeTimed();
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < steps; ++step) {
        beforeStep();
        world.Step(Time::fixedDeltaTime, RawVelocityIterations, RawPositionIterations);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double TimeSteps(b2World& world, int warmUp, int steps) {
    return TimeSteps(
        world, warmUp, steps, [] {}, [] {});
}

/// Runs the scene and its raw baseline once per iteration, alternating which goes first so the order stays out of
/// the ratio; the scene's seconds are the iteration's time. `runRaw(run)` copies the bodies of a scene's run;
/// when the raw world goes first it copies those of `warm`. `tally(run, rawSeconds)` sees every pair.
template <class Run, class RunOurs, class RunRaw, class Tally>
void AlternateWithRaw(benchmark::State& state, const Run& warm, RunOurs runOurs, RunRaw runRaw, Tally tally) {
    bool oursFirst = true;
    for (auto _ : state) {
        Run run;
        double rawSeconds = 0;
        if (oursFirst) {
            run = runOurs();
            rawSeconds = runRaw(run);
        } else {
            rawSeconds = runRaw(warm);
            run = runOurs();
        }
        oursFirst = !oursFirst;
        state.SetIterationTime(run.seconds);
        tally(run, rawSeconds);
    }
}

/// The sums of the scene against its baseline over the iterations, and the counters they give.
struct RawTotals {
    double ours = 0;
    double raw = 0;
    double frameAllocations = 0;

    template <class Run>
    void Add(const Run& run, double rawSeconds, int frames) {
        ours += run.seconds;
        raw += rawSeconds;
        frameAllocations += static_cast<double>(run.allocations) / frames;
    }

    /// The ratio to the baseline and the allocations of a measured frame.
    void Count(benchmark::State& state) const {
        state.counters["ratio"] = ours / raw;
        state.counters["allocs_per_frame"] = frameAllocations / static_cast<double>(state.iterations());
    }
};

} // namespace bg::bench
