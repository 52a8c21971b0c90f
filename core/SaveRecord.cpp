#include "core/SaveRecord.hpp"

#include "core/GameManager.hpp"

namespace bg {

namespace {
using G = GameManager;

constexpr SaveRecordEntry Entries[] = {
    {"rate", &G::rate},
    {"tutorial", &G::Tutorial},
    {"sound", &G::key_sound},
    {"music", &G::key_music},
    {"stage", &G::key_stage},
    {"waveDefense", &G::key_waveDefense},
    {"levelPlayer", &G::levelPlayer},
    {"coin", &G::totalCoin},
    {"gem", &G::totalGem},
    {"medal", &G::totalMedal},
    {"potion", &G::totalHP},
    {"talentPoint", &G::totalPoint},
    {"gun", &G::idGun},
    {"weapon", &G::idWp},
    {"skin", &G::idSkin},
    {"pet", &G::idPet},
    {"zodiac", &G::idZodiac},
    {"exp", &G::Exp},
    {"expSpecial", &G::ExpSpecial},
    {"saveDay", &G::saveDay},
    {"saveYear", &G::saveYear},
    {"enemyKills", &G::countEnemy},
    {"userId", &G::userID},
    {"loginType", &G::_typeLogin},
    {"login", &G::isLogin},
    {"userName", &G::userName},
    {"levelWeapon", &G::levelWeapon, WeaponLevelSlots},
    {"levelGun", &G::levelGun, GunLevelSlots},
    {"levelSkin", &G::levelSkin, SkinLevelSlots},
    {"levelPet", &G::levelPet, PetLevelSlots},
    {"mission", &G::progressMission, TieredMissionCount},
    {"missionClaimed", &G::receive, TieredMissionCount},
    {"missionDaily", &G::progressMissionDaily, DailyMissionCount},
    {"missionDailyClaimed", &G::receiveDaily, DailyMissionCount},
    {"talentWeapon", &G::levelTalentWp, WeaponTalentCount},
    {"talentGun", &G::levelTalentGun, GunTalentCount},
    {"talentDefense", &G::levelTalentDef, DefenseTalentCount},
    {"levelZodiac", &G::levelZodiac, ZodiacLevelSlots},
    {"stageBonus", &G::bonusStage, StageBonusSlots},
    {"language", &G::_languageSave},
};
template <class Field>
constexpr int CountOf() {
    int count = 0;
    for (const SaveRecordEntry& entry : Entries)
        count += std::holds_alternative<Field>(entry.field) ? 1 : 0;
    return count;
}
static_assert(CountOf<int*>() == 24 && CountOf<std::string*>() == 3 && CountOf<std::vector<int>*>() == 13);
} // namespace

std::span<const SaveRecordEntry> SaveRecord() {
    return Entries;
}

} // namespace bg
