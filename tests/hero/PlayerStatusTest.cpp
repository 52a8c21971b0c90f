/*
 * Puts burns, fire fields, shocks and slows on the hero and steps the world past their ends,
 * checking flags, visuals, speeds and lost health on the way. The fixture places the hero and
 * reads its skeletons' time scales. Talent levels are global and are set before the hero is
 * placed. Parameterised cases cover the resist talents, and single tests cover what happens when
 * two effects meet or the hero is dead.
 */
#include "core/GameManager.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;

// Slack in seconds around a timed event, so that a check never falls on the very frame where the
// event is due.
constexpr float Margin = 0.1f;

class PlayerStatusTest : public test::HeroTest {
protected:
    /// The hero with round health, so each burn tick is a whole share of it.
    PlayerController& Healthy(float health = 400) {
        // Both health fields get the same value, so the hero starts unhurt. HealthMaxPlayer is the
        // one that falls with damage, and ExpectBurnt measures the loss from it.
        PlayerController& hero = PlaceHero();
        hero.currentHealth = health;
        hero.HealthMaxPlayer = health;
        return hero;
    }
    static float MeleeTimeScale(PlayerController& hero) {
        return hero.playerchild[0]->GetComponent<SkeletonAnimation>()->GetAnimationState().TimeScale();
    }
    // Counts the burn visuals attached to the hero. effFire refers to one at most, so only a count
    // can show a second visual or one left behind.
    static int Burning(PlayerController& hero) {
        int count = 0;
        for (Transform* child : hero.GetTransform().Children())
            count += child->GetObject().TemplateName() == burnEffectResource ? 1 : 0;
        return count;
    }
    /// The health lost is `ticks` burn ticks of `tick`, each spread by the damage intake's random share.
    static void ExpectBurnt(const PlayerController& hero, float health, float tick, int ticks) {
        // The loss is checked against a range because each tick is spread at random. The lower
        // bound rounds every tick down to a whole point, while the upper bound is left unrounded.
        const float lost = health - hero.HealthMaxPlayer;
        EXPECT_GE(lost, static_cast<float>(ticks) * std::floor(tick * spreadMin)) << "health " << hero.HealthMaxPlayer;
        EXPECT_LE(lost, static_cast<float>(ticks) * tick * spreadMax) << "health " << hero.HealthMaxPlayer;
    }
    static float HeadTimeScale(PlayerController& hero) {
        return hero.skeletonAnimationHead->GetAnimationState().TimeScale();
    }
};

struct BurnCase {
    const char* name;
    int resistLevel;
    // The expected damage of one tick before the random spread. Unresisted it is 10 of 400; a cut
    // of 20% takes 2 off and leaves 8.
    float tick; // of 400 health
};

class BurnTest : public PlayerStatusTest, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(BurnTest, TicksAShareOfMaximumHealthLessTheResistThenEnds) {
    const BurnCase& c = GetParam();
    G::levelTalentDef[burnResistTalent] = c.resistLevel;
    PlayerController& hero = Healthy();
    hero.Fire();
    EXPECT_TRUE(hero.isFire);
    EXPECT_TRUE(hero.effFire);
    ExpectBurnt(hero, 400, c.tick, 1); // the first tick is at once
    // The first tick came with Fire itself, so one tick period later the count is 2. The second
    // Fire falls in the middle of the burn and must neither restart that count nor add a tick of
    // its own.
    harness.StepSeconds(burnTickSeconds + Margin);
    hero.Fire();
    EXPECT_EQ(hero.countFire, 2) << "a burn is never refreshed";
    harness.StepSeconds(burnTickSeconds * burnTicks);
    // The total is still burnTicks ticks, the one at the start included, although Fire was called
    // twice.
    ExpectBurnt(hero, 400, c.tick, burnTicks);
    EXPECT_FALSE(hero.isFire);
    EXPECT_FALSE(hero.effFire);
}

INSTANTIATE_TEST_SUITE_P(Resist, BurnTest,
                         ::testing::Values(BurnCase{"Unlearned", 0, 10},
                                           // 8% of a 10 tick is below one point: nothing off.
                                           BurnCase{"LevelTwoCutsLessThanAPoint", 2, 10},
                                           BurnCase{"LevelFiveCutsTwenty", 5, 8}),
                         test::CaseName{});

TEST_F(PlayerStatusTest, BurnOnADeadHeroChangesNothing) {
    PlayerController& hero = Healthy();
    // 1000 damage against 400 health kills the hero whatever the burn would have done.
    hero.getHit_Enemy(1000, nullptr);
    ASSERT_TRUE(hero.isDeath);
    hero.Fire();
    EXPECT_FALSE(hero.isFire);
    EXPECT_FALSE(hero.effFire);
}

TEST_F(PlayerStatusTest, FireFieldCountsItsTicksOverTheLifeAndKeepsOneVisual) {
    PlayerController& hero = Healthy(500);
    hero.FireBurn();
    // The first field burn runs through its whole allowance of fieldBurnTicks ticks.
    harness.StepSeconds(fieldBurnTickSeconds * fieldBurnTicks + Margin);
    const float tick = 500 / fieldBurnDivisor;
    ExpectBurnt(hero, 500, tick, fieldBurnTicks);
    EXPECT_FALSE(hero.effFire) << "the last tick ends the burn";
    // With the allowance used up, each new FireBurn deals a single tick. The wait of three tick
    // periods leaves room for more, so a count that started afresh would show as extra loss.
    for (int period = 1; period <= 2; ++period) {
        hero.FireBurn();
        harness.StepSeconds(fieldBurnTickSeconds * 3);
        ExpectBurnt(hero, 500, tick, fieldBurnTicks + period); // one tick per period
        EXPECT_FALSE(hero.effFire) << "nothing lingers";
        EXPECT_EQ(Burning(hero), 0);
    }
    // The field shares the enemies' burn's visual, and its end ends that burn's flag and visual too, while the
    // burn's own ticks go on.
    hero.Fire();
    hero.FireBurn();
    harness.Step();
    EXPECT_FALSE(hero.isFire);
    EXPECT_FALSE(hero.effFire);
    EXPECT_EQ(Burning(hero), 0);
    // The field's end cleared the flag and the visual, yet countFire still reaches 2, which shows
    // that the enemies' burn is ticking on.
    harness.StepSeconds(burnTickSeconds + Margin);
    EXPECT_EQ(hero.countFire, 2);
}

TEST_F(PlayerStatusTest, AVisualEndedInTheFrameIsNoneForTheNextBurn) {
    PlayerController& hero = Healthy();
    hero.FireBurn();
    // No step runs between End and the next FireBurn, so the old visual is ended in the same frame
    // that the new burn looks for one. Were the old one reused, the new burn would have no visual
    // after the step.
    hero.End();
    hero.FireBurn();
    EXPECT_TRUE(hero.effFire);
    harness.Step();
    EXPECT_TRUE(hero.effFire);
    EXPECT_EQ(Burning(hero), 1);
}

struct HoldCase {
    const char* name;
    bool shock;
    int resistLevel;
    // How long the effect should hold once the resist has been taken off.
    float seconds;
};

class HoldTest : public PlayerStatusTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, HoldsForTheResistedWholeSecondsThenRestoresTheSpeeds) {
    const HoldCase& c = GetParam();
    G::levelTalentDef[c.shock ? shockResistTalent : slowResistTalent] = c.resistLevel;
    PlayerController& hero = PlaceHero();
    // References to the flag and the visual of the effect under test let one body check both
    // kinds, and they follow the hero's fields as the world steps.
    bool& flag = c.shock ? hero.isSock : hero.isSlow;
    Ref<SceneObject>& visual = c.shock ? hero.effSock : hero.effSlow;
    c.shock ? hero.Sock() : hero.Slow();
    ASSERT_TRUE(flag);
    EXPECT_TRUE(visual);
    // A shock sets a fixed speed, whereas a slow divides the hero's own.
    EXPECT_FLOAT_EQ(hero.speed, c.shock ? shockSpeed : hero.currentSpeed / slowSpeedDivisor);
    EXPECT_FLOAT_EQ(HeadTimeScale(hero), c.shock ? shockTimeScale : hero.atkSpeedWp / slowAnimationDivisor);
    // The two waits straddle the end: for a four-second hold the checks come at 3.9 and 4.1
    // seconds.
    harness.StepSeconds(c.seconds - Margin);
    EXPECT_TRUE(flag);
    harness.StepSeconds(2 * Margin);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(visual);
    EXPECT_FLOAT_EQ(hero.speed, hero.currentSpeed);
    EXPECT_FLOAT_EQ(MeleeTimeScale(hero), hero.atkSpeedWp);
}

// The resist counts in whole seconds. Level four takes 0.8 off a four-second shock, which rounds
// down to nothing, while level five takes a full second.
INSTANTIATE_TEST_SUITE_P(Resist, HoldTest,
                         ::testing::Values(HoldCase{"Shock", true, 0, shockSeconds},
                                           // 20% of four seconds is under one whole second: no cut.
                                           HoldCase{"ShockCutBelowASecond", true, 4, shockSeconds},
                                           HoldCase{"ShockResisted", true, 5, shockSeconds - 1},
                                           HoldCase{"Slow", false, 0, slowSeconds},
                                           HoldCase{"SlowCutBelowASecond", false, 3, slowSeconds},
                                           HoldCase{"SlowResisted", false, 5, slowSeconds - 1}),
                         test::CaseName{});

TEST_F(PlayerStatusTest, ShockTakesOverASlowAndEndsItsSpeedLoss) {
    PlayerController& hero = PlaceHero();
    hero.Slow();
    hero.Sock();
    ASSERT_TRUE(hero.isSock) << "a shock arriving during a slow applies";
    EXPECT_FLOAT_EQ(hero.speed, shockSpeed);
    EXPECT_FLOAT_EQ(HeadTimeScale(hero), shockTimeScale);
    // This relies on a slow lasting longer than a shock, as both began in the same frame and only
    // the shock may be over here.
    harness.StepSeconds(shockSeconds + Margin);
    EXPECT_FALSE(hero.isSock);
    EXPECT_TRUE(hero.isSlow) << "the slow holds until its own end";
    EXPECT_FLOAT_EQ(hero.speed, hero.currentSpeed) << "the shock's end restores the full speed";

    // The slow has already run for the length of the shock, so another slowSeconds surely outlasts
    // it. The second half then starts without effects and tries the opposite order.
    harness.StepSeconds(slowSeconds);
    ASSERT_FALSE(hero.isSlow);
    hero.Sock();
    hero.Slow();
    EXPECT_FALSE(hero.isSlow) << "a slow arriving during a shock is dropped";
    EXPECT_FALSE(hero.effSlow);
}

TEST_F(PlayerStatusTest, DeathTakesTheVisualsAndRestoresTheSpeedsOnly) {
    PlayerController& hero = PlaceHero();
    hero.CheckEndDead();
    EXPECT_FLOAT_EQ(hero.speed, hero.currentSpeed) << "a hero without effects only gets its speeds back";
    hero.Slow();
    hero.Sock();
    // CheckEndDead is called directly and the hero is not killed, so only its own work is seen:
    // visuals gone and speeds back, with both flags still set until their timers end.
    hero.CheckEndDead();
    EXPECT_FALSE(hero.effSock);
    EXPECT_FALSE(hero.effSlow);
    EXPECT_FLOAT_EQ(hero.speed, hero.currentSpeed);
    EXPECT_FLOAT_EQ(MeleeTimeScale(hero), hero.atkSpeedWp);
    EXPECT_TRUE(hero.isSock && hero.isSlow) << "their ends still come";
    harness.StepSeconds(slowSeconds + Margin);
    EXPECT_FALSE(hero.isSock || hero.isSlow);
}

} // namespace
} // namespace bg
