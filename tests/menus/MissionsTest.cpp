// The missions and their daily reset: progress, one claim per tier or per day, the red dots, the day change.
#include "tests/menus/MenuWorld.hpp"

#include "menus/SystemMissionController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

namespace bg::test {
namespace {

using G = GameManager;
using namespace MenuTuning;

// Sets mission progress, claims and the saved day in the game's globals, then opens the hub and
// claims rewards through its buttons. The hub compares the saved day with the fixture's clock as
// it opens, so a test that sets daily progress first saves the clock's own day, 2026/100, to keep
// that progress from being reset.
class MissionsTest : public MenuTest {
protected:
    bool Claimable(const std::string& row) {
        return harness.Get(row + " claim").GetComponent<Button>()->Interactable();
    }
    // The hub must be open already, since the "missions" button is on it.
    void OpenMissions() {
        harness.Press("missions");
        Settle();
    }
};

TEST_F(MissionsTest, ATieredMissionPastSeveralTiersIsClaimedOneTierAPressEachPayingItsOwn) {
    // One past the second target: tiers 0 and 1 can be claimed, the third cannot. It is set before
    // the hub opens, so the red dot is there from the start.
    G::progressMission[MissionSlot::Kills] = Max[MissionSlot::Kills][1] + 1;
    OpenHub();
    EXPECT_TRUE(harness.Find("missions/dot")) << "a reward waits";
    OpenMissions();
    EXPECT_TRUE(harness.Find("missions/tab tiered/dot"));
    const int coins = G::totalCoin;
    harness.Press("tiered 1 claim");
    EXPECT_EQ(G::totalCoin, coins + TierReward[MissionSlot::Kills][0]);
    // receive counts the tiers claimed so far, which makes it the index of the next one to pay: 0,
    // then 1, then 2.
    EXPECT_EQ(G::receive[MissionSlot::Kills], 1);
    harness.Press("tiered 1 claim");
    EXPECT_EQ(G::totalCoin, coins + TierReward[MissionSlot::Kills][0] + TierReward[MissionSlot::Kills][1]);
    EXPECT_EQ(G::receive[MissionSlot::Kills], 2);
    EXPECT_FALSE(Claimable("tiered 1")) << "the third tier is not reached";
    harness.Press("tiered 1 claim");
    EXPECT_EQ(G::receive[MissionSlot::Kills], 2) << "a press on a tier not reached claims nothing";
    // The bar shows the share of the next tier's target, not 0 until it is full.
    const float share = static_cast<float>(G::progressMission[MissionSlot::Kills]) / Max[MissionSlot::Kills][2];
    EXPECT_FLOAT_EQ(harness.Get("tiered 1/bar").GetComponent<Image>()->FillAmount(), share);
    // The dots are read after a step, which gives them a frame to follow the claims.
    harness.Step();
    EXPECT_FALSE(harness.Find("missions/tab tiered/dot"));
    harness.Press("missions/close");
    Settle();
    EXPECT_FALSE(harness.Find("missions/dot")) << "the hub's dot goes too";
    // Closing the dialog saved the claims.
    G::receive[MissionSlot::Kills] = 0;
    // The count was zeroed in memory just above, so a 2 after loading can only have come from the
    // saved game.
    SaveGameController::LoadGame();
    EXPECT_EQ(G::receive[MissionSlot::Kills], 2);
}

TEST_F(MissionsTest, TheCurrencyOfATierAndTheRowsDoneStateFollowTheTable) {
    // Gems from the currency tier on, and at every tier of the gem missions.
    EXPECT_FALSE(BonusMissionController::PaysGems(MissionSlot::Kills, MissionCurrencyTier - 1));
    EXPECT_TRUE(BonusMissionController::PaysGems(MissionSlot::Kills, MissionCurrencyTier));
    EXPECT_TRUE(BonusMissionController::PaysGems(GemMissionTypeA, 0));
    EXPECT_TRUE(BonusMissionController::PaysGems(GemMissionTypeB, 0));
    // Every tier claimed, or a saved count past the table: done, and never read past the row.
    G::progressMission[MissionSlot::BossKills] = MaxCount;
    // The exact count, a count past the end and a negative one all read as Done, even though the
    // progress is at its maximum and would reach any target.
    for (int claimed : {MissionTierCount, MissionTierCount + 7, -3}) {
        G::receive[MissionSlot::BossKills] = claimed;
        EXPECT_EQ(BonusMissionController::State(MissionSlot::BossKills), MissionState::Done) << claimed;
    }
    // A saved game with shorter arrays reads the missing slots as nothing.
    G::progressMission.resize(2);
    G::receive.resize(2);
    EXPECT_FALSE(SystemMissionController::TieredWaiting());
    EXPECT_EQ(BonusMissionController::State(MissionSlotStage), MissionState::InProgress);
    // Full length again before the hub opens. This also wipes the -3 left by the loop.
    G::progressMission.assign(TieredMissionCount, 0);
    G::receive.assign(TieredMissionCount, 0);
    // Every tier is claimed while the progress is 0, yet the row has to show the last target and
    // not the 0.
    G::receive[MissionSlot::BossKills] = MissionTierCount;
    OpenHub();
    OpenMissions();
    EXPECT_EQ(harness.Get("tiered 3/progress").GetComponent<UiText>()->text,
              std::to_string(Max[MissionSlot::BossKills].back()));
    EXPECT_FALSE(Claimable("tiered 3"));
}

TEST_F(MissionsTest, ADailyMissionIsClaimedOnceUntilTheNextDay) {
    // Four past the target, so the test can tell a shown progress that stops at the target from
    // the raw count.
    G::progressMissionDaily[MissionSlot::StagesWon] = MaxDaily[MissionSlot::StagesWon] + 4;
    G::saveYear = 2026;
    G::saveDay = 100;
    OpenHub();
    OpenMissions();
    harness.Press("missions/tab daily");
    harness.Step();
    EXPECT_TRUE(harness.Find("missions/tab daily/dot"));
    const int gems = G::totalGem;
    harness.Press("daily 4 claim");
    harness.Press("daily 4 claim");
    EXPECT_EQ(G::totalGem, gems + DailyReward[MissionSlot::StagesWon]) << "once";
    EXPECT_EQ(harness.Get("daily 4/progress").GetComponent<UiText>()->text,
              std::to_string(MaxDaily[MissionSlot::StagesWon]))
        << "the progress shown stops at the target";
    harness.Step();
    EXPECT_FALSE(harness.Find("missions/tab daily/dot")) << "a claimed daily never lights the dot";
    // The next day the dailies start again.
    SelectMapController::clock = [] { return DayStamp{2026, 101}; };
    OpenHub();
    EXPECT_EQ(G::receiveDaily[MissionSlot::StagesWon], 0);
    EXPECT_EQ(G::progressMissionDaily[MissionSlot::StagesWon], 0);
}

TEST_F(MissionsTest, TheHubsSummaryCountsLevelStageMostCoinsAndFinishedDailies) {
    G::levelPlayer = 7;
    G::key_stage = 12;
    // Higher than the 800 coins held now: the slot keeps the larger of the two and does not follow
    // the purse down.
    G::progressMission[MissionSlotCoins] = 5000;
    G::totalCoin = 800;
    G::saveYear = 2026;
    G::saveDay = 100;
    // The first two dailies are at their target and the others at 0, so the expected count is 2.
    // The first is also marked claimed, to show that a claim does not take it out of the count.
    for (int d = 0; d < DailyCountedMissions; ++d)
        G::progressMissionDaily[static_cast<std::size_t>(d)] = d < 2 ? MaxDaily[static_cast<std::size_t>(d)] : 0;
    G::receiveDaily[0] = 1;
    OpenHub();
    EXPECT_EQ(G::progressMission[MissionSlotLevel], 7);
    EXPECT_EQ(G::progressMission[MissionSlotStage], 12);
    EXPECT_EQ(G::progressMission[MissionSlotCoins], 5000) << "spending never lowers the most held";
    EXPECT_EQ(G::progressMissionDaily[DailySlotAllDone], 2) << "reached targets count, claimed or not";
}

TEST_F(MissionsTest, TheDayChangeResetsTheDailiesOnAnotherDayAndNeverOnAnEarlierYear) {
    struct Case {
        const char* what;
        DayStamp saved;
        DayStamp now;
        bool resets;
        DayStamp after;
    };
    // Within one year any other day resets, even an earlier one (100 to 40). A later year resets
    // even on the same day number, so comparing days alone would not do. An earlier year changes
    // nothing, and the saved stamp then stays as it was.
    const Case cases[] = {
        {"the same day", {2026, 100}, {2026, 100}, false, {2026, 100}},
        {"the next day", {2026, 100}, {2026, 101}, true, {2026, 101}},
        {"new year's day", {2026, 365}, {2027, 1}, true, {2027, 1}},
        {"the same day a year on", {2026, 100}, {2027, 100}, true, {2027, 100}},
        {"an earlier day of the year", {2026, 100}, {2026, 40}, true, {2026, 40}},
        {"an earlier year", {2026, 100}, {2025, 200}, false, {2026, 100}},
        {"a new game", {0, 0}, {2026, 100}, true, {2026, 100}},
    };
    OpenHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        G::saveYear = c.saved.year;
        G::saveDay = c.saved.day;
        // The values 1 and 9 are marks: they turn to 0 on a reset and survive otherwise. They are
        // written again for each case, since the one before may have cleared them.
        G::receiveDaily.assign(DailyMissionCount, 1);
        G::progressMissionDaily.assign(DailyMissionCount, 9);
        EXPECT_EQ(Hub().DayChange(c.now), c.resets);
        EXPECT_EQ(G::receiveDaily[0], c.resets ? 0 : 1);
        EXPECT_EQ(G::progressMissionDaily[DailyMissionCount - 1], c.resets ? 0 : 9);
        EXPECT_EQ(G::saveYear, c.after.year);
        EXPECT_EQ(G::saveDay, c.after.day);
    }
}

} // namespace
} // namespace bg::test
