/*
 * Puts bullets, blasts and turret shots on a hero, an enemy or the ground, steps the world and
 * checks what each contact did. BulletWorldTest supplies the hero at x 0 and enemies with the same
 * huge health, so a figure counts as hurt once it is below that start, whatever the amount. The
 * table runs one bullet against one target; the later tests take several targets, flight,
 * lifetimes, reach and pooled reuse. Damage, type and direction are set between making a copy and
 * the next step, because the step brings the contact.
 */
#include "hero/HeroItems.hpp"
#include "level/BulletDefense.hpp"
#include "level/BulletKinds.hpp"
#include "level/BulletTuning.hpp"
#include "level/Explode.hpp"
#include "level/ShotPool.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/level/BulletWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bg {
namespace {

using namespace BulletTuning;
namespace R = BulletTuning::Resources;
namespace K = BulletKinds;

/// Physics steps with the bullet in place, and the frame after its contacts.
constexpr int ContactFrames = 3;
// Well away from the hero at x 0, so a bullet put on the enemy does not touch both.
constexpr float EnemyX = 6;
// Clear of both figures but still over the ground, which is 80 wide and so ends at x 40.
constexpr float FarX = 20;

// What the bullet is put on. Ground means FarX at y 0, the ground's top face: its box is 2 high
// and centred at y -1.
enum class Target { Enemy, Hero, Ground };

// One row: a bullet, where it is put, and everything that must hold after ContactFrames steps. The
// flags that are false are checked as strictly as the true ones.
struct ContactCase {
    const char* name;
    std::string_view resource;
    int type; // -1: the template's
    Target target;
    bool enemyHurt;
    bool heroHurt;
    // Whether the bullet's Ref reads as null afterwards, so a bullet that should fly on must still
    // exist.
    bool gone;
    std::string_view blast; // the blast or visual left, or none
    bool burning;
    bool slowed;
};

class BulletContactTest : public test::BulletWorldTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(BulletContactTest, TheKindDecidesTheHitTheBlastAndWhetherItGoes) {
    const ContactCase& c = GetParam();
    // The enemy stands here in every case, so a bullet put on the hero or the ground is also shown
    // to leave it alone.
    EnemyController& enemy = Enemy(EnemyX);
    const Vector3 at = c.target == Target::Enemy  ? Vector3{EnemyX, BodyHeight, 0}
                       : c.target == Target::Hero ? Vector3{HeroX(), BodyHeight, 0}
                                                  : Vector3{FarX, 0, 0};
    // Held by Ref because the bullet may be destroyed during the steps, and the check below asks
    // just that.
    Ref<SceneObject> bullet = Shoot(c.resource, at);
    // Replaces the template's type before the first step, so the contact is already judged by the
    // new one.
    if (c.type >= 0) bullet->GetComponent<BulletController>()->type = c.type;
    harness.Step(ContactFrames);
    EXPECT_EQ(Hurt(enemy), c.enemyHurt);
    EXPECT_EQ(HeroHurt(), c.heroHurt);
    EXPECT_EQ(!bullet, c.gone);
    // All six are counted, so a wrong or a second blast fails the case as well as a missing one.
    for (std::string_view blast : {R::Boom, R::ShellBlast, R::BigBlast, R::SmallBlast, R::SlowBlast, R::FireBlast})
        EXPECT_EQ(Count(blast), blast == c.blast ? 1 : 0) << blast;
    EXPECT_EQ(hero->isFire, c.burning);
    EXPECT_EQ(hero->isSlow, c.slowed);
}

// The first three rows share the HeroBullet template and differ by type alone, which shows that
// the type decides the outcome. Read across, PoisonSlows puts the bullet at x 0, y 0.9 and expects
// the enemy unhurt, the hero hurt, the bullet gone, one SlowBlast, no burning and the hero slowed.
// The last row's type, Count + 5, lies past the known kinds and must do nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Rules, BulletContactTest,
    ::testing::Values(
        ContactCase{"GunBulletHitsOnceAndGoes",
                    R::HeroBullet,
                    HeroItems::pistolGunId,
                    Target::Enemy,
                    true,
                    false,
                    true,
                    {},
                    false,
                    false},
        ContactCase{"PiercingGunBulletFliesOn",
                    R::HeroBullet,
                    HeroItems::laserGunId,
                    Target::Enemy,
                    true,
                    false,
                    false,
                    {},
                    false,
                    false},
        ContactCase{
            "MusicNotePierces", R::HeroBullet, K::MusicNote, Target::Enemy, true, false, false, {}, false, false},
        ContactCase{"HeroBulletPassesTheHero", R::HeroBullet, -1, Target::Hero, false, false, false, {}, false, false},
        ContactCase{"SkillWavePierces", R::SkillWave, -1, Target::Enemy, true, false, false, {}, false, false},
        ContactCase{"EnemyShotPassesEnemies", R::Shot, -1, Target::Enemy, false, false, false, {}, false, false},
        ContactCase{"EnemyShotHitsTheHeroAndGoes", R::Shot, -1, Target::Hero, false, true, true, {}, false, false},
        ContactCase{"FireballBurns", R::Fireball, -1, Target::Hero, false, true, true, R::FireBlast, true, false},
        ContactCase{"PoisonSlows", R::Poison, -1, Target::Hero, false, true, true, R::SlowBlast, false, true},
        ContactCase{"BombBlastsOnTheHero", R::Bomb, -1, Target::Hero, false, true, true, R::Boom, false, false},
        ContactCase{"BombBurstsOnTheGround", R::Bomb, -1, Target::Ground, false, false, true, R::Boom, false, false},
        ContactCase{"ShellBurstsOnTheGround", R::Shell, -1, Target::Ground, false, false, true, R::ShellBlast, false,
                    false},
        ContactCase{"OrbBlastsOnTheHero", R::Orb, -1, Target::Hero, false, true, true, R::BigBlast, false, false},
        ContactCase{"MeteorBlastsWhereItIs", R::Meteor, -1, Target::Hero, false, true, true, R::SmallBlast, false,
                    false},
        ContactCase{"ArrowLandsOnTheGround", R::Arrow, -1, Target::Ground, false, false, false, {}, false, false},
        ContactCase{"SpikeHurtsAndStands", R::Spike, -1, Target::Hero, false, true, false, {}, false, false},
        ContactCase{"FireBreathBurnsAndStays", R::FireBreath, -1, Target::Hero, false, true, false, R::FireBlast, true,
                    false},
        ContactCase{
            "UnknownKindMeetsNothing", R::Shot, K::Count + 5, Target::Hero, false, false, false, {}, false, false}),
    test::CaseName{});

class BulletRulesTest : public test::BulletWorldTest {};

// Both halves give a single shot two contacts in one step, which is where a hit handled once per
// contact would count double.
TEST_F(BulletRulesTest, AShotThatGoesOnContactHitsAndBlastsOnlyOnceInAStep) {
    EnemyController& first = Enemy(EnemyX);
    EnemyController& second = Enemy(EnemyX);
    Shoot(R::HeroBullet, {EnemyX, BodyHeight, 0});
    harness.Step(ContactFrames);
    // Unequal flags mean exactly one enemy is hurt. Which one is left open, as it depends on the
    // order of the contacts.
    EXPECT_NE(Hurt(first), Hurt(second)) << "one of the two enemies it touched at once";

    // A bomb on the hero's feet meets the hero and the ground in the same step.
    Shoot(R::Bomb, {HeroX(), 0.1f, 0});
    // At y 0.1 the bomb overlaps the hero's feet and nearly rests on the ground at y 0, so two
    // contacts compete for one blast.
    harness.Step(ContactFrames);
    EXPECT_EQ(Count(R::Boom), 1);
}

TEST_F(BulletRulesTest, APiercingShotHurtsEveryEnemyOnItsWay) {
    EnemyController& near = Enemy(4);
    EnemyController& far = Enemy(7);
    SceneObject& wave = Shoot(R::SkillWave, {2, BodyHeight, 0});
    // At 12 a second for 0.6 seconds the wave covers about 7.2, from x 2 to about 9.2, and so
    // passes the enemies at 4 and 7.
    wave.GetComponent<RigidBody2D>()->SetVelocity({12, 0});
    harness.StepSeconds(0.6f);
    EXPECT_TRUE(Hurt(near));
    EXPECT_TRUE(Hurt(far));
}

// Makes every listed shot far from the figures and waits once for all of them, so a kind that
// outlives HeldLife shows up as an extra object.
TEST_F(BulletRulesTest, EveryShotThatMeetsNothingGoesByItsLifetime) {
    const std::string_view all[] = {R::HeroBullet, R::HeroBullet2,  R::ChargedShot1, R::ChargedShot2, R::ChargedShot3,
                                    R::Hammer,     R::SpinSlash,    R::SkillWave,    R::SwordShot,    R::WhipSkill,
                                    R::StrikeWave, R::Arrow,        R::Shot,         R::Fireball,     R::Poison,
                                    R::Bomb,       R::Shell,        R::Orb,          R::Meteor,       R::Spike,
                                    R::FireBreath, R::TurretBullet, R::TurretPush,   R::TurretShell};
    // Taken before the first shot, so it holds just the scene itself and the final count must come
    // back to it.
    const std::size_t before = harness.GetWorld().ObjectCount();
    // One bullet for each gun type, since the template alone would try only the lifetime of its
    // own type.
    for (int gun = K::FirstGun; gun <= K::LastGun; ++gun)
        Shoot(R::HeroBullet, {-FarX, 20, 0}).GetComponent<BulletController>()->type = gun;
    for (std::string_view resource : all)
        Shoot(resource, {-FarX, 20, 0});
    // The margin of 0.1 seconds lets shots that live exactly HeldLife be removed before the count.
    harness.StepSeconds(HeldLife + 0.1f);
    EXPECT_EQ(harness.GetWorld().ObjectCount(), before);
}

TEST_F(BulletRulesTest, AnArrowLiesWhereItLands) {
    SceneObject& arrow = Shoot(R::Arrow, {FarX, 0.5f, 0});
    // Falling at 4 a second from y 0.5, the arrow needs roughly an eighth of a second to land,
    // well inside the half second stepped next.
    arrow.GetComponent<RigidBody2D>()->SetVelocity({3, -4});
    harness.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().y, ArrowLandHeight);
    const float x = arrow.GetTransform().Position().x;
    harness.StepSeconds(1);
    // The arrow had a sideways speed of 3, so an unchanged x a second later shows that landing
    // stopped it.
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().x, x);

    // Lying, it still hurts the hero who walks into it, once, and goes.
    const Ref<SceneObject> lying = arrow;
    hero->GetTransform().SetPosition({x, 0.05f, 0});
    harness.Step(ContactFrames);
    EXPECT_TRUE(HeroHurt());
    // Destroyed or merely inactive both count as gone, so the test does not depend on how the
    // arrow is taken away.
    EXPECT_FALSE(lying && lying->ActiveInHierarchy());
}

TEST_F(BulletRulesTest, TheWhipSkillShowsTheSpriteOfItsLevelUpToTheLast) {
    // The sprite index is the level divided by the step, rounded down and held at the last sprite.
    // One level past two full steps still gives 2, and 1000 gives WhipSpriteCount - 1.
    for (auto [level, sprite] : {std::pair{0, 0}, {WhipSpriteLevelStep * 2 + 1, 2}, {1000, WhipSpriteCount - 1}}) {
        // Set before the whip is made, so the level is in place when it picks its sprite.
        GameManager::levelWeapon[HeroItems::whipWeaponId] = level;
        SceneObject& whip = Shoot(R::WhipSkill, {-FarX, 20, 0});
        harness.Step();
        const BulletController& shot = *whip.GetComponent<BulletController>();
        EXPECT_EQ(whip.GetComponent<SpriteRenderer>()->sprite, shot.nameSpritesk2Whip[sprite]) << level;
    }
}

// The miss has to be tried first: lost health stays lost, so after a hit HeroHurt could no longer
// show a miss. The second blast comes from the other side, which tries the reach in both
// directions.
TEST_F(BulletRulesTest, ABlastHurtsTheHeroOnlyStrictlyWithinItsReach) {
    const float reach = ExplodeReach[ExplodeKind::Boom];
    Instantiate(R::Boom, {HeroX() + reach, 0, 0}).GetComponent<Explode>()->dmg = 9;
    harness.Step(2);
    EXPECT_FALSE(HeroHurt()) << "exactly at its reach";
    Instantiate(R::Boom, {HeroX() - reach + 0.01f, 0, 0}).GetComponent<Explode>()->dmg = 9;
    harness.Step(2);
    EXPECT_TRUE(HeroHurt());
}

// Plays an effect to its end, takes it from the pool again and plays it once more. Any scale,
// alpha, timer or damage carried over would make the two recordings differ.
TEST_F(BulletRulesTest, ABlastHandedOutAgainPlaysAsANewOneWithNothingLeftOfItsLastHandOut) {
    struct Frame {
        float scale;
        float alpha;
        float heroLoss;
        // Compares the floats exactly, which works because both plays are stepped by the same
        // frame time from the same start.
        bool operator==(const Frame&) const = default;
    };
    // Frame by frame from its hand-out until it leaves: its look, and what it took from the hero.
    const auto play = [&](SceneObject& blast) {
        std::vector<Frame> frames;
        // The limit of 200 frames ends the loop for a blast that never leaves; the ASSERT after
        // the first play then reports it.
        while (blast.ActiveInHierarchy() && frames.size() < 200) {
            // Read before the step, so the difference afterwards is what this one frame took.
            const float health = hero->HealthMaxPlayer;
            harness.Step();
            frames.push_back({blast.GetTransform().LocalScale().x, blast.GetComponent<SpriteRenderer>()->GetColor().a,
                              health - hero->HealthMaxPlayer});
        }
        return frames;
    };
    for (std::string_view resource : {R::Boom, R::SlowBlast}) {
        SCOPED_TRACE(resource);
        World& world = harness.GetWorld();
        SceneObject& fresh = SpawnEffect(world, resource, {HeroX(), 0, 0});
        // Null for an effect without this component; then only its look is compared.
        auto* explode = fresh.GetComponent<Explode>();
        if (explode) {
            explode->dmg = 9;
            explode->_tar = hero->GetObject();
        }
        const std::vector<Frame> first = play(fresh);
        ASSERT_FALSE(fresh.ActiveInHierarchy()) << "never went";

        SceneObject& again = SpawnEffect(world, resource, {HeroX(), 0, 0});
        // The checks below mean something only if this is the reused object. It also keeps the
        // explode pointer, taken from the first hand-out, valid for the second.
        ASSERT_EQ(&again, &fresh) << "the same copy, from the pool";
        if (explode) {
            // Both fields were set for the first play, so finding them empty shows that the
            // hand-out cleared them.
            EXPECT_EQ(explode->dmg, 0);
            EXPECT_FALSE(explode->_tar);
            explode->dmg = 9;
            explode->_tar = hero->GetObject();
        }
        EXPECT_EQ(play(again), first) << "the same frames, look and damage as the new one";
        if (explode) {
            EXPECT_GT(first.front().heroLoss, 0) << "it struck on its first frame";
        }
    }
}

TEST_F(BulletRulesTest, TurretBlastHurtsEveryLiveEnemyInItsRadiusHoweverHigh) {
    EnemyController& ground = Enemy(EnemyX);
    // Placed 1 to the side and 4 up, so it is hurt only if height does not put it out of reach.
    EnemyController& high = Enemy(EnemyX + 1, 4);
    EnemyController& out = Enemy(EnemyX + TurretBlastRadius + 0.1f);
    EnemyController& dead = Enemy(EnemyX - 1);
    // Twice the starting health, so the blow surely kills.
    dead.Hit_Player(static_cast<int>(Sturdy) * 2, HitWay::Plain, false, false);
    // Whatever health the death left is the value to keep: a blast that struck the dead would
    // change it.
    const float deadHealth = dead.HealthMaxEnemy;
    SceneObject& blast = Instantiate(R::TurretBlast, {EnemyX, 0, 0});
    blast.GetComponent<Explode>()->dmg = 9;
    harness.Step();
    EXPECT_TRUE(Hurt(ground));
    EXPECT_TRUE(Hurt(high));
    EXPECT_FALSE(Hurt(out));
    EXPECT_EQ(dead.HealthMaxEnemy, deadHealth);
}

TEST_F(BulletRulesTest, TurretBulletsHitOncePushThroughOrBurst) {
    EnemyController& first = Enemy(EnemyX);
    EnemyController& second = Enemy(EnemyX);
    Ref<SceneObject> plain = Instantiate(R::TurretBullet, {EnemyX, BodyHeight, 0});
    plain->GetComponent<BulletDefense>()->damageBullet = 5;
    harness.Step(ContactFrames);
    EXPECT_NE(Hurt(first), Hurt(second));
    EXPECT_FALSE(plain);

    // Health goes back to the start so that Hurt tells of the push bullet alone.
    first.HealthMaxEnemy = second.HealthMaxEnemy = Sturdy;
    Ref<SceneObject> push = Instantiate(R::TurretPush, {EnemyX, BodyHeight, 0});
    auto& pusher = *push->GetComponent<BulletDefense>();
    pusher.damageBullet = 5;
    // Pushes toward greater x, the direction the position check below expects.
    pusher.isRight = true;
    harness.StepSeconds(PushSeconds + 0.1f);
    EXPECT_TRUE(Hurt(first) && Hurt(second));
    // Half the distance is a loose bound: it proves a real push to the right without fixing the
    // exact end point.
    EXPECT_GT(first.GetTransform().Position().x, EnemyX + PushDistance / 2);
    EXPECT_TRUE(push) << "a push bullet goes on";

    // Put where the push should have left both enemies, so that the shell touches the two
    // together.
    SceneObject& shell = Instantiate(R::TurretShell, {EnemyX + PushDistance, BodyHeight, 0});
    shell.GetComponent<BulletDefense>()->damageBullet = 5;
    harness.Step(ContactFrames);
    EXPECT_EQ(Count(R::TurretBlast), 1) << "one blast, though it touched two enemies";
}

} // namespace
} // namespace bg
