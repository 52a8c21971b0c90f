// The busiest boss fight: the twins' stage with both twins fighting the hero, the second twin's fireballs in the
// air and a field of burning patches ticking under them. Measured over 60 headless frames, whole frames through the
// world's loop: the director, the hero, both twins' frames, the fireballs, the patches, the camera and the display.
// The baseline is a raw Box2D world holding the same bodies (ground, hero, twins, fireball sensors), stepped as many
// times in the same run.

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "bench/support/RawWorld.hpp"
#include "content/Content.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "enemies/bosses/LaterBosses.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

namespace bg {
namespace {

using bench::AddBox;
using bench::Body;
using bench::StepCounter;

constexpr int PatchCount = 10;
constexpr int ExtraFireballs = 6;
constexpr float FieldHalfWidth = 9;
constexpr int Frames = 60;
constexpr float GroundWidth = 40;
constexpr float GroundDepth = 4;
constexpr double Goal = 2.0;
constexpr double FrameGoalMs = 1.0;
// Health for the hero and both twins, high enough that no one dies and changes the fight while it
// is measured.
constexpr float Sturdy = 1e7f;
/// Long enough for both twins to rise into the fight.
constexpr float RiseSeconds = 2.5f;

// Middle of slot i when the field is cut into count equal slots, so nothing sits on the field's
// edge: of 10 patches the first is at -9 + 18 * 0.05 = -8.1 and the last at 8.1. The count must be
// above zero.
float Spread(int i, int count) {
    return -FieldHalfWidth + 2 * FieldHalfWidth * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
}

// What one run hands on: its cost, and the bodies and step count from which RunRaw builds and
// steps its own world.
struct Run {
    double seconds = 0;
    int steps = 0;
    std::size_t allocations = 0;
    int fighters = 0;
    int fireballs = 0;
    std::vector<Body> bosses;
    float fireballRadius = 0;
};

Run RunOurs() {
    Run run;
    // These settings are static and outlive a world, so each run sets them again, before the scene
    // loads, to start from the same state.
    GameManager::ResetToDefaults();
    GameManager::Tutorial = 1;
    GameManager::stage = LevelTuning::BossOffset + EnemyKinds::FirstTwin;
    Random::InitState(1);
    auto world = std::make_unique<World>();
    world->LoadSceneNow(std::string(LevelTuning::LevelScene));
    world->Step(World::HeadlessFrameSeconds);
    UIGamePlayController& director = *UIGamePlayController::Current();
    // Drops the director's pending timed calls, so that the twins come from the direct call below
    // and not on the level's own schedule.
    director.CancelInvoke();
    director.InstanceBossSoLo();
    // The raw world forbids sleep too; otherwise resting bodies would cost nothing on one side
    // only.
    world->GetSystem<Physics2D>().SetSleepingAllowed(false);
    world->CreateObject("steps").AddComponent<StepCounter>();
    auto& hero = *director.Player->GetComponent<PlayerController>();
    // The twins may already strike while they rise, so the hero's health is refilled before each
    // step.
    for (int frame = 0; frame * World::HeadlessFrameSeconds < RiseSeconds; ++frame) {
        hero.HealthMaxPlayer = hero.currentHealth = Sturdy;
        world->Step(World::HeadlessFrameSeconds);
    }
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        auto* boss = object.GetComponent<EnemyController>();
        if (!boss) continue;
        boss->HealthMaxEnemy = boss->currentHealthMax = Sturdy;
        // Taken once the twins have risen, so the raw world's boxes start where ours stand when
        // the measure begins.
        const Vector3 at = object.GetTransform().Position();
        run.bosses.push_back({{at.x, at.y}, object.GetComponent<BoxCollider2D>()->Size()});
    }
    hero.HealthMaxPlayer = hero.currentHealth = Sturdy;
    for (int i = 0; i < PatchCount; ++i)
        Instantiate(BossProps::PatchTemplate, {Spread(i, PatchCount), 0, 0});
    // More fireballs in the air than one throw makes, falling on the patches' field.
    for (int i = 0; i < ExtraFireballs; ++i) {
        SceneObject& fireball = Instantiate(BossProps::TwinFireballTemplate, {Spread(i, ExtraFireballs), 4.5f, 0});
        fireball.GetComponent<BulletController>()->damageBullet = 1;
        Tweens::Jump(fireball.GetTransform(), {Spread(i, ExtraFireballs) + 1, 3, 0}, 1, 1, 2.0f);
        run.fireballRadius = fireball.GetComponent<CircleCollider2D>()->Radius();
    }
    // The new patches and fireballs have their first frame here, outside the measure.
    world->Step(World::HeadlessFrameSeconds);
    run.fireballs = ExtraFireballs;
    bench::MeasureFrames(*world, Frames, run);
    // Counted after the measured frames, so a twin lost on the way would show in the fighters
    // counter.
    run.fighters = GameManager::AllEnemy.Count();
    // The enemy list is static and is not emptied with the world, so it is cleared for the next
    // run.
    world.reset();
    GameManager::AllEnemy.Clear();
    return run;
}

// One bit each, so that they can be joined into the masks below.
constexpr std::uint16_t GroundCategory = 1;
constexpr std::uint16_t FighterCategory = 2;
constexpr std::uint16_t SensorCategory = 4;

// Takes the twins' boxes, the fireballs' number and radius and the step count from our run, so it
// can only follow one.
double RunRaw(const Run& ours) {
    b2World world(b2Vec2(Physics2D::DefaultGravity.x, Physics2D::DefaultGravity.y));
    world.SetAllowSleeping(false);
    AddBox(world, b2_staticBody, {0, -GroundDepth / 2}, {GroundWidth, GroundDepth}, {}, GroundCategory, 0xffff, false);
    // The body's origin is at the feet: the box is raised by half its height, 0.85, and starts
    // just above the ground's top at y = 0. Fighters are not in each other's masks, so hero and
    // twins pass through one another.
    AddBox(world, b2_dynamicBody, {-8, 0.05f}, {0.6f, 1.7f}, {0, 0.85f}, FighterCategory,
           GroundCategory | SensorCategory, false);
    for (const Body& boss : ours.bosses)
        AddBox(world, b2_dynamicBody, boss.position, boss.box, {0, boss.box.y / 2}, FighterCategory,
               GroundCategory | SensorCategory, false);
    for (int i = 0; i < ours.fireballs; ++i) {
        b2Body& ball = AddBox(world, b2_dynamicBody, {Spread(i, ours.fireballs), 4.5f},
                              {ours.fireballRadius * 2, ours.fireballRadius * 2}, {}, SensorCategory,
                              GroundCategory | FighterCategory, true);
        ball.SetGravityScale(0);
        // The straight line of our fireballs' jump: 1 across and 1.5 down (4.5 to 3) in 2 seconds,
        // without gravity.
        ball.SetLinearVelocity(b2Vec2(0.5f, -0.75f));
    }
    // Steps as counted in our run, not the frame count, so both sides do the same number of
    // physics steps.
    return bench::TimeSteps(world, 0, ours.steps);
}

void BM_TwinsWithPatchesVsRawBox2D(benchmark::State& state) {
    RegisterContent();
    // Loads and warms up what later runs reuse; its time is not added to the totals here.
    const Run warm = RunOurs();
    bench::RawTotals totals;
    bench::AlternateWithRaw(
        state, warm, [] { return RunOurs(); }, RunRaw,
        [&](const Run& run, double rawSeconds) { totals.Add(run, rawSeconds, Frames); });
    const auto runs = static_cast<double>(state.iterations());
    state.counters["fighters"] = warm.fighters;
    // Total seconds over runs and frames, in milliseconds: 0.36 s over 6 runs of 60 frames is 1
    // ms, just the goal.
    state.counters["frame_ms"] = totals.ours / runs / Frames * 1e3;
    state.counters["raw_frame_ms"] = totals.raw / runs / Frames * 1e3;
    totals.Count(state);
}
BENCHMARK(BM_TwinsWithPatchesVsRawBox2D)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// Figures find their values by text, so the benchmark's name and the counter keys must stay as
// they are set above.
const bench::Figures figures{{
    bench::Counter("twins' fight with patches / raw Box2D", "BM_TwinsWithPatchesVsRawBox2D", "ratio", "x", Goal),
    bench::Counter("twins' fight frame", "BM_TwinsWithPatchesVsRawBox2D", "frame_ms", "ms", FrameGoalMs),
    bench::Counter("its allocations", "BM_TwinsWithPatchesVsRawBox2D", "allocs_per_frame", "per_frame"),
}};

} // namespace
} // namespace bg
