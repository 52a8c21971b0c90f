// The status effects the hero's weapons and turrets put on an enemy, the lightning strike, the heal, the push of
// the hero and getting up after a fall.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyTuning.hpp"
#include "platform/render/ClippedSprite.hpp"

#include <cmath>

namespace bg::test {
namespace {

using K = EnemyKinds;
namespace Anim = EnemyAnimations;
namespace T = EnemyTuning;

class EnemyStatusTest : public EnemyWorldTest {
protected:
    // Both crit fields are zeroed once the enemy has settled, so a damage range worked out from
    // the tuning, like the burn's below, has no critical hit to allow for.
    EnemyController& Ready(int kind, float x) {
        EnemyController& enemy = SpawnSettled(kind, x);
        enemy.critWp = 0;
        enemy.critGun = 0;
        return enemy;
    }
    // An enemy without an effect object gives the empty string, so a missing effect shows up as a
    // failed comparison with the template's name and not as a null dereference.
    static std::string EffectName(const EnemyController& enemy) {
        return enemy.eff ? enemy.eff->Name() : std::string();
    }
};

// The cases share one course: start the effect, try to start others on top, then look just before
// and just after the end. A row's `stuns` separates shock and freeze, which raise ishurt and stop
// the enemy, from the slow, which leaves ishurt down and only cuts the speed.
TEST_F(EnemyStatusTest, EachEffectHoldsWithItsObjectUntilItsEndAndNoSecondStartsMeanwhile) {
    struct Case {
        void (EnemyController::*start)();
        const char* effect;
        float timeScale;
        float seconds;
        bool stuns;
    };
    const Case cases[] = {
        {&EnemyController::Sock, T::ShockEffectTemplate, T::ShockTimeScale, T::ShockTime, true},
        {&EnemyController::Ice, T::IceEffectTemplate, T::FreezeTimeScale, T::FreezeTime, true},
        {&EnemyController::Slow, T::SlowEffectTemplate, T::SlowTimeScale, T::SlowTime, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        EnemyController& enemy = Ready(K::FootSoldier, 0);
        AnimationState& state = Skeleton(enemy).GetAnimationState();
        // Read before the effect starts, because the effect overwrites enemy.speed and the end has
        // to bring back exactly this value.
        const float speed = enemy.crrSpeed;
        (enemy.*c.start)();
        EXPECT_TRUE(enemy.isFire);
        EXPECT_EQ(enemy.ishurt, c.stuns);
        EXPECT_EQ(EffectName(enemy), c.effect);
        EXPECT_FLOAT_EQ(state.TimeScale(), c.timeScale);
        // The speed is multiplied before the division, so the sum stays in floating point even
        // where the two constants are whole numbers.
        EXPECT_FLOAT_EQ(enemy.speed, c.stuns ? 0 : speed * T::SlowSpeedNumerator / T::SlowSpeedDenominator);

        // Anything else meanwhile is ignored, a burn included.
        enemy.Sock();
        // A burn that took hold would record a share of the 400 in dmgFire, so the zero below
        // shows that it was refused before it stored anything.
        enemy.Fire(400);
        EXPECT_EQ(EffectName(enemy), c.effect);
        EXPECT_EQ(enemy.dmgFire, 0);

        // The two steps bracket the end: the first look comes 0.2 s before it is due, the second
        // 0.2 s after.
        harness.StepSeconds(c.seconds - 0.2f);
        EXPECT_TRUE(enemy.isFire);
        harness.StepSeconds(0.4f);
        EXPECT_FALSE(enemy.isFire || enemy.ishurt);
        EXPECT_FALSE(enemy.eff) << "the end takes its object";
        EXPECT_FLOAT_EQ(enemy.speed, speed);
        EXPECT_FLOAT_EQ(state.TimeScale(), T::NormalTimeScale);
        // The next case spawns at the same x, so this enemy has to leave the world first.
        harness.GetWorld().Destroy(enemy.GetObject());
    }
}

TEST_F(EnemyStatusTest, ARestartedEndIsDueFromTheRestartAndAFreezeKeepsAnObjectItFinds) {
    EnemyController& enemy = Ready(K::FootSoldier, 0);
    enemy.Sock();
    harness.StepSeconds(T::ShockTime - 0.5f);
    // Called 0.5 s before the first end is due. With a shock of length S the new end falls at 2S -
    // 0.5, so the enemy is still hurt at 2S - 0.7 and free at 2S - 0.3. If the first end were
    // still pending, it would have freed the enemy at S.
    enemy.EndHurt(T::ShockTime);
    harness.StepSeconds(T::ShockTime - 0.2f);
    EXPECT_TRUE(enemy.ishurt);
    harness.StepSeconds(0.4f);
    EXPECT_FALSE(enemy.ishurt);

    // A burn that ticked out before its end leaves its fire to the end; a freeze then keeps that object.
    enemy.Fire(8);
    // Clearing the flag by hand gives the state in question: isFire is down, so a new effect may
    // start, while eff still holds the fire.
    enemy.isFire = false;
    SceneObject* fire = enemy.eff.Get();
    ASSERT_NE(fire, nullptr);
    enemy.Ice();
    // The same pointer means that the freeze made no object of its own, though its stun and time
    // scale apply in full.
    EXPECT_EQ(enemy.eff.Get(), fire);
    EXPECT_TRUE(enemy.ishurt);
    EXPECT_FLOAT_EQ(Skeleton(enemy).GetAnimationState().TimeScale(), T::FreezeTimeScale);
}

// The burn is followed from its start to its last tick, and the total loss is held against the
// tuned spread. The lightning then hits the same enemy, which still has health left from the 1000.
TEST_F(EnemyStatusTest, ABurnTicksAShareOfItsHitAsTicksThatNeverStagger) {
    EnemyController& enemy = Ready(K::Knight, 0);
    enemy.HealthMaxEnemy = enemy.currentHealthMax = 1000; // lives through every blow here
    const float health = enemy.HealthMaxEnemy;
    enemy.Fire(400);
    EXPECT_EQ(enemy.dmgFire, 400 / T::BurnDivisor);
    EXPECT_EQ(EffectName(enemy), T::FireEffectTemplate);
    // Frames are counted at 60 a second, with half a second to spare. ishurt is looked at after
    // each step, since a short stagger between two ticks would be gone again by the end of the
    // loop.
    for (int frame = 0; frame < static_cast<int>(T::BurnTime * 60) + 30; ++frame) {
        harness.Step();
        EXPECT_FALSE(enemy.ishurt);
    }
    EXPECT_EQ(enemy.countFire, T::BurnTicks);
    EXPECT_FALSE(enemy.isFire);
    const float burnt = health - enemy.HealthMaxEnemy;
    // The rolls are random, so the total is held between bounds: the number of ticks times the
    // lowest roll, rounded down, and times the highest roll.
    EXPECT_GE(burnt, T::BurnTicks * std::floor(enemy.dmgFire * T::DamageSpread.low));
    EXPECT_LE(burnt, T::BurnTicks * enemy.dmgFire * T::DamageSpread.high);

    const float before = enemy.HealthMaxEnemy;
    // The lightning takes health without a stagger, and its object is looked up in the world by
    // template name rather than through eff.
    enemy.LightingHit(50);
    EXPECT_LT(enemy.HealthMaxEnemy, before);
    EXPECT_FALSE(enemy.ishurt);
    EXPECT_NE(harness.Find(T::LightningEffectTemplate), nullptr);
}

TEST_F(EnemyStatusTest, NoEffectTakesHoldOfTheDeadOrTheAppearingAndNoneOutlivesItsEnemy) {
    // Spawned without settling and stepped once, so the boss is still appearing when the effects
    // are tried on it.
    EnemyController& boss = Spawn(K::FireBoss, 6);
    harness.Step();
    ASSERT_TRUE(boss.isInstance);
    EnemyController& dead = Ready(K::FootSoldier, 0);
    dead.Hit_Player(100000000, HitWay::Plain, false, false);
    for (EnemyController* enemy : {&boss, &dead}) {
        enemy->Sock();
        enemy->Ice();
        enemy->Slow();
        enemy->Fire(100);
        EXPECT_FALSE(enemy->isFire);
        EXPECT_FALSE(enemy->eff);
    }
    // Called directly, as a pending end would call it. It must not put another animation in place
    // of the death.
    dead.End(); // an end that falls due after death
    EXPECT_EQ(Playing(dead), Anim::Death);

    // Dying while burning takes the fire away and stops the ticks; a burning enemy destroyed goes quietly.
    EnemyController& burning = Ready(K::Knight, 2);
    burning.Fire(40);
    // A Ref of its own keeps watch on the fire object, so the check below sees whether the object
    // itself is gone and not merely whether the enemy let go of it.
    Ref<SceneObject> fire = burning.eff;
    burning.Hit_Player(100000000, HitWay::Plain, false, false);
    harness.Step();
    EXPECT_FALSE(fire);
    EXPECT_FALSE(burning.IsInvoking(&EnemyController::Firerun));

    EnemyController& destroyed = Ready(K::Knight, -2);
    destroyed.Fire(40);
    // Refused because the enemy already burns, so eff is still the flame when it is copied on the
    // next line.
    destroyed.Sock();
    Ref<SceneObject> flame = destroyed.eff;
    harness.GetWorld().Destroy(destroyed.GetObject());
    // Runs past the time at which the burn's ticks and end would have come due, so a call left
    // pending on the destroyed enemy would show here.
    harness.StepSeconds(T::BurnTime + 1);
    EXPECT_FALSE(flame);

    // A lethal first tick leaves no fire behind.
    EnemyController& frail = Ready(K::FootSoldier, 4);
    frail.HealthMaxEnemy = 1;
    // No step lies between this call and the checks, so the first tick lands inside Fire itself.
    // The death it causes must leave eff empty by the time Fire returns.
    frail.Fire(400);
    EXPECT_TRUE(frail.isdeath);
    EXPECT_FALSE(frail.eff);
}

TEST_F(EnemyStatusTest, AHealStopsAtTheMaximumWithTheFullBar) {
    EnemyController& enemy = Ready(K::Witch, 0);
    const ClippedSprite& bar = *enemy.ClipHealthEnemy;
    enemy.HP = 10;
    enemy.HealthMaxEnemy = enemy.currentHealthMax - 25;
    // The clip's x is the share of health that is missing. With 25 missing it starts at 25 / max,
    // and one heal of 10 brings it to 15 / max.
    enemy.ClipHealthEnemy->SetClipRect(25 / enemy.currentHealthMax, 0, 1, 1);
    enemy.BuffHP();
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, enemy.currentHealthMax - 15);
    EXPECT_NEAR(bar.ClipRect().x, 15 / enemy.currentHealthMax, 1e-6f);
    EXPECT_NE(harness.Find(T::HealEffectTemplate), nullptr);
    enemy.HealthMaxEnemy = enemy.currentHealthMax - 10; // one heal below
    enemy.BuffHP();
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, enemy.currentHealthMax);
    // At the maximum the whole rectangle is set back to the tuned full bar, not just its x; the
    // test had put other values in the rest of it above.
    EXPECT_EQ(bar.ClipRect(), (Rect{0, T::BarClipY, T::BarClipWidth, T::BarClipHeight}));
    enemy.BuffHP();
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, enemy.currentHealthMax);

    enemy.Hit_Player(100000000, HitWay::Plain, false, false);
    // Taken after the kill, since it is the value the death left behind that a heal must not
    // change.
    const float dead = enemy.HealthMaxEnemy;
    enemy.BuffHP();
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, dead);
}

TEST_F(EnemyStatusTest, APushMovesAHeroInReachAndLevelAwayAndNoOtherHero) {
    SceneObject& hero = PlaceHero(1);
    EnemyController& enemy = Ready(K::FootSoldier, 0);
    // distance is written by hand right before a push, so these numbers decide the reach: 1 lies
    // within the attack distance of 1.5, and 2 further down does not. The push of 2 takes the hero
    // from x 1 to x 3.
    enemy.distance = 1;
    enemy.distanceAttack = 1.5f;
    enemy.DayPlayer(2);
    harness.StepSeconds(T::PushTime + 0.1f);
    EXPECT_NEAR(X(hero), 3, 0.05f);

    enemy.distance = 2; // out of reach
    enemy.DayPlayer(2);
    harness.StepSeconds(T::PushTime + 0.1f);
    EXPECT_NEAR(X(hero), 3, 0.05f);

    // Back in reach, so that the height alone is left to stop the push.
    enemy.distance = 1;
    hero.GetTransform().SetPosition({3, T::PushHeight + 1, 0}); // too far above
    enemy.DayPlayer(2);
    harness.Step();
    EXPECT_NEAR(X(hero), 3, 0.05f);
}

TEST_F(EnemyStatusTest, TheGetUpEndsAFallButNotADeath) {
    EnemyController& enemy = Ready(K::FootSoldier, 0);
    // The fall is set up by hand, flag first and then the routine, so no blow is needed to knock
    // the enemy down.
    enemy.isFall = true;
    enemy.StartRoutine(enemy.AfterNga());
    // The wait is drawn from a range, so stepping past its upper end covers the longest draw.
    harness.StepSeconds(T::GetUpWait.high + 0.05f);
    EXPECT_EQ(Playing(enemy), Anim::Appear);
    harness.StepSeconds(T::GetUpTime + 0.05f);
    EXPECT_FALSE(enemy.isFall);

    enemy.isFall = true;
    enemy.StartRoutine(enemy.AfterNga());
    // Killed while the routine still waits. When the routine's time comes, it must leave the death
    // animation playing.
    enemy.Hit_Player(100000000, HitWay::Plain, false, false);
    harness.StepSeconds(T::GetUpWait.high + T::GetUpTime + 0.1f);
    EXPECT_EQ(Playing(enemy), Anim::Death);
}

} // namespace
} // namespace bg::test
