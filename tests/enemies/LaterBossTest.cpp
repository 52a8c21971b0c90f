// The later bosses against the real hero in the level of their boss stage: each one's own rule, the rocket column
// and the egg, the twins' rise and common fall, and the kind tables' shape.
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyTuning.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "enemies/bosses/BossTuning.hpp"
#include "enemies/bosses/LaterBosses.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletController.hpp"
#include "level/LevelTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/level/LevelWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace bg {
namespace {

using G = GameManager;
using K = EnemyKinds;
namespace Anim = EnemyAnimations;
using namespace BossTuning;

class LaterBossTest : public test::LevelTest {
protected:
    /// The boss stage of `kind`, played until its boss has risen into the fight; the hero made to last.
    template <class Boss>
    Boss& Fight(int kind) {
        LoadStage(LevelTuning::BossOffset + kind);
        Hero().HealthMaxPlayer = Hero().currentHealth = Deadly;
        Boss* boss = nullptr;
        StepUntil(
            [&] {
                boss = Find<Boss>();
                return boss && !boss->isInstance;
            },
            8);
        if (!boss) throw std::runtime_error("no boss came");
        return *boss;
    }
    /// Steps `seconds` of play with the hero kept alive: a level-up on a kill refills its health to its level's.
    bool StepAlive(const std::function<bool()>& done, float seconds) {
        return StepUntil(
            [&] {
                Hero().HealthMaxPlayer = Deadly;
                return done();
            },
            seconds);
    }
    void StepAlive(float seconds) {
        StepAlive([] { return false; }, seconds);
    }
    template <class Boss>
    Boss* Find() {
        for (SceneObject& object : G::AllEnemy.Walk())
            if (auto* boss = object.GetComponent<Boss>()) return boss;
        return nullptr;
    }
    float X(const Component& c) { return c.GetTransform().Position().x; }
    void Place(Component& c, float x) {
        const Vector3 at = c.GetTransform().Position();
        c.GetTransform().SetPosition({x, at.y, at.z});
    }
    /// The boss's next attack starts now, with the draw `choice`.
    void AttackNext(EnemyController& boss, int choice) {
        boss.randomAtk = choice;
        boss.currentTime = 100;
    }
};

TEST_F(LaterBossTest, TheKindTablesHaveTheirLengthsAndEveryKindItsHandlerOrClass) {
    EXPECT_EQ(EnemyController::healthAllEnemy.size(), 47u);
    EXPECT_EQ(EnemyController::damageAllEnemy.size(), 46u);
    EXPECT_EQ(EnemyController::hesoH.size(), 166u);
    EXPECT_EQ(EnemyController::hesoD.size(), 166u);
    for (int kind = 0; kind < K::Count; ++kind) {
        const bool ownClass = kind >= 25 && kind <= 30;
        EXPECT_EQ(EnemyKindRules::Of(kind).attack == nullptr, ownClass) << "kind " << kind;
        EXPECT_TRUE(Templates::Exists(K::TemplateName(kind))) << "kind " << kind;
    }
    // The spare rows past the roster read sane numbers.
    EXPECT_EQ(EnemyController::healthAllEnemy[46], EnemyController::healthAllEnemy[K::FootSoldier]);
}

TEST_F(LaterBossTest, TheRocketBossHealsOnceOnAColumnItRunsIntoAndItsColumnsGoWithIt) {
    Boss41& boss = Fight<Boss41>(K::RocketBoss);
    boss.isattack = true; // hold it where it is
    boss.HealthMaxEnemy = boss.currentHealthMax / 2;
    const float wounded = boss.HealthMaxEnemy;
    Ref<SceneObject> column;
    harness.Build([&](World&) {
        column = Instantiate(BossProps::RocketTemplate, {X(boss), 0, 0});
        G::AllColumn.Add(*column.Get());
    });
    StepAlive(0.2f);
    EXPECT_NEAR(boss.HealthMaxEnemy, wounded + static_cast<float>(boss.HP), 0.01f) << "one heal";
    ASSERT_TRUE(column && column.Get()->GetComponent<Rocket>()->isExplode);
    StepAlive(1.0f);
    EXPECT_FALSE(column) << "the column leaves when its explosion ends";
    EXPECT_NEAR(boss.HealthMaxEnemy, wounded + static_cast<float>(boss.HP), 0.01f) << "and heals no more";

    // Columns left standing when the boss falls go with it.
    harness.Build([&](World&) { G::AllColumn.Add(Instantiate(BossProps::RocketTemplate, {X(boss) - 3, 0, 0})); });
    harness.Step();
    boss.Hit_Player(Deadly, HitWay::Plain, false, false);
    EXPECT_TRUE(Director().checkWin);
    // Time runs slow while the win comes.
    StepAlive(1.0f / LevelTuning::EndOfRunTimeScale);
    EXPECT_EQ(G::AllColumn.Count(), 0);
}

TEST_F(LaterBossTest, ALobbedShotStandsAsOneColumnWhileItsBossFightsAndAsNoneOnceItFell) {
    Boss41& boss = Fight<Boss41>(K::RocketBoss);
    boss.isattack = true;
    const auto drop = [&](float x) {
        harness.Build([&](World&) {
            SceneObject& shot = Instantiate(BossProps::RocketShotTemplate, {x, 1.0f, 0});
            shot.GetComponent<BulletController>()->_tar = boss.GetObject();
            shot.GetComponent<RigidBody2D>()->SetVelocity({0, -6});
        });
    };
    const int before = G::AllColumn.Count();
    drop(X(boss) - 4);
    StepAlive(0.5f);
    EXPECT_EQ(G::AllColumn.Count(), before + 1) << "one column where it came down";

    boss.Hit_Player(Deadly, HitWay::Plain, false, false);
    drop(X(boss) - 6);
    // Time runs slow while the win comes.
    StepAlive(1.5f / LevelTuning::EndOfRunTimeScale);
    EXPECT_EQ(G::AllColumn.Count(), 0) << "its boss is gone, and so are its columns";
}

TEST_F(LaterBossTest, AColumnWearsDownUnderBlowsAndBlocksShots) {
    Fight<Boss41>(K::RocketBoss);
    Rocket* rocket = nullptr;
    harness.Build([&](World&) {
        SceneObject& column = Instantiate(BossProps::RocketTemplate, {-5, 0, 0});
        G::AllColumn.Add(column);
        rocket = column.GetComponent<Rocket>();
    });
    harness.Step();
    rocket->getHit(true, false);
    rocket->getHit(false, true);
    EXPECT_EQ(rocket->hp, BossProps::RocketHits) << "a shot or a skill is blocked";
    for (int blow = 0; blow < BossProps::RocketHits; ++blow)
        rocket->getHit(false, false);
    EXPECT_TRUE(rocket->isExplode);
    rocket->getHit(false, false);
    EXPECT_EQ(rocket->hp, 0) << "an exploding column takes no more";

    // The hero's own blow reaches a column in front of it, and a gun shot glances off.
    Rocket* second = nullptr;
    harness.Build([&](World&) {
        SceneObject& column = Instantiate(BossProps::RocketTemplate, {X(Hero()) + 1, 0, 0});
        G::AllColumn.Add(column);
        second = column.GetComponent<Rocket>();
    });
    harness.Step();
    Hero().isright = true;
    Hero().HitEnemyBefore(2, HitWay::Plain, 1, false);
    EXPECT_EQ(second->hp, BossProps::RocketHits - 1);
    Hero().HitEnemyGun(5, 1);
    EXPECT_EQ(second->hp, BossProps::RocketHits - 1);
}

TEST_F(LaterBossTest, TheGrabBossPullsTheHeroToItsFacingSide) {
    Boss42& boss = Fight<Boss42>(K::GrabBoss);
    PlayerController& hero = Hero();
    Place(boss, 2);
    Place(hero, 0.2f);               // near, to its left
    AttackNext(boss, GrabChoiceLow); // the second attack: its first hit grabs
    ASSERT_TRUE(StepAlive([&] { return boss.cAtk >= 1; }, 3));
    StepAlive(PullTime + 0.05f);
    EXPECT_FALSE(boss.isRight);
    EXPECT_NEAR(X(hero), X(boss) - GrabDistance, 0.2f);
}

TEST_F(LaterBossTest, TheEggBossLaysEggsThatStrikeByThemselvesAndGoWithIt) {
    Boss43& boss = Fight<Boss43>(K::EggBoss);
    PlayerController& hero = Hero();
    Place(boss, 8);
    boss.isattack = true;
    boss.InstanceEgg();
    harness.Step();
    ASSERT_EQ(boss.EggsStanding(), 1);
    ASSERT_NE(harness.GetWorld().FindObjectOfType<EggController>(), nullptr);
    // The hero far from the boss, next to its egg.
    const float health = hero.HealthMaxPlayer;
    Place(hero, 7.5f);
    Place(boss, -8);
    ASSERT_TRUE(StepUntil([&] { return hero.HealthMaxPlayer < health; }, BossProps::EggCooldown + 3));

    boss.Hit_Player(Deadly, HitWay::Plain, false, false);
    harness.Step(2);
    EXPECT_EQ(boss.EggsStanding(), 0);
}

TEST_F(LaterBossTest, TheDashBossDashesPastWhereTheHeroStoodAndStrikes) {
    Boss44& boss = Fight<Boss44>(K::DashBoss);
    PlayerController& hero = Hero();
    Place(boss, 0);
    Place(hero, -5); // inside its reach, beyond the near distance, left of it
    AttackNext(boss, 0);
    ASSERT_TRUE(StepAlive([&] { return boss.isMove; }, 2));
    const float remembered = boss.posPlayer.x;
    Place(hero, 4); // the hero steps away: the dash goes on to where it stood
    ASSERT_TRUE(StepAlive([&] { return !boss.isMove || std::fabs(X(boss) - (remembered - DashOvershoot)) < 0.05f; },
                          DashTime + 0.5f));
    EXPECT_NEAR(X(boss), remembered - DashOvershoot, 0.1f);
    StepAlive(0.1f);
    EXPECT_TRUE(boss.isRight) << "it turns to the hero for its strike";
}

TEST_F(LaterBossTest, TheTwinsRiseUnlessBothAreDownAndThenFallTogetherOnce) {
    Boss45& first = Fight<Boss45>(K::FirstTwin);
    Boss452* second = Find<Boss452>();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(StepAlive([&] { return !second->isInstance; }, 4));
    EXPECT_EQ(second->Boss45.Get(), &first.GetObject());

    // One down: it lies, then rises with part of its health.
    first.Hit_Player(Deadly, HitWay::Plain, false, false);
    EXPECT_TRUE(first.isdeath);
    StepAlive(RevivalDelay * 0.5f);
    EXPECT_TRUE(first.isdeath) << "it lies a while";
    ASSERT_TRUE(StepAlive([&] { return !first.isdeath; }, RevivalDelay + 6));
    EXPECT_NEAR(first.HealthMaxEnemy, first.currentHealthMax / RevivalDivisor, 0.01f);
    EXPECT_FALSE(Director().checkWin);

    // Both down in one frame: both fall for good, and the stage is won once.
    first.Hit_Player(Deadly, HitWay::Plain, false, false);
    second->Hit_Player(Deadly, HitWay::Plain, false, false);
    EXPECT_TRUE(Director().checkWin);
    WaitForResult();
    EXPECT_EQ(G::progressMission[MissionSlot::StagesWon], 1) << "won once";
    StepAlive(RevivalDelay + FinalFadeDelay + 3);
    EXPECT_EQ(Find<Boss45>(), nullptr);
    EXPECT_EQ(Find<Boss452>(), nullptr);
    EXPECT_EQ(G::AllEnemy.Count(), 0);
}

TEST_F(LaterBossTest, ABossKilledInTheMiddleOfAnAttackStrikesNoMore) {
    // The dash boss dies on its dash: no strike at its end, and its pace is back to normal.
    Boss44& boss = Fight<Boss44>(K::DashBoss);
    PlayerController& hero = Hero();
    Place(boss, 0);
    Place(hero, -5);
    AttackNext(boss, 0);
    ASSERT_TRUE(StepAlive([&] { return boss.isMove; }, 2));
    boss.Hit_Player(Deadly, HitWay::Plain, false, false);
    const float health = hero.HealthMaxPlayer = Deadly;
    harness.StepSeconds(DashTime + 1.5f);
    EXPECT_EQ(hero.HealthMaxPlayer, health);
    EXPECT_FLOAT_EQ(boss.skeletonAnimationHead->GetAnimationState().TimeScale(), EnemyTuning::BossDeathTimeScale);
}

TEST_F(LaterBossTest, APatchBurnsTheHeroOverItAtItsTicksOnly) {
    Fight<Boss452>(K::FirstTwin);
    PlayerController& hero = Hero();
    Place(hero, -6);
    const float health = hero.HealthMaxPlayer;
    harness.Build([&](World&) { Instantiate(BossProps::PatchTemplate, {-6, 0, 0}); });
    harness.StepSeconds(PatchTick * 0.5f);
    EXPECT_EQ(hero.HealthMaxPlayer, health) << "not before its first tick";
    EXPECT_TRUE(StepUntil([&] { return hero.HealthMaxPlayer < health; }, PatchTick + 0.2f)) << "burnt at its tick";
}

} // namespace
} // namespace bg
