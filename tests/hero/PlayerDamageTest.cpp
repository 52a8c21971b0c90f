/*
 * Strikes, heals and ticks the hero directly through getHit_Enemy, AfterEnemyDie and
 * cooldownHPtalent, then checks the health, flags, bar clip, floating numbers and log lines that
 * follow. The hero comes from Ready(), and a case changes only the fields its rule depends on.
 * Talent levels and the rage flag are static state in GameManager, written by hand. Damage is
 * rolled between 90% and 110%, so the amounts are picked to give the same verdict at both ends of
 * that spread.
 */
#include "core/Data.hpp"
#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroAnimations.hpp"
#include "level/TextmeshBlood.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;

constexpr int Top = 5;
// Floats hold whole numbers of this size exactly, so health differences can be compared with
// EXPECT_EQ.
constexpr float Plenty = 100000;

class PlayerDamageTest : public test::HeroTest {
protected:
    /// The hero on flat ground with health to spare, never dodging, and held in its hold pose so no hit knocks
    /// it down unless a test lets it.
    PlayerController& Ready() {
        PlayerController& hero = PlaceHero();
        // HealthMaxPlayer is the health that hits take away, whatever its name says; currentHealth
        // is the full amount it is measured against. Setting both starts the hero at full health.
        hero.HealthMaxPlayer = hero.currentHealth = Plenty;
        hero.dodge = 0;
        hero.isFocus1 = true;
        return hero;
    }
    // Numbers on their way out are skipped, because a destroyed object stays in the world's list
    // for a while.
    int Numbers() {
        int n = 0;
        for (auto& object : harness.GetWorld().Objects())
            if (object->GetComponent<TextmeshBlood>() && !object->IsDestroying()) ++n;
        return n;
    }
    int Shown() {
        auto* number = harness.GetWorld().FindObjectOfType<TextmeshBlood>();
        // -1 sets "no number at all" apart from a number that shows 0.
        return number ? number->blood : -1;
    }
};

// One hit and what must come of it. The loss is a range, both ends included, because the damage is
// rolled; number and miss say which of the two effects has to appear.
struct DamageCase {
    const char* name;
    int damage;
    int dodge;
    bool defence;
    float shield; // 0: no shield
    int takenLevel;
    int cutLevel;
    int lostMin;
    int lostMax;
    bool number;
    bool miss;
};

class DamageRulesTest : public PlayerDamageTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageRulesTest, SpreadTalentsShieldDodgeAndBoost) {
    const DamageCase& c = GetParam();
    PlayerController& hero = Ready();
    hero.dodge = c.dodge;
    hero.isDef = c.defence;
    hero.isShield = c.shield > 0;
    hero.healthShield = c.shield;
    // The talents are set after the hero is placed, so the cases hold only if the hit itself reads
    // the levels, not a value kept from set-up.
    G::levelTalentWp[damageTakenTalent] = c.takenLevel;
    G::levelTalentDef[damageCutTalent] = c.cutLevel;
    hero.getHit_Enemy(c.damage, nullptr);
    const float lost = Plenty - hero.HealthMaxPlayer;
    EXPECT_GE(lost, static_cast<float>(c.lostMin));
    EXPECT_LE(lost, static_cast<float>(c.lostMax));
    EXPECT_EQ(Numbers(), c.number ? 1 : 0);
    // Under a shield the number shows the hit while the health loses nothing, so the two are
    // compared only without one.
    if (c.number && c.shield == 0) {
        EXPECT_EQ(static_cast<float>(Shown()), lost) << "the number is what was lost";
    }
    EXPECT_EQ(harness.Find(std::string(missEffect)) != nullptr, c.miss);
    EXPECT_FALSE(hero.isDeath);
}

// The ranges are the spread times the modifier: with the taken talent 90 x 1.25 = 112.5 and 110 x
// 1.25 = 137.5, cut to 112 and 137; with the cut talent 90 x 0.9 = 81 and 110 x 0.9 = 99. The
// shield case also has a sure dodge, yet expects a number and no miss, so the shield must be asked
// before the dodge.
INSTANTIATE_TEST_SUITE_P(Cases, DamageRulesTest,
                         ::testing::Values(
                             // Spread 90% to 110%.
                             DamageCase{"Plain", 100, 0, false, 0, 0, 0, 90, 110, true, false},
                             DamageCase{"Dodged", 100, rollTop, false, 0, 0, 0, 0, 0, false, true},
                             DamageCase{"DefenceBoostHalves", 100, 0, true, 0, 0, 0, 45, 55, true, false},
                             // The weapon tree's slot adds 25% at the top level, the defence tree's cut takes 10%.
                             DamageCase{"TakenTalentAdds", 100, 0, false, 0, Top, 0, 112, 137, true, false},
                             DamageCase{"CutTalentTakes", 100, 0, false, 0, 0, Top, 81, 99, true, false},
                             DamageCase{"ShieldTakesItAllButShowsIt", 100, rollTop, true, 500, 0, 0, 0, 0, true, false},
                             DamageCase{"NothingShowsNothing", 0, 0, false, 0, 0, 0, 0, 0, false, false},
                             DamageCase{"ANegativeHitNeverHeals", -50, 0, false, 0, 0, 0, 0, 0, false, false}),
                         test::CaseName{});

TEST_F(PlayerDamageTest, TheShieldBreaksAtItsFloorAndTheHealthBarShrinksByTheShareLost) {
    PlayerController& hero = Ready();
    hero.isShield = true;
    hero.healthShield = 50;
    // Even the lowest roll, 90, is more than the 50 left in the shield, and what is left over must
    // not pass on to the health.
    hero.getHit_Enemy(100, nullptr);
    EXPECT_FALSE(hero.isShield);
    EXPECT_EQ(hero.healthShield, shieldFloor);
    EXPECT_EQ(hero.HealthMaxPlayer, Plenty) << "the broken shield still took the whole hit";
    EXPECT_EQ(hero.clipHealth->ClipRect().x, 0);

    // With the shield gone the hit reaches the health. The clip moves left by the share lost: 1000
    // out of 100000 puts x at -0.01.
    hero.getHit_Enemy(1000, nullptr);
    const float lost = Plenty - hero.HealthMaxPlayer;
    EXPECT_FLOAT_EQ(hero.clipHealth->ClipRect().x, -lost / Plenty);
}

TEST_F(PlayerDamageTest, KnockDownsNeverHitAHeroThatIsBusyAndSometimesHitOneThatIsNot) {
    PlayerController& hero = Ready();
    // Ready() sets this flag, which is itself one of the guards below, so it has to go before the
    // others can be tried one at a time.
    hero.isFocus1 = false;
    bool PlayerController::*const guards[] = {
        &PlayerController::isNga,       &PlayerController::isSkill1,  &PlayerController::isSkill2,
        &PlayerController::isSkill3,    &PlayerController::isAttack,  &PlayerController::isSock,
        &PlayerController::isChangeSDA, &PlayerController::isMachine, &PlayerController::isFocus1};
    for (bool PlayerController::*guard : guards) {
        hero.*guard = true;
        // At about one fall in seven, sixty hits without a guard would all miss the knock-down
        // only about once in ten thousand runs.
        for (int i = 0; i < 60; ++i)
            hero.getHit_Enemy(10, nullptr);
        hero.*guard = false;
        EXPECT_FALSE(hero.isNga);
    }
    const float before = hero.HealthMaxPlayer;
    constexpr int Hits = 200;
    int downs = 0;
    // The flag is cleared after each hit, since a hero already down is guarded and could not be
    // felled again.
    for (int i = 0; i < Hits; ++i) {
        hero.getHit_Enemy(10, nullptr);
        if (hero.isNga) ++downs;
        hero.isNga = false;
    }
    // A roll above the knock-down chance fells the hero: about one hit in seven.
    EXPECT_GT(downs, Hits / 20);
    // About 28 falls are expected in 200 hits; the limits of 10 and 66 leave wide room for chance.
    EXPECT_LT(downs, Hits / 3);
    EXPECT_LT(hero.HealthMaxPlayer, before);
    while (!hero.isNga)
        hero.getHit_Enemy(10, nullptr);
    EXPECT_EQ(Playing(), HeroAnimations::AnimDown);
    EXPECT_EQ(hero.crrTime, crrTimeStart);
    EXPECT_TRUE(StepUntilAtRest(knockTime + 1)) << "the hero gets up again";
}

TEST_F(PlayerDamageTest, ALethalHitShowsItsNumberFellsTheHeroLosesOnceAndLaterHitsChangeNothing) {
    PlayerController& hero = Ready();
    // Below the lowest roll of a 100 hit, which is 90, so the hit kills whatever is rolled.
    hero.HealthMaxPlayer = 50;
    hero.getHit_Enemy(100, nullptr);
    EXPECT_TRUE(hero.isDeath);
    EXPECT_EQ(Numbers(), 1);
    EXPECT_EQ(Playing(), HeroAnimations::AnimDown);
    EXPECT_EQ(hero.speed, hero.currentSpeed);
    const float left = hero.HealthMaxPlayer;
    hero.getHit_Enemy(100, nullptr);
    EXPECT_EQ(hero.HealthMaxPlayer, left);
    EXPECT_EQ(Numbers(), 1);
    // Gives delayed calls and the frame rules time to raise the hero or to report the loss a
    // second time.
    harness.StepSeconds(2);
    EXPECT_TRUE(hero.isDeath);
    EXPECT_EQ(Playing(), HeroAnimations::AnimDown) << "the dead stay down";
    int losses = 0;
    for (const auto& line : harness.Lines())
        if (line.text.find("level is lost") != std::string::npos) ++losses;
    EXPECT_EQ(losses, 1);
}

TEST_F(PlayerDamageTest, RageWakesBelowAThirdOnlyWithItsTalent) {
    for (int level : {0, 1}) {
        G::isCrazy = false;
        G::levelTalentGun[rageTalent] = level;
        PlayerController& hero = Ready();
        // Takes 45000 to 55000, so at least 45000 is left, above the third at 33333.
        hero.getHit_Enemy(static_cast<int>(Plenty / 2), nullptr);
        EXPECT_FALSE(G::isCrazy);
        // Takes another 22500 to 27500. Between 17500 and 32500 is left, which is below a third at
        // every roll and never lethal.
        hero.getHit_Enemy(static_cast<int>(Plenty / 4), nullptr);
        EXPECT_EQ(G::isCrazy, level > 0);
    }
}

TEST_F(PlayerDamageTest, AKillHealGrowsTheBarEndsTheRageAndStopsAtTheMaximum) {
    G::levelTalentGun[rageTalent] = 1;
    G::levelTalentGun[killHealTalent] = 1;
    PlayerController& hero = Ready();
    // Leaves 17500 to 32500, under a third. The heal of 25000 below then brings at least 42500,
    // over it again.
    hero.getHit_Enemy(static_cast<int>(Plenty * 3 / 4), nullptr);
    ASSERT_TRUE(G::isCrazy);
    const float low = hero.HealthMaxPlayer;
    const float barLow = hero.clipHealth->ClipRect().x;

    hero.hpEnemyDie = static_cast<int>(Plenty / 4);
    hero.AfterEnemyDie();
    EXPECT_EQ(hero.HealthMaxPlayer, low + Plenty / 4);
    EXPECT_FLOAT_EQ(hero.clipHealth->ClipRect().x, barLow + 0.25f);
    EXPECT_FALSE(G::isCrazy) << "back above a third, the rage ends";

    hero.hpEnemyDie = static_cast<int>(Plenty);
    hero.AfterEnemyDie();
    EXPECT_EQ(hero.HealthMaxPlayer, Plenty);
    EXPECT_EQ(hero.clipHealth->ClipRect().x, 0) << "a heal past the maximum shows the bar full";

    // Even at 90% this is 180000, more than the full bar.
    hero.getHit_Enemy(static_cast<int>(Plenty * 2), nullptr);
    ASSERT_TRUE(hero.isDeath);
    const float dead = hero.HealthMaxPlayer;
    hero.AfterEnemyDie();
    EXPECT_EQ(hero.HealthMaxPlayer, dead) << "the dead are not healed";
}

TEST_F(PlayerDamageTest, TheRegenerationTickHealsMoreBelowTheShareItsTalentLevelGives) {
    constexpr int Tick = 10;
    for (int level : {1, TalentMaxLevel}) {
        SCOPED_TRACE(level);
        G::levelTalentDef[regenTalent] = level;
        PlayerController& hero = Ready();
        hero.cdHP = Tick;
        // The talent's table gives a percentage of full health; the two healths tried lie one
        // point to either side of it.
        const float low = Plenty * Data::TalentDef.At(regenTalent, level) / percentScale;
        for (const auto& [health, heal] : {std::pair{low + 1, Tick}, std::pair{low - 1, Tick * regenLowHealthFactor}}) {
            hero.HealthMaxPlayer = health;
            hero.cooldownHPtalent();
            EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, health + static_cast<float>(heal)) << "from " << health;
        }
        // The old hero has to be gone before the next pass places one, and the destruction is
        // carried out by a step.
        harness.GetWorld().Destroy(hero.GetObject());
        harness.Step();
    }
}

TEST_F(PlayerDamageTest, TheReturnedShareReachesOnlyAnAttackerStillInTheLevel) {
    PlayerController& hero = Ready();
    G::levelTalentDef[reflectTalent] = Top;
    EnemyController& enemy = PlaceEnemy(1);
    enemy.HealthMaxEnemy = enemy.currentHealthMax = Plenty;
    hero.getHit_Enemy(1000, &enemy.GetObject());
    EXPECT_LT(enemy.HealthMaxEnemy, Plenty);
    EXPECT_EQ(Playing(), HeroAnimations::AnimIdle) << "a reflected tick staggers nobody";

    const float before = enemy.HealthMaxEnemy;
    // No step follows, so the enemy object can still be read although it is already on its way
    // out.
    Destroy(enemy.GetObject());
    hero.getHit_Enemy(1000, &enemy.GetObject());
    EXPECT_EQ(enemy.HealthMaxEnemy, before);
    hero.getHit_Enemy(1000, nullptr);
    EXPECT_LT(hero.HealthMaxPlayer, Plenty);
}

} // namespace
} // namespace bg
