// A crowd of enemies of the ordinary kinds (50, 200, 800 and 1,600 of them: a story wave to a crowded endless or
// defence field) chasing and striking at a hero on a floor, for 600 headless frames once they are set up: their
// behaviours, skeletons and bodies through the world's frame loop and our physics layer. The baseline is a raw Box2D
// world holding the same bodies (the floor, the hero and one box per enemy, meeting only the floor as ours do, none of
// them asleep), stepped as many times with no behaviour, in the same run. Its boxes make the crowd's moves: the first
// run of each size records the velocity every enemy's body goes into every physics step with, and the raw world sets
// the same velocities on its boxes before the same step, so both worlds pay for boxes running through the crowd (new
// pairs in the broad phase every step), not only for boxes standing still. The baseline's work is kept: Box2D steps in
// its own library, and the distance its boxes travel is reported beside ours (`travel_m`, `raw_travel_m`: about
// the same when the replay holds). Allocations of the measured frames are counted: a frame of the crowd should make
// none.

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "bench/support/RawWorld.hpp"
#include "content/Content.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bg {
namespace {

using bench::AddBox;
using bench::Body;
using bench::StepCounter;

constexpr int CrowdSizes[] = {50, 200, 800, 1600};
constexpr float SpreadHalfWidth = 11;
/// Set-up, spawn effects gone, the crowd under way, and the shot pool grown to its working size: the longest-lived
/// shot lies 8 seconds before it goes back.
constexpr int WarmUpFrames = 600;
constexpr int Frames = 600;
constexpr float FloorWidth = 80;
constexpr float FloorDepth = 1;
constexpr Vector2 HeroBox{0.6f, 1.7f};
constexpr double Goal = 2.0;

/// The kinds of the crowd: every ordinary kind but the one that blows itself up and leaves.
std::vector<int> CrowdKinds() {
    std::vector<int> kinds;
    for (int kind = 0; kind < EnemyKinds::OrdinaryCount; ++kind) {
        if (!EnemyKindRules::Of(kind).selfDestroys) kinds.push_back(kind);
    }
    return kinds;
}

float SpawnX(int i, int count) {
    const float x = -SpreadHalfWidth + 2 * SpreadHalfWidth * static_cast<float>(i) / static_cast<float>(count);
    return x >= 0 ? x + 1 : x - 1; // nobody starts on the hero
}

/// The velocity of every enemy's body going into every physics step of a run, enemy by enemy within a step.
struct Motion {
    int enemies = 0;
    int warmUpSteps = 0;
    std::vector<Vector2> velocities;

    int Steps() const { return enemies ? static_cast<int>(velocities.size()) / enemies : 0; }
    Vector2 At(int step, int enemy) const {
        return velocities[static_cast<std::size_t>(step) * static_cast<std::size_t>(enemies) +
                          static_cast<std::size_t>(enemy)];
    }
};

/// Writes the crowd's velocities before each physics step.
class MotionRecorder final : public Component {
public:
    std::vector<Ref<RigidBody2D>> bodies;
    Motion* motion = nullptr;

    void FixedUpdate() override {
        for (const Ref<RigidBody2D>& body : bodies) {
            const RigidBody2D* alive = body.Get();
            motion->velocities.push_back(alive ? alive->Velocity() : Vector2{});
        }
    }
};

struct Run {
    double seconds = 0;
    int steps = 0;
    std::size_t allocations = 0;
    int attacks = 0;
    /// Mean distance an enemy covers in the measured frames, left or right.
    double travel = 0;
    std::vector<Body> enemies; // as ours made them, for the raw world
};

double MeanTravel(const std::vector<float>& from, const std::vector<float>& to) {
    double sum = 0;
    for (std::size_t i = 0; i < from.size(); ++i)
        sum += std::fabs(static_cast<double>(to[i] - from[i]));
    return from.empty() ? 0 : sum / static_cast<double>(from.size());
}

/// With `motion`, records the crowd's velocities into it (a run of its own, not measured: the recording's writes
/// would be in our frames only).
Run RunOurs(int enemyCount, Motion* motion = nullptr) {
    Run run;
    GameManager::ResetToDefaults();
    GameManager::stage = 40;
    Random::InitState(1);
    auto world = std::make_unique<World>();
    std::vector<EnemyController*> crowd;
    world->Build([&] {
        Physics2D& physics = world->GetSystem<Physics2D>();
        Layers::ApplyCollisionRules(physics);
        // Neither world lets its bodies sleep: a raw body with no behaviour would sleep on the floor at once and
        // cost nothing, and the ratio would measure none of the physics both sides share.
        physics.SetSleepingAllowed(false);
        SceneObject& floor = world->CreateObject("floor");
        floor.SetTag(std::string(Tags::Ground));
        floor.SetLayer(Layers::Ground);
        floor.GetTransform().SetPosition({0, -FloorDepth / 2, 0});
        floor.AddComponent<BoxCollider2D>().SetSize({FloorWidth, FloorDepth});
        SceneObject& hero = world->CreateObject("hero");
        hero.SetTag(std::string(Tags::Player));
        hero.SetLayer(Layers::Player);
        hero.AddComponent<RigidBody2D>().SetFreezeRotation(true);
        auto& box = hero.AddComponent<BoxCollider2D>();
        box.SetSize(HeroBox);
        box.SetOffset({0, HeroBox.y / 2});
        world->CreateObject("steps").AddComponent<StepCounter>();
        const std::vector<int> kinds = CrowdKinds();
        for (int i = 0; i < enemyCount; ++i) {
            const float x = SpawnX(i, enemyCount);
            SceneObject& enemy =
                Instantiate(EnemyKinds::TemplateName(kinds[static_cast<std::size_t>(i) % kinds.size()]), {x, 0, 0});
            GameManager::AllEnemy.Add(enemy);
            crowd.push_back(enemy.GetComponent<EnemyController>());
            run.enemies.push_back({{x, 0}, enemy.GetComponent<BoxCollider2D>()->Size()});
        }
        if (motion) {
            auto& recorder = world->CreateObject("motion").AddComponent<MotionRecorder>();
            recorder.motion = motion;
            motion->enemies = enemyCount;
            for (const EnemyController* enemy : crowd)
                recorder.bodies.emplace_back(*enemy->GetComponent<RigidBody2D>());
        }
    });
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        world->Step(World::HeadlessFrameSeconds);
    if (motion) motion->warmUpSteps = motion->Steps();
    std::vector<float> from;
    for (const EnemyController* enemy : crowd)
        from.push_back(enemy->GetTransform().Position().x);
    bench::MeasureFrames(*world, Frames, run);
    std::vector<float> to;
    for (const EnemyController* enemy : crowd) {
        run.attacks += enemy->countAtk;
        to.push_back(enemy->GetTransform().Position().x);
    }
    run.travel = MeanTravel(from, to);
    world.reset();
    GameManager::AllEnemy.Clear();
    return run;
}

struct RawRun {
    double seconds = 0;
    double travel = 0;
};

RawRun RunRaw(const Run& ours, const Motion& motion) {
    constexpr std::uint16_t FloorCategory = 1;
    constexpr std::uint16_t StandingCategory = 2;
    b2World world(b2Vec2(Physics2D::DefaultGravity.x, Physics2D::DefaultGravity.y));
    world.SetAllowSleeping(false);
    AddBox(world, b2_staticBody, {0, -FloorDepth / 2}, {FloorWidth, FloorDepth}, {}, FloorCategory, 0xffff);
    AddBox(world, b2_dynamicBody, {0, 0}, HeroBox, {0, HeroBox.y / 2}, StandingCategory, FloorCategory);
    std::vector<b2Body*> boxes;
    for (const Body& enemy : ours.enemies)
        boxes.push_back(&AddBox(world, b2_dynamicBody, enemy.position, enemy.box, {0, enemy.box.y / 2},
                                StandingCategory, FloorCategory));
    // The recorded velocities, step by step; past the end of the recording the boxes keep their own.
    int step = 0;
    const int recorded = motion.Steps();
    const auto replay = [&] {
        if (step < recorded) {
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Vector2 velocity = motion.At(step, static_cast<int>(i));
                boxes[i]->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
            }
        }
        ++step;
    };
    std::vector<float> from;
    RawRun run;
    run.seconds = bench::TimeSteps(world, motion.warmUpSteps, ours.steps, replay, [&] {
        for (const b2Body* box : boxes)
            from.push_back(box->GetPosition().x);
    });
    std::vector<float> to;
    for (const b2Body* box : boxes)
        to.push_back(box->GetPosition().x);
    run.travel = MeanTravel(from, to);
    return run;
}

void BM_EnemyCrowdVsRawBox2D(benchmark::State& state) {
    RegisterContent();
    const int enemyCount = static_cast<int>(state.range(0));
    const auto runOurs = [enemyCount] { return RunOurs(enemyCount); };
    Motion motion;
    const Run warm = RunOurs(enemyCount, &motion); // also loads the skeletons and warms the allocator
    double rawTravel = 0;
    const auto runRaw = [&motion, &rawTravel](const Run& ours) {
        const RawRun raw = RunRaw(ours, motion);
        rawTravel += raw.travel;
        return raw.seconds;
    };
    bench::RawTotals totals;
    double attacks = 0;
    double travel = 0;
    bench::AlternateWithRaw(state, warm, runOurs, runRaw, [&](const Run& run, double rawSeconds) {
        totals.Add(run, rawSeconds, Frames);
        attacks += run.attacks;
        travel += run.travel;
    });
    const auto runs = static_cast<double>(state.iterations());
    state.counters["frame_us"] = totals.ours / runs / Frames * 1e6;
    state.counters["raw_frame_us"] = totals.raw / runs / Frames * 1e6;
    totals.Count(state);
    state.counters["attacks"] = attacks / runs;
    state.counters["travel_m"] = travel / runs;
    state.counters["raw_travel_m"] = rawTravel / runs;
}
BENCHMARK(BM_EnemyCrowdVsRawBox2D)
    ->ArgName("enemies")
    ->Arg(CrowdSizes[0])
    ->Arg(CrowdSizes[1])
    ->Arg(CrowdSizes[2])
    ->Arg(CrowdSizes[3])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

std::vector<bench::Figure> CrowdFigures() {
    std::vector<bench::Figure> figures;
    for (const int size : CrowdSizes) {
        const std::string count = std::to_string(size);
        const std::string benchmark = "BM_EnemyCrowdVsRawBox2D/enemies:" + count;
        figures.push_back(bench::Counter("crowd of " + count + " enemies / raw Box2D", benchmark, "ratio", "x", Goal));
        figures.push_back(
            bench::Counter("a frame's allocations, crowd of " + count, benchmark, "allocs_per_frame", "per_frame"));
    }
    return figures;
}

const bench::Figures figures{CrowdFigures()};

} // namespace
} // namespace bg
