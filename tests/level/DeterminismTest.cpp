#include "core/GameManager.hpp"
#include "level/AutoPlayer.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldHarness.hpp"
#include "tests/support/WorldHash.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace bg {
namespace {

/// As long as the unattended game lets a bot play.
constexpr int MaxFrames = 36000;
constexpr int FramesPerHash = 60;

/// How one run of a stage went: the world's fingerprint every FramesPerHash frames, and its end.
struct Playthrough {
    std::vector<std::uint64_t> hashes;
    bool won = false;
    bool lost = false;
    int kills = 0;
    int coins = 0;
};

/// Plays the story stage (numbered from 0) with the bot, in a new game seeded with `seed`, to its end.
Playthrough Play(int stage, std::uint64_t seed) {
    test::WorldHarness harness(seed);
    GameManager::stage = GameManager::key_stage = stage;
    GameManager::Tutorial = 1;
    harness.Load(std::string(LevelTuning::LevelScene));
    const Ref<UIGamePlayController> director = UIGamePlayController::Current();
    if (!director) {
        ADD_FAILURE() << "the level has no director";
        return {};
    }
    harness.GetWorld().CreateObject("bot").AddComponent<AutoPlayer>().director = director;
    Playthrough run;
    for (int frame = 0; frame < MaxFrames && !director->checkWin && !director->checkLose; ++frame) {
        if (frame % FramesPerHash == 0) run.hashes.push_back(test::HashWorld(harness.GetWorld()));
        harness.Step();
    }
    run.hashes.push_back(test::HashWorld(harness.GetWorld()));
    run.won = director->checkWin;
    run.lost = director->checkLose;
    run.kills = director->countKill;
    run.coins = GameManager::coinDrop;
    SCOPED_TRACE("stage " + std::to_string(stage + 1) + ", seed " + std::to_string(seed));
    test::ExpectLoggedErrors(harness, 0);
    return run;
}

/// The first index at which the two runs' fingerprints part, or the shorter length.
std::size_t FirstDifference(const Playthrough& a, const Playthrough& b) {
    std::size_t i = 0;
    while (i < a.hashes.size() && i < b.hashes.size() && a.hashes[i] == b.hashes[i])
        ++i;
    return i;
}

struct Stage {
    const char* name;
    int stage;
};

class DeterminismTest : public ::testing::TestWithParam<Stage> {};

TEST_P(DeterminismTest, TheSameSeedPlaysTheSameRunTwiceInOneProcessAndAnotherSeedDoesNot) {
    const int stage = GetParam().stage;
    const Playthrough first = Play(stage, 1);
    ASSERT_TRUE(first.won || first.lost) << "the run never ended";
    const Playthrough second = Play(stage, 1);
    EXPECT_EQ(FirstDifference(first, second), first.hashes.size())
        << "the runs part at frame " << FirstDifference(first, second) * FramesPerHash;
    EXPECT_EQ(second.hashes.size(), first.hashes.size());
    EXPECT_EQ(second.won, first.won);
    EXPECT_EQ(second.kills, first.kills);
    EXPECT_EQ(second.coins, first.coins);

    const Playthrough other = Play(stage, 2);
    EXPECT_LT(FirstDifference(first, other), std::min(first.hashes.size(), other.hashes.size()))
        << "another seed played the same run";
}

INSTANTIATE_TEST_SUITE_P(Stages, DeterminismTest, ::testing::Values(Stage{"First", 0}, Stage{"ThirtySecond", 31}),
                         test::CaseName{});

} // namespace
} // namespace bg
