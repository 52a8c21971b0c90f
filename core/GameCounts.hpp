#pragma once

#include <algorithm>

namespace bg {

// How many of each thing the game has: the sizes of the balance tables, of the saved level arrays and of the stage
// list. Shops, screens and the level director read their loops and bounds from here.

inline constexpr int WeaponCount = 11;
inline constexpr int GunCount = 10;
/// The arena hands out guns 0 to 8 only.
inline constexpr int ArenaGunCount = 9;
inline constexpr int SkinCount = 14;
inline constexpr int PetCount = 4;
inline constexpr int ZodiacCount = 4;
inline constexpr int WeaponTalentCount = 8;
inline constexpr int GunTalentCount = 8;
inline constexpr int DefenseTalentCount = 11;

/// Weapon 0, the starting weapon, tops out earlier than the others.
inline constexpr int FirstWeaponMaxLevel = 20;
inline constexpr int WeaponMaxLevel = 25;
inline constexpr int GunMaxLevel = 20;
inline constexpr int SkinMaxLevel = 10;
inline constexpr int TalentMaxLevel = 5;
inline constexpr int ZodiacMaxLevel = 10;
inline constexpr int MaxPlayerLevel = 120;

/// Story stages: 15 maps of 10, numbered from 0. Boss-only stages follow them, then the endless stage.
inline constexpr int StagesPerMap = 10;
inline constexpr int StoryStageCount = 150;
inline constexpr int BossStageCount = 10;
inline constexpr int FirstBossStage = StoryStageCount;
inline constexpr int EndlessStage = FirstBossStage + BossStageCount;

/// The most a currency or a counter holds (coins, gems, experience, kills, mission progress): nine digits, as the
/// screens show them, and low enough that the sum of two never leaves the int range.
inline constexpr int MaxCount = 999'999'999;

/// Adds `amount` to a currency or a counter, which stops at MaxCount and never drops below 0: a long game or a
/// large saved value must not wrap round.
constexpr void RaiseCount(int& count, int amount = 1) {
    count = static_cast<int>(std::clamp(static_cast<long long>(count) + amount, 0LL, static_cast<long long>(MaxCount)));
}

inline constexpr int TieredMissionCount = 12;
inline constexpr int DailyMissionCount = 6;

/// What each mission slot counts. A kill and a won stage raise the same slot of the tiered and the daily lists, so
/// those slots lie below DailyMissionCount.
namespace MissionSlot {
inline constexpr int Kills = 0;
inline constexpr int EliteKills = 1;
inline constexpr int BossKills = 2;
inline constexpr int StagesWon = 3;
/// Tiered only.
inline constexpr int StagesLost = 4;
} // namespace MissionSlot

// Built-in lengths of the saved level arrays. The gun list keeps one spare slot: guns and weapons were added
// together in the past, so both arrays come up from the same older length.
inline constexpr int WeaponLevelSlots = WeaponCount;
inline constexpr int GunLevelSlots = WeaponCount;
inline constexpr int SkinLevelSlots = SkinCount;
inline constexpr int PetLevelSlots = PetCount;
inline constexpr int ZodiacLevelSlots = ZodiacCount;
/// Clear counts of the story and boss stages.
inline constexpr int StageBonusSlots = StoryStageCount + BossStageCount;

} // namespace bg
