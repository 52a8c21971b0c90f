// What the hero gains in a level: the potion, the level-up's health, the kill rewards and the zodiac specials.
#include "content/SoundPlayer.hpp"
#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/RewardTuning.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/GhostTrail.hpp"
#include "platform/render/TextMesh.hpp"
#include "tests/hero/HeroWorld.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;

// Gives the tests a hurt hero and a way to clear it away. In the hero's fields currentHealth holds
// the maximum and HealthMaxPlayer the health left, the reverse of what the names suggest.
class PlayerRewardsTest : public test::HeroTest {
protected:
    /// The hero on flat ground, hurt to a quarter of its health and raging.
    PlayerController& Hurt() {
        // With a maximum of 200 the hero is left with 50. The bar is moved to match: x is the
        // share left minus one, so a quarter gives -0.75 and full health gives 0.
        PlayerController& hero = PlaceHero();
        hero.HealthMaxPlayer = hero.currentHealth / 4;
        hero.clipHealth->SetClipRect(-0.75f, barY, barExtent, barExtent);
        G::isCrazy = true;
        return hero;
    }
    /// Takes the hero out of the world, with what it left behind, for the next case's.
    void Remove(PlayerController& hero) {
        Destroy(hero.GetObject());
        // The wait outlasts the healing effect, which would otherwise still be found in the next
        // case and look like a second healing.
        harness.StepSeconds(RewardTuning::healEffectSeconds + 0.1f);
    }
};

// Three cases share one world. Having no potion still plays the button sound but changes nothing,
// while a dead hero does not even get the sound.
TEST_F(PlayerRewardsTest, APotionHealsFullyOnlyALivingHeroThatHasOne) {
    struct Case {
        const char* name;
        int potions;
        bool dead;
        bool sound;
        bool healed;
    };
    Instantiate(SoundPlayerTemplate, {});
    for (const Case& c : {Case{"a potion", 2, false, true, true}, Case{"none left", 0, false, true, false},
                          Case{"the dead", 2, true, false, false}}) {
        SCOPED_TRACE(c.name);
        // totalHP counts potions, not health: the first case goes from 2 to 1 and the label must
        // then read "1".
        G::totalHP = c.potions;
        PlayerController& hero = Hurt();
        hero.isDeath = c.dead;
        const float hurt = hero.HealthMaxPlayer;
        // Clears what earlier cases played, so the count below belongs to this press alone.
        harness.Sound().ClearRecord();
        hero.OnclickBuffHealth();
        harness.Step();
        EXPECT_EQ(harness.Sound().PlayCount("buttonAll"), c.sound ? 1 : 0);
        EXPECT_EQ(G::totalHP, c.healed ? c.potions - 1 : c.potions);
        EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, c.healed ? hero.currentHealth : hurt);
        EXPECT_EQ(hero.clipHealth->ClipRect().x, c.healed ? 0 : -0.75f);
        EXPECT_EQ(G::isCrazy, !c.healed);
        EXPECT_EQ(hero.textmeshHP->text, std::to_string(G::totalHP));
        EXPECT_EQ(harness.Find(std::string(RewardTuning::healEffect)) != nullptr, c.healed);
        Remove(hero);
    }
}

// Compares two ways to reach the same maximum, levelling up in play and being set up at the new
// level. A share counted in only one of them makes the last check fail.
TEST_F(PlayerRewardsTest, ALevelUpRaisesTheMaximumWithEveryShareTheSetUpAddsAndHealsFully) {
    // The shares the set-up adds to the level's health: a health skin, the health pet and the health talent.
    G::idSkin = 3;
    G::levelSkin[3] = SkinMaxLevel;
    G::idPet = HeroItems::petIdA;
    G::levelTalentDef[healthTalent] = TalentMaxLevel;
    PlayerController& hero = Hurt();
    const float before = hero.currentHealth;
    // The level is raised before the call, since LevelUp works from the level already reached.
    ++G::levelPlayer;
    hero.LevelUp();
    const float after = hero.currentHealth;
    EXPECT_GT(after, before);
    EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, after);
    EXPECT_EQ(hero.clipHealth->ClipRect().x, 0);
    EXPECT_FALSE(G::isCrazy);
    // A hero set up at the new level starts at the same maximum.
    Remove(hero);
    // The former hero is destroyed by now, so only the saved number is compared with the new
    // hero's maximum.
    EXPECT_FLOAT_EQ(PlaceHero().currentHealth, after);
}

// Each kill adds the same step, taken from the base speed and not from the speed already boosted.
// With a base of 4 and a talent value of 10 over a scale of 100, the step is 0.4 and two kills
// give 4.8.
TEST_F(PlayerRewardsTest, KillBoostsStackWithTheirTrailUntilOneDurationAfterTheLastKill) {
    G::levelTalentGun[killSpeedTalent] = TalentMaxLevel;
    PlayerController& hero = PlaceHero();
    const GhostTrail& trail = *hero.GetComponent<GhostTrail>();
    const float base = hero.currentSpeed;
    const float step = base * Data::TalentGun.At(killSpeedTalent, TalentMaxLevel) / percentScale;
    ASSERT_GT(step, 0);
    // The hero has to run, because the trail check below expects ghosts left behind by its
    // movement.
    hero.MoveRight();
    hero.AfterEnemyDie();
    EXPECT_FLOAT_EQ(hero.speed, base + step);
    harness.StepSeconds(RewardTuning::killBoostSeconds - 1);
    EXPECT_TRUE(trail.IsOn());
    EXPECT_GT(trail.GhostCount(), 0) << "the running hero leaves its trail";
    hero.AfterEnemyDie();
    EXPECT_FLOAT_EQ(hero.speed, base + 2 * step);
    // Measured from the second kill this is just short of the end, and the 0.2 seconds that follow
    // step across it.
    harness.StepSeconds(RewardTuning::killBoostSeconds - 0.1f);
    EXPECT_TRUE(hero.isGhost) << "the second kill restarted the boost's end";
    EXPECT_FLOAT_EQ(hero.speed, base + 2 * step);
    harness.StepSeconds(0.2f);
    EXPECT_FALSE(hero.isGhost);
    EXPECT_FALSE(trail.IsOn());
    EXPECT_FLOAT_EQ(hero.speed, base);
}

// Slow and boost both act on speed. If the boost's end wrote the normal speed back during a slow,
// it would cancel the slow early, so the reset is left to EndSlow.
TEST_F(PlayerRewardsTest, AKillBoostEndingDuringASlowLeavesTheSpeedToTheSlowsEnd) {
    PlayerController& hero = PlaceHero();
    hero.AfterEnemyDie();
    EXPECT_FLOAT_EQ(hero.speed, hero.currentSpeed) << "without the talent a kill adds no speed";
    EXPECT_FALSE(hero.isGhost);

    // Set after the hero was placed, so the talent must be read when the kill happens.
    G::levelTalentGun[killSpeedTalent] = 1;
    hero.Slow();
    const float slowed = hero.speed;
    hero.AfterEnemyDie();
    harness.StepSeconds(RewardTuning::killBoostSeconds + 0.1f);
    EXPECT_FALSE(hero.isGhost);
    // The boost is over, yet its gain stays in the slowed speed: above the plain slowed value,
    // still below normal.
    EXPECT_GT(hero.speed, slowed) << "the slow holds the boosted speed";
    EXPECT_LT(hero.speed, hero.currentSpeed);
    hero.EndSlow();
    EXPECT_FLOAT_EQ(hero.speed, hero.currentSpeed);
}

} // namespace
} // namespace bg
