#pragma once

#include "core/GameCounts.hpp"
#include "platform/object/Math.hpp"

#include <array>
#include <string_view>

// The level director's balance and timing: spawn pacing, spawn points, experience, the special charge, the run's
// end and the pause. Stage ranges come from core/GameCounts.hpp.
namespace bg::LevelTuning {

// --- scenes and templates ---------------------------------------------------------------------------------------
inline constexpr std::string_view LevelScene = "level";
/// The menu hub; until a build registers it, the dialogs offer no way to it.
inline constexpr std::string_view MenuScene = "menu";
inline constexpr std::string_view WinDialogTemplate = "level/winDialog";
inline constexpr std::string_view LoseDialogTemplate = "level/loseDialog";
inline constexpr std::string_view PauseDialogTemplate = "level/pauseDialog";
inline constexpr std::string_view ArenaPauseDialogTemplate = "level/pauseDialogArena";
/// Followed by the background id in decimal.
inline constexpr std::string_view BackgroundPrefix = "level/background";
inline constexpr std::string_view PlatformPrefix = "level/platform";
inline constexpr std::string_view ArenaBackgroundPrefix = "level/arenaBackground";
inline constexpr std::string_view ArenaPlatformTemplate = "level/arenaPlatform";
/// Followed by the pet id in decimal.
inline constexpr std::string_view PetPrefix = "pets/Pet";

// --- story waves (seconds, counts of live enemies) ---------------------------------------------------------------
inline constexpr float StoryStartDelay = 2.0f;
inline constexpr float WavePollInterval = 1.0f;
inline constexpr float SpawnInterval = 0.7f;
/// The next wave comes once this many enemies or fewer are left.
inline constexpr int WaveThreshold = 2;
/// A map's last stage sends its extra enemies once this many or fewer are left after the last wave.
inline constexpr int BossThreshold = 1;
inline constexpr float BossPollInterval = 1.5f;
inline constexpr float ExtraEnemyInterval = 1.0f;
/// Extra enemies per group: this many times the map's number (from 1).
inline constexpr int ExtraEnemiesPerMap = 2;
/// Waves spawned before the wave label shows its number.
inline constexpr int FirstWaveMark = 1;

/// Where an enemy comes in: a fixed height and depth, and a whole x drawn from [xLow, xHigh).
struct SpawnPoint {
    int xLow;
    int xHigh;
    float y;
    float z;
};
/// Most kinds walk in from the right half of the ground; the archers and the gunners open fire from its far end.
inline constexpr SpawnPoint DefaultSpawn{3, 12, 0.05f, 0};
inline constexpr int FirstSpecialKind = 2;   // the archer
inline constexpr int SecondSpecialKind = 10; // the gunner
inline constexpr SpawnPoint FirstSpecialSpawn{9, 12, 0.05f, 0};
inline constexpr SpawnPoint SecondSpecialSpawn{8, 12, 0.05f, 0};
inline constexpr SpawnPoint ExtraSpawn{6, 12, 0.05f, 0};
/// Where the kinds of a stage are made once before play, out of sight.
inline constexpr Vector3 PreloadPoint{60, -40, 60};

// --- boss stages and the endless run (seconds, counts) --------------------------------------------------------------
/// A boss stage's boss is kind stage - BossOffset: the stage bosses in stage order.
inline constexpr int BossOffset = FirstBossStage - 20;
inline constexpr float BossStartDelay = 2.0f;
/// Bosses walk in from the right; the rocket boss, which fights from afar, stands further off.
inline constexpr SpawnPoint BossSpawn{5, 9, 0.05f, 0};
inline constexpr int FirstSpecialBoss = 25; // the rocket boss
inline constexpr SpawnPoint FirstSpecialBossSpawn{8, 11, 0.05f, 0};
/// The endless run: a turn starts whenever this many enemies or fewer are left; its enemies come one a spawn
/// interval, from the ordinary kinds below the kind range; each turn is one enemy longer, up to the kind count.
inline constexpr float EndlessStartDelay = 2.0f;
inline constexpr float EndlessPollInterval = 1.0f;
inline constexpr float EndlessSpawnInterval = 0.8f;
inline constexpr int EndlessThreshold = 2;
inline constexpr int EndlessKindRange = 14;
inline constexpr int EndlessKindCount = 14;
inline constexpr int EndlessFirstTurn = 3;
inline constexpr SpawnPoint EndlessSpawn{-11, 12, 0.05f, 0};
inline constexpr SpawnPoint EndlessSecondSpecialSpawn{9, 12, 0.05f, 0};
/// The strength tiers: health and damage factors and the coins of every endless enemy at tier a. The tier rises
/// with each ladder boss, up to the cap.
inline constexpr int TierCap = 12;
inline constexpr std::array<float, 13> TierHealth{1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.1f, 2.4f,
                                                  2.7f, 3.0f, 3.4f, 3.8f, 4.2f, 4.6f};
inline constexpr std::array<int, 13> TierDamage{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
inline constexpr std::array<int, 14> TierCoins{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
/// The tier values before the first turn.
inline constexpr float StartHealth = 1.0f;
inline constexpr int StartDamage = 1;
inline constexpr int StartCoins = 3;
static_assert(TierCap < static_cast<int>(TierHealth.size()) && TierCap < static_cast<int>(TierDamage.size()) &&
                  TierCap < static_cast<int>(TierCoins.size()),
              "the tier never reads past its tables");
/// The endless boss ladder: a rung fires once the run's kills pass its threshold while the bosses of the cycle so
/// far number `bosses`; the last rung ends the cycle. Twelve bosses in all.
struct LadderRung {
    int killsAbove;
    int bosses;
    int boss;
};
inline constexpr std::array<LadderRung, 12> BossLadder{{
    {15, 0, 20},
    {35, 1, 21},
    {60, 2, 22},
    {90, 3, 23},
    {125, 4, 24},
    {165, 5, 25},
    {210, 6, 26},
    {260, 7, 27},
    {315, 8, 28},
    {375, 9, 29},
    {440, 10, 14},
    {510, 11, 19},
}};
/// The rung that ends the cycle: the cycle's boss count and the kill count shown start again.
inline constexpr int CycleEndRung = static_cast<int>(BossLadder.size()) - 1;

// --- labels -----------------------------------------------------------------------------------------------------
inline constexpr std::string_view StagePrefix = "level.stage";
inline constexpr std::string_view BossPrefix = "level.boss";
inline constexpr std::string_view EndlessLabel = "level.endless";
inline constexpr std::string_view WavePrefix = "level.wave";
inline constexpr std::string_view BeforeFirstWave = "level.ready";
inline constexpr std::string_view MaxWavePrefix = "/ ";

// --- experience and the special -----------------------------------------------------------------------------------
inline constexpr int StoryExpBase = 10;
inline constexpr int StoryExpStep = 1;
inline constexpr int BossExpBase = 60;
inline constexpr int BossExpStep = 2;
/// The starting pet (id 0) adds this share of the experience: ExpS / divisor.
inline constexpr int PetExpDivisor = 10;
/// The defence talent whose level raises the experience per kill, in percent.
inline constexpr int ExpTalentIndex = 10;
inline constexpr float PercentBase = 100;
/// A sign at or below this id is no sign.
inline constexpr int ZodiacThreshold = -1;
/// Kills that charge the special fully.
inline constexpr int FullSpecialCharge = 20;
inline constexpr Color SpecialUncharged{0.45f, 0.45f, 0.45f, 1};
inline constexpr Color SpecialCharged{1, 1, 1, 1};
/// The sign's picture on the special button, by sign id.
inline constexpr std::array<std::string_view, 4> ZodiacSprites{"zodiac_aries", "zodiac_cancer", "zodiac_leo",
                                                               "zodiac_scorpio"};
/// The heal button's cooldown, counted down in whole seconds: over a shorter time after the run's first heal.
inline constexpr int HealCooldownSeconds = 20;
inline constexpr float FirstHealSeconds = 12;
inline constexpr float HealSeconds = 20;
/// The overlay over the cooling heal button covers this much of it at the start and shrinks with the count.
inline constexpr float HealOverlayFactor = 1;
/// The first pet id that walks with the hero, and where it appears.
inline constexpr int FirstPetId = 0;
inline constexpr float PetY = 0.05f;
inline constexpr float PetZ = 0;

// --- backgrounds --------------------------------------------------------------------------------------------------
/// Backgrounds there are; ids above the limit are drawn from the remap table.
inline constexpr int BackgroundLimit = 4;
/// One entry per map of the story; the maps past the fifth come round again.
inline constexpr std::array<int, StoryStageCount / StagesPerMap> BackgroundRemap{0, 1, 2, 3, 4, 0, 1, 2,
                                                                                 3, 4, 0, 1, 2, 3, 4};
inline constexpr int EndlessBackground = 2;
inline constexpr int ArenaBackgroundCount = 2;
inline constexpr Vector3 BackgroundAt{0, 0, 0};

// --- the run's end and the pause ------------------------------------------------------------------------------------
/// Time runs slower while the result comes; above 0, as the result waits in scaled time.
inline constexpr float EndOfRunTimeScale = 0.5f;
inline constexpr float ResultDelay = 1.5f;
inline constexpr float PauseTimeScale = 0;
inline constexpr float NormalTimeScale = 1;
/// Advert pacing: a full-screen advert is asked for every so many run ends, once the player has come far enough.
inline constexpr int AdsIntervalA = 3;
inline constexpr int AdsIntervalB = 5;
inline constexpr int AdsKeyStageA = 4;
inline constexpr int AdsKeyStageB = 9;
inline constexpr int AdsMinStage = 3;
/// Past this stage a player who never rated sees no adverts (the rating prompt comes instead).
inline constexpr int AdsRateKeyStage = 30;
inline constexpr int RatedValue = 1;
/// The pause panel's scale in and out, in unscaled seconds.
inline constexpr float PauseStartScale = 0.2f;
inline constexpr float PauseOpenScale = 1;
inline constexpr float PauseClosedScale = 0.01f;
inline constexpr float PauseOpenSeconds = 0.25f;
inline constexpr float PauseCloseSeconds = 0.2f;

// --- result dialogs -----------------------------------------------------------------------------------------------
/// The coin bonus of a won stage: a base plus a step per stage; a first clear pays it whole, a replay a part.
inline constexpr int StageCoinBase = 50;
inline constexpr int StageCoinStep = 10;
inline constexpr int FirstClearCoinFactor = 2;
inline constexpr int ReplayCoinDivisor = 4;

} // namespace bg::LevelTuning
