// The endless run's spawning: its boss ladder and strength tier as a table, its growing turns, and its first
// minute played by the bot through the level.
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/AutoPlayer.hpp"
#include "level/LevelTuning.hpp"
#include "tests/level/LevelWorld.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using G = GameManager;
using namespace LevelTuning;

class EndlessTest : public test::LevelTest {
protected:
    UIGamePlayController& LoadEndless() { return LoadStage(EndlessStage); }
    /// How many living enemies of `kind` the level holds.
    int CountOf(int kind) {
        // Objects in the enemy list without an EnemyController are passed over, and the rest count
        // by their kind.
        int count = 0;
        for (SceneObject& object : G::AllEnemy.Walk()) {
            auto* enemy = object.GetComponent<EnemyController>();
            count += enemy && enemy->typeOfEnemy == kind ? 1 : 0;
        }
        return count;
    }
};

// The first fields are written to the director before one call of SinhConEndless: kills to
// countKill1, shownKills to countKill, bosses to countBoss and tier to a. The fields from bossKind
// on are what that call must leave.
struct LadderCase {
    const char* name;
    int kills;
    int bosses;
    int tier;
    int shownKills;
    // What one step leaves.
    int bossKind; // EnemyKinds::None: no boss
    int bossesAfter;
    int tierAfter;
    int shownKillsAfter;
};

// The boss count picks the rung and the kills only open it. With kills past rung 3 but 2 bosses
// sent, the boss of rung 2 comes and the count goes to 3. The bound is strict: exactly killsAbove
// kills send nobody. The cycle's last rung sets both the boss count and the shown kills back to 0
// while the tier still rises, unless it is at TierCap.
TEST_F(EndlessTest, TheLadderSendsItsBossesAndTheTierStopsAtItsCap) {
    const LadderCase cases[] = {
        {"below the first rung", BossLadder[0].killsAbove, 0, 0, 5, EnemyKinds::None, 0, 0, 5},
        {"the first rung", BossLadder[0].killsAbove + 1, 0, 0, 5, BossLadder[0].boss, 1, 1, 5},
        {"a rung waits for its boss count", BossLadder[3].killsAbove + 1, 2, 2, 5, BossLadder[2].boss, 3, 3, 5},
        {"the tier at its cap stays", BossLadder[4].killsAbove + 1, 4, TierCap, 5, BossLadder[4].boss, 5, TierCap, 5},
        {"the cycle's end starts the count over", BossLadder[CycleEndRung].killsAbove + 1, CycleEndRung, 5, 77,
         BossLadder[CycleEndRung].boss, 0, 6, 0},
        {"the cycle's end at the cap", BossLadder[CycleEndRung].killsAbove + 1, CycleEndRung, TierCap, 77,
         BossLadder[CycleEndRung].boss, 0, TierCap, 0},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading afresh for each case keeps the enemies and counters of one case out of the next.
        UIGamePlayController& director = LoadEndless();
        director.countKill1 = c.kills;
        director.countKill = c.shownKills;
        director.countBoss = c.bosses;
        director.a = c.tier;
        // The level may already hold enemies of the boss's kind, so the check is for one more than
        // before.
        const int before = c.bossKind == EnemyKinds::None ? 0 : CountOf(c.bossKind);
        director.SinhConEndless();
        if (c.bossKind != EnemyKinds::None) {
            EXPECT_EQ(CountOf(c.bossKind), before + 1);
        }
        EXPECT_EQ(director.countBoss, c.bossesAfter);
        EXPECT_EQ(director.a, c.tierAfter);
        EXPECT_EQ(director.countKill, c.shownKillsAfter);
        EXPECT_EQ(director.countKill1, c.kills) << "the run's kills are never reset";
        // The three strength values must match the tier after the step, so a tier that rises takes
        // effect in the same call.
        EXPECT_EQ(director.Ihp, TierHealth[static_cast<std::size_t>(c.tierAfter)]);
        EXPECT_EQ(director.Idmg, TierDamage[static_cast<std::size_t>(c.tierAfter)]);
        EXPECT_EQ(director.ICoin, TierCoins[static_cast<std::size_t>(c.tierAfter)]);
    }
}

TEST_F(EndlessTest, ATurnSendsItsEnemiesOneASpawnIntervalAndTheNextIsOneLonger) {
    UIGamePlayController& director = LoadEndless();
    ASSERT_EQ(director.EnemyEndless, EndlessFirstTurn);
    director.SinhConEndless();
    EXPECT_EQ(director.countTurnEndless, 1);
    // The direct call sent the first enemy, so one interval fewer than the turn's size brings the
    // rest. The small margin lets the last one arrive without reaching the next turn's first.
    harness.StepSeconds(EndlessSpawnInterval * (EndlessFirstTurn - 1) + 0.05f);
    EXPECT_EQ(director.countTurnEndless, 0) << "the turn is complete";
    EXPECT_EQ(director.EnemyEndless, EndlessFirstTurn + 1);
    EXPECT_GE(G::AllEnemy.Count(), EndlessFirstTurn);

    // A turn at the kind count stays there.
    director.EnemyEndless = EndlessKindCount;
    // One short of a full turn, so a single call completes it and shows whether the turn size
    // still grows.
    director.countTurnEndless = EndlessKindCount - 1;
    director.SinhConEndless();
    EXPECT_EQ(director.EnemyEndless, EndlessKindCount);
}

TEST_F(EndlessTest, EndlessEnemiesTakeTheTiersStatsAndTheRunIsNeverWon) {
    UIGamePlayController& director = LoadEndless();
    director.a = 4;
    // Changing the tier alone does not touch the strength values; this call refreshes them, and it
    // has to come before the enemy is made.
    director.checkIhpAndIdmg();
    director.SinhConEndless();
    harness.Step();
    EnemyController* made = director.enemy ? director.enemy->GetComponent<EnemyController>() : nullptr;
    ASSERT_NE(made, nullptr);
    const int kind = made->typeOfEnemy;
    EXPECT_FLOAT_EQ(made->currentHealthMax,
                    EnemyController::healthAllEnemy[kind] * EnemyController::hesoH[EndlessStage] * TierHealth[4]);
    // With pet 0 the enemy carries a third more, rounded down: 10 coins become 10 + 3 = 13.
    EXPECT_EQ(made->coinDrop, TierCoins[4] + (G::idPet == 0 ? TierCoins[4] / 3 : 0));
    // Striking the whole field down wins nothing: the next turn comes.
    StrikeDownAll();
    // Long enough for the director to look at the empty field once, which is when it could declare
    // a win or begin a turn.
    harness.StepSeconds(EndlessPollInterval + 0.1f);
    EXPECT_FALSE(director.checkWin);
    EXPECT_GT(G::AllEnemy.Count(), 0);
}

} // namespace
} // namespace bg
