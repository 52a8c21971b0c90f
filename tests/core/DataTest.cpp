/*
 * Guards the balance tables and the few tables GameManager holds, all of which are static data
 * that no test changes. The tests check the number of rows and entries, what reads outside a table
 * give, which tables must grow from entry to entry, and that sprite names do not repeat. Two small
 * builders put together the expected shapes, so that uneven tables compare with a single equality.
 */
#include "core/Data.hpp"
#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace bg {
namespace {

// Gives one number for each row, its count of entries, so a missing row and a short row both show
// up in the comparison.
template <class T>
std::vector<int> Shape(const Table<T>& table) {
    std::vector<int> entries;
    for (int row = 0; row < table.Rows(); ++row)
        entries.push_back(table.Entries(row));
    return entries;
}

std::vector<int> Rows(int count, int entries) {
    return std::vector<int>(static_cast<std::size_t>(count), entries);
}

// Joins two shapes: Then({20}, Rows(10, 25)) is eleven rows, the first with 20 entries and the
// others with 25.
std::vector<int> Then(std::vector<int> first, const std::vector<int>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

TEST(DataTest, EveryTableHasItsShape) {
    // The name is there for the failure message, since the two lists of numbers alone would not
    // tell which table is wrong.
    struct Case {
        const char* name;
        std::vector<int> shape;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"damageWp", Shape(Data::damageWp), Then({20}, Rows(10, 25))},
        {"damageWpArena", Shape(Data::damageWpArena), Rows(11, 20)},
        {"atkSpeedWp", Shape(Data::atkSpeedWp), Rows(11, 25)},
        {"atkSpeedWpShop", Shape(Data::atkSpeedWpShop), Rows(11, 25)},
        {"critchanceWp", Shape(Data::critchanceWp), Then(Then({20}, Rows(7, 25)), Rows(3, 26))},
        {"EffChanceWp", Shape(Data::EffChanceWp), Then({20}, Rows(10, 25))},
        {"damageGun", Shape(Data::damageGun), Rows(10, 20)},
        {"damageGunArena", Shape(Data::damageGunArena), Rows(9, 20)},
        {"atkSpeedGun", Shape(Data::atkSpeedGun), Rows(10, 20)},
        {"atkSpeedGunShop", Shape(Data::atkSpeedGunShop), Rows(10, 20)},
        {"critchanceGun", Shape(Data::critchanceGun), Rows(10, 20)},
        {"numberBulletGun", Shape(Data::numberBulletGun), Rows(10, 20)},
        {"damageSkin", Shape(Data::damageSkin), Rows(14, 10)},
        {"damageSkinArena", Shape(Data::damageSkinArena), Rows(14, 10)},
        {"hpSkin", Shape(Data::hpSkin), Rows(14, 10)},
        {"hpSkinArena", Shape(Data::hpSkinArena), Rows(14, 10)},
        {"dodgeSkin", Shape(Data::dodgeSkin), Rows(14, 10)},
        {"specialSkin", Shape(Data::specialSkin), Rows(14, 10)},
        {"TalentWp", Shape(Data::TalentWp), Rows(8, 6)},
        {"TalentGun", Shape(Data::TalentGun), Rows(8, 6)},
        {"TalentDef", Shape(Data::TalentDef), Rows(11, 6)},
        {"Constellation", Shape(Data::Constellation), Rows(4, 11)},
        {"Constellation2", Shape(Data::Constellation2), Rows(4, 11)},
        {"nameSpriteWeapon", Shape(GameManager::nameSpriteWeapon), Then({6}, Rows(10, 7))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shape, c.expected) << c.name;
    EXPECT_EQ(GameManager::ExpMaxlevelPlayer.Count(), MaxPlayerLevel);
}

TEST(DataTest, TheStartingWeaponNeverCritsNorAppliesItsEffect) {
    // Levels count from 1 and entries from 0, so a level is read at the entry one below it.
    for (int level = 1; level <= FirstWeaponMaxLevel; ++level) {
        EXPECT_EQ(Data::critchanceWp.At(0, level - 1), 0);
        EXPECT_EQ(Data::EffChanceWp.At(0, level - 1), 0);
    }
}

TEST(DataTest, EveryReadOutsideATableIsADefinedValue) {
    const Table<int>& damage = Data::damageWp;
    // The two directions differ: a missing row or a negative entry reads as zero, while an entry
    // past the end of an existing row reads as the row's last one.
    EXPECT_EQ(damage.At(-1, 0), 0);
    EXPECT_EQ(damage.At(WeaponCount, 0), 0);
    EXPECT_EQ(damage.Entries(WeaponCount), 0);
    EXPECT_EQ(damage.At(3, -1), 0) << "level 0 is not owned: nothing";
    EXPECT_EQ(damage.At(0, FirstWeaponMaxLevel), damage.At(0, FirstWeaponMaxLevel - 1)) << "above the top: the top";
    EXPECT_EQ(Data::damageGunArena.At(GunCount - 1, 0), 0) << "the arena has no row for the last gun";
    EXPECT_EQ(GameManager::ExpMaxlevelPlayer.At(MaxPlayerLevel), GameManager::ExpMaxlevelPlayer.At(MaxPlayerLevel - 1));
    // For a table of texts the defined value of a missing row is an empty text.
    EXPECT_EQ(GameManager::nameSpriteWeapon.At(WeaponCount, 0), "");
}

TEST(DataTest, ItemsAndTheHeroGrowWithTheirLevel) {
    // Compares each entry with the one before it in the same row, hence the start at 1. With
    // strictly false two equal neighbours pass, and only a fall is an error.
    auto rises = [](const auto& table, const char* name, bool strictly) {
        for (int row = 0; row < table.Rows(); ++row)
            for (int entry = 1; entry < table.Entries(row); ++entry) {
                const auto before = table.At(row, entry - 1), after = table.At(row, entry);
                EXPECT_TRUE(strictly ? after > before : after >= before)
                    << name << " row " << row << " entry " << entry;
            }
    };
    rises(Data::damageWp, "damageWp", true);
    rises(Data::damageGun, "damageGun", true);
    rises(Data::damageSkin, "damageSkin", true);
    rises(Data::hpSkin, "hpSkin", true);
    rises(Data::TalentWp, "TalentWp", true);
    rises(Data::Constellation2, "Constellation2", true);
    // These four may stand still from one level to the next; critchanceWp, for one, is zero
    // throughout its first row.
    rises(Data::atkSpeedWp, "atkSpeedWp", false);
    rises(Data::critchanceWp, "critchanceWp", false);
    rises(Data::numberBulletGun, "numberBulletGun", false);
    rises(Data::dodgeSkin, "dodgeSkin", false);
    for (int slot = 0; slot < Data::TalentDef.Rows(); ++slot)
        EXPECT_EQ(Data::TalentDef.At(slot, 0), 0) << "a talent not learnt adds nothing";
    // Level 2 compares entry 1 with entry 0, so the loop never reads before the table.
    for (int level = 2; level <= MaxPlayerLevel; ++level)
        EXPECT_GT(GameManager::ExpMaxlevelPlayer.At(level - 1), GameManager::ExpMaxlevelPlayer.At(level - 2));
    // Only the first level of each weapon is compared, so a high level of an earlier weapon may
    // still beat a later one.
    for (int weapon = 1; weapon < WeaponCount; ++weapon)
        EXPECT_GT(Data::damageWp.At(weapon, 0), Data::damageWp.At(weapon - 1, 0)) << "a later weapon hits harder";
}

TEST(DataTest, EveryWeaponLookHasItsOwnSpriteName) {
    std::set<std::string_view> names;
    // The count runs on over all weapons: 6 looks for the first and 7 for each of the other ten
    // make 76. The set is equally large only if no name occurs twice.
    int count = 0;
    for (int weapon = 0; weapon < WeaponCount; ++weapon)
        for (int tier = 0; tier < GameManager::nameSpriteWeapon.Entries(weapon); ++tier, ++count)
            names.insert(GameManager::nameSpriteWeapon.At(weapon, tier));
    EXPECT_EQ(count, 76);
    EXPECT_EQ(names.size(), 76u);
}

} // namespace
} // namespace bg
