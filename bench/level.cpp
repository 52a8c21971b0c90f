// One story level at its busiest: the level scene of the stage whose wave is the largest of the story, with every
// enemy of that wave alive and fighting the hero, hero bullets flying through them (each hit makes its floating
// number), and coins lying on the ground. Measured over 60 headless frames, whole frames through the world's loop:
// the director, the hero, the enemies, the bullets, the numbers, the camera and the display. The baseline is a raw
// Box2D world holding the same bodies (ground, hero, enemies, bullet and coin sensors), stepped as many times in
// the same run. Also measured: the time from loading the level scene to the end of its first frame, the first
// time in the process and after.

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
#include "hero/PlayerController.hpp"
#include "level/BulletController.hpp"
#include "level/BulletTuning.hpp"
#include "level/CoinDrop.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace bg {
namespace {

using bench::AddBox;
using bench::Body;
using bench::StepCounter;

constexpr int BulletCount = 40;
constexpr int CoinCount = 12;
constexpr float BulletSpeed = 9;
constexpr float BulletY = 0.9f;
constexpr float SpreadHalfWidth = 10;
constexpr Vector2 CoinBox{0.45f, 0.45f};
constexpr float CoinY = 0.3f;
constexpr int Frames = 60; // within the bullets' lifetime
constexpr float GroundWidth = 40;
constexpr float GroundDepth = 4;
constexpr double Goal = 3.0;
constexpr double FrameGoalMs = 2.0;
/// Nobody falls while measured: the field stays the same.
constexpr float Sturdy = 1e6f;
constexpr int PiercingGun = HeroItems::laserGunId;

static_assert(static_cast<float>(Frames) * World::HeadlessFrameSeconds < BulletTuning::ShotLife,
              "every bullet lives through the measured frames");

struct Busiest {
    int stage = 0;
    int wave = 0;
    int slots = 0;
};
Busiest BusiestWave() {
    Busiest busiest;
    const WaveTable& table = GameManager::DataInstace;
    for (int stage = 0; stage < table.StageCount(); ++stage)
        for (int wave = 0; wave < table.WaveCount(stage); ++wave)
            if (table.SlotCount(stage, wave) > busiest.slots) busiest = {stage, wave, table.SlotCount(stage, wave)};
    return busiest;
}

float Spread(int i, int count) {
    const float x = -SpreadHalfWidth + 2 * SpreadHalfWidth * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    return x;
}

struct Run {
    double seconds = 0;
    double loadSeconds = 0;
    int steps = 0;
    std::size_t allocations = 0;
    int enemies = 0;
    double hits = 0;
    std::vector<Body> bodies; // the enemies as ours made them, for the raw world
    Vector2 bulletBox;
};

Run RunOurs(const Busiest& busiest) {
    Run run;
    GameManager::ResetToDefaults();
    GameManager::Tutorial = 1;
    GameManager::stage = busiest.stage;
    Random::InitState(1);
    auto world = std::make_unique<World>();
    const auto loadStart = std::chrono::steady_clock::now();
    world->LoadSceneNow(std::string(LevelTuning::LevelScene));
    world->Step(World::HeadlessFrameSeconds);
    run.loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart).count();

    UIGamePlayController& director = *UIGamePlayController::Current();
    // The wave is put on the field at once, through the director's pool and registration; its own timers wait.
    director.CancelInvoke();
    world->GetSystem<Physics2D>().SetSleepingAllowed(false);
    std::vector<EnemyController*> field;
    for (int slot = 0; slot < busiest.slots; ++slot) {
        const int kind = GameManager::DataInstace.Kind(busiest.stage, busiest.wave, slot);
        const float x = Spread(slot, busiest.slots);
        SceneObject& enemy = director.pool->Spawn(Templates::Find(EnemyKinds::TemplateName(kind)), {x, 0.05f, 0});
        auto& controller = *enemy.GetComponent<EnemyController>();
        controller.EnemyKilled.Add(director, &UIGamePlayController::OnDeath);
        GameManager::AllEnemy.Add(enemy);
        field.push_back(&controller);
        run.bodies.push_back({{x, 0.05f}, enemy.GetComponent<BoxCollider2D>()->Size()});
    }
    world->CreateObject("steps").AddComponent<StepCounter>();
    for (int i = 0; i < CoinCount; ++i) {
        SceneObject& coin = world->CreateObject(std::string(Tags::Coin));
        coin.SetTag(std::string(Tags::Coin));
        coin.SetLayer(Layers::Pickup);
        coin.GetTransform().SetPosition({Spread(i, CoinCount), CoinY, 0});
        auto& area = coin.AddComponent<BoxCollider2D>();
        area.SetSize(CoinBox);
        area.SetTrigger(true);
        coin.AddComponent<CoinDrop>().numberCoin = 1;
    }
    for (int frame = 0; frame * World::HeadlessFrameSeconds < EnemyTuning::SpawnShieldTime + 0.1f; ++frame)
        world->Step(World::HeadlessFrameSeconds);
    for (EnemyController* enemy : field)
        enemy->HealthMaxEnemy = enemy->currentHealthMax = Sturdy;
    auto& hero = *director.Player->GetComponent<PlayerController>();
    hero.HealthMaxPlayer = hero.currentHealth = Sturdy;
    for (int i = 0; i < BulletCount; ++i) {
        SceneObject& bullet = Instantiate(BulletTuning::Resources::HeroBullet, {Spread(i, BulletCount), BulletY, 0});
        auto& controller = *bullet.GetComponent<BulletController>();
        controller.type = PiercingGun;
        controller.damageBullet = 1;
        bullet.GetComponent<RigidBody2D>()->SetVelocity({i % 2 == 0 ? BulletSpeed : -BulletSpeed, 0});
        run.bulletBox = bullet.GetComponent<BoxCollider2D>()->Size();
    }
    world->Step(World::HeadlessFrameSeconds);

    bench::MeasureFrames(*world, Frames, run);
    run.enemies = GameManager::AllEnemy.Count();
    for (const EnemyController* enemy : field)
        run.hits += Sturdy - enemy->HealthMaxEnemy;
    world.reset();
    GameManager::AllEnemy.Clear();
    return run;
}

constexpr std::uint16_t GroundCategory = 1;
constexpr std::uint16_t FighterCategory = 2;
constexpr std::uint16_t SensorCategory = 4;

double RunRaw(const Run& ours) {
    b2World world(b2Vec2(Physics2D::DefaultGravity.x, Physics2D::DefaultGravity.y));
    world.SetAllowSleeping(false);
    AddBox(world, b2_staticBody, {0, -GroundDepth / 2}, {GroundWidth, GroundDepth}, {}, GroundCategory, 0xffff, false);
    AddBox(world, b2_dynamicBody, {-8, 0.05f}, {0.6f, 1.7f}, {0, 0.85f}, FighterCategory,
           GroundCategory | SensorCategory, false);
    for (const Body& enemy : ours.bodies)
        AddBox(world, b2_dynamicBody, enemy.position, enemy.box, {0, enemy.box.y / 2}, FighterCategory,
               GroundCategory | SensorCategory, false);
    for (int i = 0; i < BulletCount; ++i) {
        b2Body& bullet = AddBox(world, b2_dynamicBody, {Spread(i, BulletCount), BulletY}, ours.bulletBox, {},
                                SensorCategory, GroundCategory | FighterCategory, true);
        bullet.SetGravityScale(0);
        bullet.SetLinearVelocity(b2Vec2(i % 2 == 0 ? BulletSpeed : -BulletSpeed, 0));
    }
    for (int i = 0; i < CoinCount; ++i)
        AddBox(world, b2_staticBody, {Spread(i, CoinCount), CoinY}, CoinBox, {}, SensorCategory, FighterCategory, true);
    return bench::TimeSteps(world, 0, ours.steps);
}

void BM_BusiestStoryFrameVsRawBox2D(benchmark::State& state) {
    RegisterContent();
    const Busiest busiest = BusiestWave();
    const Run warm = RunOurs(busiest); // also loads the skeletons and warms the allocator
    bench::RawTotals totals;
    double load = 0;
    bench::AlternateWithRaw(
        state, warm, [&] { return RunOurs(busiest); }, RunRaw,
        [&](const Run& run, double rawSeconds) {
            totals.Add(run, rawSeconds, Frames);
            load += run.loadSeconds;
        });
    const auto runs = static_cast<double>(state.iterations());
    const double frameMs = totals.ours / runs / Frames * 1e3;
    state.counters["stage"] = busiest.stage + 1;
    state.counters["enemies"] = warm.enemies;
    state.counters["bullet_damage"] = warm.hits;
    state.counters["frame_ms"] = frameMs;
    state.counters["raw_frame_ms"] = totals.raw / runs / Frames * 1e3;
    totals.Count(state);
    state.counters["load_to_first_frame_ms"] = load / runs * 1e3;
    // The first load of the process also reads the skeleton files.
    state.counters["first_load_ms"] = warm.loadSeconds * 1e3;
}
BENCHMARK(BM_BusiestStoryFrameVsRawBox2D)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

const bench::Figures figures{{
    bench::Counter("busiest story frame / raw Box2D", "BM_BusiestStoryFrameVsRawBox2D", "ratio", "x", Goal),
    bench::Counter("busiest story frame", "BM_BusiestStoryFrameVsRawBox2D", "frame_ms", "ms", FrameGoalMs),
    bench::Counter("its allocations", "BM_BusiestStoryFrameVsRawBox2D", "allocs_per_frame", "per_frame"),
    bench::Counter("level load to the end of its first frame", "BM_BusiestStoryFrameVsRawBox2D",
                   "load_to_first_frame_ms", "ms"),
}};

} // namespace
} // namespace bg
