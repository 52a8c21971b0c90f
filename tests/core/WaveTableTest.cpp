/*
 * Checks the story's wave table in GameManager against the design constants in WaveRules. Small
 * helpers read a wave out as a list of kinds, and the tests walk stages and waves to compare
 * counts, lengths, boss line-ups and the stage where a kind first appears. The table is shared and
 * read through a const reference, so the tests don't depend on their order. Stage, wave and slot
 * indices start at zero.
 */
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/WaveRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace bg {
namespace {

namespace R = WaveRules;
using K = EnemyKinds;

const WaveTable& Waves() {
    return GameManager::DataInstace;
}

// Collects the kinds in slot order, so a whole wave can be compared with an expected list,
// position by position.
std::vector<int> Wave(int stage, int wave) {
    std::vector<int> kinds;
    for (int slot = 0; slot < Waves().SlotCount(stage, wave); ++slot)
        kinds.push_back(Waves().Kind(stage, wave, slot));
    return kinds;
}

int SpecialSlots(const std::vector<int>& kinds) {
    return static_cast<int>(std::count_if(kinds.begin(), kinds.end(), [](int kind) { return kind != K::FootSoldier; }));
}

/// The stage's row of set slot counts (R::Single for a single-kind wave), or none where the design gives ranges.
std::span<const int> SetSlots(int stage) {
    // Stages of the first map are numbered from zero, so the stage itself is the row index.
    if (stage < StagesPerMap) return R::FirstMapSlots[static_cast<std::size_t>(stage)];
    if (stage == StoryStageCount - 1) return R::LastStageSlots;
    return {};
}

TEST(WaveTableTest, StagesHaveTheirWaveCounts) {
    ASSERT_EQ(Waves().StageCount(), StoryStageCount);
    // The sum is compared as well, which ties the per-stage rule to the separately stated total.
    int total = 0;
    for (int stage = 0; stage < StoryStageCount; ++stage) {
        EXPECT_EQ(Waves().WaveCount(stage), R::WavesOf(stage)) << "stage " << stage;
        total += Waves().WaveCount(stage);
    }
    EXPECT_EQ(total, R::WaveTotal);
}

TEST(WaveTableTest, WavesHaveTheirLengths) {
    for (int stage = 0; stage < StoryStageCount; ++stage) {
        const int waves = Waves().WaveCount(stage);
        // An empty span means that the stage has no exact counts and its waves are held to the
        // range of their map instead.
        const std::span<const int> set = SetSlots(stage);
        for (int wave = 0; wave < waves; ++wave) {
            const int slots = Waves().SlotCount(stage, wave);
            if (!set.empty()) {
                const int setSlots = set[static_cast<std::size_t>(wave)];
                // The marker in the row and the rule function describe the same fact separately,
                // so they must agree in both directions. A marked wave has no length to compare
                // here.
                EXPECT_EQ(setSlots == R::Single, R::IsSingleKindWave(stage, wave)) << stage << "/" << wave;
                if (setSlots != R::Single) {
                    EXPECT_EQ(slots, setSlots) << stage << "/" << wave;
                }
                continue;
            }
            // The boss waves skipped here get their exact length from the test that compares their
            // whole line-up.
            if (R::IsSingleKindWave(stage, wave)) continue;
            // Integer division turns the stage into its map: stages StagesPerMap to 2 *
            // StagesPerMap - 1 give map 1.
            const R::SlotRange range = R::SlotsOfMap(stage / StagesPerMap);
            EXPECT_GE(slots, range.low) << stage << "/" << wave;
            EXPECT_LE(slots, range.high) << stage << "/" << wave;
        }
        // A row of set counts ends with the stage's waves.
        EXPECT_TRUE(std::all_of(set.begin() + std::min<std::ptrdiff_t>(waves, std::ssize(set)), set.end(),
                                [](int slots) { return slots == 0; }))
            << "stage " << stage;
    }
}

TEST(WaveTableTest, TheSingleKindWavesAreTheLoneSpearmanAndEachMapsBossWithItsEscort) {
    const std::vector<int> lone = Wave(R::LoneSpearmanStage, R::LoneSpearmanWave);
    // Together the two counts say that one slot holds the spearman and the others hold foot
    // soldiers.
    EXPECT_EQ(SpecialSlots(lone), 1);
    EXPECT_EQ(std::count(lone.begin(), lone.end(), K::Spearman), 1);
    for (int map = 0; map < R::MapCount; ++map) {
        const int stage = map * StagesPerMap + StagesPerMap - 1;
        const int last = Waves().WaveCount(stage) - 1;
        ASSERT_TRUE(R::IsSingleKindWave(stage, last));
        const R::BossWave& boss = R::BossWaves[static_cast<std::size_t>(map)];
        // The boss takes the first slot and foot soldiers fill the rest: an escort of 2 expects
        // {boss, foot soldier, foot soldier}. Comparing the lists checks length and order too.
        std::vector<int> expected(static_cast<std::size_t>(1 + boss.escort), K::FootSoldier);
        expected.front() = boss.boss;
        EXPECT_EQ(Wave(stage, last), expected) << "stage " << stage;
    }
}

TEST(WaveTableTest, EachOrdinaryKindFirstComesAtItsDebutAndBossesOnlyInTheBossWaves) {
    // Indexed by kind; -1 means not seen yet, and a debut kind that never comes keeps it and fails
    // the final comparison.
    std::vector<int> firstSeen(K::Count, -1);
    for (int stage = 0; stage < StoryStageCount; ++stage) {
        for (int wave = 0; wave < Waves().WaveCount(stage); ++wave) {
            // Being a single-kind wave is not enough, since the lone spearman's wave is one too;
            // the stage must also be the last of its map.
            const bool bossWave = R::IsSingleKindWave(stage, wave) && stage % StagesPerMap == StagesPerMap - 1;
            for (int kind : Wave(stage, wave)) {
                if (bossWave) continue;
                // Asserted rather than expected, because the kind is used as an index just below.
                ASSERT_TRUE(EnemyKinds::IsKnown(kind)) << stage << "/" << wave << ": kind " << kind;
                EXPECT_FALSE(EnemyKinds::IsBoss(kind)) << stage << "/" << wave << ": kind " << kind;
                int& first = firstSeen[static_cast<std::size_t>(kind)];
                // Stages are visited in ascending order, so the first one stored is the earliest.
                if (first < 0) first = stage;
            }
        }
    }
    for (const R::Debut& debut : R::Debuts)
        EXPECT_EQ(firstSeen[static_cast<std::size_t>(debut.kind)], debut.stage) << "kind " << debut.kind;
}

// Unlike the debut test, this one includes the boss waves. The counts are asserted to be above
// zero because an empty stage or wave would otherwise pass its inner loop unchecked.
TEST(WaveTableTest, EveryWaveSpawnsAndNamesOnlyKnownKinds) {
    for (int stage = 0; stage < StoryStageCount; ++stage) {
        ASSERT_GT(Waves().WaveCount(stage), 0);
        for (int wave = 0; wave < Waves().WaveCount(stage); ++wave) {
            ASSERT_GT(Waves().SlotCount(stage, wave), 0) << stage << "/" << wave;
            for (int kind : Wave(stage, wave))
                EXPECT_TRUE(EnemyKinds::IsKnown(kind)) << stage << "/" << wave << ": kind " << kind;
        }
    }
}

TEST(WaveTableTest, StagesOutsideTheStoryReadAsEmpty) {
    // Takes in both edges of the story range, one below the first stage and one past the last,
    // besides stage numbers used outside the story.
    for (int stage : {-1, StoryStageCount, FirstBossStage + 3, EndlessStage}) {
        EXPECT_FALSE(Waves().IsStoryStage(stage));
        EXPECT_EQ(Waves().WaveCount(stage), 0);
    }
    // An index equal to the count is the first one out of range: such a wave has no slots, and
    // such a slot reads as None, as does a negative wave.
    EXPECT_EQ(Waves().SlotCount(0, Waves().WaveCount(0)), 0);
    EXPECT_EQ(Waves().Kind(0, 0, Waves().SlotCount(0, 0)), EnemyKinds::None);
    EXPECT_EQ(Waves().Kind(0, -1, 0), EnemyKinds::None);
}

} // namespace
} // namespace bg
