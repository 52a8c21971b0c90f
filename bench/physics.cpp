// 500 dynamic bodies dropped into a walled pit, stepped for 600 headless frames through our physics layer (the
// world's frame loop, contact records and their delivery to components, transforms following bodies), against a
// raw Box2D world holding the same bodies, stepped as many times in the same run. The raw world is built in the
// order ours builds its bodies, so both run the very same simulation: drift_m reports how far apart the bodies end.

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace bg {
namespace {

constexpr int BodyCount = 500;
constexpr int Columns = 25;
constexpr float Spacing = 0.6f;
constexpr float BoxSide = 0.5f;
constexpr float CircleRadius = 0.25f;
constexpr float PitHalfWidth = 8.5f;
constexpr float WallHeight = 40;
constexpr int Frames = 600;
constexpr float Friction = 0.4f; // as our colliders
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

struct Placement {
    float x;
    float y;
    bool box;
};

std::vector<Placement> Bodies() {
    std::vector<Placement> bodies;
    for (int i = 0; i < BodyCount; ++i) {
        const int column = i % Columns;
        const int row = i / Columns;
        // Odd rows shifted by a third of a cell, so the pile tumbles rather than stacking straight.
        const float shift = (row % 2) * Spacing / 3;
        bodies.push_back({(static_cast<float>(column) - Columns / 2.0f) * Spacing + shift,
                          1 + static_cast<float>(row) * Spacing, (i % 2) == 0});
    }
    return bodies;
}

struct Wall {
    float x, y, halfWidth, halfHeight;
};
constexpr Wall Walls[] = {
    {0, -0.5f, PitHalfWidth + 1, 0.5f},
    {-PitHalfWidth - 0.5f, WallHeight / 2, 0.5f, WallHeight / 2},
    {PitHalfWidth + 0.5f, WallHeight / 2, 0.5f, WallHeight / 2},
};

/// Counts the collisions its object hears of: a real handler on every body.
class HitCounter final : public Component {
public:
    static inline long hits = 0;
    void OnCollisionEnter2D(Collision2D&) override { ++hits; }
};

/// Counts fixed steps, so the raw world steps exactly as often.
class StepCounter final : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

/// The same bodies in the order our layer makes them: the dynamic bodies as their objects wake, then the static
/// bodies of the walls and every shape at the first step. Box2D's results depend on that order.
std::vector<b2Body*> BuildRaw(b2World& world) {
    std::vector<b2Body*> bodies;
    for (const Placement& placed : Bodies()) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(placed.x, placed.y);
        bodies.push_back(world.CreateBody(&def));
    }
    for (const Wall& wall : Walls) {
        b2BodyDef def;
        def.position.Set(wall.x, wall.y);
        b2PolygonShape shape;
        shape.SetAsBox(wall.halfWidth, wall.halfHeight);
        world.CreateBody(&def)->CreateFixture(&shape, 0)->SetFriction(Friction);
    }
    const std::vector<Placement> placements = Bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        b2PolygonShape box;
        box.SetAsBox(BoxSide / 2, BoxSide / 2);
        b2CircleShape circle;
        circle.m_radius = CircleRadius;
        // A density that gives a mass of 1, as our bodies' default mass does.
        const float area = placements[i].box ? BoxSide * BoxSide : b2_pi * CircleRadius * CircleRadius;
        b2FixtureDef fixture;
        fixture.shape = placements[i].box ? static_cast<const b2Shape*>(&box) : &circle;
        fixture.density = 1 / area;
        fixture.friction = Friction;
        bodies[i]->CreateFixture(&fixture);
    }
    return bodies;
}

void BuildOurs(World& world) {
    world.Build([&] {
        for (const Wall& wall : Walls) {
            SceneObject& object = world.CreateObject("wall");
            object.GetTransform().SetPosition({wall.x, wall.y, 0});
            object.AddComponent<BoxCollider2D>().SetSize({wall.halfWidth * 2, wall.halfHeight * 2});
        }
        for (const Placement& placed : Bodies()) {
            SceneObject& object = world.CreateObject("body");
            object.GetTransform().SetPosition({placed.x, placed.y, 0});
            object.AddComponent<RigidBody2D>();
            object.AddComponent<HitCounter>();
            if (placed.box) {
                object.AddComponent<BoxCollider2D>().SetSize({BoxSide, BoxSide});
            } else {
                object.AddComponent<CircleCollider2D>().SetRadius(CircleRadius);
            }
        }
        world.CreateObject("steps").AddComponent<StepCounter>();
    });
}

double Seconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

struct Run {
    double seconds = 0;
    int steps = 0;
    std::size_t lateAllocations = 0; // in the second half, once the pile has settled
    std::size_t contacts = 0;
    std::vector<Vector2> bodiesAtEnd;
};

Run RunOurs() {
    Run run;
    auto world = std::make_unique<World>();
    BuildOurs(*world);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame == Frames / 2) run.lateAllocations = bench::allocations;
        world->Step(World::HeadlessFrameSeconds);
    }
    run.seconds = Seconds(std::chrono::steady_clock::now() - start);
    run.lateAllocations = bench::allocations - run.lateAllocations;
    run.contacts = world->GetSystem<Physics2D>().ContactCount();
    run.steps = world->FindObjectOfType<StepCounter>()->steps;
    for (const auto& object : world->Objects()) {
        if (object->GetComponent<RigidBody2D>()) run.bodiesAtEnd.push_back(object->GetTransform().Position().XY());
    }
    return run;
}

Run RunRaw(int steps) {
    Run run;
    b2World world(b2Vec2(Physics2D::DefaultGravity.x, Physics2D::DefaultGravity.y));
    const std::vector<b2Body*> bodies = BuildRaw(world);
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < steps; ++step)
        world.Step(Time::fixedDeltaTime, VelocityIterations, PositionIterations);
    run.seconds = Seconds(std::chrono::steady_clock::now() - start);
    run.steps = steps;
    for (const b2Body* body : bodies)
        run.bodiesAtEnd.push_back({body->GetPosition().x, body->GetPosition().y});
    return run;
}

void BM_PhysicsLayerVsRawBox2D(benchmark::State& state) {
    const int steps = RunOurs().steps; // also warms the allocator, so neither side pays for fresh pages
    double rawTotal = 0;
    double oursTotal = 0;
    double lateAllocations = 0;
    double contacts = 0;
    double drift = 0; // how far our bodies end from the raw world's, in metres: 0 when both ran the same simulation
    bool oursFirst = true;
    for (auto _ : state) {
        // Alternating which runs first keeps the order out of the ratio.
        Run ours;
        Run raw;
        if (oursFirst) {
            ours = RunOurs();
            raw = RunRaw(steps);
        } else {
            raw = RunRaw(steps);
            ours = RunOurs();
        }
        oursFirst = !oursFirst;
        state.SetIterationTime(ours.seconds);
        oursTotal += ours.seconds;
        rawTotal += raw.seconds;
        lateAllocations += static_cast<double>(ours.lateAllocations);
        contacts += static_cast<double>(ours.contacts);
        for (std::size_t i = 0; i < raw.bodiesAtEnd.size(); ++i)
            drift += Vector2::Distance(ours.bodiesAtEnd[i], raw.bodiesAtEnd[i]);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursTotal / runs * 1000;
    state.counters["raw_ms"] = rawTotal / runs * 1000;
    state.counters["ratio"] = oursTotal / rawTotal;
    state.counters["late_allocs"] = lateAllocations / runs;
    state.counters["contacts"] = contacts / runs;
    state.counters["drift_m"] = drift / runs / BodyCount;
    state.counters["hits"] = static_cast<double>(HitCounter::hits) / (runs + 1);
    HitCounter::hits = 0;
}
BENCHMARK(BM_PhysicsLayerVsRawBox2D)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

const bench::Figures figures{{
    bench::Counter("500 bodies through our physics layer / raw Box2D", "BM_PhysicsLayerVsRawBox2D", "ratio", "x"),
    bench::Counter("allocations of the settled second half", "BM_PhysicsLayerVsRawBox2D", "late_allocs", "per_run"),
}};

} // namespace
} // namespace bg
