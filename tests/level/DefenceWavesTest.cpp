/*
 * Checks the defence mode's waves through its director, UIGamePlayController: how a run opens, how
 * big a wave is, when the record rises, how a rest stops and restarts the spawning, and what an
 * ended run leaves behind. LoadDefence loads the scene and, unless told otherwise, taps the panel
 * that starts the run. From there a test either steps the world until something happens or writes
 * the director's counters and calls one method directly. The two sides spawn through separate
 * scheduled calls that share countEnemyofTurn and maxWave, so a test that calls a side itself
 * first deals with the call already waiting.
 */
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/DefenceTuning.hpp"
#include "level/NewWave.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/TextMesh.hpp"
#include "tests/level/DefenceWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bg {
namespace {

using G = GameManager;
using namespace DefenceTuning;

class DefenceWavesTest : public test::DefenceTest {
protected:
    // Counts the calls waiting in the whole world, not the director's alone, so it is only useful
    // as a difference between two moments with no step in between.
    std::size_t Pending() { return harness.GetWorld().GetScheduler().PendingCount(); }
};

TEST_F(DefenceWavesTest, PlayWaitsForTheArmedPanelThenOpensOnTheStagesFirstWave) {
    for (const int stage : {0, 1, StageCount - 1}) {
        // Passing false leaves the panel untapped, so the test can try a tap both before and after
        // TutorialDelay.
        UIGamePlayController& director = LoadDefence(stage, false);
        const auto s = static_cast<std::size_t>(stage);
        EXPECT_EQ(G::totalDiamond, numberDiamondStageDef[s]);
        EXPECT_FALSE(director.systemJoytick->ActiveSelf());
        harness.Press("tutorial");
        EXPECT_TRUE(director.tut->ActiveSelf()) << "the panel cannot be tapped before it is armed";
        harness.StepSeconds(TutorialDelay + 0.1f);
        harness.Press("tutorial");
        EXPECT_FALSE(director.tut->ActiveSelf());
        EXPECT_TRUE(director.systemJoytick->ActiveSelf());
        // The start count is above the wave size still 0: the first wave begins with the tap.
        EXPECT_EQ(director.countWave, numberWave[s]) << stage;
        // countWave counts from 0 and the texts count from 1: a countWave of 4 reads "Wave 5".
        EXPECT_EQ(director.textMeshWave->text, "Wave " + std::to_string(numberWave[s] + 1));
        auto* banner = harness.GetWorld().FindObjectOfType<NewWave>();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->numberWave, numberWave[s] + 1);
        EXPECT_FALSE(banner->textMeshWave->GetObject().ActiveSelf()) << "the number waits for the banner";
        harness.StepSeconds(1);
        EXPECT_EQ(banner->textMeshWave->text, std::to_string(numberWave[s] + 1));
        EXPECT_TRUE(banner->textMeshWave->GetObject().ActiveSelf());
    }
}

TEST_F(DefenceWavesTest, AWaveIsTheWholePartOfItsSizeUpToTheCap) {
    UIGamePlayController& director = LoadDefence();
    // 4 + 0.75 w, truncated, and the cap once past the limit of 24.
    for (auto [wave, size] : {std::pair{0, 4}, {1, 4}, {3, 6}, {4, 7}, {26, 23}, {27, 24}, {28, 24}, {10000, 24}}) {
        // Wave 26 gives 4 + 19.5 = 23.5, cut to 23. Wave 27 gives 24.25, cut to 24 without needing
        // the cap. Wave 28 gives 25 and is held at 24.
        director.countWave = wave;
        director.TinhMaxWave();
        EXPECT_EQ(director.maxWave, size) << wave;
    }
}

TEST_F(DefenceWavesTest, TheBestWaveRecordRisesByTheLadderAndNeverFalls) {
    UIGamePlayController& director = LoadDefence();
    struct Case {
        int wave;
        int before;
        int after;
    };
    // The cases fit one rung for every five waves counted from 0, up to 8: wave 8 gives 9 / 5 = 1,
    // wave 9 gives 10 / 5 = 2, wave 39 gives 40 / 5 = 8. The case from 5 at wave 4 would earn 1
    // and keeps its 5.
    for (const Case& c :
         {Case{0, 0, 0}, {3, 0, 0}, {4, 0, 1}, {8, 0, 1}, {9, 0, 2}, {39, 0, 8}, {500, 0, 8}, {4, 5, 5}, {39, 3, 8}}) {
        // The record is static and outlives a case, so each case sets its own starting value.
        G::key_waveDefense = c.before;
        director.countWave = c.wave;
        director.SetWave();
        EXPECT_EQ(G::key_waveDefense, c.after) << c.wave << " from " << c.before;
    }
}

TEST_F(DefenceWavesTest, ARestHoldsBothSidesAndItsEndStartsOneChainEach) {
    UIGamePlayController& director = LoadDefence();
    ASSERT_TRUE(director.IsInvoking(&UIGamePlayController::InstanceEnemyDefenseLeft));
    ASSERT_TRUE(director.IsInvoking(&UIGamePlayController::InstanceEnemyDefenseRight));
    // The wave before a rest has come and gone; the right side's next run steps into the rest.
    director.countWave = PauseEvery - 1;
    // A sent count equal to the wave size marks the wave as complete, so the next spawn call moves
    // on to a new wave instead of sending an enemy.
    director.countEnemyofTurn = director.maxWave;
    // The waiting right-side call is taken out because the direct call below stands in for it.
    director.CancelInvoke(&UIGamePlayController::InstanceEnemyDefenseRight);
    director.InstanceEnemyDefenseRight();
    EXPECT_TRUE(director.checkWave);
    EXPECT_FALSE(director.IsInvoking(&UIGamePlayController::InstanceEnemyDefenseLeft));
    EXPECT_FALSE(director.IsInvoking(&UIGamePlayController::InstanceEnemyDefenseRight));
    EXPECT_TRUE(director.IsInvoking(&UIGamePlayController::EndCheckWave));

    // A side's call left over from before the rest, and the rest's end: one chain a side, nothing more.
    director.CancelInvoke(&UIGamePlayController::EndCheckWave);
    director.Invoke(&UIGamePlayController::InstanceEnemyDefenseLeft, PauseSeconds);
    // The leftover left call is counted by Pending, so it is subtracted to get the number without
    // any side chain. With 5 calls waiting, before is 4 and the rest's end must leave 6; a
    // leftover that ran on beside a new left chain would make 7.
    const std::size_t before = Pending() - 1;
    director.countEnemyofTurn = director.maxWave = 0; // nobody is sent while the chains are counted
    director.EndCheckWave();
    EXPECT_FALSE(director.checkWave);
    EXPECT_EQ(Pending(), before + 2);
    EXPECT_TRUE(director.IsInvoking(&UIGamePlayController::InstanceEnemyDefenseLeft));
    EXPECT_TRUE(director.IsInvoking(&UIGamePlayController::InstanceEnemyDefenseRight));
}

TEST_F(DefenceWavesTest, BothSidesSendTheWaveAndTheReplacedKindNeverComes) {
    UIGamePlayController& director = LoadDefence(StageCount - 1);
    // The wait below can be long, and a fallen hero or tower would end the run before the wave is
    // complete.
    Hero().HealthMaxPlayer = Hero().currentHealth = Deadly;
    Tower().HpMax = Tower().curHpMax = Deadly;
    int left = 0;
    int right = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The condition is evaluated again and again, so the counts restart each time; the
            // values of the last evaluation are the ones checked after the wait.
            left = right = 0;
            for (SceneObject& enemy : G::AllEnemy.Walk()) {
                EXPECT_NE(enemy.GetComponent<EnemyController>()->typeOfEnemy, ReplacedKind);
                (enemy.GetTransform().Position().x < 0 ? left : right) += 1;
            }
            return director.countEnemyofTurn == director.maxWave;
        },
        60));
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // Each enemy of the wave is sized for it.
    for (SceneObject& enemy : G::AllEnemy.Walk())
        EXPECT_EQ(enemy.GetComponent<EnemyController>()->cWave, director.countWave + 1);
}

TEST_F(DefenceWavesTest, TheSidesSendNobodyOnceTheRunHasEnded) {
    UIGamePlayController& director = LoadDefence();
    director.Lose();
    // Read after Lose, so the comparison covers just what happens once the run is over.
    const int sent = director.countEnemyofTurn;
    const int wave = director.countWave;
    // Twice the longest right-side delay, so a right-side call still waiting at the end would have
    // come due by now.
    harness.StepSeconds(2 * RightSpawnDelay.high);
    EXPECT_EQ(director.countEnemyofTurn, sent);
    EXPECT_EQ(director.countWave, wave);
    EXPECT_FALSE(director.IsInvoking(&UIGamePlayController::InstanceEnemyDefenseLeft));
    EXPECT_FALSE(director.IsInvoking(&UIGamePlayController::InstanceEnemyDefenseRight));
}

} // namespace
} // namespace bg
