// The result dialogs over a level: what the win pays on each path (story, last of a map, boss, endless, defence,
// arena) and which buttons it offers; the loss pays nothing and goes home.
#include "tests/menus/MenuWorld.hpp"

#include "level/LevelTuning.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/render/TextMesh.hpp"

namespace bg::test {
namespace {

using G = GameManager;
using namespace MenuTuning;

// Opens a win or loss dialog over a loaded level and checks what it pays into the global totals
// and which buttons it shows. The payment happens while the dialog is stepped, so the totals to
// compare with are read before Win() is called, and the flags that choose the path (isDefense,
// isArena) are set before it too.
class ResultDialogsTest : public MenuTest {
protected:
    /// A level with a win dialog opened over it as the director opens one: filled in the frame it is made.
    SystemWinController& Win(int stage, const std::function<void(SystemWinController&)>& fill = {}) {
        G::stage = stage;
        harness.Load(std::string(LevelTuning::LevelScene));
        harness.Step();
        auto& dialog = *Instantiate(LevelTuning::WinDialogTemplate, {}).GetComponent<SystemWinController>();
        dialog.crrStage = stage;
        // Runs before the dialog's first step, so that an arena's prize is in place by the time
        // the dialog pays.
        if (fill) fill(dialog);
        harness.Step();
        return dialog;
    }
};

TEST_F(ResultDialogsTest, TheWinPaysItsStageBonusOnceWholeAndAfterThatAPart) {
    struct Case {
        const char* what;
        int stage;
        bool clearedBefore;
        int gems;
        bool next;
    };
    const int map2 = 2;
    // Stages count from 0, so 11 and 19 are the twelfth and twentieth, both on map 2, and their
    // gems are base + step * 2. A boss stage takes its gems from BossGemBonus by its distance from
    // FirstBossStage: FirstBossStage + 1 reads entry 1.
    const Case cases[] = {
        {"a story stage's first clear", 11, false, FirstClearOther.base + FirstClearOther.step * map2, true},
        {"its replay", 11, true, ReplayOther.base + ReplayOther.step * map2, true},
        {"a map's last stage", 19, false, FirstClearLastOfMap.base + FirstClearLastOfMap.step * map2, true},
        {"its replay", 19, true, ReplayLastOfMap.base + ReplayLastOfMap.step * map2, true},
        {"a boss stage", FirstBossStage + 1, false, BossGemBonus[1], true},
        {"its replay", FirstBossStage + 1, true, BossGemBonus[1] / ReplayGemDivisor, true},
        {"the last boss stage", EndlessStage - 1, false, BossGemBonus.back(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        G::key_stage = 30;
        // All marks are cleared for each case, because the win before it left its stage marked and
        // a replay pays less.
        G::bonusStage.assign(StageBonusSlots, 0);
        G::bonusStage[static_cast<std::size_t>(c.stage)] = c.clearedBefore ? 1 : 0;
        const int coins = G::totalCoin;
        const int gems = G::totalGem;
        SystemWinController& dialog = Win(c.stage);
        EXPECT_EQ(dialog.CoinBonusPaid(), SystemWinController::StageBonus(c.stage, !c.clearedBefore));
        EXPECT_EQ(dialog.GemBonusPaid(), c.gems);
        // What was picked up in the level (coinDrop, gemDrop) is paid along with the bonus, so it
        // belongs in the expected total.
        EXPECT_EQ(G::totalCoin, coins + dialog.CoinBonusPaid() + G::coinDrop);
        EXPECT_EQ(G::totalGem, gems + c.gems + G::gemDrop);
        EXPECT_EQ(G::bonusStage[static_cast<std::size_t>(c.stage)], 1);
        EXPECT_EQ(dialog.btnNext->ActiveSelf(), c.next);
        EXPECT_TRUE(dialog.btnReplay->ActiveSelf());
        EXPECT_FALSE(dialog._btnX2->ActiveSelf()) << "no doubled reward without adverts";
    }
}

TEST_F(ResultDialogsTest, AWinWithNoStageOfTheTablesPaysNoStageBonus) {
    // The endless stage lies past the tables.
    int coins = G::totalCoin;
    SystemWinController& endless = Win(EndlessStage);
    EXPECT_EQ(endless.CoinBonusPaid(), 0);
    EXPECT_EQ(G::totalCoin, coins);
    // A defence win: no stage to pay for, replay or go on to.
    G::bonusStage.assign(StageBonusSlots, 0);
    coins = G::totalCoin;
    // Set before the level is loaded. A defence win carries stage 0, the same index as the story's
    // first stage, and this flag tells the two apart; the bonusStage check below relies on it.
    G::isDefense = true;
    SystemWinController& defence = Win(0);
    EXPECT_EQ(defence.CoinBonusPaid(), 0);
    EXPECT_EQ(defence.GemBonusPaid(), 0);
    EXPECT_EQ(G::bonusStage[0], 0) << "the story's first stage is not marked cleared";
    EXPECT_EQ(G::totalCoin, coins);
    EXPECT_FALSE(defence.btnNext->ActiveSelf());
    EXPECT_FALSE(defence.btnReplay->ActiveSelf());
    // The flag is global, so it is cleared by hand once the defence case is done.
    G::isDefense = false;
}

TEST_F(ResultDialogsTest, AnArenaWinPaysItsPrizeAndNoGemsFromTheCapOn) {
    // Tries both sides of the limit: one gem below the cap is paid in full, while a prize at the
    // cap pays none at all and is not cut down to fit. The 300 coins are paid either way.
    for (int gems : {ArenaGemCap - 1, ArenaGemCap}) {
        G::isArena = true;
        const int coinsBefore = G::totalCoin;
        const int gemsBefore = G::totalGem;
        SystemWinController& dialog = Win(0, [&](SystemWinController& d) {
            d.coinPVP = 300;
            d.gemPVP = gems;
        });
        EXPECT_EQ(G::totalCoin, coinsBefore + 300);
        EXPECT_EQ(G::totalGem, gemsBefore + (gems < ArenaGemCap ? gems : 0)) << gems;
        EXPECT_FALSE(dialog.btnNext->ActiveSelf());
        EXPECT_FALSE(dialog.btnReplay->ActiveSelf());
        G::isArena = false;
    }
}

TEST_F(ResultDialogsTest, TheLossPaysNothingShowsItsStageAndGoesHome) {
    G::stage = 3;
    harness.Load(std::string(LevelTuning::LevelScene));
    harness.Step();
    const int coins = G::totalCoin;
    const int gems = G::totalGem;
    auto& dialog = *Instantiate(LevelTuning::LoseDialogTemplate, {}).GetComponent<SystemLoseController>();
    dialog.crrStage = 3;
    harness.Step();
    // The stage is shown counted from 1, so index 3 reads as 4.
    EXPECT_EQ(dialog.textMeshStage->text, "Stage 4 lost");
    EXPECT_EQ(G::totalCoin, coins);
    EXPECT_EQ(G::totalGem, gems);
    harness.Press("home");
    harness.Step();
    // This test has not opened the hub before, so a current controller means the button led there.
    EXPECT_NE(SelectMapController::Current(), nullptr);
}

} // namespace
} // namespace bg::test
