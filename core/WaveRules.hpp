#pragma once

#include "core/EnemyKinds.hpp"
#include "core/GameCounts.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace bg {

/// The rules the story stages' waves keep: their shape (waves per stage, slots per wave, the waves that hold one
/// special enemy) and where each kind first comes. The waves themselves are in StageWaves.cpp; WaveTableTest
/// checks every one of them against these rules, so an edit of either that breaks the other fails the build's
/// tests. A map is ten stages: stage s is stage s % StagesPerMap of map s / StagesPerMap.
namespace WaveRules {

using K = EnemyKinds;

inline constexpr int MapCount = StoryStageCount / StagesPerMap;

/// Waves of each stage: a row per map, a column per stage of the map.
inline constexpr std::array<std::array<int, StagesPerMap>, MapCount> WavesPerStage{{
    {3, 4, 4, 4, 5, 5, 5, 5, 6, 6},
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 7},
    {6, 6, 6, 7, 7, 7, 7, 7, 7, 8},
    {7, 7, 7, 7, 8, 8, 8, 8, 8, 9},
    {8, 8, 8, 8, 9, 9, 9, 9, 9, 10},
    {12, 10, 10, 10, 10, 10, 10, 10, 11, 13},
    {12, 10, 10, 10, 10, 10, 10, 10, 11, 13},
    {12, 11, 11, 11, 11, 11, 11, 10, 12, 13},
    {12, 11, 11, 11, 11, 10, 10, 10, 12, 13},
    {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
    {12, 11, 11, 11, 11, 10, 10, 10, 12, 13},
    {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
    {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
    {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
    {13, 11, 11, 11, 12, 11, 10, 11, 11, 13},
}};
inline constexpr int WaveTotal = 1457;

constexpr int WavesOf(int stage) {
    return WavesPerStage[static_cast<std::size_t>(stage / StagesPerMap)]
                        [static_cast<std::size_t>(stage % StagesPerMap)];
}

/// A single-kind wave holds exactly one enemy that is not a foot soldier: the second wave of stage 1 (a lone
/// spearman), and the last wave of each map's last stage (the map's boss, BossWaves).
inline constexpr int LoneSpearmanStage = 1;
inline constexpr int LoneSpearmanWave = 1;
constexpr bool IsSingleKindWave(int stage, int wave) {
    return (stage == LoneSpearmanStage && wave == LoneSpearmanWave) ||
           (stage % StagesPerMap == StagesPerMap - 1 && wave == WavesOf(stage) - 1);
}

/// Slots of every other wave, by map: the last range holds for every map from the sixth on.
struct SlotRange {
    int low;
    int high;
};
inline constexpr std::array<SlotRange, 6> SlotRanges{{{6, 10}, {9, 14}, {10, 15}, {13, 17}, {14, 17}, {12, 17}}};
constexpr SlotRange SlotsOfMap(int map) {
    return SlotRanges[static_cast<std::size_t>(std::min(map, static_cast<int>(SlotRanges.size()) - 1))];
}

/// The slots of each wave of the first map's stages and of the last stage, in play order, where the design sets
/// them; Single marks a single-kind wave, whose length is ours. Stage 0's three waves are ours too: foot soldiers
/// only, a few more in each.
inline constexpr int Single = -1;
inline constexpr std::array<std::array<int, 6>, StagesPerMap> FirstMapSlots{{
    {3, 4, 5},
    {6, Single, 6, 7},
    {6, 7, 8, 8},
    {6, 6, 7, 7},
    {7, 7, 7, 8, 8},
    {7, 7, 8, 8, 9},
    {7, 8, 8, 9, 9},
    {7, 8, 9, 9, 10},
    {8, 8, 8, 9, 9, 9},
    {7, 8, 8, 8, 8, Single},
}};
inline constexpr std::array<int, 13> LastStageSlots{14, 14, 14, 13, 13, 13, 14, 14, 15, 14, 14, 14, Single};

/// The boss wave that ends each map: its boss in the first slot, then this many foot soldiers. The bosses come
/// round in their order; the escort grows by one every third map.
struct BossWave {
    int boss;
    int escort;
};
inline constexpr std::array<BossWave, MapCount> BossWaves{{
    {K::OgreBoss, 0},
    {K::FireBoss, 0},
    {K::StickBoss, 0},
    {K::GolemBoss, 1},
    {K::ReaperBoss, 1},
    {K::WarlordBoss, 1},
    {K::OgreBoss, 2},
    {K::FireBoss, 2},
    {K::StickBoss, 2},
    {K::GolemBoss, 3},
    {K::ReaperBoss, 3},
    {K::WarlordBoss, 3},
    {K::OgreBoss, 4},
    {K::FireBoss, 4},
    {K::StickBoss, 4},
}};

/// Where each ordinary kind first comes, in kind order: from that stage on any wave but a single-kind one may hold
/// it, and no wave before. The first map brings three kinds; each map after it one, halfway through, until every
/// kind has come; the last three maps bring none.
struct Debut {
    int kind;
    int stage;
};
inline constexpr std::array<Debut, K::OrdinaryCount> Debuts{{
    {K::FootSoldier, 0},
    {K::Spearman, 1},
    {K::Archer, 5},
    {K::Brute, 15},
    {K::ShieldBearer, 25},
    {K::Witch, 35},
    {K::Bomber, 45},
    {K::Slime, 55},
    {K::Giant, 65},
    {K::Assassin, 75},
    {K::Gunner, 85},
    {K::Mage, 95},
    {K::Knight, 105},
    {K::DarkKnight, 115},
}};

static_assert(
    [] {
        int total = 0;
        for (const auto& map : WavesPerStage)
            for (int waves : map)
                total += waves;
        return total == WaveTotal;
    }(),
    "the waves per stage add up to the total");
static_assert(
    [] {
        for (std::size_t kind = 0; kind < Debuts.size(); ++kind)
            if (Debuts[kind].kind != static_cast<int>(kind) || Debuts[kind].stage >= StoryStageCount) return false;
        return std::is_sorted(Debuts.begin(), Debuts.end(), [](Debut a, Debut b) { return a.stage < b.stage; });
    }(),
    "every ordinary kind comes once, in kind order, in a story stage");

} // namespace WaveRules

} // namespace bg
