// The hero's busiest skills fired into a crowd of 200 enemies on a floor, over and over, each as soon as the last
// use has ended: the whip's fan (five pieces at once, flying out through the crowd, each hitting every enemy it
// passes, then pulled back by tweens) and the long sword (the sword striking around it at its hit events, and its
// five blades flying one after another through the crowd). Measured over 600 headless frames once the crowd is set
// up: whole frames through the world's loop, the hero's animations and keyframes, the pieces, their hits through
// the enemies' damage intake, the crowd's skeletons. The crowd stands, so what is measured is the skill. The
// baseline is a raw Box2D world holding the same bodies (the floor, the hero, one box per enemy, and as many
// sensors as the skill kept alive on average, flying through the crowd at the pieces' speed, none asleep), stepped
// as many times in the same run. Allocations of the measured frames are counted.

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "bench/support/RawWorld.hpp"
#include "content/Content.hpp"
#include "content/HeroContent.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/HeroItems.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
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

constexpr int EnemyCount = 200;
constexpr float SpreadHalfWidth = 11;
constexpr int WarmUpFrames = 120; // the crowd set up, the first uses under way
constexpr int Frames = 600;
constexpr float FloorWidth = 80;
constexpr float FloorDepth = 1;
constexpr double Goal = 2.0;
/// Enough health that nobody dies while measured, with whole hits still counted: the crowd stays the same.
constexpr float Sturdy = 1e6f;
/// The pieces' sensors in the raw world fly at the height of the bodies, at about the pieces' speed.
constexpr float PieceY = 1.1f;
constexpr float PieceSpeed = 12;
constexpr Vector2 PieceBox{1.0f, 0.3f};

struct Skill {
    const char* name;
    int weapon;
    void (PlayerController::*press)();
};
constexpr Skill Skills[] = {
    {"whip_fan", HeroItems::whipWeaponId, &PlayerController::OnclickSkill2},
    {"long_sword", HeroItems::longSwordWeaponId, &PlayerController::OnclickSkill3},
};

float EnemyX(int i) {
    const float x = -SpreadHalfWidth + 2 * SpreadHalfWidth * static_cast<float>(i) / EnemyCount;
    return x >= 0 ? x + 1 : x - 1; // nobody starts on the hero
}

/// Presses the skill whenever the hero is back at rest from its last use.
class Presser final : public Component {
public:
    const Skill* skill = nullptr;
    Ref<PlayerController> hero;

    void Update() override {
        PlayerController* player = hero.Get();
        if (!player) return;
        // The crowd never wears the hero down, and the skill's button is pressed as its cooldown would allow.
        player->HealthMaxPlayer = player->currentHealth;
        if (player->isComplete && !player->isSkill2 && !player->isSkill3) (player->*skill->press)();
    }
};

struct Run {
    double seconds = 0;
    int steps = 0;
    std::size_t allocations = 0;
    double hits = 0;
    double livePieces = 0;
    std::vector<Body> enemies; // as ours made them, for the raw world
    Vector2 heroBox;
};

int LivePieces(World& world) {
    int live = 0;
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy() || object->IsDestroying()) continue;
        if (auto* bullet = object->GetComponent<BulletController>(); bullet && bullet->damageBullet > 0) ++live;
    }
    return live;
}

Run RunOurs(const Skill& skill) {
    Run run;
    GameManager::ResetToDefaults();
    GameManager::idWp = skill.weapon;
    // The crowd stands: what is measured is the skill and its hits.
    GameManager::isStop = true;
    Random::InitState(1);
    auto world = std::make_unique<World>();
    std::vector<EnemyController*> crowd;
    Presser* presser = nullptr;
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
        SceneObject& heroObject = Instantiate(HeroTemplate, {0, 0.05f, 0});
        run.heroBox = heroObject.GetComponent<BoxCollider2D>()->Size();
        presser = &world->CreateObject("presser").AddComponent<Presser>();
        presser->skill = &skill;
        presser->hero = heroObject.GetComponent<PlayerController>();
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
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        world->Step(World::HeadlessFrameSeconds);
    double healthBefore = 0;
    for (const EnemyController* enemy : crowd)
        healthBefore += enemy->HealthMaxEnemy;
    // Measured in stretches between which the live pieces are counted, outside the timing.
    constexpr int Stretch = 10;
    Run stretch;
    for (int done = 0; done < Frames; done += Stretch) {
        bench::MeasureFrames(*world, Stretch, stretch);
        run.seconds += stretch.seconds;
        run.steps += stretch.steps;
        run.allocations += stretch.allocations;
        run.livePieces += LivePieces(*world);
    }
    run.livePieces /= Frames / Stretch;
    double healthAfter = 0;
    for (const EnemyController* enemy : crowd)
        healthAfter += enemy->HealthMaxEnemy;
    run.hits = healthBefore - healthAfter;
    world.reset();
    GameManager::AllEnemy.Clear();
    return run;
}

constexpr std::uint16_t FloorCategory = 1;
constexpr std::uint16_t CharacterCategory = 2;
constexpr std::uint16_t PieceCategory = 4;

double RunRaw(const Run& ours) {
    b2World world(b2Vec2(Physics2D::DefaultGravity.x, Physics2D::DefaultGravity.y));
    world.SetAllowSleeping(false);
    AddBox(world, b2_staticBody, {0, -FloorDepth / 2}, {FloorWidth, FloorDepth}, {}, FloorCategory, 0xffff, false);
    AddBox(world, b2_dynamicBody, {0, 0.05f}, ours.heroBox, {0, ours.heroBox.y / 2}, CharacterCategory, FloorCategory,
           false);
    for (const Body& enemy : ours.enemies)
        AddBox(world, b2_dynamicBody, enemy.position, enemy.box, {0, enemy.box.y / 2}, CharacterCategory,
               FloorCategory | PieceCategory, false);
    const int pieces = static_cast<int>(std::ceil(ours.livePieces));
    for (int i = 0; i < pieces; ++i) {
        const float x = -SpreadHalfWidth + 2 * SpreadHalfWidth * static_cast<float>(i) / std::max(1, pieces);
        b2Body& piece =
            AddBox(world, b2_dynamicBody, {x, PieceY}, PieceBox, {}, PieceCategory, CharacterCategory, true);
        piece.SetGravityScale(0);
        piece.SetLinearVelocity(b2Vec2(i % 2 == 0 ? PieceSpeed : -PieceSpeed, 0));
    }
    return bench::TimeSteps(world, WarmUpFrames, ours.steps);
}

void BM_SkillIntoACrowdVsRawBox2D(benchmark::State& state) {
    RegisterContent();
    const Skill& skill = Skills[state.range(0)];
    state.SetLabel(skill.name);
    const auto runOurs = [&skill] { return RunOurs(skill); };
    const Run warm = runOurs(); // also loads the skeletons and warms the allocator
    bench::RawTotals totals;
    double hits = 0;
    double live = 0;
    bench::AlternateWithRaw(state, warm, runOurs, RunRaw, [&](const Run& run, double rawSeconds) {
        totals.Add(run, rawSeconds, Frames);
        hits += run.hits;
        live += run.livePieces;
    });
    const auto runs = static_cast<double>(state.iterations());
    state.counters["frame_us"] = totals.ours / runs / Frames * 1e6;
    state.counters["raw_frame_us"] = totals.raw / runs / Frames * 1e6;
    totals.Count(state);
    state.counters["damage_per_frame"] = hits / runs / Frames;
    state.counters["live_pieces"] = live / runs;
}
BENCHMARK(BM_SkillIntoACrowdVsRawBox2D)
    ->DenseRange(0, static_cast<int>(std::size(Skills)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

const bench::Figures figures{{
    bench::Counter("the whip's fan fired into 200 enemies / raw Box2D", "BM_SkillIntoACrowdVsRawBox2D/0", "ratio", "x",
                   Goal),
    bench::Counter("the long sword fired into 200 enemies / raw Box2D", "BM_SkillIntoACrowdVsRawBox2D/1", "ratio", "x",
                   Goal),
    bench::Counter("the whip's fan's frame's allocations", "BM_SkillIntoACrowdVsRawBox2D/0", "allocs_per_frame",
                   "per_frame"),
    bench::Counter("the long sword's frame's allocations", "BM_SkillIntoACrowdVsRawBox2D/1", "allocs_per_frame",
                   "per_frame"),
}};

} // namespace
} // namespace bg
