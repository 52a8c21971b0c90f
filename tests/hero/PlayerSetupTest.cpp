/*
 * Checks what the hero's set-up derives from the global game state: its fighting stats, its sign's
 * duration, and the weapon, gun and tutorial objects that go with it. Whatever a test changes in
 * GameManager's static fields it writes before it places the hero or loads the yard, because the
 * set-up reads them then. The first part runs one test body over a table of cases with their
 * expected numbers; the later tests check single rules and the scene. Tests that loop reset the
 * globals and load the scene again in each pass, so that no setting carries over into the next.
 */
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/SpecialPlayer.hpp"
#include "level/IconSkillController.hpp"
#include "level/TutorialController.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace bg {
namespace {

using G = GameManager;
using test::HeroTest;

/// What the set-up makes of one global state. The numbers are worked out by hand from the balance tables.
struct Stats {
    // The cases fill these fields by position, so their order here is the order of the numbers in
    // each row. Many of the values are whole numbers that fit an int and a float alike, so
    // swapping two fields can still compile and quietly compare the wrong stats.
    int damagePlayer;
    int damagePlayerGun;
    int damagePlayerWp;
    int damageSkin;
    float healthSkin;
    float percentatkSpeed;
    int percentDmg;
    float percentHp;
    int dodge;
    float health;
    float speed;
    float atkSpeedWp;
    float atkSpeedGun;
    float maxBulletGun;
    int maxEff;
    float cdGun;
    int hpEnemyDie;
    int cdHP; // 0: the regeneration talent does not tick
};

struct StatCase {
    const char* name;
    // Runs inside the test body, before the hero exists, and writes just the globals in which the
    // case differs from the defaults.
    std::function<void()> arrange;
    Stats expected;
};

class PlayerStatsTest : public HeroTest, public ::testing::WithParamInterface<StatCase> {};

// Each case is arranged first and the hero placed after it, so every field compared here is a
// product of the set-up itself and not of play.
TEST_P(PlayerStatsTest, TheSetUpDerivesTheStatsFromTheTables) {
    GetParam().arrange();
    PlayerController& hero = PlaceHero();
    const Stats& e = GetParam().expected;
    EXPECT_EQ(hero.damagePlayer, e.damagePlayer);
    EXPECT_EQ(hero.damagePlayerGun, e.damagePlayerGun);
    // The current and the base weapon damage share one expected number: nothing has changed the
    // current one yet. Health and speed are compared in pairs for the same reason.
    EXPECT_EQ(hero.curDamagePlayerWp, e.damagePlayerWp);
    EXPECT_EQ(hero.damagePlayerWp, e.damagePlayerWp);
    EXPECT_EQ(hero.damageSkin, e.damageSkin);
    EXPECT_FLOAT_EQ(hero.healthSkin, e.healthSkin);
    EXPECT_FLOAT_EQ(hero.percentatkSpeed, e.percentatkSpeed);
    EXPECT_EQ(hero.percentDmg, e.percentDmg);
    EXPECT_FLOAT_EQ(hero.percentHp, e.percentHp);
    EXPECT_EQ(hero.dodge, e.dodge);
    EXPECT_FLOAT_EQ(hero.currentHealth, e.health);
    EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, e.health) << "the hero starts at full health";
    EXPECT_FLOAT_EQ(hero.speed, e.speed);
    EXPECT_FLOAT_EQ(hero.currentSpeed, e.speed);
    EXPECT_FLOAT_EQ(hero.atkSpeedWp, e.atkSpeedWp);
    EXPECT_FLOAT_EQ(hero.atkSpeedGun, e.atkSpeedGun);
    // The attack speeds are also the playing speeds of the skeletons: child 0 is the weapon and
    // child 1 the gun, so a faster attack is a faster animation.
    EXPECT_FLOAT_EQ(hero.playerchild[0]->GetComponent<SkeletonAnimation>()->GetAnimationState().TimeScale(),
                    e.atkSpeedWp);
    EXPECT_FLOAT_EQ(hero.playerchild[1]->GetComponent<SkeletonAnimation>()->GetAnimationState().TimeScale(),
                    e.atkSpeedGun);
    EXPECT_FLOAT_EQ(hero.maxBulletGun, e.maxBulletGun);
    EXPECT_EQ(hero.countBullet, static_cast<int>(e.maxBulletGun)) << "the magazine starts full";
    EXPECT_EQ(hero.maxEff, e.maxEff);
    EXPECT_FLOAT_EQ(hero.cdGun, e.cdGun);
    EXPECT_EQ(hero.hpEnemyDie, e.hpEnemyDie);
    EXPECT_EQ(hero.cdHP, e.cdHP);
    // The regeneration tick must be scheduled exactly when it has something to give; a hero
    // without the talent has no repeating call at all.
    EXPECT_EQ(hero.IsInvoking(&PlayerController::cooldownHPtalent), e.cdHP > 0);
}

// Weapon 0, gun 0 and skin 0 unless a case says otherwise; each at table row 0 (level 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerStatsTest,
    ::testing::Values(
        // A new game: the starting skin is not owned, so it gives nothing.
        StatCase{"NewGame", [] {}, {4, 12, 14, 0, 0, 0, 0, 0, 0, 140, 4, 1, 1, 12, 0, 0.5f, 0, 0}},
        StatCase{
            "SkinBelowZero", [] { G::idSkin = -1; }, {4, 12, 14, 0, 0, 0, 0, 0, 0, 140, 4, 1, 1, 12, 0, 0.5f, 0, 0}},
        // Skin 3 at level 2 (its health special 5 %), hero level 10: 140 + trunc(180 log2 10) + 95, then + 5 %.
        StatCase{"HealthSkinAtLevelTen",
                 [] {
                     // The percentage comes last and its result is cut to a whole number: 140 +
                     // 597 + 95 = 832, 5 % of that is 41.6, so 41 is added and 873 results.
                     // Raising the health before adding the skin's 95 would give about 868.
                     G::idSkin = 3;
                     G::levelSkin[3] = 2;
                     G::levelPlayer = 10;
                 },
                 {34, 42, 44, 12, 95, 0, 0, 5, 2, 873, 4, 1, 1, 12, 0, 0.5f, 0, 0}},
        // Skin 0 gives attack-speed points: (100 + 4) / 100 for both skeletons.
        StatCase{"AttackSpeedSkin",
                 [] { G::levelSkin[0] = 1; },
                 {7, 15, 17, 3, 30, 4, 0, 0, 1, 170, 4, 1.04f, 1.04f, 12, 0, 0.5f, 0, 0}},
        // Skin 1 has no special of its own; pet A still adds 10 % health.
        StatCase{"PlainSkinWithHealthPet",
                 [] {
                     // The pet's share is taken from the sum with the skin's health: 140 + 45 =
                     // 185, 10 % is 18.5, cut to 18, which makes 203.
                     G::idSkin = 1;
                     G::levelSkin[1] = 1;
                     G::idPet = HeroItems::petIdA;
                 },
                 {9, 17, 19, 5, 45, 0, 0, 10, 1, 203, 4, 1, 1, 12, 0, 0.5f, 0, 0}},
        // Skin 2's 3 % and pet C's 12 %; weapon 4 at level 3 and the second-bullet gun at level 2, both
        // damage talents at level 2. Gun: 11 + 19 + trunc(1.9) = 31, + 31 x 15 / 100 = 35, then x 2.
        StatCase{"DamageSkinPetTalentsAndSecondBullet",
                 [] {
                     // The second bullet doubles the finished damage: 35 x 2 = 70. Doubling before
                     // the 15 % would give 62 + 9 = 71, so this row also fixes the order of the
                     // steps.
                     G::idSkin = 2;
                     G::levelSkin[2] = 1;
                     G::idPet = HeroItems::petIdC;
                     G::idWp = 4;
                     G::levelWeapon[4] = 3;
                     G::idGun = HeroItems::secondBulletGunId;
                     G::levelGun[HeroItems::secondBulletGunId] = 2;
                     G::levelTalentWp[HeroTuning::weaponDamageTalent] = 2;
                     G::levelTalentGun[HeroTuning::gunDamageTalent] = 2;
                 },
                 {11, 70, 64, 7, 60, 0, 15, 0, 1, 200, 4, 1.024f, 1.025f, 20, 14, 0.6f, 0, 0}},
        // The defence and gun talents learnt: speed + 12 %, dodge + 9, health + 5 % (147), regeneration
        // trunc(147 x 4 %) a tick, refill 20 % sooner, trunc(147 x 15 %) per kill.
        StatCase{"TalentsLearnt",
                 [] {
                     // The talent's 5 % is not counted in percentHp, which stays 0. The kill
                     // healing is a share of the raised health: 15 % of 147 is 22.05, cut to 22,
                     // where 140 would have given 21.
                     G::levelTalentDef[HeroTuning::speedTalent] = 2;
                     G::levelTalentDef[HeroTuning::dodgeTalent] = 3;
                     G::levelTalentDef[HeroTuning::healthTalent] = 1;
                     G::levelTalentDef[HeroTuning::regenTalent] = 1;
                     G::levelTalentGun[HeroTuning::gunCooldownTalent] = 5;
                     G::levelTalentGun[HeroTuning::killHealTalent] = 5;
                 },
                 {4, 12, 14, 0, 0, 0, 0, 0, 9, 147, 4.48f, 1, 1, 12, 0, 0.4f, 22, 5}},
        // A weapon at level 0 reads as level 1, a hero level of 0 as 1: the health's logarithm stays defined.
        StatCase{"LevelsOfZero",
                 [] {
                     // Weapon 4 still gives its first row's damage and effect; the hero's own
                     // numbers equal those of a new game.
                     G::idWp = 4;
                     G::levelWeapon[4] = 0;
                     G::levelPlayer = 0;
                 },
                 {4, 12, 36, 0, 0, 0, 0, 0, 0, 140, 4, 1, 1, 12, 12, 0.5f, 0, 0}}),
    test::CaseName{});

// The set-up writes the raised level back into the global table, so placing a hero can change the
// saved state and not just the hero.
TEST_F(HeroTest, AnEquippedGunAtLevelZeroIsRaisedToLevelOne) {
    G::idGun = 3;
    PlayerController& hero = PlaceHero();
    EXPECT_EQ(G::levelGun[3], 1);
    EXPECT_FLOAT_EQ(hero.maxBulletGun, 30) << "the gun's first row";
}

TEST_F(HeroTest, TheTimedZodiacSignsTakeTheirDurationFromTheTable) {
    struct Case {
        int sign;
        int level;
        float seconds;
    };
    // The middle case has level 0 and still expects 3 seconds, so an unlevelled sign must not read
    // outside its table or give no time.
    for (const Case c : {Case{0, 2, 4.8f}, Case{HeroItems::timedZodiacSign, 0, 3}, Case{1, 4, 8}}) {
        G::ResetToDefaults();
        G::idZodiac = c.sign;
        G::levelZodiac[static_cast<std::size_t>(c.sign)] = c.level;
        // Loading the scene makes a new hero, whose set-up reads the sign just chosen. The hero is
        // therefore fetched afresh below and not kept across passes.
        harness.GetWorld().LoadSceneNow("yard");
        harness.Step();
        EXPECT_FLOAT_EQ(Hero().timeS, c.seconds) << "sign " << c.sign;
    }
}

TEST_F(HeroTest, TheSkeletonsHangUnderTheHeroWithTheGunPutAway) {
    // The top level is set before the yard loads, since the set-up decides then whether the
    // weapon's full-level effects show.
    G::idWp = HeroItems::specialWeaponIdA;
    G::levelWeapon[HeroItems::specialWeaponIdA] = HeroTuning::weaponMaxLevel;
    G::idGun = HeroItems::laserGunId;
    G::levelGun[HeroItems::laserGunId] = 1;
    PlayerController& hero = LoadYard();
    ASSERT_TRUE(hero.playerchild[0] && hero.playerchild[1]);
    EXPECT_EQ(hero.playerchild[0]->TemplateName(), "hero/weapon7");
    EXPECT_EQ(hero.playerchild[1]->TemplateName(), "hero/gun4");
    for (const auto& child : hero.playerchild) {
        EXPECT_EQ(child->GetTransform().Parent(), &hero.GetTransform());
        EXPECT_EQ(child->GetTransform().LocalPosition(), Vector3{});
    }
    EXPECT_TRUE(hero.playerchild[0]->ActiveSelf());
    EXPECT_FALSE(hero.playerchild[1]->ActiveSelf());
    // The head skeleton is the weapon's, which fits the gun being put away at the start.
    EXPECT_EQ(hero.skeletonAnimationHead.Get(), hero.playerchild[0]->GetComponent<SkeletonAnimation>());
    const auto* parts = hero.playerchild[0]->GetComponent<SpecialPlayer>();
    EXPECT_TRUE(parts->EffFullWeapon1->ActiveSelf()) << "the weapon is at its top level";
    EXPECT_TRUE(parts->EffFullWeapon2->ActiveSelf());
    EXPECT_EQ(hero.special, parts->special);
    EXPECT_TRUE(harness.Get("skill 3").ActiveSelf()) << "only the starting sword has two skills";
    EXPECT_EQ(hero.textMeshlevelPlayer->text, "1");
    EXPECT_EQ(hero.textmeshHP->text, std::to_string(G::totalHP));
}

// The sword is at its top level here too, so the level alone does not light the effect: the weapon
// must be one that has it.
TEST_F(HeroTest, TheStartingSwordHidesTheThirdSkillAndShowsNoTopLevelEffect) {
    G::levelWeapon[0] = HeroTuning::weaponMaxLevel;
    PlayerController& hero = LoadYard();
    EXPECT_EQ(harness.Find("skill 3"), nullptr);
    EXPECT_FALSE(hero.playerchild[0]->GetComponent<SpecialPlayer>()->EffFullWeapon1->ActiveSelf());
}

// Unlike the two skeletons, which sit at the hero's origin, the long sword keeps an offset of its
// own.
TEST_F(HeroTest, TheLongSwordHangsAtItsPlaceOnTheHero) {
    G::idWp = HeroItems::longSwordWeaponId;
    G::levelWeapon[HeroItems::longSwordWeaponId] = 1;
    PlayerController& hero = LoadYard();
    EXPECT_EQ(hero.lsword->GetTransform().Parent(), &hero.GetTransform());
    EXPECT_EQ(hero.lsword->GetTransform().LocalPosition(), HeroTuning::longSwordOffset);
    EXPECT_FALSE(hero.special);
}

TEST_F(HeroTest, TheTutorialHandPointsAtTheAttackButtonOnlyOnAFirstPlay) {
    PlayerController& hero = LoadYard();
    ASSERT_TRUE(hero.tu);
    // The hand is a sibling of the button, so both are placed in the same parent's space.
    EXPECT_EQ(hero.tu->GetTransform().Parent(), hero.btnAtk->GetTransform().Parent());
    EXPECT_EQ(hero.tu->GetComponent<TutorialController>()->_target, &hero.GetObject());

    // The unary plus turns each lambda into a plain function pointer, which gives the list one
    // element type. The reset inside the loop matters: if Tutorial stayed 1, the arena pass would
    // find no hand for the wrong reason.
    for (auto arrange : {+[] { G::Tutorial = 1; }, +[] { G::isArena = true; }}) {
        G::ResetToDefaults();
        arrange();
        harness.GetWorld().LoadSceneNow("yard");
        harness.Step();
        EXPECT_FALSE(Hero().tu);
    }
}

} // namespace
} // namespace bg
