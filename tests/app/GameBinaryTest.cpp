// The game's binary as a player runs it: its command line, its exit codes and what it keeps on disk.
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "menus/MenuTuning.hpp"
#include "platform/store/DataFolder.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "tests/app/GameProcess.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace bg {
namespace {

using test::GameProcess;

/// The write lock of a saved game's file, held as another program writing the file would hold it: SQLite's writers
/// on a write-ahead journal take byte 120 of the file's shared-memory index ("-shm"), by the journal's documented
/// locking.
class WriterLock {
public:
    // Opens the index without creating it, so it must exist already: the game has to have the file
    // open before this is constructed. On failure the descriptor is -1 and Held() stays false.
    explicit WriterLock(const std::filesystem::path& file) : index_(open((file.string() + "-shm").c_str(), O_RDWR)) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = WriteLockByte;
        lock.l_len = 1;
        // F_SETLK does not wait. If another process has the byte, the call fails at once and
        // Held() tells it.
        held_ = index_ >= 0 && fcntl(index_, F_SETLK, &lock) == 0;
    }
    // Closing the descriptor gives up the lock. POSIX drops a process's record locks when any of
    // its descriptors for the file is closed, so the test's own process must not open and close
    // this saved game while the lock is needed.
    ~WriterLock() {
        if (index_ >= 0) close(index_);
    }
    // A copy would close the same descriptor twice and end the lock early.
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    bool Held() const { return held_; }

private:
    static constexpr off_t WriteLockByte = 120;
    int index_;
    bool held_ = false;
};

// Tests prepare and inspect the game's saved file from their own process. StartRun puts a store on
// the file, LoadGame reads it into the static GameManager values, and Install(nullptr) takes the
// store away again before the game is started on the same file.
class GameBinaryTest : public test::WorldTest {
protected:
    std::filesystem::path SaveFile() const { return folder / DataFolder::SettingsFileName; }
    std::string DataDir() const { return folder.Path().string(); }
    /// Waits until `file` is there: the game makes its saved game's file at its start, and the file's index when it
    /// reads it.
    static bool WaitFor(const std::filesystem::path& file) {
        // 6000 tries of 10 ms make a limit of about a minute.
        for (int tries = 0; tries < 6000; ++tries) {
            if (std::filesystem::exists(file)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    test::TempFolder folder;
};

TEST_F(GameBinaryTest, AStopSignalEndsTheGameCleanlyAndSavesAsOnAQuit) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Each signal needs a folder without a saved game, as the "(new)" in the expected output
        // depends on it. remove_all takes the folder itself away too, so it is made again.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // So many frames that the run does not reach its end before the signal comes.
        GameProcess game({"--headless", "--frames", "100000000", "--data-dir", DataDir()});
        // A signal sent right after the fork could arrive before the game is ready for it, and its
        // default action would simply kill the process.
        ASSERT_TRUE(WaitFor(SaveFile()));
        game.Signal(signal);
        const GameProcess::Ended ended = game.Wait();
        EXPECT_TRUE(ended.exited) << "ended by the signal itself";
        EXPECT_EQ(ended.code, 0) << ended.err;
        EXPECT_NE(ended.out.find("saved game " + SaveFile().string() + " (new)"), std::string::npos) << ended.out;
        test::StartRun(SaveFile());
        EXPECT_TRUE(SettingsStore::Current().HasKey(AppFaceMgr::LocalCopyKey)) << "the record is on disk";
        // The next pass deletes the folder, so the store on it has to go first.
        SettingsStore::Install(nullptr);
    }
}

TEST_F(GameBinaryTest, APlainRunOpensOnTheSplashAndReachesTheStartMenuSayingEachSceneOnlyWhenVerbose) {
    const GameProcess::Ended verbose =
        GameProcess::Run({"--headless", "--verbose", "--frames", "200", "--data-dir", DataDir()});
    ASSERT_EQ(verbose.code, 0) << verbose.err;
    std::vector<std::string> loads;
    std::istringstream lines(verbose.out);
    for (std::string line; std::getline(lines, line);) {
        // Keeps the part before " loaded", so a line starting "scene splash loaded" gives "scene
        // splash". Comparing the whole list checks the order and also that no scene is loaded
        // twice.
        if (line.starts_with("scene ")) loads.push_back(line.substr(0, line.find(" loaded")));
    }
    EXPECT_EQ(loads, (std::vector<std::string>{"scene splash", "scene loading", "scene start"})) << verbose.out;
    EXPECT_NE(verbose.out.find("start: 200 frames"), std::string::npos) << verbose.out;

    const GameProcess::Ended quiet = GameProcess::Run({"--headless", "--frames", "200", "--data-dir", DataDir()});
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.out.find("scene "), std::string::npos) << quiet.out;
    EXPECT_NE(quiet.out.find("start: 200 frames"), std::string::npos) << quiet.out;
    // A scene named on the command line is where the run starts.
    const GameProcess::Ended hub =
        GameProcess::Run({"--headless", "--frames", "5", "--scene", "menu", "--data-dir", DataDir()});
    EXPECT_NE(hub.out.find("menu: 5 frames"), std::string::npos) << hub.out;
}

TEST_F(GameBinaryTest, AnExitSaveTheFileRefusesIsReportedAndNotCalledSaved) {
    // A saved game there already, so the game's start only reads the file; its coins below 0, so the exit save,
    // which has them at 0, has something to write.
    test::StartRun(SaveFile());
    SaveGameController::LoadGame();
    GameManager::totalCoin = -5;
    ASSERT_TRUE(SaveGameController::SaveAllGame());
    // The game must find the file free of this process's store, so that only the lock taken below
    // stands in its way.
    SettingsStore::Install(nullptr);
    GameProcess game({"--headless", "--frames", "100000000", "--data-dir", DataDir()});
    // The saved game exists already, so waiting for it would return at once and prove nothing. The
    // index shows that the game has opened the file, and WriterLock needs it to be there.
    ASSERT_TRUE(WaitFor(SaveFile().string() + "-shm"));
    // Another program writes the file for longer than the game waits for it.
    const WriterLock other(SaveFile());
    ASSERT_TRUE(other.Held());
    game.Signal(SIGTERM);
    const GameProcess::Ended ended = game.Wait();
    EXPECT_EQ(ended.code, 1);
    EXPECT_EQ(ended.out.find("saved game"), std::string::npos) << ended.out;
    // The report has 0 coins and not -5: it gives the values the save would have written.
    EXPECT_NE(ended.out.find("could not save the game to " + SaveFile().string() + ": level 1, 0 coins"),
              std::string::npos)
        << ended.out;
    EXPECT_NE(ended.err.find("saving to " + SaveFile().string() + " failed"), std::string::npos) << ended.err;
}

TEST_F(GameBinaryTest, AFlagThatCannotServeIsAUsageErrorBeforeTheRunStarts) {
    // The parent folder does not exist, so the picture's file cannot be created.
    const std::string missing = (folder / "missing" / "shot.png").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The numbers lie just outside their ranges where a range is tested: 0 and 151 around 1 to
    // 150. 99999 is more than the 65535 a port can be.
    const std::vector<Case> cases = {
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--screenshot", missing, "--data-dir", DataDir()}, "--screenshot cannot write '" + missing + "'"},
        {{"--screenshot", DataDir(), "--data-dir", DataDir()}, "it is a folder"},
        {{"--screenshot", "", "--data-dir", DataDir()}, "--screenshot cannot write ''"},
        {{"--mode", "arena", "--data-dir", DataDir()}, "--mode arena needs --server HOST:PORT"},
        {{"--name", "ann", "--data-dir", DataDir()}, "--name goes with --mode coop or --mode arena"},
        {{"--room", "r1", "--data-dir", DataDir()}, "--room goes with --mode coop"},
        {{"--mode", "coop", "--server", "127.0.0.1:7350", "--name", "ann", "--room", "", "--data-dir", DataDir()},
         "--room needs 1 to 24 characters"},
        {{"--mode", "arena", "--server", "127.0.0.1", "--data-dir", DataDir()}, "--server needs HOST:PORT"},
        {{"--mode", "arena", "--server", "127.0.0.1:99999", "--data-dir", DataDir()}, "--server needs HOST:PORT"},
        {{"--until", "3", "--data-dir", DataDir()}, "--until and --csv go with --campaign"},
        {{"--campaign", "--until", "0", "--data-dir", DataDir()}, "--until needs a story stage from 1 to 150"},
        {{"--campaign", "--until", "151", "--data-dir", DataDir()}, "--until needs a story stage from 1 to 150"},
        {{"--campaign", "--data-dir", DataDir()}, "--campaign plays the story by itself"},
    };
    for (const Case& c : cases) {
        // The common flags keep a wrongly accepted case short: it would run one frame and then
        // fail the checks on its code and output.
        std::vector<std::string> arguments{"--headless", "--frames", "1"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const GameProcess::Ended ended = GameProcess::Run(arguments);
        EXPECT_EQ(ended.code, 2) << c.message;
        EXPECT_NE(ended.err.find(c.message), std::string::npos) << ended.err;
        EXPECT_EQ(ended.out, "") << "no run";
        // All cases share one folder, so a file made by one case would fail the later ones as
        // well.
        EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "no saved game opened";
    }
    const std::string shot = (folder / "shot.png").string();
    const GameProcess::Ended written =
        GameProcess::Run({"--headless", "--frames", "1", "--screenshot", shot, "--data-dir", DataDir()});
    EXPECT_EQ(written.code, 0) << written.err;
    EXPECT_GT(std::filesystem::file_size(shot), 0u) << "a path that can be written still gets its picture";
}

TEST_F(GameBinaryTest, OnlyTheStagesTheSavedGameHasOpenedArePlayedAndTheFurthestIsAStageThatExists) {
    test::StartRun(SaveFile());
    SaveGameController::LoadGame();
    // key_stage is the last stage cleared and the next one is open: 3 means stage 4 can be played
    // and stage 5 cannot.
    GameManager::key_stage = 3;
    ASSERT_TRUE(SaveGameController::SaveAllGame());
    SettingsStore::Install(nullptr);
    const GameProcess::Ended refused = GameProcess::Run({"--headless", "--stage", "5", "--data-dir", DataDir()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("stage 5 is not open yet; the furthest open stage is 4"), std::string::npos)
        << refused.err;
    // Refused before anything runs, so even the usual progress output is missing.
    EXPECT_EQ(refused.out, "");
    const GameProcess::Ended played =
        GameProcess::Run({"--headless", "--frames", "1", "--stage", "4", "--data-dir", DataDir()});
    EXPECT_EQ(played.code, 0) << played.err;
    EXPECT_NE(played.out.find("stage 4: wave"), std::string::npos) << played.out;

    // A furthest stage past the story's last, as an older build saved it after the last win.
    test::StartRun(SaveFile());
    SaveGameController::LoadGame();
    // With every stage cleared, the next one would be one past the end. The run has to open on the
    // last stage instead.
    GameManager::key_stage = StoryStageCount;
    ASSERT_TRUE(SaveGameController::SaveAllGame());
    SettingsStore::Install(nullptr);
    const GameProcess::Ended last =
        GameProcess::Run({"--headless", "--frames", "1", "--mode", "story", "--data-dir", DataDir()});
    EXPECT_EQ(last.code, 0) << last.err;
    EXPECT_NE(last.out.find("stage " + std::to_string(StoryStageCount) + ": wave"), std::string::npos) << last.out;
    // The line break ends the number, so a larger number that begins with the same digits does not
    // match.
    EXPECT_NE(last.out.find("furthest stage " + std::to_string(StoryStageCount) + "\n"), std::string::npos) << last.out;
}

TEST_F(GameBinaryTest, TheBotPlaysOnACopyAndLeavesTheSavedGameAsItWas) {
    test::StartRun(SaveFile());
    SaveGameController::LoadGame();
    // An amount that is easy to tell from a new game's, so a save that was reset would show up as
    // well as one with winnings added.
    GameManager::totalCoin = 777;
    ASSERT_TRUE(SaveGameController::SaveAllGame());
    // Taken while the values are still in memory, then compared with what is read back from disk
    // after the run.
    const auto saved = test::RecordSnapshot();
    SettingsStore::Install(nullptr);

    const GameProcess::Ended ended =
        GameProcess::Run({"--headless", "--autoplay", "--stage", "3", "--seed", "1", "--data-dir", DataDir()});
    // The bot has to win for the comparison to mean anything, since a lost run might have had
    // nothing to add.
    ASSERT_NE(ended.out.find("autoplay stage 3: win"), std::string::npos) << ended.out << ended.err;
    test::StartRun(SaveFile());
    SaveGameController::LoadGame();
    EXPECT_EQ(test::RecordSnapshot(), saved) << "the bot's win is not the player's";
    SettingsStore::Install(nullptr);
}

TEST_F(GameBinaryTest, TheCampaignPlaysOnFromTheFurthestOpenStageAndSavesWhatItWonAndBought) {
    const std::string csv = (folder / "campaign.csv").string();
    // The fixed seed makes the run repeatable. From a new saved game, --until 2 leaves stages 1
    // and 2 to play, hence "2 of 2".
    const GameProcess::Ended first = GameProcess::Run(
        {"--headless", "--campaign", "--seed", "2", "--until", "2", "--csv", csv, "--data-dir", DataDir()});
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("stage 1: win, tries 1"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("stage 2: win"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("finished; 2 of 2 stages cleared"), std::string::npos) << first.out;
    std::ifstream lines(csv);
    std::string header, stage1, stage2, more;
    std::getline(lines, header);
    std::getline(lines, stage1);
    std::getline(lines, stage2);
    // rfind with position 0 looks only at the start of the line, so the columns after these are
    // left open. Stage 1 must be won at the first try; stage 2 may take more.
    EXPECT_EQ(header.rfind("stage,outcome,tries,hero_level,coins", 0), 0u) << header;
    EXPECT_EQ(stage1.rfind("1,win,1,", 0), 0u) << stage1;
    EXPECT_EQ(stage2.rfind("2,win,", 0), 0u) << stage2;
    // A fourth read has to fail: the file has the header and two stages, and nothing after them.
    EXPECT_FALSE(std::getline(lines, more)) << "one line per stage";

    // The saved game is the player's: the stages won are open, their first-clear bonuses paid, the shopping kept.
    test::StartRun(SaveFile());
    SaveGameController::LoadGame();
    EXPECT_EQ(GameManager::key_stage, 2);
    // bonusStage counts from 0: entries 0 and 1 belong to stages 1 and 2, and entry 2 to stage 3,
    // which was not played.
    EXPECT_EQ(GameManager::bonusStage[0], 1);
    EXPECT_EQ(GameManager::bonusStage[1], 1);
    EXPECT_EQ(GameManager::bonusStage[2], 0);
    EXPECT_GT(GameManager::levelWeapon[0], 1) << "the bot levelled up its weapon with what it won";
    EXPECT_EQ(GameManager::Tutorial, MenuTuning::TutorialEndStep);
    // The comma closes the number, so 120 coins do not match a line that says 1200.
    const std::string coins = "coins " + std::to_string(GameManager::totalCoin) + ",";
    SettingsStore::Install(nullptr);
    EXPECT_NE(first.out.rfind(coins), std::string::npos) << "the last line's coins are the saved ones: " << coins;

    // Run again, it goes on from the furthest open stage.
    const GameProcess::Ended again =
        GameProcess::Run({"--headless", "--campaign", "--seed", "2", "--until", "3", "--data-dir", DataDir()});
    ASSERT_EQ(again.code, 0) << again.out << again.err;
    EXPECT_EQ(again.out.find("stage 1:"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("stage 3: win"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("1 of 1 stages cleared"), std::string::npos) << again.out;

    // A saved game already past --until has nothing left to play: done, and left as it was.
    const GameProcess::Ended past =
        GameProcess::Run({"--headless", "--campaign", "--until", "2", "--data-dir", DataDir()});
    EXPECT_EQ(past.code, 0) << past.out << past.err;
    EXPECT_NE(past.out.find("finished; 0 of 0 stages cleared"), std::string::npos) << past.out;
    test::StartRun(SaveFile());
    SaveGameController::LoadGame();
    EXPECT_EQ(GameManager::key_stage, 3);
    SettingsStore::Install(nullptr);
}

} // namespace
} // namespace bg
