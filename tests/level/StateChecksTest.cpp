#include "tests/support/StateChecks.hpp"
#include "core/GameManager.hpp"
#include "level/LevelTuning.hpp"
#include "platform/object/Time.hpp"
#include "tests/level/LevelWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bg {
namespace {

using G = GameManager;

/// The harness's checks of every frame: each is broken here on purpose, and must be reported once per breach.
class StateChecksTest : public test::LevelTest {
protected:
    /// The first stage with its waves under way.
    UIGamePlayController& StageWithEnemies() {
        UIGamePlayController& director = LoadStage(0);
        EXPECT_TRUE(StepUntil([] { return G::AllEnemy.Count() >= 2; }, LevelTuning::StoryStartDelay + 5));
        return director;
    }
    EnemyController& FirstEnemy() {
        for (SceneObject& object : G::AllEnemy.Walk())
            return *object.GetComponent<EnemyController>();
        throw std::runtime_error("no enemy in the list");
    }
    /// The hero alone: with the first-play tutorial not done, the stage sends nobody.
    PlayerController& HeroAlone() {
        LoadStage(0, 0);
        harness.Step(30);
        return Hero();
    }
    int Reports(const std::string& text) const {
        int count = 0;
        for (const auto& line : harness.Lines())
            count += line.level == LogLevel::Error && line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(StateChecksTest, OnlyAListedEnemyTheGameDestroysWithoutTakingItOffIsReported) {
    StageWithEnemies();
    // Between frames, as tests clear their scenes, and at a scene's end, listed objects may go.
    Destroy(FirstEnemy().GetObject());
    harness.Step();
    // Struck down, an enemy takes itself off before it goes.
    ASSERT_TRUE(StepUntil([&] { return !FirstEnemy().isInstance && !FirstEnemy().isShield; }, 5));
    const Ref<SceneObject> struck = FirstEnemy().GetObject();
    StrikeDownAll();
    ASSERT_TRUE(StepUntil([&] { return !struck; }, 10));
    EXPECT_EQ(harness.Errors(), 0);

    // Gone inside a frame while still listed: a timed destruction is the game's own.
    ASSERT_TRUE(StepUntil([] { return G::AllEnemy.Count() > 0; }, 10));
    Destroy(FirstEnemy().GetObject(), 0.1f);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(Reports("live enemy list holds 1 object(s) destroyed in this frame"), 1);

    // Leaving the level leaves its lists as they were until the next level clears them.
    ASSERT_TRUE(StepUntil([] { return G::AllEnemy.Count() > 0; }, 10));
    harness.Load("yard");
    harness.Step(5);
    ExpectErrors(1);
}

TEST_F(StateChecksTest, HealthAboveTheMaximumAndNegativeAmmunitionAreReportedOncePerBreach) {
    StageWithEnemies();
    EnemyController& enemy = FirstEnemy();
    const float maximum = enemy.currentHealthMax;
    for (int breach = 0; breach < 2; ++breach) {
        enemy.HealthMaxEnemy = maximum + 1;
        harness.Step(3);
        enemy.HealthMaxEnemy = maximum;
        harness.Step();
    }
    EXPECT_EQ(Reports("above its maximum"), 2);

    Hero().countBullet = -1;
    harness.Step(3);
    EXPECT_EQ(Reports("the hero's ammunition is -1"), 1);
    Hero().countBullet = 0;
    harness.Step();
    ExpectErrors(3);
}

TEST_F(StateChecksTest, AnActionFlagThatOutlastsTheBoundWithNoNewAnimationIsReported) {
    PlayerController& hero = HeroAlone();
    // Stuck in a swap, the hero never goes back to its rest animation, and nothing else starts one.
    hero.isSwap = true;
    harness.StepSeconds(static_cast<float>(test::StateChecks::ActionFlagSeconds) - 0.5f);
    EXPECT_EQ(harness.Errors(), 0) << "within the bound";
    harness.StepSeconds(1);
    EXPECT_EQ(Reports("the hero's isSwap has stayed set"), 1);
    hero.isSwap = false;
    harness.Step();

    // Paused, the game's clock stands still, and so does a flag's.
    hero.isSwap = true;
    Time::timeScale = LevelTuning::PauseTimeScale;
    harness.StepSeconds(static_cast<float>(test::StateChecks::ActionFlagSeconds) * 2);
    Time::timeScale = LevelTuning::NormalTimeScale;
    hero.isSwap = false;
    harness.Step();
    ExpectErrors(1);
}

} // namespace
} // namespace bg
