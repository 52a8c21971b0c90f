// What enemies do each frame: their target, the reach of their attacks, the stopped game, the witch, the boss dash
// and the tired cycle, driven through the world with real physics and real skeleton events.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyTuning.hpp"

#include <cmath>

namespace bg::test {
namespace {

using K = EnemyKinds;
namespace Anim = EnemyAnimations;

// Tests here leave the enemy's own behaviour running and change only the world around it: they
// move the hero, wound an ally or stop the game, then watch the flags and the animation being
// played.
class EnemyBehaviourTest : public EnemyWorldTest {
protected:
    /// Steps until the condition holds; fails the test after `seconds`.
    template <class Condition>
    void StepUntil(Condition condition, float seconds = 10) {
        for (int frame = 0; !condition(); ++frame) {
            // The condition is checked before each step, so one that already holds costs no frame.
            // A fatal assertion leaves only this helper: the calling test is marked as failed but
            // carries on with its next line.
            ASSERT_LT(frame, static_cast<int>(seconds / World::HeadlessFrameSeconds)) << "waited too long";
            harness.Step();
        }
    }
};

// Hero and tower are given as offsets from the enemy, with the sign for the side. Only the
// distance should decide, so 4 and -4 make a tie.
struct TargetCase {
    const char* name;
    float hero;
    float tower;
    bool towerChosen;
};

const TargetCase TargetCases[] = {
    {"tower nearer", 5, 3, true},
    {"a tie goes to the tower", 4, -4, true},
    {"hero nearer", -2, 6, false},
    {"hero nearer on the other side", 2.5f, -3, false},
};

TEST_F(EnemyBehaviourTest, InDefenceTheTargetIsTheNearerOfHeroAndTowerWithATieToTheTower) {
    GameManager::isDefense = true;
    SceneObject& hero = PlaceHero(0);
    SceneObject& tower = PlaceTower(0);
    EnemyController& enemy = Spawn(K::FootSoldier, 0);
    enemy.SetDataDefense(1, 1, 0);
    enemy.speed = 0; // it stays where it is, so equal distances stay equal
    harness.Step();
    for (const TargetCase& c : TargetCases) {
        SCOPED_TRACE(c.name);
        // Places are measured from where the enemy stands now, so a small shift between cases
        // cannot upset the tie.
        hero.GetTransform().SetPosition({X(enemy) + c.hero, FloorTop, 0});
        tower.GetTransform().SetPosition({X(enemy) + c.tower, FloorTop, 0});
        harness.Step();
        EXPECT_EQ(enemy._target.Get(), c.towerChosen ? &tower : &hero);
        // Choosing one does not make the enemy forget the other: both references stay set
        // whichever becomes the target.
        EXPECT_EQ(enemy._tower.Get(), &tower);
        EXPECT_EQ(enemy.player.Get(), &hero);
    }
}

TEST_F(EnemyBehaviourTest, AMissingHeroOrTowerLeavesTheTargetAsItWas) {
    GameManager::isDefense = true;
    SceneObject& hero = PlaceHero(2);
    SceneObject& tower = PlaceTower(10);
    EnemyController& enemy = Spawn(K::FootSoldier, 0);
    enemy.SetDataDefense(1, 1, 0);
    harness.Step();
    ASSERT_EQ(enemy._target.Get(), &hero);

    // If the inactive tower still counted, at 10 it would be nearer than the hero at 30 and would
    // take over as the target.
    tower.SetActive(false);
    hero.GetTransform().SetPosition({30, FloorTop, 0});
    harness.Step(30);
    EXPECT_EQ(enemy._target.Get(), &hero);

    // The same rule outside defence: a hero that has gone inactive does not clear the target.
    GameManager::isDefense = false;
    hero.SetActive(false);
    harness.Step(30);
    EXPECT_EQ(enemy._target.Get(), &hero);
}

TEST_F(EnemyBehaviourTest, OutsideDefenceTheHeroBecomesTheTargetOnlyWithinSight) {
    // Two units beyond sight here and one unit inside it below, so the two halves of the test lie
    // on either side of the limit.
    SceneObject& hero = PlaceHero(EnemyTuning::SightRange + 2);
    EnemyController& enemy = Spawn(K::FootSoldier, 0);
    harness.Step(30);
    EXPECT_EQ(enemy._target.Get(), nullptr);
    EXPECT_FLOAT_EQ(X(enemy), 0); // no target: it waits where it is

    hero.GetTransform().SetPosition({EnemyTuning::SightRange - 1, FloorTop, 0});
    harness.Step();
    EXPECT_EQ(enemy._target.Get(), &hero);
    EXPECT_EQ(Playing(enemy), Anim::Run);
}

TEST_F(EnemyBehaviourTest, AnAttackStartsOnlyStrictlyInsideTheReach) {
    // The hero starts out of sight so that the enemy stays exactly at 0. Its distance can then be
    // set to the reach itself, with no drift from running.
    SceneObject& hero = PlaceHero(EnemyTuning::SightRange + 5);
    EnemyController& enemy = Spawn(K::FootSoldier, 0);
    harness.Step(5);
    ASSERT_FLOAT_EQ(X(enemy), 0);

    enemy.currentTime = 10; // rested
    hero.GetTransform().SetPosition({enemy.distanceAttack, FloorTop, 0});
    harness.Step();
    EXPECT_FLOAT_EQ(enemy.distance, enemy.distanceAttack);
    EXPECT_FALSE(enemy.isAttacking);
    EXPECT_EQ(Playing(enemy), Anim::Run);

    // The enemy may have run a little in the last frame, so the new place is measured from where
    // it is now. At 98 percent of the reach the attack starts within a single frame.
    hero.GetTransform().SetPosition({X(enemy) + enemy.distanceAttack * 0.98f, FloorTop, 0});
    harness.Step();
    EXPECT_TRUE(enemy.isAttacking);
    EXPECT_TRUE(enemy.isattack);
    EXPECT_EQ(Playing(enemy), Anim::Attack1);
    EXPECT_TRUE(enemy.isRight);
}

TEST_F(EnemyBehaviourTest, AnEnemyStandingInItsReachSleepsAtOnceAndWakesToRunOrWhenPushed) {
    SceneObject& hero = PlaceHero(5);
    EnemyController& enemy = SpawnSettled(K::FootSoldier, 0);
    const RigidBody2D& body = *enemy.rigi;
    StepUntil([&] { return enemy.isRun; });
    EXPECT_FALSE(body.IsSleeping()) << "running";

    // In reach it stands and strikes: asleep within a few frames of stopping, far sooner than physics would put a
    // still body to sleep by itself.
    StepUntil([&] { return enemy.isattack; });
    harness.Step(3);
    EXPECT_TRUE(body.IsSleeping());
    const float stood = X(enemy);
    harness.StepSeconds(1);
    EXPECT_TRUE(body.IsSleeping()) << "its attacks keep it where it stands";
    EXPECT_FLOAT_EQ(X(enemy), stood);

    // The hero steps away: it wakes and runs after it.
    hero.GetTransform().SetPosition({X(enemy) + 6, FloorTop, 0});
    // Both are needed: the flag alone would also hold for an enemy that means to run while its
    // body is still asleep and cannot move.
    StepUntil([&] { return enemy.isRun && !body.IsSleeping(); }, 3);
    harness.StepSeconds(0.3f);
    EXPECT_GT(X(enemy), stood + 0.2f);

    // Standing again, a blow that throws it back wakes it and moves it.
    StepUntil([&] { return body.IsSleeping(); }, 5);
    const float before = X(enemy);
    enemy.ForceEnemy(EnemyTuning::KnockBackPush.x, EnemyTuning::KnockBackPush.y, EnemyTuning::KnockBackPush.min,
                     EnemyTuning::KnockBackPush.max);
    EXPECT_FALSE(body.IsSleeping());
    harness.StepSeconds(0.2f);
    // Only the fact that it moved is checked, not the direction of the push.
    EXPECT_NE(X(enemy), before);
}

TEST_F(EnemyBehaviourTest, TheStoppedGameIdlesTheLivingAndLeavesTheDeadDying) {
    PlaceHero(0);
    EnemyController& runner = Spawn(K::FootSoldier, -8);
    EnemyController& dying = Spawn(K::Archer, 8);
    harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
    // Makes sure the runner was really running before the stop; otherwise finding it idle later
    // would prove nothing.
    ASSERT_EQ(Playing(runner), Anim::Run);
    dying.Hit_Player(100000, HitWay::Plain, false, false);
    harness.Step();
    ASSERT_EQ(Playing(dying), Anim::Death);

    GameManager::isStop = true;
    // Ten frames let the runner come to rest. Its place is noted only then, and thirty more frames
    // must not change it.
    harness.Step(10);
    EXPECT_EQ(Playing(runner), Anim::Idle);
    EXPECT_FLOAT_EQ(runner.rigi->Velocity().x, 0);
    const float stoppedAt = X(runner);
    harness.Step(30);
    EXPECT_FLOAT_EQ(X(runner), stoppedAt);
    EXPECT_EQ(Playing(dying), Anim::Death);
}

TEST_F(EnemyBehaviourTest, FindEnemyBuffTakesTheFirstWoundedLivingAllyInListOrder) {
    // The spawn order is the list order the search goes by. The unhurt, the dead and the destroyed
    // ally all stand before the wounded one, so failing to skip the dead or the destroyed would
    // show as a wrong choice.
    EnemyController& witch = Spawn(K::Witch, 0);
    EnemyController& full = Spawn(K::FootSoldier, 1);
    EnemyController& corpse = Spawn(K::FootSoldier, 2);
    EnemyController& going = Spawn(K::FootSoldier, 3);
    EnemyController& wounded = Spawn(K::FootSoldier, 4);
    EnemyController& alsoWounded = Spawn(K::FootSoldier, 5);
    harness.Step();

    corpse.Hit_Player(100000, HitWay::Plain, false, false);
    // This one is wounded as well as destroyed, so only its being destroyed can keep it from being
    // chosen.
    going.HealthMaxEnemy -= 1;
    Destroy(going.GetObject());
    harness.Step();
    // The one further down the list is wounded first, by a blow: the list's order holds, not the order of the
    // wounds. A loss of hit points by any other way reaches the search by the next frame.
    alsoWounded.Hit_Player(1, HitWay::Plain, false, false);
    harness.Step();
    wounded.HealthMaxEnemy -= 1;
    harness.Step();
    witch.FindEnemyBuff();
    EXPECT_EQ(witch.target.Get(), &wounded.GetObject());

    // With nobody wounded the one she had stays.
    for (EnemyController* ally : {&wounded, &alsoWounded})
        ally->HealthMaxEnemy = ally->currentHealthMax;
    witch.target = full.GetObject();
    witch.FindEnemyBuff();
    EXPECT_EQ(witch.target.Get(), &full.GetObject());
}

TEST_F(EnemyBehaviourTest, TheWitchHealsAWoundedAllyWhileHerHealIsReadyAndFightsWhileItRecovers) {
    SceneObject& hero = PlaceHero(10);
    EnemyController& witch = Spawn(K::Witch, 0);
    EnemyController& ally = Spawn(K::Knight, -4);
    harness.Step();
    // For the witch this flag means that her heal is ready: the cast clears it and the cooldown
    // sets it again.
    ASSERT_TRUE(witch.isSkill);

    // Nobody wounded: she waits, looking.
    harness.Step(30);
    // This field is the ally she means to heal; the one she fights is kept apart, in _target.
    EXPECT_EQ(witch.target.Get(), nullptr);
    EXPECT_EQ(Playing(witch), Anim::Idle);

    ally.HealthMaxEnemy -= 10;
    StepUntil([&] { return Playing(witch) == Anim::Attack2; });
    EXPECT_EQ(witch.target.Get(), &ally.GetObject());
    EXPECT_LE(std::fabs(X(witch) - X(ally)), EnemyTuning::HealRange);

    // The cast spends the heal; she turns on the hero until it is ready again.
    StepUntil([&] { return !witch.isSkill; });
    hero.GetTransform().SetPosition({X(witch) + 3, FloorTop, 0});
    StepUntil([&] { return Playing(witch) == Anim::Attack1; });
    // The two waits bracket the cooldown. The clock started at the cast, a little before this
    // point, so the heal must still be missing 1.5 seconds short of the full time and be back
    // within the next two.
    harness.StepSeconds(EnemyTuning::SkillCooldown - 1.5f);
    EXPECT_FALSE(witch.isSkill);
    StepUntil([&] { return witch.isSkill; }, 2);

    // An ally healed to full is dropped.
    hero.GetTransform().SetPosition({30, FloorTop, 0});
    ally.HealthMaxEnemy = ally.currentHealthMax;
    StepUntil([&] { return witch.target.Get() == nullptr; }, 3);
}

// Where boss and hero start, and the x at which the dash must end, all in world coordinates.
struct DashCase {
    const char* name;
    float boss;
    float hero;
    float end;
};

// Each end is the hero's x carried on in the direction of the dash. From 6 towards a hero at 0 the
// boss goes left and stops at minus the overshoot; from -6 towards 1 it stops at 1 plus the
// overshoot. Near the left edge the shorter overshoot applies, and on the right the end is held to
// the play area.
const DashCase DashCases[] = {
    {"hero on the left: ends at the hero's x minus the overshoot", 6, 0, -EnemyTuning::DashOvershoot},
    {"hero on the right", -6, 1, 1 + EnemyTuning::DashOvershoot},
    {"at the left edge: the short overshoot", -10, -11, -11 - EnemyTuning::DashEdgeOvershoot},
    {"never off the floor", 6, 11.5f, EnemyTuning::PlayAreaRight},
};

TEST_F(EnemyBehaviourTest, TheBossDashEndsBeyondTheHeroThenTurnsToStrikeImmuneUntilTheStrikeEnds) {
    for (const DashCase& c : DashCases) {
        SCOPED_TRACE(c.name);
        SceneObject& hero = PlaceHero(c.hero);
        EnemyController& boss = Spawn(K::OgreBoss, c.boss);
        // The boss must have finished rising before a dash can be forced on it.
        StepUntil([&] { return !boss.isInstance; });
        // The dash is started by hand, with the hero's place handed over, so that it begins at
        // once from a known spot instead of when the boss chooses.
        boss.posPlayer = hero.GetTransform().Position();
        boss.isMove = true;
        boss.Boss1Move();
        const bool dashesRight = c.hero > c.boss;
        EXPECT_EQ(boss.isRight, dashesRight);
        // The art faces left: facing right is the flipped skeleton.
        EXPECT_EQ(Skeleton(boss).GetSkeleton().FlipX(), dashesRight);
        EXPECT_TRUE(boss.isSkill);

        // The shield goes up when the dash is over and the closing strike begins, so it marks the
        // moment to check where the boss stopped.
        StepUntil([&] { return boss.isShield; });
        EXPECT_NEAR(X(boss), c.end, 1e-3f);
        // Having run past the hero, the boss must turn round to face it, or the strike would go
        // the wrong way.
        EXPECT_EQ(boss.isRight, X(boss) < X(hero));
        EXPECT_EQ(Playing(boss), Anim::Attack2);
        const float before = boss.HealthMaxEnemy;
        boss.Hit_Player(50, HitWay::Plain, false, false);
        EXPECT_FLOAT_EQ(boss.HealthMaxEnemy, before);
        // The end of the strike lifts the shield and must clear the dash and skill flags with it,
        // or the boss would remain stuck in its dash.
        StepUntil([&] { return !boss.isShield; });
        EXPECT_FALSE(boss.isMove);
        EXPECT_FALSE(boss.isSkill);
        // Boss and hero both go before the next case, so that its enemy finds only its own hero.
        // The step lets the destruction take effect.
        Destroy(boss.GetObject());
        Destroy(hero);
        harness.Step();
    }
}

TEST_F(EnemyBehaviourTest, ABossDashesOnItsOwnFromAfar) {
    PlaceHero(0);
    // Nothing is set by hand here: from 6.5 away the boss must decide on the dash itself, and end
    // at the same overshoot beyond a hero at 0.
    EnemyController& boss = Spawn(K::GolemBoss, 6.5f);
    StepUntil([&] { return boss.isMove; });
    StepUntil([&] { return boss.isShield; });
    EXPECT_NEAR(X(boss), -EnemyTuning::DashOvershoot, 1e-3f);
}

TEST_F(EnemyBehaviourTest, ABossGetsTiredAfterEveryThirdFinishedAttackAndOnlyThen) {
    PlaceHero(0);
    EnemyController& boss = Spawn(K::ReaperBoss, 2);
    // An ordinary enemy fights beside the boss to show that only the boss tires.
    EnemyController& soldier = Spawn(K::FootSoldier, -1);
    std::vector<int> tiredAt;
    bool wasDown = false;
    for (int frame = 0; boss.countAtk < 3 * EnemyTuning::TiredAttackCount; ++frame) {
        ASSERT_LT(frame, 60 * 90);
        harness.Step();
        // Only the change from standing to down is recorded, so a rest of many frames adds one
        // entry, holding the number of attacks finished by then.
        if (boss.isDown && !wasDown) {
            tiredAt.push_back(boss.countAtk);
            // The tired boss plays the death animation while it is still alive, so this animation
            // alone does not tell that an enemy has died.
            EXPECT_EQ(Playing(boss), Anim::Death);
        }
        wasDown = boss.isDown;
        EXPECT_FALSE(soldier.isDown);
    }
    harness.Step();
    const int k = EnemyTuning::TiredAttackCount;
    // With a limit of 3 this asks for 3, 6 and 9: the boss tires at each multiple and at no other
    // count.
    EXPECT_EQ(tiredAt, (std::vector<int>{k, 2 * k, 3 * k}));

    StepUntil([&] { return !boss.isDown; }, EnemyTuning::TiredRestTime + 0.5f);
    EXPECT_EQ(Playing(boss), Anim::Idle);
    // The soldier has finished enough attacks to have tired too, which gives weight to the check
    // in the loop that it was never down.
    EXPECT_GE(soldier.countAtk, 3);
}

} // namespace
} // namespace bg::test
