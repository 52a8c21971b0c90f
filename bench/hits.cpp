// 200 enemies around the hero, every one hit by one sweep every frame for 600 headless frames, against the same
// sweep calling an empty intake, in the same world set-up and the same run. The hits go through the whole intake:
// crit roll, damage formula, combo, floating numbers and splashes from the feedback pool, reactions. Two runs with
// hits: one where nobody dies, whose allocations per hit are the steady state, and one where every enemy dies
// after a few seconds of blows, drops what it drops, fades out and is replaced, so deaths and drops are in the
// measured frames as well: about one death every other frame, a pitched fight. The allocations per hit are those
// made inside the measured hits themselves (a death's drops and effects included, the benchmark's replacement of
// the dead left out).

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "content/Content.hpp"
#include "content/HeroContent.hpp"
#include "content/LevelFeedback.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "hero/PlayerController.hpp"
#include "level/ComBoController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bg {
namespace {

constexpr int EnemyCount = 200;
constexpr float SpreadHalfWidth = 11;
constexpr int WarmUpFrames = 180; // set-up, spawn effects gone, the feedback pool grown to its working size
constexpr int Frames = 600;
constexpr float FloorWidth = 80;
constexpr float FloorDepth = 1;
constexpr int SweepDamage = 20;
/// Nobody dies in the steady run; in the dying run an enemy takes this many blows, give or take the spread.
constexpr float Unkillable = 1e12f;
constexpr int BlowsToDie = 400;
constexpr double Goal = 3.0;
/// Enough newcomers of each kind for every death of the run.
constexpr int ReservePerKind = 60;

enum class Intake { Empty, Hits, HitsAndDeaths };

/// The kinds of the crowd: the ordinary kinds that stay one enemy when they die and do not leave by themselves.
std::vector<int> CrowdKinds() {
    std::vector<int> kinds;
    for (int kind = 0; kind < EnemyKinds::OrdinaryCount; ++kind) {
        if (!EnemyKindRules::Of(kind).selfDestroys && EnemyKindRules::Of(kind).death != EnemyDeath::Successors)
            kinds.push_back(kind);
    }
    return kinds;
}

float SpawnX(int i) {
    const float x = -SpreadHalfWidth + 2 * SpreadHalfWidth * static_cast<float>(i) / EnemyCount;
    return x >= 0 ? x + 1 : x - 1; // nobody starts on the hero
}

/// The hero's blow over the whole crowd, once a frame: the walk and the test are the same whatever the intake.
class Sweep final : public Component {
public:
    Intake intake = Intake::Empty;
    std::size_t hits = 0;
    std::size_t walked = 0;
    /// Made inside the intake's calls.
    std::size_t hitAllocations = 0;

    /// Enemies that came in since the last frame: they take as many blows as the first crowd once set up.
    std::vector<Ref<EnemyController>> fresh;
    float freshHealth = 0;

    void Update() override {
        for (const Ref<EnemyController>& enemy : fresh) {
            if (EnemyController* newcomer = enemy.Get())
                newcomer->HealthMaxEnemy = newcomer->currentHealthMax = freshHealth;
        }
        fresh.clear();
        for (SceneObject& object : GameManager::AllEnemy.Walk()) {
            auto* enemy = object.GetComponent<EnemyController>();
            ++walked;
            if (!enemy || enemy->isdeath || enemy->isInstance) continue;
            ++hits;
            if (intake == Intake::Empty) continue;
            const std::size_t before = bench::allocations;
            enemy->Hit_Player(SweepDamage, HitWay::Plain, false, false);
            hitAllocations += bench::allocations - before;
        }
    }
};

struct Run {
    double seconds = 0;
    std::size_t hits = 0;
    std::size_t allocations = 0;
    std::size_t hitAllocations = 0;
    int deaths = 0;
};

Run RunOnce(Intake intake) {
    Run run;
    GameManager::ResetToDefaults();
    GameManager::stage = 40;
    Random::InitState(1);
    auto world = std::make_unique<World>();
    const std::vector<int> kinds = CrowdKinds();
    Sweep* sweep = nullptr;
    // Newcomers wait off stage, made before the measured frames: making an enemy is the spawner's work, not the
    // hits'.
    std::vector<std::vector<Ref<SceneObject>>> reserve(EnemyKinds::Count);
    std::function<EnemyController*(int, float)> place = [&](int kind, float x) {
        auto& waiting = reserve[static_cast<std::size_t>(kind)];
        SceneObject* object = nullptr;
        while (!waiting.empty() && !object) {
            object = waiting.back().Get();
            waiting.pop_back();
        }
        if (object) {
            object->GetTransform().SetPosition({x, 0, 0});
            object->SetActive(true);
        } else {
            object = &Instantiate(EnemyKinds::TemplateName(kind), {x, 0, 0});
        }
        GameManager::AllEnemy.Add(*object);
        auto& enemy = *object->GetComponent<EnemyController>();
        enemy.EnemyKilled.Add([&](EnemyController& dead, const EnemyKilledArgs&) {
            const bench::Uncounted replacing; // heard inside a hit, but the benchmark's own doing
            ++run.deaths;
            // The crowd stays whole: the dead one fades out while a fresh one comes in.
            sweep->fresh.emplace_back(place(dead.typeOfEnemy, Random::Range(-SpreadHalfWidth, SpreadHalfWidth)));
        });
        return &enemy;
    };
    std::vector<EnemyController*> firstCrowd;
    world->Build([&] {
        Physics2D& physics = world->GetSystem<Physics2D>();
        Layers::ApplyCollisionRules(physics);
        SceneObject& floor = world->CreateObject("floor");
        floor.SetTag(std::string(Tags::Ground));
        floor.SetLayer(Layers::Ground);
        floor.GetTransform().SetPosition({0, -FloorDepth / 2, 0});
        floor.AddComponent<BoxCollider2D>().SetSize({FloorWidth, FloorDepth});
        SceneObject& heroObject = Instantiate(HeroTemplate, {0, 0.05f, 0});
        auto& hero = *heroObject.GetComponent<PlayerController>();
        hero.combo = Instantiate(FeedbackTemplates::Combo, {}).GetComponent<ComBoController>();
        sweep = &world->CreateObject("sweep").AddComponent<Sweep>();
        sweep->intake = intake;
        sweep->freshHealth = static_cast<float>(BlowsToDie * SweepDamage);
        for (int i = 0; i < EnemyCount; ++i)
            firstCrowd.push_back(place(kinds[static_cast<std::size_t>(i) % kinds.size()], SpawnX(i)));
        if (intake == Intake::HitsAndDeaths) {
            for (int i = 0; i < ReservePerKind * static_cast<int>(kinds.size()); ++i) {
                const int kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
                SceneObject& waiting = Instantiate(EnemyKinds::TemplateName(kind), {0, 0, 0});
                waiting.SetActive(false);
                reserve[static_cast<std::size_t>(kind)].emplace_back(waiting);
            }
        }
    });
    world->Step(World::HeadlessFrameSeconds);
    for (std::size_t i = 0; i < firstCrowd.size(); ++i) {
        // Staggered, so the deaths spread over the run rather than coming at once.
        EnemyController& enemy = *firstCrowd[i];
        const float blows = intake == Intake::HitsAndDeaths
                                ? static_cast<float>(WarmUpFrames + BlowsToDie * static_cast<int>(i) / EnemyCount)
                                : Unkillable;
        enemy.HealthMaxEnemy = enemy.currentHealthMax = blows * SweepDamage;
    }
    PlayerController& hero = *world->FindObjectOfType<PlayerController>();
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        hero.HealthMaxPlayer = hero.currentHealth; // the thorns never kill the sweeping hero
        world->Step(World::HeadlessFrameSeconds);
    }
    const std::size_t hitsBefore = sweep->hits;
    const std::size_t hitAllocationsBefore = sweep->hitAllocations;
    const int deathsBefore = run.deaths;
    const std::size_t allocationsBefore = bench::allocations;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame) {
        hero.HealthMaxPlayer = hero.currentHealth;
        world->Step(World::HeadlessFrameSeconds);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.allocations = bench::allocations - allocationsBefore;
    run.hits = sweep->hits - hitsBefore;
    run.hitAllocations = sweep->hitAllocations - hitAllocationsBefore;
    run.deaths -= deathsBefore;
    world.reset();
    GameManager::AllEnemy.Clear();
    return run;
}

void BM_HitsVsEmptyIntake(benchmark::State& state) {
    RegisterContent();
    RunOnce(Intake::HitsAndDeaths); // loads the skeletons and warms the allocator
    double empty = 0;
    double hits = 0;
    double dying = 0;
    double steadyAllocations = 0;
    double dyingAllocations = 0;
    double emptyAllocations = 0;
    double hitCount = 0;
    double deaths = 0;
    int order = 0;
    for (auto _ : state) {
        // Rotating which runs first keeps the order out of the ratios.
        Run runs[3];
        const Intake intakes[3] = {Intake::Empty, Intake::Hits, Intake::HitsAndDeaths};
        for (int i = 0; i < 3; ++i) {
            const int which = (i + order) % 3;
            runs[which] = RunOnce(intakes[which]);
        }
        ++order;
        state.SetIterationTime(runs[2].seconds);
        empty += runs[0].seconds;
        hits += runs[1].seconds;
        dying += runs[2].seconds;
        steadyAllocations += static_cast<double>(runs[1].hitAllocations) / static_cast<double>(runs[1].hits);
        dyingAllocations += static_cast<double>(runs[2].hitAllocations) / static_cast<double>(runs[2].hits);
        emptyAllocations += static_cast<double>(runs[0].allocations) / Frames;
        hitCount += static_cast<double>(runs[2].hits);
        deaths += runs[2].deaths;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["empty_frame_us"] = empty / runs / Frames * 1e6;
    state.counters["hits_frame_us"] = hits / runs / Frames * 1e6;
    state.counters["dying_frame_us"] = dying / runs / Frames * 1e6;
    state.counters["ratio_hits"] = hits / empty;
    state.counters["ratio_dying"] = dying / empty;
    state.counters["allocs_per_hit_steady"] = steadyAllocations / runs;
    state.counters["allocs_per_hit_dying"] = dyingAllocations / runs;
    state.counters["allocs_per_frame_empty"] = emptyAllocations / runs;
    state.counters["hits_per_frame"] = hitCount / runs / Frames;
    state.counters["deaths"] = deaths / runs;
}
BENCHMARK(BM_HitsVsEmptyIntake)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

const bench::Figures figures{{
    bench::Counter("200 hits a frame / empty intake", "BM_HitsVsEmptyIntake", "ratio_hits", "x", Goal),
    bench::Counter("200 hits a frame with deaths and drops / empty intake", "BM_HitsVsEmptyIntake", "ratio_dying", "x",
                   Goal),
    bench::Counter("allocations of a hit, nobody dying", "BM_HitsVsEmptyIntake", "allocs_per_hit_steady", "per_hit"),
    bench::Counter("allocations of a hit, with deaths and drops", "BM_HitsVsEmptyIntake", "allocs_per_hit_dying",
                   "per_hit"),
}};

} // namespace
} // namespace bg
