// 500 live hero bullets flying both ways through a crowd of 200 enemies on a floor: each bullet pierces, so its
// trigger keeps meeting enemies, and every meeting is a hit through the enemy's damage intake. Measured over 60
// headless frames once the bullets are under way, all of them alive throughout. The baseline is a raw Box2D world
// holding the same bodies (the floor, one box per enemy, one sensor per bullet at the same velocity, meeting what
// ours meet, none asleep), stepped as many times in the same run. Allocations of the measured frames are counted.

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "bench/support/RawWorld.hpp"
#include "content/Content.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/HeroItems.hpp"
#include "level/BulletController.hpp"
#include "level/BulletTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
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

constexpr int EnemyCount = 200;
constexpr int BulletCount = 500;
constexpr float SpreadHalfWidth = 11;
constexpr float BulletSpeed = 9;
/// Bullets fly at the height of the enemies' bodies, spread over it.
constexpr float BulletLow = 0.3f;
constexpr float BulletHigh = 1.5f;
constexpr int WarmUpFrames = 10; // the bullets' first frames, the crowd's set-up
constexpr int Frames = 60;       // all within the bullets' lifetime
constexpr float FloorWidth = 80;
constexpr float FloorDepth = 1;
constexpr double Goal = 2.0;
/// Enough health that nobody dies while measured: the crowd stays the same.
constexpr float Sturdy = 1e6f;
/// The piercing kind of the hero's gun bullet.
constexpr int PiercingGun = HeroItems::laserGunId;

static_assert(static_cast<float>(WarmUpFrames + Frames) * World::HeadlessFrameSeconds < BulletTuning::ShotLife,
              "every bullet lives through the measured frames");

float EnemyX(int i) {
    return -SpreadHalfWidth + 2 * SpreadHalfWidth * static_cast<float>(i) / EnemyCount;
}

/// Starts spread over the crowd, half flying right and half left, at heights spread over the bodies.
struct Shot {
    Vector2 position;
    Vector2 velocity;
};
Shot ShotOf(int i) {
    const float along = static_cast<float>(i) / BulletCount;
    const float x = -SpreadHalfWidth + 2 * SpreadHalfWidth * along;
    const float y = BulletLow + (BulletHigh - BulletLow) * static_cast<float>(i % 7) / 6;
    return {{x, y}, {i % 2 == 0 ? BulletSpeed : -BulletSpeed, 0}};
}

struct Run {
    double seconds = 0;
    int steps = 0;
    std::size_t allocations = 0;
    double hits = 0;
    int alive = 0;
    std::vector<Body> enemies; // as ours made them, for the raw world
    Vector2 bulletBox;
};

Run RunOurs() {
    Run run;
    GameManager::ResetToDefaults();
    // The crowd stands: what is measured is the bullets and their hits.
    GameManager::isStop = true;
    Random::InitState(1);
    auto world = std::make_unique<World>();
    std::vector<EnemyController*> crowd;
    world->Build([&] {
        Physics2D& physics = world->GetSystem<Physics2D>();
        Layers::ApplyCollisionRules(physics);
        physics.SetSleepingAllowed(false);
        SceneObject& floor = world->CreateObject("floor");
        floor.SetTag(std::string(Tags::Ground));
        floor.SetLayer(Layers::Ground);
        floor.GetTransform().SetPosition({0, -FloorDepth / 2, 0});
        floor.AddComponent<BoxCollider2D>().SetSize({FloorWidth, FloorDepth});
        world->CreateObject("steps").AddComponent<StepCounter>();
        for (int i = 0; i < EnemyCount; ++i) {
            SceneObject& enemy = Instantiate(EnemyKinds::TemplateName(EnemyKinds::FootSoldier), {EnemyX(i), 0, 0});
            GameManager::AllEnemy.Add(enemy);
            crowd.push_back(enemy.GetComponent<EnemyController>());
            run.enemies.push_back({{EnemyX(i), 0}, enemy.GetComponent<BoxCollider2D>()->Size()});
        }
    });
    // Past the crowd's spawn protection, so every meeting is a hit.
    for (int frame = 0; frame * World::HeadlessFrameSeconds < EnemyTuning::SpawnShieldTime + 0.1f; ++frame)
        world->Step(World::HeadlessFrameSeconds);
    for (EnemyController* enemy : crowd)
        enemy->HealthMaxEnemy = enemy->currentHealthMax = Sturdy;
    std::vector<Ref<SceneObject>> bullets;
    for (int i = 0; i < BulletCount; ++i) {
        const Shot shot = ShotOf(i);
        SceneObject& bullet = Instantiate(BulletTuning::Resources::HeroBullet, {shot.position.x, shot.position.y, 0});
        auto& controller = *bullet.GetComponent<BulletController>();
        controller.type = PiercingGun;
        controller.damageBullet = 1;
        bullet.GetComponent<RigidBody2D>()->SetVelocity(shot.velocity);
        run.bulletBox = bullet.GetComponent<BoxCollider2D>()->Size();
        bullets.emplace_back(bullet);
    }
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        world->Step(World::HeadlessFrameSeconds);
    double healthBefore = 0;
    for (const EnemyController* enemy : crowd)
        healthBefore += enemy->HealthMaxEnemy;
    bench::MeasureFrames(*world, Frames, run);
    for (const EnemyController* enemy : crowd)
        run.hits += healthBefore / EnemyCount - enemy->HealthMaxEnemy;
    for (const Ref<SceneObject>& bullet : bullets)
        run.alive += bullet ? 1 : 0;
    world.reset();
    GameManager::AllEnemy.Clear();
    return run;
}

constexpr std::uint16_t FloorCategory = 1;
constexpr std::uint16_t EnemyCategory = 2;
constexpr std::uint16_t BulletCategory = 4;

double RunRaw(const Run& ours) {
    b2World world(b2Vec2(Physics2D::DefaultGravity.x, Physics2D::DefaultGravity.y));
    world.SetAllowSleeping(false);
    AddBox(world, b2_staticBody, {0, -FloorDepth / 2}, {FloorWidth, FloorDepth}, {}, FloorCategory, 0xffff, false);
    for (const Body& enemy : ours.enemies)
        AddBox(world, b2_dynamicBody, enemy.position, enemy.box, {0, enemy.box.y / 2}, EnemyCategory,
               FloorCategory | BulletCategory, false);
    for (int i = 0; i < BulletCount; ++i) {
        const Shot shot = ShotOf(i);
        b2Body& bullet = AddBox(world, b2_dynamicBody, shot.position, ours.bulletBox, {}, BulletCategory,
                                FloorCategory | EnemyCategory, true);
        bullet.SetGravityScale(0);
        bullet.SetLinearVelocity(b2Vec2(shot.velocity.x, shot.velocity.y));
    }
    return bench::TimeSteps(world, WarmUpFrames, ours.steps);
}

void BM_BulletsThroughACrowdVsRawBox2D(benchmark::State& state) {
    RegisterContent();
    const Run warm = RunOurs(); // also loads the skeletons and warms the allocator
    bench::RawTotals totals;
    double hits = 0;
    double alive = 0;
    bench::AlternateWithRaw(state, warm, RunOurs, RunRaw, [&](const Run& run, double rawSeconds) {
        totals.Add(run, rawSeconds, Frames);
        hits += run.hits;
        alive += run.alive;
    });
    const auto runs = static_cast<double>(state.iterations());
    state.counters["frame_us"] = totals.ours / runs / Frames * 1e6;
    state.counters["raw_frame_us"] = totals.raw / runs / Frames * 1e6;
    totals.Count(state);
    state.counters["hits_per_frame"] = hits / runs / Frames;
    state.counters["bullets_alive"] = alive / runs;
}
BENCHMARK(BM_BulletsThroughACrowdVsRawBox2D)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

const bench::Figures figures{{
    bench::Counter("500 piercing bullets through 200 enemies / raw Box2D", "BM_BulletsThroughACrowdVsRawBox2D", "ratio",
                   "x", Goal),
    bench::Counter("their frame's allocations", "BM_BulletsThroughACrowdVsRawBox2D", "allocs_per_frame", "per_frame"),
}};

} // namespace
} // namespace bg
