// Defence at its busiest: the defence scene on wave 30, the whole wave on the field at once, half on each side of
// the tower, fighting the tower and the hero, with the tower at its top tier so every turret slot is open, and the
// gate and all six turrets firing at them. Measured over 60 headless frames, whole frames through the world's loop:
// the director, the hero, the enemies, the tower, the gate and turrets, their shots, the banner, the camera and the
// display. The baseline is a raw Box2D world holding the same bodies (every collider in the scene as the
// measurement starts, with its body's kind, velocity and layer, meeting what ours meets, none asleep), stepped as
// many times in the same run.

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "bench/support/RawWorld.hpp"
#include "content/Content.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletDefense.hpp"
#include "level/DefenceTuning.hpp"
#include "level/MyTowerController.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bg {
namespace {

using bench::StepCounter;

/// The stage whose first wave is the thirtieth.
constexpr int WaveStage = 6;
static_assert(DefenceTuning::numberWave[WaveStage] == 29, "the stage opens on wave 30");
/// Where the wave stands: each side's half spread from near the tower to the turrets' reach.
constexpr float NearX = 1.5f;
constexpr float FarX = 8;
constexpr int TopLevel = DefenceTuning::MaxTier * DefenceTuning::TierStep;
/// The enemies past their spawn protection and in the turrets' sights.
constexpr float WarmUpSeconds = EnemyTuning::SpawnShieldTime + 0.5f;
constexpr int Frames = 60;
constexpr double Goal = 2.0;
constexpr double FrameGoalMs = 1.0;
/// Nobody falls while measured: the field stays the same.
constexpr float Sturdy = 1e6f;

/// A collider of the scene as the raw world copies it.
struct RawBody {
    b2BodyType type;
    Vector2 position;
    Vector2 velocity;
    float gravity;
    Vector2 box;
    Vector2 centre;
    bool sensor;
    std::uint16_t category;
    std::uint16_t mask;
};

struct Run {
    double seconds = 0;
    int steps = 0;
    std::size_t allocations = 0;
    int enemies = 0;
    /// Shots of the gate and the turrets in flight at the end.
    int shots = 0;
    double enemyDamage = 0;
    double towerDamage = 0;
    std::vector<RawBody> bodies;
};

float Spread(int i, int count) {
    const int side = count / 2;
    const float share = static_cast<float>(i / 2) / static_cast<float>(std::max(side - 1, 1));
    const float x = NearX + (FarX - NearX) * share;
    return i % 2 == 0 ? -x : x;
}

/// What our layers meet, as Box2D's filter bits.
std::uint16_t MaskOf(const Physics2D& physics, int layer) {
    std::uint16_t mask = 0;
    for (int other = 0; other < 16; ++other) {
        if (!physics.GetIgnoreLayerCollision(layer, other)) mask = static_cast<std::uint16_t>(mask | (1u << other));
    }
    return mask;
}

std::vector<RawBody> CopyBodies(World& world) {
    const Physics2D& physics = world.GetSystem<Physics2D>();
    std::vector<RawBody> bodies;
    for (const auto& object : world.Objects()) {
        auto* collider = object->GetComponent<Collider2D>();
        if (!collider || !collider->IsAttached()) continue;
        const Vector3 scale = object->GetTransform().LossyScale();
        Vector2 box;
        if (auto* rect = object->GetComponent<BoxCollider2D>()) box = rect->Size();
        if (auto* circle = object->GetComponent<CircleCollider2D>()) box = {circle->Radius() * 2, circle->Radius() * 2};
        const RigidBody2D* body = collider->AttachedRigidBody();
        const int layer = std::clamp(object->Layer(), 0, 15);
        b2BodyType type = b2_staticBody;
        if (body) type = body->BodyType() == BodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody;
        bodies.push_back({type,
                          object->GetTransform().Position().XY(),
                          body ? body->Velocity() : Vector2{},
                          body ? body->GravityScale() : 0,
                          {std::fabs(box.x * scale.x), std::fabs(box.y * scale.y)},
                          {collider->Offset().x * scale.x, collider->Offset().y * scale.y},
                          collider->IsTrigger(),
                          static_cast<std::uint16_t>(1u << layer),
                          MaskOf(physics, layer)});
    }
    return bodies;
}

Run RunOurs() {
    Run run;
    GameManager::ResetToDefaults();
    GameManager::Tutorial = 1;
    GameManager::isDefense = true;
    GameManager::stageDefense = WaveStage;
    Random::InitState(1);
    auto world = std::make_unique<World>();
    world->LoadSceneNow(std::string(DefenceTuning::DefenceScene));
    world->Step(World::HeadlessFrameSeconds);
    world->GetSystem<Physics2D>().SetSleepingAllowed(false);

    UIGamePlayController& director = *UIGamePlayController::Current();
    director.OnclickTutDefense();
    // The whole wave is put on the field at once, through the director's own spawner; its timers wait.
    director.CancelInvoke();
    std::vector<EnemyController*> field;
    for (int i = 0; i < director.maxWave; ++i) {
        director.InstanceWaveDefense(i % 2 == 1);
        SceneObject* enemy = director.enemy.Get();
        if (!enemy) continue;
        enemy->GetTransform().SetPosition({Spread(i, director.maxWave), 0.05f, 0});
        field.push_back(enemy->GetComponent<EnemyController>());
    }
    auto& tower = *world->FindObjectOfType<MyTowerController>();
    tower.level = TopLevel;
    tower.checkLevelTower();
    tower.HpMax = tower.curHpMax = Sturdy;
    auto& hero = *director.Player->GetComponent<PlayerController>();
    hero.HealthMaxPlayer = hero.currentHealth = Sturdy;
    world->CreateObject("steps").AddComponent<StepCounter>();
    for (int frame = 0; frame * World::HeadlessFrameSeconds < WarmUpSeconds; ++frame) {
        world->Step(World::HeadlessFrameSeconds);
        for (EnemyController* enemy : field)
            enemy->HealthMaxEnemy = enemy->currentHealthMax = Sturdy;
    }
    run.bodies = CopyBodies(*world);
    bench::MeasureFrames(*world, Frames, run);
    for (const auto& object : world->Objects())
        run.shots += object->GetComponent<BulletDefense>() ? 1 : 0;
    run.enemies = GameManager::AllEnemy.Count();
    for (const EnemyController* enemy : field)
        run.enemyDamage += Sturdy - enemy->HealthMaxEnemy;
    run.towerDamage = Sturdy - tower.curHpMax;
    world.reset();
    GameManager::AllEnemy.Clear();
    return run;
}

double RunRaw(const Run& ours) {
    b2World world(b2Vec2(Physics2D::DefaultGravity.x, Physics2D::DefaultGravity.y));
    world.SetAllowSleeping(false);
    for (const RawBody& copy : ours.bodies) {
        b2BodyDef def;
        def.type = copy.type;
        def.fixedRotation = true;
        def.position.Set(copy.position.x, copy.position.y);
        def.linearVelocity.Set(copy.velocity.x, copy.velocity.y);
        def.gravityScale = copy.gravity;
        b2Body& body = *world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(std::max(copy.box.x / 2, b2_linearSlop), std::max(copy.box.y / 2, b2_linearSlop),
                       b2Vec2(copy.centre.x, copy.centre.y), 0);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1 / std::max(copy.box.x * copy.box.y, b2_linearSlop);
        fixture.friction = bench::RawFriction;
        fixture.isSensor = copy.sensor;
        fixture.filter.categoryBits = copy.category;
        fixture.filter.maskBits = copy.mask;
        body.CreateFixture(&fixture);
    }
    return bench::TimeSteps(world, 0, ours.steps);
}

void BM_DefenceWave30FrameVsRawBox2D(benchmark::State& state) {
    RegisterContent();
    const Run warm = RunOurs(); // also loads the skeletons and warms the allocator
    bench::RawTotals totals;
    bench::AlternateWithRaw(state, warm, RunOurs, RunRaw,
                            [&](const Run& run, double rawSeconds) { totals.Add(run, rawSeconds, Frames); });
    const auto runs = static_cast<double>(state.iterations());
    state.counters["enemies"] = warm.enemies;
    state.counters["bodies"] = static_cast<double>(warm.bodies.size());
    state.counters["turret_shots"] = warm.shots;
    state.counters["enemy_damage"] = warm.enemyDamage;
    state.counters["tower_damage"] = warm.towerDamage;
    state.counters["frame_ms"] = totals.ours / runs / Frames * 1e3;
    state.counters["raw_frame_ms"] = totals.raw / runs / Frames * 1e3;
    totals.Count(state);
}
BENCHMARK(BM_DefenceWave30FrameVsRawBox2D)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

const bench::Figures figures{{
    bench::Counter("defence wave 30 frame / raw Box2D", "BM_DefenceWave30FrameVsRawBox2D", "ratio", "x", Goal),
    bench::Counter("defence wave 30 frame", "BM_DefenceWave30FrameVsRawBox2D", "frame_ms", "ms", FrameGoalMs),
    bench::Counter("its allocations", "BM_DefenceWave30FrameVsRawBox2D", "allocs_per_frame", "per_frame"),
}};

} // namespace
} // namespace bg
