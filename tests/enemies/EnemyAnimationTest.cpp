// Playing by role and what an animation's end leads to: a one-shot that has ended plays again, a running one is
// never restarted, and nothing a dead or destroyed enemy had pending acts on it.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyTuning.hpp"

namespace bg::test {
namespace {

using K = EnemyKinds;
namespace Anim = EnemyAnimations;

/// An enemy whose animation requests a test may make itself.
class Puppet final : public EnemyController {
public:
    using EnemyController::SetAnim;
    void Update() override {} // no behaviour: only what the test asks for plays
};

class EnemyAnimationTest : public EnemyWorldTest {
protected:
    Puppet& MakePuppet(int kind) {
        Puppet* made = nullptr;
        harness.Build([&](World& world) {
            SceneObject& root = world.CreateObject("puppet");
            root.AddComponent<RigidBody2D>();
            SceneObject& skin = world.CreateObject("skin", &root.GetTransform());
            auto& skeleton = skin.AddComponent<SkeletonAnimation>(std::string("skeletons/soldier.json"));
            made = &root.AddComponent<Puppet>();
            made->typeOfEnemy = kind;
            made->skeletonAnimationHead = skeleton;
            made->rigi = *root.GetComponent<RigidBody2D>();
        });
        harness.Step();
        return *made;
    }
};

struct RequestCase {
    std::string_view animation;
    bool loop;
};
const RequestCase Requests[] = {{Anim::Idle, true}, {Anim::Attack1, false}, {Anim::Hurt, false}};

TEST_F(EnemyAnimationTest, ARunningAnimationIsNeverRestartedAndAnEndedOneShotPlaysAgainWithItsEnd) {
    Puppet& enemy = MakePuppet(K::FootSoldier);
    AnimationState& state = Skeleton(enemy).GetAnimationState();
    int ends = 0;
    state.Complete.Add([&](TrackEntry) { ++ends; });
    for (const RequestCase& c : Requests) {
        SCOPED_TRACE(std::string(c.animation));
        enemy.SetAnim(c.animation, c.loop);
        harness.Step(6);
        const TrackEntry first = state.GetCurrent(0);
        const double played = first.TrackTime();
        ASSERT_GT(played, 0);
        enemy.SetAnim(c.animation, !c.loop); // whatever the loop flag
        enemy.SetAnim(c.animation, c.loop);
        harness.Step();
        EXPECT_TRUE(state.GetCurrent(0) == first);
        EXPECT_GT(state.GetCurrent(0).TrackTime(), played);
        if (c.loop) continue;

        ends = 0;
        harness.StepSeconds(first.Duration());
        ASSERT_EQ(ends, 1);
        ASSERT_EQ(state.CurrentAnimationName(0), c.animation); // held on its last pose
        enemy.SetAnim(c.animation, c.loop);
        harness.StepSeconds(first.Duration() + 0.05f);
        EXPECT_EQ(ends, 2);
    }
}

TEST_F(EnemyAnimationTest, TheSubstitutingKindDiesWithItsSecondDeathOnce) {
    Puppet& enemy = MakePuppet(K::DarkKnight);
    enemy.SetAnim(Anim::Death, true);
    harness.Step();
    const TrackEntry death = Skeleton(enemy).GetAnimationState().GetCurrent(0);
    EXPECT_EQ(death.AnimationName(), Anim::Death2);
    EXPECT_FALSE(death.Loop());
}

TEST_F(EnemyAnimationTest, AnAttacksEndClearsTheActionAndTheEndsOfLoopsChangeNothing) {
    Puppet& enemy = MakePuppet(K::FootSoldier);
    enemy.SetAnim(Anim::Run, true);
    enemy.isattack = true;
    enemy.isAttacking = true;
    enemy.isComplete = false;
    harness.StepSeconds(2); // several passes of the run
    EXPECT_TRUE(enemy.isAttacking);
    EXPECT_FALSE(enemy.isComplete);

    enemy.ishurt = enemy.isAtking = enemy.isJump = true;
    enemy.currentTime = 5;
    enemy.SetAnim(Anim::Attack1, false);
    harness.StepSeconds(1);
    EXPECT_FALSE(enemy.isattack || enemy.isAttacking || enemy.isAtking || enemy.isJump || enemy.ishurt);
    EXPECT_TRUE(enemy.isComplete);
    EXPECT_EQ(enemy.countAtk, 1);
    EXPECT_LT(enemy.currentTime, 1);
}

TEST_F(EnemyAnimationTest, AnEnemyThatDiesMidAttackGetsOnlyTheCommonReset) {
    PlaceHero(0);
    EnemyController& enemy = Spawn(K::FootSoldier, 0.5f);
    for (int frame = 0; !enemy.isAttacking; ++frame) {
        ASSERT_LT(frame, 300);
        harness.Step();
    }
    enemy.Hit_Player(100000, HitWay::Plain, false, false);
    harness.StepSeconds(1);
    EXPECT_TRUE(enemy.isdeath);
    EXPECT_FALSE(enemy.isAttacking);
    EXPECT_EQ(enemy.countAtk, 0); // the cut-off attack never ended, and the death counts as none
    EXPECT_EQ(Playing(enemy), Anim::Death);
}

struct RestCase {
    const char* name;
    int kind;
    float rest;
};
const RestCase RestCases[] = {
    {"a boss tired after its series", K::OgreBoss, EnemyTuning::TiredRestTime},
    {"a heavy catching its breath", K::Giant, EnemyTuning::DownTime},
};

TEST_F(EnemyAnimationTest, AnEnemyThatDiesWhileDownStaysDown) {
    PlaceHero(0);
    for (const RestCase& c : RestCases) {
        SCOPED_TRACE(c.name);
        EnemyController& enemy = Spawn(c.kind, 1.5f);
        harness.Step();
        enemy.HealthMaxEnemy = enemy.currentHealthMax = 1e7f; // it lives through its series
        for (int frame = 0; !enemy.isDown; ++frame) {
            ASSERT_LT(frame, 60 * 60);
            harness.Step();
        }
        // Dies late in its rest: the end of the rest falls due while it lies dead, before it fades out.
        harness.StepSeconds(c.rest - 0.3f);
        const float pose = Skeleton(enemy).GetTransform().LocalPosition().y;
        enemy.Hit_Player(100000000, HitWay::Plain, false, false);
        harness.StepSeconds(0.6f);
        ASSERT_LT(0.6f, EnemyTuning::DeathFadeDelay);
        EXPECT_TRUE(enemy.isDown);
        EXPECT_EQ(Playing(enemy), Anim::Death);
        EXPECT_FLOAT_EQ(Skeleton(enemy).GetTransform().LocalPosition().y, pose);
        Destroy(enemy.GetObject());
        harness.Step();
    }
}

TEST_F(EnemyAnimationTest, TheEndOfADashDoesNothingForADeadBoss) {
    PlaceHero(0);
    EnemyController& boss = Spawn(K::OgreBoss, 6);
    harness.StepSeconds(1.2f);
    ASSERT_FALSE(boss.isInstance);
    boss.posPlayer = {0, 0, 0};
    boss.isMove = true;
    boss.Boss1Move();
    harness.Step(5);
    boss.Hit_Player(1000000, HitWay::Plain, false, false);
    const float fellAt = X(boss);
    harness.StepSeconds(1); // past the dash's planned end, before the corpse fades out
    ASSERT_LT(1.f, EnemyTuning::DeathFadeDelay);
    EXPECT_FALSE(boss.isShield);
    EXPECT_FLOAT_EQ(X(boss), fellAt);
    boss.EndBoss1Move(); // even when called anyway
    EXPECT_FALSE(boss.isShield);
    EXPECT_EQ(Playing(boss), Anim::Death);
}

TEST_F(EnemyAnimationTest, WhatADestroyedEnemyHadPendingNeverReachesIt) {
    SceneObject& hero = PlaceHero(0);
    EnemyController& dasher = Spawn(K::OgreBoss, 6);
    EnemyController& runner = Spawn(K::Bomber, 5);
    EnemyController& witch = Spawn(K::Witch, -3);
    EnemyController& burning = Spawn(K::FootSoldier, -6);
    harness.StepSeconds(1.2f);
    dasher.posPlayer = hero.GetTransform().Position();
    dasher.isMove = true;
    dasher.Boss1Move();
    runner.Killyourself();
    witch.isSkill = false;
    burning.Fire(40);
    burning.Sock();
    harness.Step();
    for (EnemyController* enemy : {&dasher, &runner, &witch, &burning})
        Destroy(enemy->GetObject());
    harness.StepSeconds(8); // past every tween, routine and delayed call they had
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
}

} // namespace
} // namespace bg::test
