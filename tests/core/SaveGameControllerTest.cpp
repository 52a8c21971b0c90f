/*
 * Tests how the game record gets to the store and back: defaults into an empty store, whole round
 * trips, upgrades of older array layouts, numbers forced into range, and damaged values set aside.
 * The record lives in static fields, the store keeps it as text, and the settings store holds that
 * text and a second copy of the arrays. Most tests write to a store, load, and compare a snapshot
 * or single fields. StartRun stands for a restart of the program on a given settings file. The
 * last group runs the controller as a component, where loading comes with its start.
 */
#include "core/SaveGameController.hpp"
#include "core/GameManager.hpp"
#include "core/SaveRecord.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/store/NumberText.hpp"
#include "platform/store/PrefsArray.hpp"
#include "shell/account/GameModel.hpp"
#include "shell/account/PlayerPrefsHelper.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace bg {
namespace {

using G = SaveGameController;
using test::RecordSnapshot;
using test::WorldTest;

/// 1, 2, 3 and on, starting over after `top`.
std::vector<int> Counting(int length, int top = std::numeric_limits<int>::max()) {
    // Distinct values show where an entry ends up after an upgrade. With a top of 3, five entries
    // are 1, 2, 3, 1, 2, which keeps level lists inside their range.
    std::vector<int> values(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        values[static_cast<std::size_t>(i)] = 1 + i % top;
    return values;
}

/// `count` new entries right after index `after`.
std::vector<int> Inserted(std::vector<int> values, int after, int count) {
    // The insertion point is one past the given index: two entries after index 0 turn 1, 2, 3 into
    // 1, new, new, 2, 3.
    values.insert(values.begin() + after + 1, static_cast<std::size_t>(count), G::newEntryValue);
    return values;
}

std::vector<int> Appended(std::vector<int> values, int count) {
    values.insert(values.end(), static_cast<std::size_t>(count), G::newEntryValue);
    return values;
}

class SaveGameControllerTest : public WorldTest {
protected:
    /// An array as the store holds it.
    void Store(std::string_view key, const std::vector<int>& values) {
        // Writes only the text form, past the normal save, so a test can plant lengths and values
        // that a save would not produce.
        PrefsHelper::SetString(key, NumberText::FromIntList(values));
    }
};

TEST_F(SaveGameControllerTest, AnEmptyStoreGetsAllFortyEntriesWithTheDefaults) {
    // Taken before the load: an empty store must leave the fields as they were and only gain
    // entries itself.
    const auto defaults = RecordSnapshot();
    G::LoadGame();
    EXPECT_EQ(RecordSnapshot(), defaults);
    // The store carries all of them, and the settings store the arrays beside.
    int inStore = 0, arrays = 0;
    for (const SaveRecordEntry& entry : SaveRecord()) {
        inStore += PrefsHelper::HasKey(entry.key);
        // Only the arrays are counted in the settings store. They are 13 of the 40 entries, which
        // leaves 27 single values.
        arrays += std::holds_alternative<std::vector<int>*>(entry.field) && PrefsArray::HasKey(entry.key);
    }
    EXPECT_EQ(inStore, 40);
    EXPECT_EQ(arrays, 13);
    EXPECT_EQ(PrefsHelper::GetString("coin", ""), std::to_string(GameManager::StartingCoins));
}

TEST_F(SaveGameControllerTest, ARecordSavedInOneRunIsLoadedWholeInTheNext) {
    test::TempFolder folder;
    test::StartRun(folder / "settings.sqlite3");
    G::LoadGame();
    test::FillRecord(7);
    // These bytes are not valid UTF-8, which a JSON writer such as nlohmann's refuses by default,
    // so the name has to be carried in some other form.
    GameManager::userName = "Ng\xe1 \xff"; // a name in another encoding than UTF-8 keeps its bytes
    const auto saved = RecordSnapshot();
    SaveGameController::SaveAllGame();
    test::StartRun(folder / "settings.sqlite3");
    // Makes sure the new run really starts from other values; otherwise the comparison after the
    // load would pass without loading anything.
    ASSERT_NE(RecordSnapshot(), saved);
    G::LoadGame();
    EXPECT_EQ(RecordSnapshot(), saved);
}

TEST_F(SaveGameControllerTest, TheStoreTextAloneCarriesEveryEntryToAnotherDataFolder) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder / "here");
    std::filesystem::create_directories(folder / "there");
    test::StartRun(folder / "here" / "settings.sqlite3");
    G::LoadGame();
    test::FillRecord(9);
    GameManager::userName = "Ng\xe1 \xff";
    const auto saved = RecordSnapshot();
    // No save is called first: making the text must itself pick up the fields as they stand now.
    const std::string text = AppFaceMgr::Instance().Store()->SaveData2Json();

    // Another machine: a data folder of its own, which holds nothing of this one but the text.
    test::StartRun(folder / "there" / "settings.sqlite3");
    // Proves the second folder starts empty, so whatever loads below can only have come from the
    // text.
    for (const SaveRecordEntry& entry : SaveRecord())
        ASSERT_FALSE(SettingsStore::Current().HasKey(entry.key)) << entry.key;
    ASSERT_TRUE(AppFaceMgr::Instance().Store()->LoadFromJson(text));
    G::LoadGame();
    const auto loaded = RecordSnapshot();
    // A snapshot has the order of SaveRecord, so one index runs along both, and a failure can name
    // the key that was lost.
    std::size_t i = 0;
    for (const SaveRecordEntry& entry : SaveRecord()) {
        EXPECT_EQ(loaded[i], saved[i]) << entry.key;
        ++i;
    }
}

TEST_F(SaveGameControllerTest, ASaveWhoseArraysLiveInTheSettingsStoreOnlyStillLoadsWhole) {
    // As the versions before kept it: the store text without the arrays, the arrays in the settings store.
    test::TempFolder folder;
    const auto file = folder / "settings.sqlite3";
    test::StartRun(file);
    G::LoadGame();
    test::FillRecord(4);
    ASSERT_TRUE(G::SaveAllGame());
    const auto saved = RecordSnapshot();
    // Takes the arrays out of the saved text by hand. Their copies in the settings store are left
    // alone and are now the only source.
    auto json = nlohmann::json::parse(SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey));
    for (const SaveRecordEntry& entry : SaveRecord()) {
        if (std::holds_alternative<std::vector<int>*>(entry.field)) json.erase(std::string(entry.key));
    }
    ASSERT_EQ(json.size(), 27u);
    SettingsStore::Current().SetString(AppFaceMgr::LocalCopyKey, json.dump());
    // The changed text has to be written out here, since the next run reads the file again.
    ASSERT_TRUE(SettingsStore::Current().Save());

    test::StartRun(file);
    G::LoadGame();
    EXPECT_EQ(RecordSnapshot(), saved);
    // Loading alone is not the point here: the save after it must move the arrays back into the
    // text.
    ASSERT_TRUE(G::SaveAllGame());
    const auto text = nlohmann::json::parse(SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey));
    EXPECT_EQ(text.size(), 40u) << "the next save's text carries the arrays too";
    EXPECT_EQ(text.at("stageBonus").get<std::string>(), NumberText::FromIntList(GameManager::bonusStage));
}

TEST_F(SaveGameControllerTest, ArraysOfOlderLayoutsAreUpgradedInTurn) {
    const std::vector<int> stagesA = Counting(G::stageLayoutA);
    // One load takes an array through the upgrades in a chain, so the result of one layout is the
    // input of the next. Each step inserts a run at a fixed place and adds entries at the end.
    const auto afterA = Appended(Inserted(stagesA, G::stageInsertA, G::stageRunA), G::stageTailA);
    const auto afterB = Appended(Inserted(afterA, G::stageInsertB, G::stageRunB), 1);
    const auto afterC = Appended(Inserted(afterB, G::stageInsertC, G::stageRunA), 2);
    // An array already at this length skips the earlier steps and gets only the last insertion and
    // its two end entries.
    const std::vector<int> stagesC = Counting(G::stageLayoutC);
    // The stored array and the result it must load as; the length of the stored one decides which
    // upgrade applies.
    struct Case {
        const char* key;
        std::vector<int>* field;
        std::vector<int> stored;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"stageBonus", &GameManager::bonusStage, stagesA, afterC},
        {"stageBonus", &GameManager::bonusStage, stagesC,
         Appended(Inserted(stagesC, G::stageInsertC, G::stageRunA), 2)},
        {"levelWeapon", &GameManager::levelWeapon, Counting(G::weaponLayoutA), Appended(Counting(G::weaponLayoutA), 2)},
        {"levelWeapon", &GameManager::levelWeapon, Counting(G::weaponLayoutB), Appended(Counting(G::weaponLayoutB), 1)},
        {"levelGun", &GameManager::levelGun, Counting(G::weaponLayoutB), Appended(Counting(G::weaponLayoutB), 1)},
        {"levelSkin", &GameManager::levelSkin, Counting(G::skinLayoutA, SkinMaxLevel),
         Appended(Counting(G::skinLayoutA, SkinMaxLevel), 3)},
        {"levelSkin", &GameManager::levelSkin, Counting(G::skinLayoutB, SkinMaxLevel),
         Appended(Counting(G::skinLayoutB, SkinMaxLevel), 1)},
        {"levelPet", &GameManager::levelPet, Counting(G::petLayoutA), Appended(Counting(G::petLayoutA), 1)},
        // No trigger: a shorter array is padded at its end, a longer one kept whole.
        {"stageBonus", &GameManager::bonusStage, Counting(100), Appended(Counting(100), StageBonusSlots - 100)},
        {"stageBonus", &GameManager::bonusStage, Counting(170), Counting(170)},
        {"levelGun", &GameManager::levelGun, Counting(G::weaponLayoutA), Appended(Counting(G::weaponLayoutA), 2)},
        {"levelPet", &GameManager::levelPet, {}, std::vector<int>(PetLevelSlots)},
        {"talentDefense", &GameManager::levelTalentDef, {5}, Appended({5}, DefenseTalentCount - 1)},
    };
    for (const Case& c : cases) {
        // Without the reset a field could still hold the result of the case before and hide a load
        // that did nothing.
        GameManager::ResetToDefaults();
        Store(c.key, c.stored);
        G::LoadGame();
        EXPECT_EQ(*c.field, c.expected) << c.key << " stored at length " << c.stored.size();
    }
    // Checks the expectation itself: the chain must end at today's length, with old entries
    // keeping their values up to the insertion point and a new entry right behind it. Counting
    // starts at 1, so the entry at an index holds that index plus one.
    ASSERT_EQ(afterC.size(), static_cast<std::size_t>(StageBonusSlots));
    EXPECT_EQ(afterC[G::stageInsertA], G::stageInsertA + 1);
    EXPECT_EQ(afterC[G::stageInsertA + 1], G::newEntryValue);
}

TEST_F(SaveGameControllerTest, MissionClaimsAreAsLongAsTheirProgress) {
    // The claims are stored two entries shorter than their progress and must be filled up with two
    // new ones. The daily pair below is uneven the other way round, with more claims than
    // progress.
    Store("mission", Counting(TieredMissionCount + 3));
    Store("missionClaimed", Counting(TieredMissionCount + 1));
    Store("missionDaily", Counting(DailyMissionCount));
    Store("missionDailyClaimed", Counting(DailyMissionCount + 2));
    G::LoadGame();
    EXPECT_EQ(GameManager::progressMission.size(), GameManager::receive.size());
    EXPECT_EQ(GameManager::receive, Appended(Counting(TieredMissionCount + 1), 2));
    EXPECT_EQ(GameManager::progressMissionDaily.size(), GameManager::receiveDaily.size());
}

TEST_F(SaveGameControllerTest, EveryLoadedNumberIsBroughtInsideItsRange) {
    // The two ends of int are the hardest inputs: arithmetic on them before the range check would
    // overflow.
    constexpr int Top = std::numeric_limits<int>::max();
    constexpr int Bottom = std::numeric_limits<int>::min();
    // The field is held by pointer, so one loop can check different static fields after the same
    // kind of load.
    struct Case {
        const char* key;
        int* field;
        int stored;
        int expected;
    };
    // An id outside its table goes back to its default; any other number moves to the nearer end of its range.
    const std::vector<Case> cases = {
        {"gun", &GameManager::idGun, GunCount, GameManager::StartingItemId},
        {"gun", &GameManager::idGun, -1, GameManager::StartingItemId},
        {"gun", &GameManager::idGun, GunCount - 1, GunCount - 1},
        {"weapon", &GameManager::idWp, WeaponCount, GameManager::StartingItemId},
        {"skin", &GameManager::idSkin, SkinCount, GameManager::StartingSkinId},
        {"pet", &GameManager::idPet, PetCount, GameManager::NoPet},
        {"pet", &GameManager::idPet, GameManager::NoPet, GameManager::NoPet},
        {"zodiac", &GameManager::idZodiac, -7, GameManager::NoZodiac},
        {"zodiac", &GameManager::idZodiac, ZodiacCount - 1, ZodiacCount - 1},
        {"loginType", &GameManager::_typeLogin, 9, 0},
        {"levelPlayer", &GameManager::levelPlayer, 0, GameManager::StartingPlayerLevel},
        {"levelPlayer", &GameManager::levelPlayer, MaxPlayerLevel + 1, MaxPlayerLevel},
        {"levelPlayer", &GameManager::levelPlayer, MaxPlayerLevel, MaxPlayerLevel},
        {"stage", &GameManager::key_stage, StoryStageCount, StoryStageCount - 1},
        {"stage", &GameManager::key_stage, -4, 0},
        {"coin", &GameManager::totalCoin, Top, MaxCount},
        {"coin", &GameManager::totalCoin, -1, 0},
        {"gem", &GameManager::totalGem, Bottom, 0},
        {"exp", &GameManager::Exp, Top, MaxCount},
        {"enemyKills", &GameManager::countEnemy, Top, MaxCount},
        {"talentPoint", &GameManager::totalPoint, Top, MaxCount},
        {"sound", &GameManager::key_sound, 7, GameManager::SoundOn},
        {"saveDay", &GameManager::saveDay, 400, 366},
    };
    for (const Case& c : cases) {
        GameManager::ResetToDefaults();
        // Stored one at a time after a reset, so the other numbers have their defaults and cannot
        // influence the case.
        PrefsHelper::SetInt(c.key, c.stored);
        G::LoadGame();
        EXPECT_EQ(*c.field, c.expected) << c.key << " stored as " << c.stored;
    }
    // The warning names the key, the stored number, the range and the result, so a corrected save
    // can be traced in the log.
    EXPECT_TRUE(harness.Logged("coin 2147483647 is outside 0 to 999999999; now 999999999", LogLevel::Warning));

    // In a list, each entry by its own range: an item's level by its row of the balance tables.
    Store("levelWeapon", {Top, WeaponMaxLevel, -3, 4});
    Store("talentGun", {TalentMaxLevel + 1, 2});
    Store("mission", std::vector<int>(TieredMissionCount, Top));
    Store("stageBonus", {Bottom});
    // Two entries more than there are slots, each 9 above the top level: the extra ones must
    // neither be cut off nor escape the limit.
    std::vector<int> longer(WeaponLevelSlots + 2, WeaponMaxLevel + 9);
    Store("levelGun", longer);
    G::LoadGame();
    EXPECT_EQ(GameManager::levelWeapon, Appended({FirstWeaponMaxLevel, WeaponMaxLevel, 0, 4}, WeaponLevelSlots - 4));
    EXPECT_EQ(GameManager::levelTalentGun, Appended({TalentMaxLevel, 2}, GunTalentCount - 2));
    EXPECT_EQ(GameManager::progressMission, std::vector<int>(TieredMissionCount, MaxCount));
    EXPECT_EQ(GameManager::bonusStage[0], 0);
    EXPECT_EQ(GameManager::levelGun[GunCount - 1], GunMaxLevel);
    EXPECT_EQ(GameManager::levelGun.back(), GunMaxLevel) << "a newer version's guns keep their place, held to the top";
    EXPECT_TRUE(harness.Logged("entries of levelWeapon were outside their range", LogLevel::Warning));
}

TEST_F(SaveGameControllerTest, TalentPointsBelowTheFloorBecomeThePlayerLevel) {
    // The three values lie below, on and above the floor. Only -1 is replaced, by the player level
    // 12; the floor itself and 9 are left as stored.
    for (int stored : {-1, G::talentPointFloor, 9}) {
        GameManager::ResetToDefaults();
        PrefsHelper::SetInt("talentPoint", stored);
        PrefsHelper::SetInt("levelPlayer", 12);
        G::LoadGame();
        EXPECT_EQ(GameManager::totalPoint, stored < G::talentPointFloor ? 12 : stored) << stored;
    }
}

TEST_F(SaveGameControllerTest, AFirstStartGetsTheDefaultLanguageAndAChosenOneIsLeftAlone) {
    // Set to something other than the default, so that a load which leaves the language alone
    // would be noticed.
    Locale::SetLanguage("Russian");
    G::LoadGame();
    EXPECT_EQ(Locale::CurrentLanguage().name, DefaultLanguage);
    PrefsHelper::SetString("language", "Spanish");
    // The stored choice and the current language differ on purpose. The load must neither fall
    // back to the default nor switch to Spanish; coming up in the stored language belongs to the
    // manager's start, tested further down.
    Locale::SetLanguage("Russian");
    G::LoadGame();
    EXPECT_EQ(Locale::CurrentLanguage().name, "Russian");
}

TEST_F(SaveGameControllerTest, AnUnreadableEntryKeepsItsFieldAndTheRestStillLoad) {
    G::LoadGame();
    test::FillRecord(5);
    // Points below the floor and an array of an older layout need work after the reads, so they
    // show whether a load that met bad entries still got that far.
    GameManager::totalPoint = -4;
    GameManager::bonusStage = Counting(G::stageLayoutC);
    G::SaveAllGame();
    PrefsHelper::SetString("gun", "two");
    // Made only of digits, but too large for an int, so it must be refused and not cut down to
    // some other number.
    PrefsHelper::SetString("coin", "99999999999");
    // An array that reads neither in the store nor in the settings store beside; one kept by an older version in
    // the settings store only.
    PrefsHelper::SetString("levelSkin", "1,,3");
    SettingsStore::Current().SetString("levelSkin", "1,x,3");
    PrefsHelper::DeleteKey("talentGun");
    // A number where a list is expected: the key exists but has the wrong type, and the text store
    // has no copy to fall back on.
    SettingsStore::Current().SetInt("talentGun", 4);
    // Taken before the reset, as it holds the values that the readable entries must come back
    // with.
    auto expected = RecordSnapshot();
    GameManager::ResetToDefaults();
    // Read after the reset, because an entry that does not read keeps what its field held when the
    // load began.
    const int defaultGun = GameManager::idGun, defaultCoins = GameManager::totalCoin;
    const auto defaultSkins = GameManager::levelSkin, defaultTalents = GameManager::levelTalentGun;
    G::LoadGame();
    EXPECT_EQ(GameManager::idGun, defaultGun);
    EXPECT_EQ(GameManager::totalCoin, defaultCoins);
    EXPECT_EQ(GameManager::levelSkin, defaultSkins);
    EXPECT_EQ(GameManager::levelTalentGun, defaultTalents);
    // Everything after the bad entries loaded, and the steps after the reads ran.
    EXPECT_EQ(GameManager::userName, std::get<std::string>(expected[25]));
    // The array was stored in an older layout, so this length proves that the upgrade ran in spite
    // of the bad entries.
    EXPECT_EQ(GameManager::bonusStage.size(), static_cast<std::size_t>(StageBonusSlots));
    // The stored -4 is below the floor and has been replaced by the player level, as in an
    // undamaged load.
    EXPECT_EQ(GameManager::totalPoint, GameManager::levelPlayer);
    EXPECT_EQ(GameManager::levelZodiac, std::get<std::vector<int>>(expected[37]));

    // What did not read is kept beside, where the next save writes nothing over it.
    EXPECT_EQ(PrefsHelper::GetString("gun.unreadable-1", ""), "two");
    EXPECT_EQ(PrefsHelper::GetString("coin.unreadable-1", ""), "99999999999");
    EXPECT_EQ(PrefsHelper::GetString("levelSkin.unreadable-1", ""), "1,,3");
    EXPECT_EQ(SettingsStore::Current().GetString("levelSkin.unreadable-1"), "1,x,3");
    EXPECT_EQ(SettingsStore::Current().GetInt("talentGun.unreadable-1"), 4);
    // Five values for four keys: gun, coin and talentGun count once, and levelSkin twice, since
    // its copies in both stores were bad.
    EXPECT_TRUE(harness.Logged("5 saved values did not read", LogLevel::Warning));
    G::SaveAllGame();
    // A second round after a good save must leave the kept values alone and find nothing new to
    // set aside.
    G::LoadGame();
    EXPECT_EQ(PrefsHelper::GetString("coin.unreadable-1", ""), "99999999999");
    EXPECT_EQ(SettingsStore::Current().GetString("levelSkin.unreadable-1"), "1,x,3");
    EXPECT_FALSE(PrefsHelper::HasKey("gun.unreadable-2")) << "a value once kept is not kept twice";
}

TEST_F(SaveGameControllerTest, ADamagedRecordTextKeepsWhatStillReadsAndIsKeptBeside) {
    const auto defaults = RecordSnapshot();
    test::TempFolder folder;
    const auto file = folder / "settings.sqlite3";
    test::StartRun(file);
    G::LoadGame();
    test::FillRecord(3);
    ASSERT_TRUE(G::SaveAllGame());
    const auto saved = RecordSnapshot();
    const std::string text = SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey);
    // The text holds its entries in key order: a text cut short before "levelPlayer" keeps those before it.
    const std::string cutAt = "\"levelPlayer\"";
    // The cases below cut the text at this place, so it has to be there.
    ASSERT_NE(text.find(cutAt), std::string::npos);
    std::string wrongType = text;
    const std::size_t coin = wrongType.find("\"coin\":\"");
    // Replaces everything from the key up to the next comma, so "coin":"120" would become
    // "coin":true. The text stays valid JSON, and only this entry has a wrong type.
    wrongType.replace(coin, wrongType.find(',', coin) - coin, "\"coin\":true");
    // A way to damage the text, together with a rule that says which keys must still be read from
    // it. The damage is a setting value because one case stores a number in place of the text.
    struct Case {
        const char* name;
        SettingValue damaged;
        std::function<bool(std::string_view key)> reads;
    };
    const std::vector<Case> cases = {
        {"cut short", text.substr(0, text.find(cutAt) + 5), [](std::string_view key) { return key < "levelPlayer"; }},
        {"not an object", "[" + text + "]", [](std::string_view) { return false; }},
        {"an entry of a wrong type", wrongType, [](std::string_view key) { return key != "coin"; }},
        {"not a text", 42, [](std::string_view) { return false; }},
        {"empty", std::string(), [](std::string_view) { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins in an empty folder; a value set aside by the case before would
        // otherwise still be lying under the same name.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        test::StartRun(file);
        // The load has to come before the save, since a record that was never loaded is not
        // written.
        G::LoadGame();
        test::FillRecord(3);
        ASSERT_TRUE(G::SaveAllGame());
        // The value is stored under its real type, so the number arrives as a number and not as
        // its digits.
        if (const auto* damagedText = std::get_if<std::string>(&c.damaged)) {
            SettingsStore::Current().SetString(AppFaceMgr::LocalCopyKey, *damagedText);
        } else {
            SettingsStore::Current().SetInt(AppFaceMgr::LocalCopyKey, std::get<int>(c.damaged));
        }
        ASSERT_TRUE(SettingsStore::Current().Save());

        const int errors = harness.Errors();
        test::StartRun(file);
        G::LoadGame();
        // One damaged text gives one error, however many of its entries are lost.
        EXPECT_EQ(harness.Errors(), errors + 1);
        EXPECT_TRUE(harness.Logged("is damaged; its", LogLevel::Error));
        std::size_t i = 0;
        for (const SaveRecordEntry& entry : SaveRecord()) {
            // Arrays survive each kind of damage because the settings store has its own copy of
            // them. A single value exists only in the text, so it comes back where the text still
            // reads and is at its default otherwise.
            const bool kept = std::holds_alternative<std::vector<int>*>(entry.field) || c.reads(entry.key);
            EXPECT_EQ(RecordSnapshot()[i], kept ? saved[i] : defaults[i]) << entry.key;
            ++i;
        }
        // The next save writes the record anew beside the damaged text, which stays as it was.
        const auto loaded = RecordSnapshot();
        ASSERT_TRUE(G::SaveAllGame());
        test::StartRun(file);
        G::LoadGame();
        // The new save must hold what was rescued, defaults included, and load without going back
        // to the damaged text.
        EXPECT_EQ(RecordSnapshot(), loaded);
        const SettingValue* aside =
            SettingsStore::Current().Find(std::string(AppFaceMgr::LocalCopyKey) + ".unreadable-1");
        ASSERT_NE(aside, nullptr);
        // Compares type and content, so the number 42 must have been kept as a number.
        EXPECT_EQ(*aside, c.damaged);
    }
    // Tells the harness that the errors logged so far were intended. It stands after the loop
    // because each case adds its own.
    ExpectErrors(harness.Errors());
}

TEST_F(SaveGameControllerTest, NothingIsSavedOverARecordThatWasNotLoaded) {
    PrefsHelper::SetInt("coin", 900);
    // The fields still hold the values of a new game here, and writing them out would wipe the
    // player's 900 coins.
    G::SaveAllGame();
    EXPECT_EQ(PrefsHelper::GetInt("coin", 0), 900);
    // The missing key shows that the save was refused as a whole and not just for the entries
    // already stored.
    EXPECT_FALSE(PrefsHelper::HasKey("gem"));
    EXPECT_TRUE(harness.Logged("not saving over it", LogLevel::Warning));
    // Loading lifts the block, and from here on the same call writes.
    G::LoadGame();
    GameManager::totalCoin = 901;
    G::SaveAllGame();
    EXPECT_EQ(PrefsHelper::GetInt("coin", 0), 901);
}

/// The save manager as the game runs it: a component of the first scene.
class SaveManagerTest : public WorldTest {
protected:
    // Only adds the component. Its start comes with the next step, so a test can fill the store
    // before Make or right after it.
    SaveGameController& Make(const std::string& name) { return CreateObject(name).AddComponent<SaveGameController>(); }
};

TEST_F(SaveManagerTest, ItLoadsWhenItStartsAndComesUpInTheChosenLanguage) {
    // The store is filled before the manager exists, as it is for a player who comes back to the
    // game.
    PrefsHelper::SetInt("coin", 1234);
    PrefsHelper::SetString("language", "Japanese");
    Make("save");
    harness.Step();
    EXPECT_EQ(GameManager::totalCoin, 1234);
    EXPECT_EQ(Locale::CurrentLanguage().name, "Japanese");
    EXPECT_TRUE(G::IsRecordLoaded());
}

TEST_F(SaveManagerTest, ASecondManagerDestroysItsOwnObject) {
    SaveGameController& first = Make("first");
    // The first manager must have started and become the instance before the second one is made,
    // or there would be nothing to tell them apart by.
    harness.Step();
    Make("second");
    harness.Step();
    EXPECT_EQ(harness.Find("second"), nullptr);
    EXPECT_EQ(G::instance.Get(), &first);
    // The second one's going must not take the first off the event list, or logins would no longer
    // reach it.
    EXPECT_TRUE(GameModel::Instance().IsRegistered(&first));
}

TEST_F(SaveManagerTest, ALoginReloadsTheRecordAndOtherEventsChangeNothing) {
    Make("save");
    harness.Step();
    // Changes the store behind the manager's back, so the field shows whether an event caused a
    // reload.
    PrefsHelper::SetInt("gem", 77);
    GameModel::Instance().DataUpdate(GameModelEventType::RefreshRateUs);
    // Still the amount of a new game although the store says 77: this event did not reload the
    // record.
    EXPECT_EQ(GameManager::totalGem, GameManager::StartingGems);
    GameModel::Instance().DataUpdate(GameModelEventType::LogSuccess);
    EXPECT_EQ(GameManager::totalGem, 77);
    // Announces the error that the next event, a login carrying an unexpected value, is going to
    // log.
    ExpectErrors(1);
    GameModel::Instance().DataUpdate(GameModelEventType::LogSuccess, {"value"});
    EXPECT_EQ(GameManager::totalGem, 77);
}

TEST_F(SaveManagerTest, SerialisingTheStoreSavesTheCurrentStateFirst) {
    Make("save");
    harness.Step();
    // Changed in the field only; no save is called before the text is made.
    GameManager::totalCoin = 4321;
    const std::string json = AppFaceMgr::Instance().Store()->SaveData2Json();
    // Numbers stand in the text as quoted strings, so the search includes the quotes around 4321.
    EXPECT_NE(json.find(R"("coin":"4321")"), std::string::npos);
    // The text handed out and the copy kept in the settings store must be the same, so both
    // describe one state.
    EXPECT_EQ(SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey), json);
}

} // namespace
} // namespace bg
