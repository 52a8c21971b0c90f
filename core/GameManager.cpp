/*
 * Puts the built-in defaults back into the mutable static fields of GameManager. The header's
 * initialisers give the same values at process start, so a new field or a changed default has to
 * be entered in both places.
 */
#include "core/GameManager.hpp"

namespace bg {

void GameManager::ResetToDefaults() {
    userID.clear();
    userName.clear();
    countryCode.clear();
    isLogin = LoggedOut;
    _typeLogin = 0;

    rate = 0;
    Tutorial = 0;
    key_sound = SoundOn;
    key_music = SoundOn;
    _languageSave.clear();

    levelPlayer = StartingPlayerLevel;
    totalCoin = StartingCoins;
    totalGem = StartingGems;
    totalMedal = 0;
    totalHP = StartingPotions;
    totalPoint = 0;
    Exp = 0;
    ExpSpecial = 0;
    saveDay = 0;
    saveYear = 0;
    countEnemy = 0;
    totalDiamond = 0;

    idGun = StartingItemId;
    idWp = StartingItemId;
    idSkin = StartingSkinId;
    // The empty choice is -1 because 0 is already the id of a real pet or sign.
    idPet = NoPet;
    idZodiac = NoZodiac;

    // Slot 0 gets level 1 and the rest 0, so only the starting weapon and gun are owned.
    levelWeapon = detail::StartingLevels(WeaponLevelSlots, StartingItemId, StartingWeaponLevel);
    levelGun = detail::StartingLevels(GunLevelSlots, StartingItemId, StartingGunLevel);
    // assign sets the length as well as the values, so an array that has grown or shrunk returns
    // to its built-in size.
    levelSkin.assign(SkinLevelSlots, 0);
    levelPet.assign(PetLevelSlots, 0);
    levelTalentWp.assign(WeaponTalentCount, 0);
    levelTalentGun.assign(GunTalentCount, 0);
    levelTalentDef.assign(DefenseTalentCount, 0);
    levelZodiac.assign(ZodiacLevelSlots, 0);
    bonusStage.assign(StageBonusSlots, 0);

    // Progress and claims are reset to equal lengths, which keeps one index valid in both.
    progressMission.assign(TieredMissionCount, 0);
    receive.assign(TieredMissionCount, 0);
    progressMissionDaily.assign(DailyMissionCount, 0);
    receiveDaily.assign(DailyMissionCount, 0);

    key_stage = 0;
    key_waveDefense = 0;
    isArena = false;
    isDefense = false;
    isDefenseMultiplayer = false;
    stage = 0;
    stageDefense = 0;
    BonusGift = BonusGiftStart;
    TutorialNoSave = 0;
    countAds = 0;
    isMSGamePlay = false;

    numberDmgCombo = 0;
    coinDrop = 0;
    gemDrop = 0;
    medalDrop = 0;
    isDmg = false;
    isStop = false;
    isCrazy = false;
    isLion = false;
    isCR = false;
    isZodiac = false;
    isBlock = false;

    AllEnemy.Clear();
    AllColumn.Clear();
}

} // namespace bg
