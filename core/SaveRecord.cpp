/*
 * Binds each key of the saved game to the GameManager field behind it, with the length and range
 * that loading enforces. The table holds pointers, not values, so whoever visits an entry reads or
 * writes the live field. Saving, loading, padding and range checks all run over this one table,
 * and a new saved value needs only a row here and a new count in the assertion below.
 */
#include "core/SaveRecord.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"

namespace bg {

namespace {
using G = GameManager;
using Outside = SavedRange::Outside;

/// Day of the year and year of the last daily reset; 0 before the first.
constexpr int LastDayOfYear = 366;
constexpr int LastYear = 9999;

// Clamps by default: a stored 7 becomes 1 and a stored -2 becomes 0.
constexpr SavedRange Flag{0, 1};
constexpr SavedRange Count{0, MaxCount};
// With a count of 5 the valid ids are 0 to 4, and a stored 5 becomes the fallback, not 4. The
// fallback is returned unchecked, so it may lie below 0.
constexpr SavedRange Id(int count, int fallback) {
    return {0, count - 1, Outside::Default, fallback};
}
// With a table, an item's limit is the smaller of `top` and its row's length: a top of 10 and a
// row of 6 give 6. Without one, `top` holds for every entry.
constexpr SavedRange Levels(int top, const Table<int>* levels = nullptr) {
    return {0, top, Outside::Clamp, 0, levels};
}

// The third value matters to arrays only, and numbers leave it 0. Strings take an empty range
// because the range check skips them.
constexpr SaveRecordEntry Entries[] = {
    {"rate", &G::rate, 0, Flag},
    {"tutorial", &G::Tutorial, 0, Count},
    {"sound", &G::key_sound, 0, {G::SoundOff, G::SoundOn}},
    {"music", &G::key_music, 0, {G::SoundOff, G::SoundOn}},
    {"stage", &G::key_stage, 0, {0, StoryStageCount - 1}},
    {"waveDefense", &G::key_waveDefense, 0, Count},
    {"levelPlayer", &G::levelPlayer, 0, {G::StartingPlayerLevel, MaxPlayerLevel}},
    {"coin", &G::totalCoin, 0, Count},
    {"gem", &G::totalGem, 0, Count},
    {"medal", &G::totalMedal, 0, Count},
    {"potion", &G::totalHP, 0, Count},
    {"talentPoint", &G::totalPoint, 0, Count},
    {"gun", &G::idGun, 0, Id(GunCount, G::StartingItemId)},
    {"weapon", &G::idWp, 0, Id(WeaponCount, G::StartingItemId)},
    {"skin", &G::idSkin, 0, Id(SkinCount, G::StartingSkinId)},
    {"pet", &G::idPet, 0, Id(PetCount, G::NoPet)},
    {"zodiac", &G::idZodiac, 0, Id(ZodiacCount, G::NoZodiac)},
    {"exp", &G::Exp, 0, Count},
    {"expSpecial", &G::ExpSpecial, 0, Count},
    {"saveDay", &G::saveDay, 0, {0, LastDayOfYear}},
    {"saveYear", &G::saveYear, 0, {0, LastYear}},
    {"enemyKills", &G::countEnemy, 0, Count},
    {"userId", &G::userID, 0, {}},
    {"loginType", &G::_typeLogin, 0, {G::GuestLoginType, G::SocialLoginType, Outside::Default, 0}},
    {"login", &G::isLogin, 0, {G::LoggedOut, G::LoggedIn}},
    {"userName", &G::userName, 0, {}},
    {"levelWeapon", &G::levelWeapon, WeaponLevelSlots, Levels(WeaponMaxLevel, &Data::damageWp)},
    {"levelGun", &G::levelGun, GunLevelSlots, Levels(GunMaxLevel, &Data::damageGun)},
    {"levelSkin", &G::levelSkin, SkinLevelSlots, Levels(SkinMaxLevel, &Data::damageSkin)},
    {"levelPet", &G::levelPet, PetLevelSlots, Count},
    {"mission", &G::progressMission, TieredMissionCount, Count},
    {"missionClaimed", &G::receive, TieredMissionCount, Count},
    {"missionDaily", &G::progressMissionDaily, DailyMissionCount, Count},
    {"missionDailyClaimed", &G::receiveDaily, DailyMissionCount, Count},
    {"talentWeapon", &G::levelTalentWp, WeaponTalentCount, Levels(TalentMaxLevel)},
    {"talentGun", &G::levelTalentGun, GunTalentCount, Levels(TalentMaxLevel)},
    {"talentDefense", &G::levelTalentDef, DefenseTalentCount, Levels(TalentMaxLevel)},
    {"levelZodiac", &G::levelZodiac, ZodiacLevelSlots, Levels(ZodiacMaxLevel)},
    {"stageBonus", &G::bonusStage, StageBonusSlots, Count},
    {"language", &G::_languageSave, 0, {}},
};
template <class Field>
constexpr int CountOf() {
    int count = 0;
    for (const SaveRecordEntry& entry : Entries)
        count += std::holds_alternative<Field>(entry.field) ? 1 : 0;
    return count;
}
// Adding, removing or retyping an entry stops the build until these counts are updated with it.
static_assert(CountOf<int*>() == 24 && CountOf<std::string*>() == 3 && CountOf<std::vector<int>*>() == 13);
} // namespace

std::span<const SaveRecordEntry> SaveRecord() {
    return Entries;
}

} // namespace bg
