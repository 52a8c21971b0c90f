#pragma once

#include "core/GameCounts.hpp"
#include "core/LiveList.hpp"
#include "core/Table.hpp"
#include "core/WaveTable.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace bg {

namespace detail {
/// Level slots with only the starting item owned.
inline std::vector<int> StartingLevels(int slots, int startingItem, int startingLevel) {
    std::vector<int> levels(static_cast<std::size_t>(slots));
    levels[static_cast<std::size_t>(startingItem)] = startingLevel;
    return levels;
}
} // namespace detail

/// The game's global state: static fields only, read and written by every part of the game on the main thread.
/// SaveGameController saves and loads the persistent part as a whole; the level director clears the per-run part
/// at every level start. Item levels count from 1; 0 means not owned (or a talent not learnt).
struct GameManager {
    // --- built-in values ------------------------------------------------------------------------------------------
    /// key_sound and key_music: on and off.
    static constexpr int SoundOn = 1;
    static constexpr int SoundOff = 0;
    /// isLogin: signed in (as guest or on the platform) or not.
    static constexpr int LoggedIn = 1;
    static constexpr int LoggedOut = 0;
    /// _typeLogin.
    static constexpr int GuestLoginType = 1;
    static constexpr int SocialLoginType = 2;
    /// A new game equips the weapon and the gun of this id, each at its starting level.
    static constexpr int StartingItemId = 0;
    static constexpr int StartingWeaponLevel = 1;
    static constexpr int StartingGunLevel = 1;
    static constexpr int StartingSkinId = 0;
    /// idPet and idZodiac when nothing is chosen.
    static constexpr int NoPet = -1;
    static constexpr int NoZodiac = -1;
    static constexpr int StartingPlayerLevel = 1;
    static constexpr int StartingCoins = 500;
    static constexpr int StartingGems = 20;
    static constexpr int StartingPotions = 3;
    /// BonusGift at every level start.
    static constexpr int BonusGiftStart = 0;

    // --- identity and sign-in -------------------------------------------------------------------------------------
    static inline std::string userID;
    static inline std::string userName;
    static inline std::string countryCode;
    static inline int isLogin = LoggedOut;
    static inline int _typeLogin = 0;

    // --- settings -------------------------------------------------------------------------------------------------
    /// Not 0 once the player has rated the game or answered the rate prompt.
    static inline int rate = 0;
    /// Steps of the first-run tutorial done; 0 for a new player.
    static inline int Tutorial = 0;
    /// Sound effects: 0 is off, SoundOn is on.
    static inline int key_sound = SoundOn;
    /// Music, coded as key_sound.
    static inline int key_music = SoundOn;
    /// The chosen language; empty until the player chooses one.
    static inline std::string _languageSave;

    // --- currencies and counters ----------------------------------------------------------------------------------
    static inline int levelPlayer = StartingPlayerLevel;
    static inline int totalCoin = StartingCoins;
    static inline int totalGem = StartingGems;
    static inline int totalMedal = 0;
    /// Healing potions.
    static inline int totalHP = StartingPotions;
    /// Unspent talent points.
    static inline int totalPoint = 0;
    /// Experience towards the next hero level.
    static inline int Exp = 0;
    /// Charge of the zodiac special, in kills.
    static inline int ExpSpecial = 0;
    /// Day of the year and year of the last daily reset.
    static inline int saveDay = 0;
    static inline int saveYear = 0;
    /// Enemies killed over the whole game.
    static inline int countEnemy = 0;
    /// Diamonds of the current defence match.
    static inline int totalDiamond = 0;

    // --- equipped items -------------------------------------------------------------------------------------------
    static inline int idGun = StartingItemId;
    static inline int idWp = StartingItemId;
    static inline int idSkin = StartingSkinId;
    static inline int idPet = NoPet;
    static inline int idZodiac = NoZodiac;

    // --- levels, one entry per item id, talent slot, sign or stage ------------------------------------------------
    static inline std::vector<int> levelWeapon =
        detail::StartingLevels(WeaponLevelSlots, StartingItemId, StartingWeaponLevel);
    static inline std::vector<int> levelGun = detail::StartingLevels(GunLevelSlots, StartingItemId, StartingGunLevel);
    static inline std::vector<int> levelSkin = std::vector<int>(SkinLevelSlots);
    static inline std::vector<int> levelPet = std::vector<int>(PetLevelSlots);
    static inline std::vector<int> levelTalentWp = std::vector<int>(WeaponTalentCount);
    static inline std::vector<int> levelTalentGun = std::vector<int>(GunTalentCount);
    static inline std::vector<int> levelTalentDef = std::vector<int>(DefenseTalentCount);
    static inline std::vector<int> levelZodiac = std::vector<int>(ZodiacLevelSlots);
    /// Clear count of each story and boss stage.
    static inline std::vector<int> bonusStage = std::vector<int>(StageBonusSlots);

    // --- missions -------------------------------------------------------------------------------------------------
    static inline std::vector<int> progressMission = std::vector<int>(TieredMissionCount);
    /// Tiers claimed per tiered mission; as long as progressMission.
    static inline std::vector<int> receive = std::vector<int>(TieredMissionCount);
    static inline std::vector<int> progressMissionDaily = std::vector<int>(DailyMissionCount);
    /// Claim state per daily mission; progressMissionDaily is never shorter.
    static inline std::vector<int> receiveDaily = std::vector<int>(DailyMissionCount);

    // --- progress, stage and mode ---------------------------------------------------------------------------------
    /// The highest story stage reached; stages above it are locked.
    static inline int key_stage = 0;
    /// The highest defence stage unlocked.
    static inline int key_waveDefense = 0;
    static inline bool isArena = false;
    static inline bool isDefense = false;
    static inline bool isDefenseMultiplayer = false;
    /// The stage to play: story stages below StoryStageCount, then the boss-only and endless stages.
    static inline int stage = 0;
    static inline int stageDefense = 0;
    static inline int BonusGift = BonusGiftStart;
    /// Tutorial sub-step within the current scene.
    static inline int TutorialNoSave = 0;
    static inline int countAds = 0;
    /// A level scene is running, so the menu music stays muted.
    static inline bool isMSGamePlay = false;

    // --- per run, cleared at every level start ----------------------------------------------------------------------
    static inline int numberDmgCombo = 0;
    static inline int coinDrop = 0;
    static inline int gemDrop = 0;
    static inline int medalDrop = 0;
    static inline bool isDmg = false;
    static inline bool isStop = false;
    static inline bool isCrazy = false;
    static inline bool isLion = false;
    static inline bool isCR = false;
    static inline bool isZodiac = false;
    static inline bool isBlock = false;

    // --- live lists of the level ----------------------------------------------------------------------------------
    /// Every live enemy and boss; walk it with AllEnemy.Walk().
    static inline LiveList AllEnemy;
    /// Every live destructible column of a boss stage.
    static inline LiveList AllColumn;

    // --- built-in tables ------------------------------------------------------------------------------------------
    /// Experience that completes each hero level: level L reads entry L - 1. MaxPlayerLevel has no level after it.
    static const TableRow<int> ExpMaxlevelPlayer;
    /// Sprite name of each weapon's look per upgrade tier.
    static const Table<std::string_view> nameSpriteWeapon;
    /// The story stages' enemy waves.
    static inline const WaveTable DataInstace{};

    /// Puts every field back to its built-in default, as at process start: for tests.
    static void ResetToDefaults();
};

} // namespace bg
