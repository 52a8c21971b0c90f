// The boss stages' balance: the bot, with the saved game of a player who has won every story stage up to the one
// the boss stage plays as, fights each of the first five boss stages over seeds 1 to 10. The player's level is
// what those stages' kills earn by the level's own experience rules and tables; after each stage the player spends
// what it paid (the win's bonuses and a coin drop per kill) in the campaign bot's order.
#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyTuning.hpp"
#include "level/AutoPlayer.hpp"
#include "level/Campaign.hpp"
#include "level/LevelTuning.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/object/Random.hpp"
#include "tests/level/LevelWorld.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace bg {
namespace {

using G = GameManager;
using namespace LevelTuning;

/// The kills of a won story stage: every slot of its waves, and on a map's last stage one group of extras.
int KillsOf(int stage) {
    int kills = 0;
    for (int wave = 0; wave < G::DataInstace.WaveCount(stage); ++wave)
        kills += G::DataInstace.SlotCount(stage, wave);
    if ((stage + 1) % StagesPerMap == 0) kills += (stage / StagesPerMap + 1) * ExtraEnemiesPerMap;
    return kills;
}

/// The saved game after winning stages 0 to `last`: the level reached, kill by kill, as the level director
/// raises it (no experience carried past a level-up), and the stages opened.
void ClearedThrough(int last) {
    G::levelPlayer = G::StartingPlayerLevel;
    G::Exp = 0;
    for (int stage = 0; stage <= last; ++stage) {
        int perKill = StoryExpBase + StoryExpStep * stage;
        if (G::idPet == 0) perKill += perKill / PetExpDivisor;
        for (int kill = 0; kill < KillsOf(stage); ++kill) {
            G::totalCoin += EnemyTuning::CoinBase + stage / EnemyTuning::CoinStageStep;
            if (G::levelPlayer >= MaxPlayerLevel) continue;
            G::Exp += perKill;
            if (G::Exp >= G::ExpMaxlevelPlayer.At(G::levelPlayer - 1)) {
                G::Exp = 0;
                ++G::levelPlayer;
                ++G::totalPoint;
            }
        }
        G::totalCoin += SystemWinController::StageBonus(stage, true);
        G::totalGem += SystemWinController::GemBonus(stage, true);
        Campaign::SpendByPolicy();
    }
    G::key_stage = last + 1;
}

class BossBalanceTest : public test::LevelTest {};

TEST_F(BossBalanceTest, TheBotWinsMostOfTheFirstFiveBossStagesAsAPlayerWhoClearedTheirMaps) {
    constexpr int Seeds = 10;
    constexpr float FightSeconds = 240;
    for (int index = 0; index < 5; ++index) {
        const int stage = FirstBossStage + index;
        int wins = 0;
        int level = 0;
        for (int seed = 1; seed <= Seeds; ++seed) {
            G::ResetToDefaults();
            ClearedThrough(EnemyTuning::BossStagePlaysAs(index));
            level = G::levelPlayer;
            Random::InitState(static_cast<std::uint64_t>(seed));
            G::stage = stage;
            G::Tutorial = 1;
            harness.Load(std::string(LevelScene));
            harness.Step();
            UIGamePlayController& director = Director();
            harness.GetWorld().CreateObject("bot").AddComponent<AutoPlayer>().director = director;
            StepUntil([&] { return director.checkWin || director.checkLose; }, FightSeconds);
            wins += director.checkWin ? 1 : 0;
        }
        std::printf("boss stage %d (kind %d, hero level %d): %d wins of %d\n", stage + 1, stage - BossOffset, level,
                    wins, Seeds);
        EXPECT_GT(wins, Seeds / 2) << "boss stage " << stage + 1;
    }
}

} // namespace
} // namespace bg
