/*
 * Checks how the defence tower loses hit points, is upgraded, opens its slots and ends the run
 * when it or the hero falls. Standing loads the level and silences the director, so the damage
 * read from the tower comes only from what a test does. The loss tests run the same steps for two
 * kinds of fatal blow and follow the result on to the dialog and the saved game.
 */
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "level/BulletController.hpp"
#include "level/BulletTuning.hpp"
#include "level/Explode.hpp"
#include "menus/SystemLoseGameDefense.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "tests/level/DefenceWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace bg {
namespace {

using G = GameManager;
using namespace DefenceTuning;
namespace R = BulletTuning::Resources;

constexpr float BodyHeight = 1.2f;
/// More than any hero has.
constexpr int HeroDeadly = 1000000;

class DefenceTowerTest : public test::DefenceTest {
protected:
    /// The defence run begun, with no enemy sent, so what reaches the tower is the test's alone.
    MyTowerController& Standing() {
        LoadDefence();
        // Drops the director's pending timed calls, which would otherwise send the waves.
        Director().CancelInvoke();
        // With no dodge, a blow aimed at the hero cannot miss by chance.
        Hero().dodge = 0;
        return Tower();
    }
    // The total lost since the tower was whole, so the figures in a test add up: 7, then 12, 22
    // and 31.
    float Lost(MyTowerController& tower) const { return tower.HpMax - tower.curHpMax; }
};

TEST_F(DefenceTowerTest, EnemiesTheirShotsAndTheirBlastsHitTheTower) {
    MyTowerController& tower = Standing();
    const float x = tower.GetTransform().Position().x;
    // Eight away from the tower, so that what is put on the tower does not meet the hero first.
    Hero().GetTransform().SetPosition({x - 8, 0.05f, 0});

    // A blow of an enemy that fights the tower.
    SceneObject& object = Instantiate(EnemyKinds::TemplateName(EnemyKinds::FootSoldier), {x + 1, 0.05f, 0});
    auto& enemy = *object.GetComponent<EnemyController>();
    harness.Step();
    // Target and damage are set after the enemy's first step, and the blow is then called
    // directly, so the test does not wait for the enemy to choose a target or time its attack.
    enemy._target = tower.GetObject();
    enemy.damageEnemy = 7;
    enemy.attackPlayer();
    EXPECT_FLOAT_EQ(Lost(tower), 7);

    // A shot hits it and goes; a bomb hits it and leaves its blast, which hurts it too.
    Ref<SceneObject> shot = Instantiate(R::Shot, {x, BodyHeight, 0});
    shot->GetComponent<BulletController>()->damageBullet = 5;
    harness.Step(3);
    EXPECT_FLOAT_EQ(Lost(tower), 12);
    EXPECT_FALSE(shot);
    Instantiate(R::Bomb, {x, BodyHeight + 1, 0}).GetComponent<BulletController>()->damageBullet = 5;
    harness.Step(3);
    // The bomb takes 5 on contact and its blast another 5, so 12 becomes 22.
    EXPECT_FLOAT_EQ(Lost(tower), 22) << "the bomb and its blast";

    // A blast reaches the tower strictly within its reach, as it does the hero.
    const float reach = BulletTuning::ExplodeReach[BulletTuning::ExplodeKind::Boom];
    // Exactly at the reach nothing is lost; the next one, 0.01 nearer, takes its 9 and makes 31.
    Instantiate(R::Boom, {x + reach, 0, 0}).GetComponent<Explode>()->dmg = 9;
    harness.Step(2);
    EXPECT_FLOAT_EQ(Lost(tower), 22);
    Instantiate(R::Boom, {x + reach - 0.01f, 0, 0}).GetComponent<Explode>()->dmg = 9;
    harness.Step(2);
    EXPECT_FLOAT_EQ(Lost(tower), 31);

    // The hero's shots pass it.
    Instantiate(R::HeroBullet, {x, BodyHeight, 0}).GetComponent<BulletController>()->damageBullet = 5;
    harness.Step(3);
    EXPECT_FLOAT_EQ(Lost(tower), 31);
    // The bar's width is the share of hit points left, between 0 and 1.
    EXPECT_FLOAT_EQ(Tower().clipHP->ClipRect().width, 1 - 31 / tower.HpMax);
}

TEST_F(DefenceTowerTest, AnUpgradeCostsTheLevelAndHealsWholeAtTheNewMaximum) {
    MyTowerController& tower = Standing();
    const int level = tower.level;
    // Damage first, so that the upgrade's healing can be seen.
    tower.GetHit(100);
    G::totalDiamond = level - 1;
    tower.OnclickUpgradeTower();
    EXPECT_EQ(tower.level, level) << "one diamond short";
    EXPECT_EQ(G::totalDiamond, level - 1);

    G::totalDiamond = level;
    tower.OnclickUpgradeTower();
    EXPECT_EQ(tower.level, level + 1);
    EXPECT_EQ(G::totalDiamond, 0);
    // The maximum follows the new level, not the one that was paid for.
    EXPECT_FLOAT_EQ(tower.HpMax, TowerUpgradeHealthPerLevel * static_cast<float>(level + 1));
    EXPECT_FLOAT_EQ(tower.curHpMax, tower.HpMax);
    EXPECT_EQ(tower.price, level + 1);

    // Exactly down to the threshold is the fall, and a fallen tower buys nothing.
    tower.GetHit(static_cast<int>(tower.HpMax - TowerFallAt));
    EXPECT_TRUE(tower.isExplode);
    G::totalDiamond = 1000;
    tower.OnclickUpgradeTower();
    EXPECT_EQ(tower.level, level + 1);
    EXPECT_EQ(G::totalDiamond, 1000);
    EXPECT_FLOAT_EQ(tower.curHpMax, 0);
}

TEST_F(DefenceTowerTest, EachTierOpensOneMoreSlotUpToTheLastTier) {
    MyTowerController& tower = Standing();
    // Open slots are half the level, rounded down, and at most 6: level 3 opens 1, level 11 opens
    // 5, and level 40 would give 20 but stays at 6.
    for (auto [level, open] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {11, 5}, {12, 6}, {40, 6}}) {
        tower.level = level;
        tower.checkLevelTower();
        for (int slot = 0; slot < SlotCount; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            EXPECT_EQ(tower.systemGun[i]->ActiveSelf(), slot < open) << "level " << level << " slot " << slot;
            EXPECT_EQ(tower.systemBtn[i]->ActiveSelf(), slot < open) << "level " << level << " slot " << slot;
        }
    }
}

// One way to lose the run. The blow is dealt twice, so it must also be callable on a tower or hero
// that has already fallen.
struct FallCase {
    const char* name;
    std::function<void(MyTowerController&, PlayerController&)> blow;
};

class DefenceLossTest : public DefenceTowerTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(DefenceLossTest, TheRunIsLostOnceAndTheBestWaveIsSaved) {
    SaveGameController::LoadGame();
    LoadDefence(1);
    Director().CancelInvoke();
    Hero().dodge = 0;
    ASSERT_EQ(G::key_waveDefense, 1) << "the second stage opens on the first milestone";
    MyTowerController& tower = Tower();
    // Two blows that each fall it, in one frame and the next.
    GetParam().blow(tower, Hero());
    // The step between the blows lets the first loss take effect, so the second one strikes a run
    // that is already lost.
    harness.Step();
    GetParam().blow(tower, Hero());
    EXPECT_TRUE(Director().checkLose);
    // A range rather than 0, because the tower keeps its hit points when it is the hero who falls.
    EXPECT_GE(tower.curHpMax, 0);
    EXPECT_LE(tower.curHpMax, tower.HpMax);
    WaitForResult();
    // One stage lost and one dialog, although two fatal blows landed.
    EXPECT_EQ(G::progressMission[MissionSlot::StagesLost], 1);
    auto* dialog = harness.GetWorld().FindObjectOfType<SystemLoseGameDefense>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Wave, Director().countWave);
    EXPECT_EQ(Count(LoseDialogTemplate), 1);

    // Cleared in memory first, so the 1 found after loading can only have come from the save.
    G::key_waveDefense = 0;
    SaveGameController::LoadGame();
    EXPECT_EQ(G::key_waveDefense, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Falls, DefenceLossTest,
    ::testing::Values(
        // Past what is left: the hit points stop at 0.
        FallCase{"TheTowerFalls",
                 [](MyTowerController& tower, PlayerController&) { tower.GetHit(static_cast<int>(tower.HpMax) + 50); }},
        FallCase{"TheHeroFalls",
                 [](MyTowerController&, PlayerController& hero) { hero.getHit_Enemy(HeroDeadly, nullptr); }}),
    test::CaseName{});

} // namespace
} // namespace bg
