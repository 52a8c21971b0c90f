// Hits on an enemy through Hit_Player, its death and the enemy-death event, the self-destroying run, and the
// status effects the hero's weapons call.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyTuning.hpp"
#include "platform/render/ClippedSprite.hpp"

namespace bg::test {
namespace {

using K = EnemyKinds;
namespace Anim = EnemyAnimations;

// Ready waits out the spawn protection, since a hit during it is ignored and would make a test
// about damage meaningless. Its subscriber is added before that wait, so a death in those first
// frames would be counted too.
class EnemyHitTest : public EnemyWorldTest {
protected:
    /// An enemy past its spawn protection, counting its deaths.
    EnemyController& Ready(int kind, float x) {
        EnemyController& enemy = Spawn(kind, x);
        enemy.EnemyKilled.Add([this](EnemyController&, const EnemyKilledArgs&) { ++killed; });
        harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
        return enemy;
    }
    int killed = 0;
};

TEST_F(EnemyHitTest, AHitTakesItsDamageFromHealthAndBarAndANegativeOneTakesNothing) {
    EnemyController& enemy = Ready(K::Knight, 0);
    const float full = enemy.HealthMaxEnemy;
    const ClippedSprite& bar = *enemy.ClipHealthEnemy;
    ASSERT_FLOAT_EQ(bar.ClipRect().x, 0);
    enemy.Hit_Player(30, HitWay::Plain, true, false);
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, full - 30);
    EXPECT_FLOAT_EQ(bar.ClipRect().x, 30 / full);
    EXPECT_TRUE(enemy.isGun);
    // A negative blow must not heal, yet it is still a hit: isGun follows it and turns from true
    // to false.
    enemy.Hit_Player(-500, HitWay::Plain, false, false);
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, full - 30);
    EXPECT_FLOAT_EQ(bar.ClipRect().x, 30 / full);
    EXPECT_LE(enemy.HealthMaxEnemy, enemy.currentHealthMax);
    EXPECT_FALSE(enemy.isGun);

    enemy.Hit_Player(100000, HitWay::Plain, false, false);
    // The whole bar object is switched off in the same call that kills, without waiting for the
    // fade.
    EXPECT_FALSE(enemy.barHP->ActiveSelf());
}

TEST_F(EnemyHitTest, TwoLethalHitsInOneFrameKillOnceAndTheDeadLeaveTheLevelAfterFadingOut) {
    EnemyController& enemy = Ready(K::FootSoldier, 0);
    Ref<SceneObject> object = enemy.GetObject();
    enemy.Hit_Player(100000, HitWay::Plain, false, false);
    // The first blow marks the enemy dead before it returns, so the second, from another weapon in
    // the same frame, finds nothing to kill.
    enemy.Hit_Player(100000, HitWay::Plain, true, false);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(enemy.isdeath);
    harness.Step();
    EXPECT_EQ(Playing(enemy), Anim::Death);
    // Being dead is not the same as being gone: the enemy stays in the list while it dies and
    // leaves it with its fade-out.
    EXPECT_TRUE(GameManager::AllEnemy.Contains(*object));

    harness.StepSeconds(EnemyTuning::DeathFadeDelay + 1);
    EXPECT_FALSE(object);
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(EnemyHitTest, AnEnemyWithNoSubscriberDiesQuietlyAndRemovingAStrangerChangesNothing) {
    EnemyController& enemy = Spawn(K::FootSoldier, 0);
    harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
    int heard = 0;
    const auto token = enemy.EnemyKilled.Add([&](EnemyController&, const EnemyKilledArgs&) { ++heard; });
    // A token nobody was given: removing it must leave the real subscriber in place.
    enemy.EnemyKilled.Remove(token + 1000);
    EXPECT_EQ(enemy.EnemyKilled.Count(), 1);
    enemy.EnemyKilled.Remove(token);
    enemy.Hit_Player(100000, HitWay::Plain, false, false);
    EXPECT_TRUE(enemy.isdeath);
    EXPECT_EQ(heard, 0);
}

TEST_F(EnemyHitTest, HitsAreIgnoredWhileAppearingOrShielded) {
    EnemyController& boss = Spawn(K::GolemBoss, 4);
    EnemyController& soldier = Spawn(K::FootSoldier, -4);
    harness.Step();
    // Two separate protections are tried together: the boss is covered by its appearing state, the
    // soldier by the shield flag.
    ASSERT_TRUE(boss.isInstance);
    ASSERT_TRUE(soldier.isShield); // the spawn effect's protection
    const float bossHealth = boss.HealthMaxEnemy;
    const float soldierHealth = soldier.HealthMaxEnemy;
    boss.Hit_Player(100000, HitWay::Plain, false, false);
    soldier.Hit_Player(100000, HitWay::Plain, false, false);
    EXPECT_FLOAT_EQ(boss.HealthMaxEnemy, bossHealth);
    EXPECT_FLOAT_EQ(soldier.HealthMaxEnemy, soldierHealth);
    EXPECT_FALSE(boss.isdeath || soldier.isdeath);

    harness.StepSeconds(1.2f); // the boss has risen, the soldier's protection is over
    EXPECT_FALSE(boss.isInstance);
    soldier.Hit_Player(10, HitWay::Plain, false, false);
    boss.Hit_Player(10, HitWay::Plain, false, false);
    EXPECT_FLOAT_EQ(soldier.HealthMaxEnemy, soldierHealth - 10);
    EXPECT_FLOAT_EQ(boss.HealthMaxEnemy, bossHealth - 10);
}

TEST_F(EnemyHitTest, TheSelfDestroyerIsImmuneOnItsRunAndBlowsUpWithoutAKill) {
    PlaceHero(0);
    EnemyController& bomber = Ready(K::Bomber, -6);
    Ref<SceneObject> object = bomber.GetObject();
    // The moment is random within the delay's range; the limit turns a run that never starts into
    // a failure instead of an endless loop.
    for (int frame = 0; !bomber.isKillyourself; ++frame) {
        ASSERT_LT(frame, 60 * (EnemyTuning::SelfDestructDelay.high + 1));
        harness.Step();
    }
    const float health = bomber.HealthMaxEnemy;
    bomber.Hit_Player(100000, HitWay::Plain, false, false);
    EXPECT_FLOAT_EQ(bomber.HealthMaxEnemy, health);
    EXPECT_FALSE(bomber.IsInvoking(&EnemyController::Killyourself));

    // The object is checked before the bomber is used, as both disappear together at the end.
    for (int frame = 0; object; ++frame) {
        ASSERT_LT(frame, 60 * 5);
        if (Playing(bomber) == Anim::Attack2) {
            EXPECT_TRUE(bomber.isShield);
        }
        harness.Step();
    }
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
    EXPECT_EQ(killed, 0);
}

TEST_F(EnemyHitTest, ADeadSelfDestroyerNeverBlowsUp) {
    EnemyController& bomber = Ready(K::Bomber, 0);
    bomber.Hit_Player(100000, HitWay::Plain, false, false);
    EXPECT_FALSE(bomber.IsInvoking(&EnemyController::Killyourself));
    // Called by hand as if the run had ended after death: the death animation must go on.
    bomber.EndRun();
    harness.Step();
    EXPECT_FALSE(bomber.isShield);
    EXPECT_EQ(Playing(bomber), Anim::Death);
}

TEST_F(EnemyHitTest, AStatusEffectHoldsUntilItsEndAndNoSecondOneStartsMeanwhile) {
    EnemyController& enemy = Ready(K::FootSoldier, 0);
    AnimationState& state = Skeleton(enemy).GetAnimationState();
    const float speed = enemy.crrSpeed;
    enemy.Sock();
    // The shock sets isFire as well. The flag marks that some status effect holds the enemy, and
    // it is what the other effects are refused on.
    EXPECT_TRUE(enemy.ishurt && enemy.isFire);
    EXPECT_FLOAT_EQ(enemy.speed, 0);
    EXPECT_FLOAT_EQ(state.TimeScale(), EnemyTuning::ShockTimeScale);

    // Neither may take over: a slow would change the time scale, a burn would set dmgFire.
    enemy.Slow();
    enemy.Fire(400);
    EXPECT_FLOAT_EQ(state.TimeScale(), EnemyTuning::ShockTimeScale);
    EXPECT_EQ(enemy.dmgFire, 0);

    // Restarting the countdown leaves one end, due from the restart.
    harness.StepSeconds(EnemyTuning::ShockTime - 0.5f);
    // Half a second was left on the first countdown. If it still ran, the effect would end 0.5
    // seconds after this restart; the first check comes 0.2 seconds before the new end, the second
    // 0.2 seconds after it.
    enemy.EndHurt(EnemyTuning::ShockTime);
    harness.StepSeconds(EnemyTuning::ShockTime - 0.2f);
    EXPECT_TRUE(enemy.ishurt);
    harness.StepSeconds(0.4f);
    EXPECT_FALSE(enemy.ishurt || enemy.isFire);
    EXPECT_FLOAT_EQ(enemy.speed, speed);
    EXPECT_FLOAT_EQ(state.TimeScale(), EnemyTuning::NormalTimeScale);

    enemy.Slow();
    // Half of the normal speed, which also proves that the shock gave the full speed back first.
    EXPECT_FLOAT_EQ(enemy.speed, speed / 2);
    EXPECT_FALSE(enemy.ishurt);
}

TEST_F(EnemyHitTest, ABurnTicksAShareOfItsHitAndNeverStaggers) {
    EnemyController& enemy = Ready(K::Knight, 0);
    const float health = enemy.HealthMaxEnemy;
    enemy.Fire(40);
    EXPECT_EQ(enemy.dmgFire, 40 / EnemyTuning::BurnDivisor);
    // Covers the burn at 60 frames a second plus half a second for the last tick. The stagger flag
    // is read after every frame, since one at a single tick could be over by the end.
    for (int frame = 0; frame < static_cast<int>(EnemyTuning::BurnTime * 60) + 30; ++frame) {
        harness.Step();
        EXPECT_FALSE(enemy.ishurt);
    }
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, health - EnemyTuning::BurnTicks * enemy.dmgFire);
    EXPECT_EQ(enemy.countFire, EnemyTuning::BurnTicks);
    EXPECT_FALSE(enemy.isFire);

    enemy.LightingHit(7);
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, health - EnemyTuning::BurnTicks * enemy.dmgFire - 7);
    EXPECT_FALSE(enemy.ishurt);
}

TEST_F(EnemyHitTest, NoEffectTakesHoldOfTheDeadOrTheAppearing) {
    EnemyController& boss = Spawn(K::FireBoss, 6);
    EnemyController& dead = Ready(K::FootSoldier, 0);
    dead.Hit_Player(100000, HitWay::Plain, false, false);
    // The boss has had time to rise while Ready waited for the soldier, so its appearing state is
    // set again by hand.
    boss.isInstance = true;
    for (EnemyController* enemy : {&boss, &dead}) {
        enemy->Sock();
        enemy->Ice();
        enemy->Slow();
        enemy->Fire(100);
        EXPECT_FALSE(enemy->isFire);
    }
    // The end of an effect normally gives the enemy back its usual behaviour; on a dead one it
    // must not replace the death animation.
    dead.End(); // an end that falls due after death
    EXPECT_EQ(Playing(dead), Anim::Death);
}

} // namespace
} // namespace bg::test
