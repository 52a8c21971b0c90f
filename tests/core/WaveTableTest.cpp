#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace bg {
namespace {

const WaveTable& Waves() {
    return GameManager::DataInstace;
}

std::vector<int> Wave(int stage, int wave) {
    std::vector<int> kinds;
    for (int slot = 0; slot < Waves().SlotCount(stage, wave); ++slot)
        kinds.push_back(Waves().Kind(stage, wave, slot));
    return kinds;
}

int SpecialSlots(const std::vector<int>& kinds) {
    return static_cast<int>(std::count_if(kinds.begin(), kinds.end(), [](int kind) { return kind != 0; }));
}

bool IsSingleKindWave(int stage, int wave) {
    return (stage == 1 && wave == 1) || (stage % 10 == 9 && wave == Waves().WaveCount(stage) - 1);
}

TEST(WaveTableTest, StagesHaveTheirWaveCounts) {
    const int waves[15][10] = {
        {3, 4, 4, 4, 5, 5, 5, 5, 6, 6},           {6, 6, 6, 6, 6, 6, 6, 6, 6, 7},
        {6, 6, 6, 7, 7, 7, 7, 7, 7, 8},           {7, 7, 7, 7, 8, 8, 8, 8, 8, 9},
        {8, 8, 8, 8, 9, 9, 9, 9, 9, 10},          {12, 10, 10, 10, 10, 10, 10, 10, 11, 13},
        {12, 10, 10, 10, 10, 10, 10, 10, 11, 13}, {12, 11, 11, 11, 11, 11, 11, 10, 12, 13},
        {12, 11, 11, 11, 11, 10, 10, 10, 12, 13}, {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
        {12, 11, 11, 11, 11, 10, 10, 10, 12, 13}, {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
        {13, 11, 11, 11, 12, 11, 10, 11, 11, 13}, {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
        {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
    };
    ASSERT_EQ(Waves().StageCount(), StoryStageCount);
    int total = 0;
    for (int stage = 0; stage < StoryStageCount; ++stage) {
        EXPECT_EQ(Waves().WaveCount(stage), waves[stage / 10][stage % 10]) << "stage " << stage;
        total += Waves().WaveCount(stage);
    }
    EXPECT_EQ(total, 1457);
}

TEST(WaveTableTest, WavesHaveTheirLengths) {
    constexpr int Single = -1;
    const std::map<int, std::vector<int>> literal = {
        {1, {6, Single, 6, 7}},
        {2, {6, 7, 8, 8}},
        {3, {6, 6, 7, 7}},
        {4, {7, 7, 7, 8, 8}},
        {5, {7, 7, 8, 8, 9}},
        {6, {7, 8, 8, 9, 9}},
        {7, {7, 8, 9, 9, 10}},
        {8, {8, 8, 8, 9, 9, 9}},
        {9, {7, 8, 8, 8, 8, Single}},
        {149, {14, 14, 14, 13, 13, 13, 14, 14, 15, 14, 14, 14, Single}},
    };
    const int shortest[] = {6, 9, 10, 13, 14}, longest[] = {10, 14, 15, 17, 17};
    for (int stage = 1; stage < StoryStageCount; ++stage) {
        for (int wave = 0; wave < Waves().WaveCount(stage); ++wave) {
            const int slots = Waves().SlotCount(stage, wave);
            if (IsSingleKindWave(stage, wave)) continue;
            if (auto found = literal.find(stage); found != literal.end()) {
                EXPECT_EQ(slots, found->second.at(static_cast<std::size_t>(wave))) << stage << "/" << wave;
                continue;
            }
            const int decade = std::min(stage / 10, 5);
            EXPECT_GE(slots, decade < 5 ? shortest[decade] : 12) << stage << "/" << wave;
            EXPECT_LE(slots, decade < 5 ? longest[decade] : 17) << stage << "/" << wave;
        }
    }
}

TEST(WaveTableTest, TheFirstStageIsFootSoldiersAndBossWavesHoldOneSpecialKind) {
    for (int wave = 0; wave < Waves().WaveCount(0); ++wave) {
        EXPECT_GT(Waves().SlotCount(0, wave), 0);
        EXPECT_EQ(SpecialSlots(Wave(0, wave)), 0);
    }
    for (int stage = 1; stage < StoryStageCount; ++stage) {
        for (int wave = 0; wave < Waves().WaveCount(stage); ++wave) {
            if (IsSingleKindWave(stage, wave)) {
                EXPECT_EQ(SpecialSlots(Wave(stage, wave)), 1) << stage << "/" << wave;
            }
        }
    }
}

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
    for (int stage : {-1, StoryStageCount, FirstBossStage + 3, EndlessStage}) {
        EXPECT_FALSE(Waves().IsStoryStage(stage));
        EXPECT_EQ(Waves().WaveCount(stage), 0);
    }
    EXPECT_EQ(Waves().SlotCount(0, Waves().WaveCount(0)), 0);
    EXPECT_EQ(Waves().Kind(0, 0, Waves().SlotCount(0, 0)), EnemyKinds::None);
    EXPECT_EQ(Waves().Kind(0, -1, 0), EnemyKinds::None);
}

} // namespace
} // namespace bg
