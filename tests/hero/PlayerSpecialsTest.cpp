// The zodiac specials of the special button: when the button acts, and what each sign's special does and undoes.
#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/hero/HeroWorld.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;
namespace Items = HeroItems;

// These tests press the special button through OnclickSpecial and read the result from the hero's
// fields and the GameManager globals. Timed specials are followed to their end with
// harness.StepSeconds, so both the change and its undoing are seen.
class PlayerSpecialsTest : public test::HeroTest {
protected:
    /// The yard's hero with the sign at `level`, its special charged.
    PlayerController& Charged(int sign, int level = ZodiacMaxLevel) {
        G::idZodiac = sign;
        // A sign past the last one has no entry in levelZodiac, so the level is written only for a
        // sign in range. That lets a test pass ZodiacCount itself.
        if (sign >= 0 && sign < ZodiacCount) G::levelZodiac[static_cast<std::size_t>(sign)] = level;
        G::Tutorial = 1;
        PlayerController& hero = LoadYard();
        // The charge is written after the yard has loaded, so the gauge is full at the press
        // whatever loading did to it.
        G::ExpSpecial = LevelTuning::FullSpecialCharge;
        return hero;
    }
    // Child 0 carries the melee skeleton and child 1 the gun's; the lion test compares each with
    // its own weapon's speed.
    float TimeScale(const PlayerController& hero, int child) {
        return hero.playerchild[static_cast<std::size_t>(child)]
            ->GetComponent<SkeletonAnimation>()
            ->GetAnimationState()
            .TimeScale();
    }
    // Reads the table at the sign's present level, so Charged must have set that level first. The
    // sign must be in range, as it indexes levelZodiac unchecked.
    static float SignValue(const Table<float>& table, int sign) {
        return table.At(sign, G::levelZodiac[static_cast<std::size_t>(sign)]);
    }
};

TEST_F(PlayerSpecialsTest, TheButtonActsOnlyForALivingHeroWithTheGaugeFullAndNoSpecialRunning) {
    struct Case {
        const char* name;
        bool dead;
        int charge;
        bool running;
        bool acts;
    };
    for (const Case& c : {Case{"ready", false, LevelTuning::FullSpecialCharge, false, true},
                          Case{"dead", true, LevelTuning::FullSpecialCharge, false, false},
                          Case{"short of full", false, LevelTuning::FullSpecialCharge - 1, false, false},
                          Case{"one running", false, LevelTuning::FullSpecialCharge, true, false}}) {
        SCOPED_TRACE(c.name);
        // The ready case leaves the lion running; without the reset its flag would reach the
        // refused cases, which expect it to be off.
        G::ResetToDefaults();
        PlayerController& hero = Charged(Items::lionSign);
        // Charged fills the gauge, so the case's own values have to be written after it.
        hero.isDeath = c.dead;
        G::ExpSpecial = c.charge;
        G::isZodiac = c.running;
        hero.OnclickSpecial();
        EXPECT_EQ(G::isLion, c.acts);
        // A refused press must leave the gauge as it was: the case one short of full still holds
        // FullSpecialCharge - 1 afterwards.
        EXPECT_EQ(G::ExpSpecial, c.acts ? 0 : c.charge);
        EXPECT_EQ(hero.zodiaceff->ActiveSelf(), c.acts);
    }
}

TEST_F(PlayerSpecialsTest, ASignOutsideTheFourSpendsTheGaugeAndStartsNothing) {
    PlayerController& hero = Charged(ZodiacCount);
    hero.OnclickSpecial();
    EXPECT_EQ(G::ExpSpecial, 0);
    EXPECT_TRUE(G::isZodiac);
    EXPECT_FALSE(G::isLion);
    EXPECT_FALSE(hero.isPower);
    EXPECT_FALSE(hero.isShield);
    EXPECT_FALSE(hero.zodiaceff->ActiveSelf());
}

TEST_F(PlayerSpecialsTest, TheLionQuickensBothWeaponsForItsTimeAndASlowKeepsItsPaceToItsOwnEnd) {
    PlayerController& hero = Charged(Items::lionSign, 4);
    const float share = 1 + SignValue(Data::Constellation, Items::lionSign) / percentScale;
    const float melee = hero.crrAtkSpeedWp;
    const float gun = hero.crrAtkSpeedGun;
    hero.OnclickSpecial();
    EXPECT_TRUE(G::isLion);
    EXPECT_FLOAT_EQ(hero.atkSpeedWp, melee * share);
    EXPECT_FLOAT_EQ(hero.atkSpeedGun, gun * share);
    EXPECT_FLOAT_EQ(TimeScale(hero, 0), melee * share);
    EXPECT_FLOAT_EQ(TimeScale(hero, 1), gun * share);
    EXPECT_FLOAT_EQ(hero.timeS, SignValue(Data::Constellation2, Items::lionSign));

    // The slow lands 0.2 seconds before the lion's end and the next wait is 0.3, so the lion ends
    // about 0.1 seconds into that wait with the slow still on.
    harness.StepSeconds(hero.timeS - 0.2f);
    EXPECT_TRUE(G::isLion);
    hero.Slow();
    const float slowed = TimeScale(hero, 0);
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(G::isLion);
    EXPECT_FALSE(G::isZodiac);
    EXPECT_FALSE(hero.zodiaceff->ActiveSelf());
    EXPECT_FLOAT_EQ(hero.atkSpeedWp, melee);
    EXPECT_FLOAT_EQ(TimeScale(hero, 0), slowed) << "the slow's pace holds";
    // Ending the slow must bring back the plain melee pace. The quickened one, melee * share,
    // would mean that the slow had kept the speed from its own start.
    hero.EndSlow();
    EXPECT_FLOAT_EQ(TimeScale(hero, 0), melee);
    EXPECT_FLOAT_EQ(TimeScale(hero, 1), gun);
}

TEST_F(PlayerSpecialsTest, ThePowerShortensEveryCooldownForItsTime) {
    PlayerController& hero = Charged(Items::powerSign);
    std::array<float, 3> normal{};
    for (std::size_t slot = 0; slot < normal.size(); ++slot)
        normal[slot] = hero.allSkill[slot]->timeCD;
    hero.OnclickSpecial();
    EXPECT_TRUE(hero.isPower);
    for (std::size_t slot = 0; slot < normal.size(); ++slot) {
        // The starting sword's third slot has no skill.
        if (normal[slot] > 0) {
            // Only a slot with a cooldown can get a shorter one; a zero could never be less than
            // itself.
            EXPECT_LT(hero.allSkill[slot]->timeCD, normal[slot]) << "slot " << slot;
        }
    }
    // The press has set timeS to the special's length, so this waits just past the end.
    harness.StepSeconds(hero.timeS + 0.1f);
    EXPECT_FALSE(hero.isPower);
    EXPECT_FALSE(G::isZodiac);
    EXPECT_FALSE(hero.zodiaceff->ActiveSelf());
    for (std::size_t slot = 0; slot < normal.size(); ++slot)
        EXPECT_FLOAT_EQ(hero.allSkill[slot]->timeCD, normal[slot]) << "slot " << slot;
}

} // namespace
} // namespace bg
