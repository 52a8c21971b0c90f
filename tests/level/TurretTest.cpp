/*
 * Runs each kind of turret in a small built world and checks whom it attacks, where its shots go
 * and what an upgrade costs. The fixture builds the ground, then places turrets and motionless
 * enemies; a test steps the harness and reads the results from enemy health, turret fields or the
 * objects alive in the world. Enemies reach the turrets through the shared list in GameManager, so
 * the order in which a test creates them matters. One parameterized test covers what the kinds
 * have in common, and the rest cover the gate, the prices, the laser and the cannon.
 */
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "level/BuffaloDoor.hpp"
#include "level/BulletDefense.hpp"
#include "level/BulletTuning.hpp"
#include "level/CannonGun.hpp"
#include "level/DefenceTuning.hpp"
#include "level/IceGun.hpp"
#include "level/LazeGun.hpp"
#include "level/LightingGun.hpp"
#include "level/NormalGun.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "tests/level/BulletWorld.hpp"
#include "tests/level/LevelWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace bg {
namespace {

using G = GameManager;
using namespace DefenceTuning;
namespace R = BulletTuning::Resources;

// Doubles as the mark of an unhurt enemy, since Hurt looks for any health below it. Floats just
// under 1e6 lie 0.0625 apart, so a hit of a single point still shows.
constexpr float Sturdy = 1e6f;
// Has to stay beyond the reach of every turret tested; the farthest in-range position used is 6.
constexpr float FarX = 14;
/// Far off, where no enemy of the tests comes near it.
constexpr float HeroX = -30;

/// One turret on a level's ground at x 0, with enemies placed where the test wants them and held there; the hero
/// stands far off.
class TurretWorldTest : public test::LevelTest {
protected:
    void SetUp() override {
        // Set before the world is built, so that whatever starts up in it already finds defence
        // mode on.
        G::isDefense = true;
        harness.Build([](World& world) { test::BuildGroundWithHero(world, HeroX); });
        harness.Step();
    }
    // The named template must carry a DefenceTurret, as the result is dereferenced unchecked.
    // Nothing is stepped here: a test that reads the turret's state straight away has to step
    // first.
    DefenceTurret& Turret(std::string_view name, Vector3 at) {
        return *Instantiate(name, at).GetComponent<DefenceTurret>();
    }
    /// A listed enemy past its spawn protection that neither moves nor strikes, with more health than any test
    /// takes.
    EnemyController& Enemy(float x) {
        // Takes more than the spawn shield's time to return, and turrets already placed keep
        // running meanwhile. The first Hold keeps the enemy still during that wait; the second
        // restores full health, so a test starts from exactly Sturdy.
        SceneObject& object = Instantiate(EnemyKinds::TemplateName(EnemyKinds::FootSoldier), {x, 0.05f, 0});
        G::AllEnemy.Add(object);
        auto& enemy = *object.GetComponent<EnemyController>();
        harness.Step();
        Hold(enemy);
        harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
        Hold(enemy);
        return enemy;
    }
    static void Hold(EnemyController& enemy) {
        enemy.speed = enemy.crrSpeed = 0;
        enemy.HealthMaxEnemy = enemy.currentHealthMax = Sturdy;
    }
    int Count(std::string_view name) { return test::LiveCopies(harness.GetWorld(), name); }
    // Holds only for enemies that went through Hold, which gives them the health compared with
    // here.
    static bool Hurt(const EnemyController& enemy) { return enemy.HealthMaxEnemy < Sturdy; }
};

struct TurretCase {
    const char* name;
    std::string_view turret;
    Vector3 at;
    // Where the enemy to be hit stands. It differs by kind: the ice gun gets 2.5, the others 4 to
    // 6.
    float inRangeX;
    /// The ice hurts nobody: it slows.
    bool slows;
    /// What it shoots, to count after its enemy dies; empty for the ones that shoot nothing.
    std::string_view shot;
};

class TurretTest : public TurretWorldTest, public ::testing::WithParamInterface<TurretCase> {};

TEST_P(TurretTest, ItFightsAnEnemyInRangeButNotOneBeyondAndNeverADeadOne) {
    const TurretCase& c = GetParam();
    Turret(c.turret, c.at);
    // Stays listed for the whole test, so the later count of shots also covers firing at this one
    // once the near enemy is dead.
    EnemyController& far = Enemy(FarX);
    harness.StepSeconds(3);
    EXPECT_FALSE(Hurt(far));
    EXPECT_FALSE(far.isFire);
    if (!c.shot.empty()) {
        EXPECT_EQ(Count(c.shot), 0) << "nothing fired at an enemy out of range";
    }

    EnemyController& near = Enemy(c.inRangeX);
    harness.StepSeconds(3.5f);
    EXPECT_TRUE(c.slows ? near.isFire : Hurt(near));
    // Compares two truths: for the ice gun health must still be full, for every other kind it must
    // have dropped.
    EXPECT_EQ(near.HealthMaxEnemy < Sturdy, !c.slows) << "the ice slows and does not hurt";

    // Dead, it stays listed while it fades: the turret lets it go.
    near.Hit_Player(static_cast<int>(Sturdy) * 2, HitWay::Plain, false, false);
    ASSERT_TRUE(near.isdeath);
    harness.StepSeconds(0.5f);
    // Without a shot template there is nothing to count, so for these kinds the test ends with the
    // enemy's death.
    if (c.shot.empty()) return;
    // What was in flight goes: whatever is found later was fired later.
    for (const auto& object : harness.GetWorld().Objects()) {
        if (object->TemplateName() == c.shot) harness.GetWorld().Destroy(*object);
    }
    harness.StepSeconds(2.5f);
    EXPECT_EQ(Count(c.shot), 0) << "nothing more fired at the dead one";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TurretTest,
    ::testing::Values(TurretCase{"Gate", GateTemplate, {0, 0, 0}, 4, false, R::TurretPush},
                      TurretCase{"NormalGun", NormalGunTemplate, {0, 1.2f, 0}, 5, false, R::TurretBullet},
                      TurretCase{"LazeGun", LazeGunTemplate, {0, 1.2f, 0}, 5, false, {}},
                      TurretCase{"IceGun", IceGunTemplate, {0, 1.2f, 0}, 2.5f, true, {}},
                      TurretCase{"LightingGun", LightingGunTemplate, {0, 1.2f, 0}, 5, false, {}},
                      TurretCase{"CannonGun", CannonGunTemplate, {0, 1.2f, 0}, 6, false, R::TurretShell}),
    test::CaseName{});

TEST_F(TurretWorldTest, TheGateKeepsToItsFirstTargetAndFiresLeftAtOneNotRightOfIt) {
    auto& gate = static_cast<BuffaloDoor&>(Turret(GateTemplate, {0, 0, 0}));
    EnemyController& first = Enemy(-4);
    harness.Step();
    ASSERT_EQ(gate._target.Get(), &first.GetObject());
    // Only 1 away against the first one's 4, so a turret that chose by distance would switch.
    EnemyController& nearer = Enemy(1);
    harness.StepSeconds(2);
    EXPECT_EQ(gate._target.Get(), &first.GetObject()) << "a nearer enemy does not take its place";

    // At the same x as the gate is left of it: the shot flies left, mirrored.
    first.GetTransform().SetPosition({0, 0.05f, 0});
    nearer.GetTransform().SetPosition({FarX, 0.05f, 0});
    // A full timer makes a shot due at once, within the short wait that follows.
    gate.curTime = GateInterval;
    harness.StepSeconds(0.3f);
    bool left = false;
    for (const auto& object : harness.GetWorld().Objects()) {
        // A destroyed object can still be in the list for a while, so those on their way out are
        // skipped.
        if (object->TemplateName() != R::TurretPush || object->IsDestroying()) continue;
        const auto* shot = object->GetComponent<BulletDefense>();
        left = shot && !shot->isRight && object->GetTransform().LocalScale().x < 0;
    }
    EXPECT_TRUE(left);
}

TEST_F(TurretWorldTest, ALevelCostsTheFlooredPriceAndMoneyShortChangesNothing) {
    struct Case {
        std::string_view turret;
        int level;
    };
    for (const Case& c :
         {Case{CannonGunTemplate, 3}, {LightingGunTemplate, 3}, {GateTemplate, 2}, {IceGunTemplate, 1}}) {
        DefenceTurret& turret = Turret(c.turret, {0, 20, 0});
        harness.Step();
        turret.level = c.level;
        // Setting the level alone leaves the price as it was; this call works it out for the new
        // level.
        turret.SetDamageLevel();
        const int price = turret.price;
        // One diamond short must leave both level and purse alone, while the exact price must buy
        // one level and leave zero. The price is kept in a local because it belongs to the level
        // before the upgrade.
        G::totalDiamond = price - 1;
        turret.OnclickUpgrade();
        EXPECT_EQ(turret.level, c.level) << c.turret;
        EXPECT_EQ(G::totalDiamond, price - 1);
        G::totalDiamond = price;
        turret.OnclickUpgrade();
        EXPECT_EQ(turret.level, c.level + 1) << c.turret;
        EXPECT_EQ(G::totalDiamond, 0);
    }
    // 2.5 diamonds a level, floored: level 3 costs 7; damage 14 * 3 + 6 * (1 + 3 / 3).
    DefenceTurret& cannon = Turret(CannonGunTemplate, {0, 20, 0});
    // The loop above takes its price from the turret itself and would accept any formula, so fixed
    // numbers are checked here: 2.5 * 3 = 7.5 gives 7, and 42 + 12 gives 54 damage.
    harness.Step();
    cannon.level = 3;
    cannon.SetDamageLevel();
    EXPECT_EQ(cannon.price, 7);
    EXPECT_EQ(cannon.damage, 14 * 3 + 6 * 2);
}

TEST_F(TurretWorldTest, TheLaserHurtsTheFirstEnemyOnItsLineAndEndsAtItsLengthOnNone) {
    auto& laser = static_cast<LazeGun&>(Turret(LazeGunTemplate, {0, 1.2f, 0}));
    harness.Step();
    // No enemy exists yet, so the beam runs its full length; starting at x 0 and pointing right,
    // its end's x equals that length.
    laser.ShootBeamInDir({0, 1.2f}, {1, 0});
    EXPECT_NEAR(laser.beamEnd->GetTransform().Position().x, BeamLength, 1e-4f);

    // Locked on the first enemy listed, it burns the one that steps in between instead.
    EnemyController& target = Enemy(5);
    // Starts on the other side of the laser, out of the line to the target at 5, and is moved to
    // 2.5, halfway along it, only after the lock is confirmed.
    EnemyController& between = Enemy(-2.5f);
    ASSERT_EQ(laser._target.Get(), &target.GetObject());
    between.GetTransform().SetPosition({2.5f, 0.05f, 0});
    harness.Step();
    // Read only now because the target may have been burning while the second enemy was set up;
    // only damage from here on counts.
    const float targetHealth = target.HealthMaxEnemy;
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(Hurt(between));
    EXPECT_EQ(target.HealthMaxEnemy, targetHealth) << "the enemy in front takes the beam";
}

TEST_F(TurretWorldTest, TheCannonsShellLandsWhereItsEnemyStoodAsTheAttackBegan) {
    auto& cannon = static_cast<CannonGun&>(Turret(CannonGunTemplate, {0, 1.2f, 0}));
    EnemyController& enemy = Enemy(6);
    ASSERT_TRUE(StepUntil([&] { return cannon.isAttack; }, 5));
    // The aim point the cannon keeps for this attack. It is copied before the enemy moves, so the
    // blast is compared with the old place.
    const float stood = cannon.pos.x;
    EXPECT_NEAR(stood, 6, 1e-3f);
    // Moves the enemy 8 units past the aim point, so a shell that followed it would land far
    // outside the 0.6 allowed around 6.
    enemy.GetTransform().SetPosition({FarX, 0.05f, 0});
    ASSERT_TRUE(StepUntil([&] { return Count(R::TurretBlast) > 0; }, 3));
    for (const auto& object : harness.GetWorld().Objects()) {
        if (object->TemplateName() != R::TurretBlast) continue;
        EXPECT_NEAR(object->GetTransform().Position().x, stood, 0.6f);
    }
    EXPECT_FALSE(Hurt(enemy)) << "it walked out of the blast";
}

} // namespace
} // namespace bg
