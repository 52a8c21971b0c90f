/*
 * Kills a saving process for real and checks what the disk holds afterwards. The child is forked,
 * works on a settings file in a temporary folder and dies by SIGKILL, so no clean-up code of its
 * own can help. The parent waits for its end, opens the same file as a new run and compares the
 * loaded record with the one that must be there.
 */
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/object/World.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace bg {
namespace {

constexpr int Kills = 50;
constexpr int LongestRunMicroseconds = 30000;

/// The child: carries on from the saved record and saves the whole record with new values, again and again, until
/// it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& file) {
    test::StartRun(file);
    SaveGameController::LoadGame();
    // The save number goes into the record as countEnemy, so a new child carries on after the last
    // finished save: 0 in an empty store starts it at 1, and 57 at 58.
    for (int n = GameManager::countEnemy + 1;; ++n) {
        test::FillRecord(n);
        SaveGameController::SaveAllGame();
    }
}

/// The child of the win test: plays `stage` to its win and tells `ready` once the win dialog has opened, then
/// waits to be killed.
[[noreturn]] void WinAndWait(test::WorldHarness& harness, const std::filesystem::path& file, int stage, int ready) {
    test::StartRun(file);
    SaveGameController::LoadGame();
    GameManager::stage = GameManager::key_stage = stage;
    GameManager::Tutorial = 1;
    harness.Load(std::string(LevelTuning::LevelScene));
    harness.Step();
    UIGamePlayController::Current()->Win();
    while (!harness.GetWorld().FindObjectOfType<SystemWinController>())
        harness.Step();
    harness.Step();
    const char opened = 'w';
    // Leaves through _exit, so the child does not run the exit handlers and buffered output it
    // copied from the test program.
    if (write(ready, &opened, 1) != 1) _exit(1);
    for (;;)
        pause();
}

using SaveCrashTest = test::WorldTest;

TEST_F(SaveCrashTest, AWonStageIsOnDiskTheMomentItsDialogOpens) {
    constexpr int Stage = 4;
    test::TempFolder folder;
    const auto file = folder / "settings.sqlite3";
    int pipeEnds[2];
    // The pipe has to exist before the fork, so that both processes hold its ends.
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WinAndWait(harness, file, Stage, pipeEnds[1]);
    // With its own copy of the write end closed, the parent's read returns 0 if the child dies
    // before the dialog opens. Otherwise it would wait for ever.
    close(pipeEnds[1]);
    char opened = 0;
    const bool told = read(pipeEnds[0], &opened, 1) == 1;
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(told) << "the child did not reach the win dialog";

    test::StartRun(file);
    SaveGameController::LoadGame();
    EXPECT_EQ(GameManager::bonusStage[Stage], 1) << "the stage is cleared";
    EXPECT_EQ(GameManager::key_stage, Stage + 1) << "the next stage is open";
    EXPECT_EQ(GameManager::totalCoin, GameManager::StartingCoins + SystemWinController::StageBonus(Stage, true));
    EXPECT_EQ(GameManager::progressMission[MissionSlot::StagesWon], 1);
}

TEST_F(SaveCrashTest, AKillAtAnyMomentLeavesOneWholeRecord) {
    test::TempFolder folder;
    const auto file = folder / "settings.sqlite3";
    // The fixed seed gives the same waiting times on each run, though the point a child has
    // reached by then still varies.
    std::mt19937 random(20241230);
    std::uniform_int_distribution<int> runFor(0, LongestRunMicroseconds);
    int lastSave = 0;
    for (int round = 0; round < Kills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(file);
        usleep(static_cast<useconds_t>(runFor(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that ended by itself would mean the saving failed, and the kill would have
        // tested nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        test::StartRun(file);
        SaveGameController::LoadGame();
        const auto loaded = test::RecordSnapshot();
        const int save = GameManager::countEnemy;
        ASSERT_GE(save, lastSave) << "a later load went back to an older save";
        // Zero means that no save has finished yet. Otherwise the same number fills the record
        // again, which gives exactly what one whole save must have held.
        if (save > 0) {
            test::FillRecord(save);
            ASSERT_EQ(loaded, test::RecordSnapshot()) << "the record after kill " << round << " mixes saves";
        }
        lastSave = save;
        // Drops the parent's store before the next fork, so that the child does not inherit an
        // open database.
        SettingsStore::Install(nullptr);
    }
    EXPECT_GT(lastSave, 0) << "no save ever finished";
}

} // namespace
} // namespace bg
