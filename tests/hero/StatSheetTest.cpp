/*
 * Checks the figures SheetOf builds for the shop from the global saved-game state. One
 * parameterised test arranges that state, takes a melee and a gun sheet, then places a hero from
 * the same state and compares them. The plain tests read sheets alone, without placing a hero, to
 * pin the last line and the handling of skin ids out of range. The state has to be arranged before
 * a sheet is taken or the hero is placed.
 */
#include "menus/shop/StatSheet.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroTuning.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace bg {
namespace {

using G = GameManager;

// The arrangement is a function because the case list is built before the fixture exists; its
// writes to the globals must wait until the test body runs.
struct SheetCase {
    const char* name;
    std::function<void()> arrange;
};

class StatSheetTest : public test::HeroTest, public ::testing::WithParamInterface<SheetCase> {};

// The shop's sheet and the hero of the next level show the same damage, health and dodge, whatever is equipped,
// learnt or owned: both come from the one computation of the hero's numbers.
TEST_P(StatSheetTest, TheSheetShowsTheNumbersOfTheHeroInTheLevel) {
    GetParam().arrange();
    // The flag picks the weapon: true for melee, false for the gun. Both sheets report through
    // damageWp, so the gun sheet's damageWp is held against the hero's gun damage.
    const StatSheet melee = SheetOf(true);
    const StatSheet gun = SheetOf(false);
    PlayerController& hero = PlaceHero();
    EXPECT_EQ(melee.damageWp, hero.damagePlayerWp);
    EXPECT_EQ(gun.damageWp, hero.damagePlayerGun);
    // Read straight after the hero is placed, before a hit could lower it. Both sheets must agree
    // with it, since health does not depend on which weapon is shown.
    EXPECT_EQ(melee.Hp, hero.HealthMaxPlayer);
    EXPECT_EQ(gun.Hp, hero.HealthMaxPlayer);
    EXPECT_EQ(melee.dodge, hero.dodge);
    // The guns' shop table counts shots, not the animation's pace: only the melee speed reads the same.
    EXPECT_NEAR(melee.atkSpeed, hero.atkSpeedWp, 1e-4f) << "the shop's speed is the hero's, on its own scale";
}

// Each case writes only what it needs over the starting state, so ANewGame, which writes nothing,
// compares the defaults.
INSTANTIATE_TEST_SUITE_P(Shop, StatSheetTest,
                         ::testing::Values(SheetCase{"ANewGame", [] {}},
                                           SheetCase{"TheAttackSpeedSkin",
                                                     [] {
                                                         G::idSkin = 0;
                                                         G::levelSkin[0] = 4;
                                                     }},
                                           SheetCase{"LevelledItemsAndSkinWithAHealthSpecial",
                                                     [] {
                                                         // The weapon, gun and skin have different ids and
                                                         // different levels, so reading one item's level for
                                                         // another would be likely to show in the numbers.
                                                         G::levelPlayer = 37;
                                                         G::idWp = 4;
                                                         G::levelWeapon[4] = 12;
                                                         G::idGun = 2;
                                                         G::levelGun[2] = 9;
                                                         G::idSkin = 3;
                                                         G::levelSkin[3] = 6;
                                                     }},
                                           SheetCase{"DamageSkinPetAndTalents",
                                                     [] {
                                                         G::idSkin = 5;
                                                         G::levelSkin[5] = 2;
                                                         G::idPet = HeroItems::petIdC;
                                                         G::levelPet[HeroItems::petIdC] = 1;
                                                         // Talents are levelled in all three groups at once,
                                                         // together with a skin and a pet, so the case covers
                                                         // how their bonuses combine and not just each alone.
                                                         G::levelTalentWp[HeroTuning::weaponDamageTalent] = 3;
                                                         G::levelTalentGun[HeroTuning::gunDamageTalent] = 2;
                                                         G::levelTalentDef[HeroTuning::healthTalent] = 4;
                                                         G::levelTalentDef[HeroTuning::dodgeTalent] = 2;
                                                     }},
                                           SheetCase{"NoSkinAndAHealthPet",
                                                     [] {
                                                         // An id of -1 has no entry in levelSkin, so both
                                                         // computations must notice it before looking up a
                                                         // level.
                                                         G::idSkin = -1;
                                                         G::idPet = HeroItems::petIdA;
                                                         G::levelPet[HeroItems::petIdA] = 1;
                                                     }},
                                           SheetCase{"ASkinIdPastTheSkins", [] { G::idSkin = SkinCount + 3; }}),
                         test::CaseName());

using SheetLinesTest = test::HeroTest;

TEST_F(SheetLinesTest, TheLastLineIsTheEffectChanceNoneForTheFirstWeaponOrTheGunsBullets) {
    // Weapon 0 has no effect to give a chance for, so its line is the fixed text rather than a
    // percentage.
    G::idWp = 0;
    EXPECT_EQ(SheetOf(true).lastLine, NoEffectText);
    G::idWp = 2;
    G::levelWeapon[2] = 1;
    EXPECT_NE(SheetOf(true).lastLine, NoEffectText);
    EXPECT_EQ(SheetOf(true).lastLine.back(), '%');
    // The gun's line is about its bullets, so no percent sign may appear anywhere in it, not just
    // at the end.
    EXPECT_EQ(SheetOf(false).lastLine.find('%'), std::string::npos);
}

TEST_F(SheetLinesTest, ANegativeOrUnknownSkinCountsAsNoSkin) {
    G::idSkin = -1;
    const StatSheet none = SheetOf(true);
    // The valid ids run from 0 to SkinCount - 1, so -1 and SkinCount are the nearest wrong ones on
    // either side.
    G::idSkin = SkinCount;
    const StatSheet past = SheetOf(true);
    EXPECT_EQ(none.dodge, 0);
    EXPECT_EQ(past.dodge, 0);
    // Comparing the two sheets with each other shows that neither id brings in a bonus the other
    // lacks, without fixing the starting numbers here.
    EXPECT_EQ(none.Hp, past.Hp);
    EXPECT_EQ(none.damageWp, past.damageWp);
}

} // namespace
} // namespace bg
