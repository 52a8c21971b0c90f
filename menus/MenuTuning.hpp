#pragma once

#include "core/GameCounts.hpp"

#include <array>
#include <cstddef>
#include <string_view>

// The menus' names, gates and balance: the hub's scene and templates, the tutorial's steps, the mode gates, the
// arena configuration, the missions' and the gift's tables.
namespace bg::MenuTuning {

// --- scenes and templates -------------------------------------------------------------------------------------
inline constexpr std::string_view MenuScene = "menu";
inline constexpr std::string_view StageWindowTemplate = "menu/stageWindow";
inline constexpr std::string_view StageButtonTemplate = "menu/stageButton";
inline constexpr std::string_view MissionDialogTemplate = "menu/missionDialog";
inline constexpr std::string_view GiftDialogTemplate = "menu/giftDialog";
inline constexpr std::string_view DefenceBoardTemplate = "menu/defenceBoard";
inline constexpr std::string_view NoticeTemplate = "menu/notice";
inline constexpr std::string_view MenuHandTemplate = "menu/tutorialHand";
/// Opened by the hub's skill-tree button once the talent screens register it.
inline constexpr std::string_view SkillTreeDialogTemplate = "menu/skillTreeDialog";

// --- the hub --------------------------------------------------------------------------------------------------
inline constexpr float HubTimeScale = 1;
inline constexpr int MapCount = StoryStageCount / StagesPerMap;
/// Stage buttons per row of a map window; the rest go on the second row.
inline constexpr int StagesPerRow = 5;
/// The settings fan unfolds on a multiple of this count of presses.
inline constexpr int SettingsToggleModulus = 2;
/// How long a counter that cannot pay blinks.
inline constexpr float BlinkSeconds = 0.6f;
inline constexpr std::string_view ClearedWord = "stage.cleared";
/// After the number of a map's cleared stages.
inline constexpr std::string_view ClearedSuffix = "/10";

// --- the first-play tutorial ----------------------------------------------------------------------------------
/// The weapon lent for the first level, and its level.
inline constexpr int TutorialWeaponId = 3;
inline constexpr int TutorialWeaponLevel = 10;
/// Saved steps: 0 the first level, then the shop's visit, then the way back to the map, then done.
inline constexpr int TutorialStepFirstLevel = 0;
inline constexpr int TutorialStepShop = 1;
inline constexpr int TutorialStepShopSecond = 2;
inline constexpr int TutorialStepReturnToMap = 3;
inline constexpr int TutorialEndStep = 4;
/// Sub-steps of the first visit, counted within a scene: the hand on the first map, on the first stage, then
/// the level's own: the attack button, the gun (the starting gun's first shot sets the gun step), the skill.
inline constexpr int SubStepMap = 0;
inline constexpr int SubStepStage = 1;
inline constexpr int SubStepAttack = 2;
inline constexpr int SubStepGun = 3;
/// The sub-step at which the hand over the hub's back button waits.
inline constexpr int SubStepBack = 5;
/// A hand on the level's buttons takes no second tap for this long.
inline constexpr float CloseBoxSeconds = 0.6f;

// --- mode gates -----------------------------------------------------------------------------------------------
inline constexpr int EndlessUnlockLevel = 10;
inline constexpr int DefenseUnlockLevel = 5;
/// The arena opens above this level (strictly).
inline constexpr int ArenaUnlockLevel = 15;
/// The online defence tab opens from this level on.
inline constexpr int OnlineMinLevel = 10;
/// The device language whose notices are in that language; every other device reads the default's.
inline constexpr std::string_view NoticeLanguage = "Vietnamese";

// --- the arena configuration ----------------------------------------------------------------------------------
/// Where the hub fetches it from; the BLADEGUARD_ARENA_CONFIG environment variable names another address.
inline constexpr std::string_view ArenaConfigAddress = "https://config.bladeguard.invalid/arena.txt";
inline constexpr std::string_view ArenaConfigEnvironment = "BLADEGUARD_ARENA_CONFIG";
inline constexpr double ArenaConfigTimeoutSeconds = 5;
/// A configuration is one short line; a longer reply is not one.
inline constexpr std::size_t ArenaConfigMaxBytes = 64 * 1024;
inline constexpr char ArenaConfigSeparator = '|';
inline constexpr std::string_view ArenaOpenMarker = "1";
/// The version the game's arena speaks, and the one other version that plays with it.
inline constexpr std::string_view ArenaVersionText = "1.0";
inline constexpr std::string_view ArenaVersionTextAlt = "1.0.1";
/// The game's own version.
inline constexpr std::string_view AppVersion = "1.0";
/// What the version holds before any configuration came.
inline constexpr std::string_view VersionPlaceholder = "-";

// --- missions -------------------------------------------------------------------------------------------------
/// The tiered missions shown, by slot: the first five are counted in play (core/GameCounts.hpp), the hub writes
/// the next three, the upgrade dialog counts the last.
inline constexpr int MissionTypeCount = 9;
inline constexpr int MissionSlotLevel = 5;
inline constexpr int MissionSlotStage = 6;
inline constexpr int MissionSlotCoins = 7;
inline constexpr int MissionSlotUpgrade = 8;
inline constexpr int MissionTierCount = 5;
inline constexpr int MissionTabCount = 2;
/// Two tiered missions pay gems at every tier; the others pay coins below this tier and gems from it on.
inline constexpr int GemMissionTypeA = MissionSlot::BossKills;
inline constexpr int GemMissionTypeB = MissionSlotStage;
inline constexpr int MissionCurrencyTier = 3;
static_assert(MissionTypeCount <= TieredMissionCount);

/// Daily missions: kills, elite kills, boss kills, stages won, and the one for finishing the other four.
inline constexpr int DailyShownCount = 5;
inline constexpr int DailyCountedMissions = 4;
inline constexpr int DailySlotAllDone = 4;
static_assert(DailyShownCount <= DailyMissionCount);

/// Targets of each tier of each tiered mission.
inline constexpr std::array<std::array<int, MissionTierCount>, MissionTypeCount> Max{{
    {50, 200, 1000, 5000, 20000},        // kills
    {10, 50, 200, 1000, 5000},           // elite kills
    {1, 5, 20, 50, 100},                 // boss kills
    {3, 10, 30, 80, 150},                // stages won
    {1, 5, 20, 50, 100},                 // stages lost
    {5, 10, 20, 40, 80},                 // hero level
    {5, 20, 50, 100, 149},               // furthest stage
    {1000, 5000, 20000, 100000, 500000}, // most coins held
    {1, 5, 20, 50, 100},                 // upgrades
}};
/// What each tier pays, in the currency of the tier.
inline constexpr std::array<std::array<int, MissionTierCount>, MissionTypeCount> TierReward{{
    {200, 500, 1000, 20, 50},
    {300, 700, 1500, 25, 60},
    {5, 10, 20, 40, 80},
    {200, 500, 1000, 20, 50},
    {100, 300, 600, 10, 20},
    {300, 600, 1200, 25, 50},
    {5, 10, 20, 40, 80},
    {200, 500, 1000, 20, 50},
    {200, 500, 1000, 20, 50},
}};
inline constexpr std::array<std::string_view, MissionTypeCount> MissionNames{"mission.1", "mission.2", "mission.3",
                                                                             "mission.4", "mission.5", "mission.6",
                                                                             "mission.7", "mission.8", "mission.9"};
inline constexpr std::array<int, DailyShownCount> MaxDaily{100, 10, 1, 3, DailyCountedMissions};
inline constexpr std::array<int, DailyShownCount> DailyReward{5, 5, 10, 5, 20};
inline constexpr std::array<std::string_view, DailyShownCount> DailyNames{"daily.1", "daily.2", "daily.3", "daily.4",
                                                                          "daily.5"};

// --- the gift -------------------------------------------------------------------------------------------------
inline constexpr int GiftDrawRange = 100;
/// Below band A coins, below band B a potion, the rest gems.
inline constexpr int GiftBandA = 60;
inline constexpr int GiftBandB = 85;
inline constexpr int GiftKindCoin = 0;
inline constexpr int GiftKindHP = 1;
inline constexpr int GiftKindGem = 2;
inline constexpr int CoinGiftStage1 = 10;
inline constexpr int CoinGiftStage2 = 40;
inline constexpr int CoinGiftStage3 = 90;
inline constexpr int HPGiftStage = 30;
inline constexpr std::array<int, 4> CoinGiftAmounts{200, 500, 1000, 2000};
inline constexpr std::array<int, 2> HPGiftAmounts{1, 2};
inline constexpr int GemGiftAmount = 10;

} // namespace bg::MenuTuning

// The win dialog's gem bonus and the arena's prize (in the same namespace, below the menus' other values).
namespace bg::MenuTuning {

/// A story stage's gem bonus is GemBase + GemStep × the map's number (from 1), by first clear or replay and by
/// whether the stage is its map's last.
struct GemPair {
    int base;
    int step;
};
inline constexpr GemPair FirstClearLastOfMap{10, 2};
inline constexpr GemPair FirstClearOther{2, 1};
inline constexpr GemPair ReplayLastOfMap{3, 1};
inline constexpr GemPair ReplayOther{0, 0};
/// The boss stages' gem bonus at the first clear, by boss stage; a replay pays a part.
inline constexpr std::array<int, BossStageCount> BossGemBonus{20, 25, 30, 35, 40, 45, 50, 55, 60, 65};
inline constexpr int ReplayGemDivisor = 4;
/// An arena prize of this many gems or more is not a prize the arena gives: it pays no gems.
inline constexpr int ArenaGemCap = 100;
/// The doubled reward's factors.
inline constexpr int X2CoinFactor = 2;
inline constexpr int X2GemFactor = 2;

} // namespace bg::MenuTuning
