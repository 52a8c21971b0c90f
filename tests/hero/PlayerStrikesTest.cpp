/*
 * Checks the hero's strikes from the choice of a rule to the blow on an enemy. The first two
 * groups need no world: they call ChooseStrike, which picks a row by event, animation and item,
 * and StrikeDamage, which works out a row's damage. The rest place a hero and enemies, then either
 * call the scan methods directly or start a skill and step until its keyframes strike. An enemy
 * counts as struck once its health is below Plenty, so it is healed between strikes.
 */
#include "content/HeroStrikes.hpp"
#include "content/SoundPlayer.hpp"
#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;
using namespace HeroAnimations;
using namespace HeroItems;
using A = AudioController;

// --- which row a keyframe runs ---------------------------------------------------------------------------------------

struct DispatchCase {
    const char* name;
    std::string_view event;
    bool gun;
    // A weapon id or a gun id, depending on the gun flag.
    int id;
    std::string_view animation;
    bool runs;
    // What tells the row that ran apart.
    StrikeAction action;
    // Empty for a row that is not tied to one animation.
    std::string_view rowAnimation;
    HeroSound rowSound;
    bool back;
    // Belongs to the event and item rather than to the row, so it can be set even when no row
    // runs.
    HeroSound groupSound;
};

class DispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchTest, EventAnimationAndItemChooseTheRow) {
    const DispatchCase& c = GetParam();
    StrikeEvent event{};
    // Without a known event the choice below would be made from the default value, so the test
    // stops here.
    ASSERT_TRUE(StrikeEventOf(c.event, event));
    const StrikeChoice choice = ChooseStrike(event, c.gun, c.id, c.animation);
    // Compared before the early return, because a case without a row may still have a group sound.
    EXPECT_EQ(choice.groupSound, c.groupSound);
    ASSERT_EQ(choice.row != nullptr, c.runs);
    if (!c.runs) return;
    EXPECT_EQ(choice.row->action, c.action);
    EXPECT_EQ(choice.row->animation, c.rowAnimation);
    EXPECT_EQ(choice.row->sound, c.rowSound);
    EXPECT_EQ(choice.row->back.on, c.back);
}

// Cases that run no row also carry this action, but there it only fills the field and is never
// compared.
constexpr auto S = StrikeAction::Strike;
constexpr HeroSound None = nullptr;

// A row naming the animation wins, and one without an animation takes the rest: the sword's hit
// has a row for AnimAttackF, but AnimAttackC falls to the general one. The whip has no general row
// for hit, so AnimAttackA finds nothing. The last case is the Blink case with the gun flag on, and
// it finds no row, as weapon and gun ids are looked up apart.
INSTANTIATE_TEST_SUITE_P(
    Rows, DispatchTest,
    ::testing::Values(
        DispatchCase{"AirStrike", "hit", false, swordWeaponId, AnimAttackF, true, S, AnimAttackF, None, false, None},
        DispatchCase{"SkillRow", "hit", false, swordWeaponId, AnimSkill1, true, S, AnimSkill1, &A::SoundNoneSkill1,
                     false, None},
        DispatchCase{"Otherwise", "hit", false, swordWeaponId, AnimAttackC, true, S, "", &A::SoundNoneAtk, false, None},
        DispatchCase{"DoubleStrikeWithGroupSound", "hit", false, spinWeaponId, AnimSkill1, true, S, AnimSkill1, None,
                     true, &A::SoundXoayAtk},
        DispatchCase{"GroupSoundWithoutARow", "attack_b", false, spinWeaponId, AnimSkill1, false, S, "", None, false,
                     &A::SoundXoayAtk},
        DispatchCase{"NoRowNoSound", "attack_b", false, longSwordWeaponId, AnimSkill1, false, S, "", None, false, None},
        DispatchCase{"WhipHasNoOtherwise", "hit", false, whipWeaponId, AnimAttackA, false, S, "", None, false, None},
        DispatchCase{"TalentGate", "attack_a", false, longSwordWeaponId, AnimSkill1, true, StrikeAction::TalentGate,
                     AnimSkill1, &A::SoundSwordAtk, false, None},
        DispatchCase{"SameAnimationNextWeapon", "attack_a", false, whipWeaponId, AnimSkill2, true,
                     StrikeAction::TalentGate, AnimSkill2, None, false, None},
        DispatchCase{"BackOnly", "attack_a", false, scytheWeaponId, AnimAttackD, true, S, AnimAttackD, &A::SoundScythe,
                     true, None},
        DispatchCase{"ComboInGunMode", "combo", true, chargeGunId, AnimAttackA, true, StrikeAction::Combo, "", None,
                     false, None},
        DispatchCase{"ChargedRelease", "release", true, chargeGunId, AnimAttackC, true, StrikeAction::ChargedRelease,
                     "", None, false, None},
        DispatchCase{"OtherGunsReleaseNothing", "release", true, pistolGunId, AnimAttackC, false, S, "", None, false,
                     None},
        DispatchCase{"HammerThrow", "release", false, hammerWeaponId, AnimSkill3, true, S, AnimSkill3,
                     &A::SoundHammerFire, false, None},
        DispatchCase{"Blink", "dash", false, whipWeaponId, AnimSkill1, true, StrikeAction::Blink, "", None, false,
                     None},
        DispatchCase{"AMeleeRowIsNoGunRow", "dash", true, whipWeaponId, AnimSkill1, false, S, "", None, false, None}),
    test::CaseName{});

// An unknown or empty name is reported by the return value. Spine events that mean nothing to
// strikes can therefore be told from real ones.
TEST(DispatchNames, AnEventNamedForNoKindIsNone) {
    StrikeEvent event{};
    EXPECT_FALSE(StrikeEventOf("footstep", event));
    EXPECT_FALSE(StrikeEventOf("", event));
    EXPECT_TRUE(StrikeEventOf(HeroEvents::EventAttackA, event));
    EXPECT_EQ(event, StrikeEvent::AttackA);
}

// --- the damage rules ----------------------------------------------------------------------------------------------

struct DamageRuleCase {
    const char* name;
    DamageRule rule;
    // The rule decides which of the numbers count: k multiplies, d divides, and talent over scale
    // is a factor for the Talent rule. D is the melee damage they work on.
    int k;
    int d;
    int D;
    float talent;
    float scale;
    int damage;
};

class StrikeDamageTest : public ::testing::TestWithParam<DamageRuleCase> {};

TEST_P(StrikeDamageTest, EachRuleOnTheMeleeDamage) {
    const DamageRuleCase& c = GetParam();
    StrikeScan scan;
    scan.rule = c.rule;
    scan.k = c.k;
    scan.d = c.d;
    EXPECT_EQ(StrikeDamage(scan, c.D, c.talent, c.scale), c.damage);
}

constexpr int IntMax = std::numeric_limits<int>::max();

// Division drops the fraction: 7 / 2 gives 3, and 7 * 150 / 100 gives 10. Scaled multiplies first,
// so 7 * 3 / 2 is 10, where dividing first would give 9. Results too large for an int stop at
// IntMax, also when a positive damage is divided by a zero scale. Zero damage over a zero scale
// gives 0, and so does a zero divisor.
INSTANTIATE_TEST_SUITE_P(
    Rules, StrikeDamageTest,
    ::testing::Values(DamageRuleCase{"Plain", DamageRule::Plain, 3, 2, 7, 0, 100, 7},
                      DamageRuleCase{"Times", DamageRule::Times, 3, 2, 7, 0, 100, 21},
                      DamageRuleCase{"Over", DamageRule::Over, 3, 2, 7, 0, 100, 3},
                      DamageRuleCase{"OverMoreThanTheDamage", DamageRule::Over, 1, 8, 7, 0, 100, 0},
                      DamageRuleCase{"ScaledProductFirst", DamageRule::Scaled, 3, 2, 7, 0, 100, 10},
                      DamageRuleCase{"Talent", DamageRule::Talent, 1, 1, 7, 150, 100, 10},
                      DamageRuleCase{"TalentOverZeroScale", DamageRule::Talent, 1, 1, 7, 150, 0, IntMax},
                      DamageRuleCase{"NothingOverZeroScale", DamageRule::Talent, 1, 1, 0, 150, 0, 0},
                      DamageRuleCase{"TimesSaturates", DamageRule::Times, 3, 1, IntMax, 0, 100, IntMax},
                      DamageRuleCase{"ZeroDivisor", DamageRule::Scaled, 3, 0, 7, 0, 100, 0}),
    test::CaseName{});

// --- scans and keyframes in the world --------------------------------------------------------------------------------

class PlayerStrikesTest : public test::HeroTest {
protected:
    /// A foot soldier placed at exactly `dx` from the hero, with health to spare.
    EnemyController& Enemy(float dx) {
        // The final Put fixes the exact distance, which the reach tests depend on.
        EnemyController& enemy = PlaceEnemy(dx);
        enemy.HealthMaxEnemy = enemy.currentHealthMax = Plenty;
        Put(enemy, dx);
        return enemy;
    }
    // Measured from where the hero stands now, so it has to be called again once either of them
    // has moved.
    void Put(EnemyController& enemy, float dx) {
        const Vector3 at = Hero().GetTransform().Position();
        enemy.GetTransform().SetPosition({at.x + dx, at.y, at.z});
    }
    static bool Struck(const EnemyController& enemy) { return enemy.HealthMaxEnemy < Plenty; }
    static void Heal(EnemyController& enemy) { enemy.HealthMaxEnemy = Plenty; }

    // Far more than the blows of 10 used here can take, so an enemy dies only where a test lowers
    // its health first.
    static constexpr float Plenty = 100000;
};

// At equal x the side tests for front, behind and gun all hold facing right and all fail facing
// left. The enemy is healed after each scan so that one hit cannot pass for the next.
TEST_F(PlayerStrikesTest, AnEnemyAtTheHerosVeryXIsInFrontAndBehindFacingRightAndNeitherFacingLeft) {
    PlayerController& hero = PlaceHero();
    EnemyController& enemy = Enemy(0);
    for (bool right : {true, false}) {
        hero.isright = right;
        Put(enemy, 0);
        hero.HitEnemyBefore(1, HitWay::Plain, 10, false);
        EXPECT_EQ(Struck(enemy), right) << "front, facing right " << right;
        Heal(enemy);
        hero.HitEnemyAfter(1, HitWay::Plain, 10, false);
        EXPECT_EQ(Struck(enemy), right) << "behind, facing right " << right;
        Heal(enemy);
        hero.HitEnemyGun(1, 10);
        EXPECT_EQ(Struck(enemy), right) << "gun, facing right " << right;
        Heal(enemy);
    }
}

// The enemy stands at 2: a reach of 2 misses and 2.01 strikes. The miss still leaves the measured
// distance in hero.distance.
TEST_F(PlayerStrikesTest, ReachIsStrictAndTheGunAloneReachesTheHidden) {
    PlayerController& hero = PlaceHero();
    EnemyController& enemy = Enemy(2);
    hero.HitEnemyBefore(2, HitWay::Plain, 10, false);
    EXPECT_FALSE(Struck(enemy)) << "exactly at the reach";
    EXPECT_FLOAT_EQ(hero.distance, 2);
    hero.HitEnemyBefore(2.01f, HitWay::Plain, 10, false);
    EXPECT_TRUE(Struck(enemy));
    Heal(enemy);

    // Once the enemy's object is inactive, the melee scan and DayEnemy must leave its health
    // alone, while the gun's scan still finds it.
    enemy.GetObject().SetActive(false);
    hero.HitEnemyBefore(3, HitWay::Plain, 10, false);
    hero.DayEnemy(3, pushFromHeroType);
    EXPECT_FALSE(Struck(enemy));
    hero.HitEnemyGun(3, 10);
    EXPECT_TRUE(Struck(enemy));
}

/// What a weapon's effect left on a struck enemy.
enum class Left { Nothing, Stun, Freeze, Slow, Damage };

TEST_F(PlayerStrikesTest, NineWeaponsInARowLeaveTheirEffectsThreeStunThreeFreezeTwoSlowAndOneHurts) {
    namespace T = EnemyTuning;
    PlayerController& hero = PlaceHero();
    const auto leftBy = [&](int weapon) {
        EnemyController& enemy = Enemy(1);
        // The weapon is switched on the hero directly, so one hero serves for every id.
        hero.idWp = weapon;
        hero.CheckEffWhenAttack(enemy.GetObject());
        const std::string effect = enemy.eff ? enemy.eff->Name() : std::string();
        Left left = Left::Nothing;
        if (effect == T::ShockEffectTemplate) left = Left::Stun;
        if (effect == T::IceEffectTemplate) left = Left::Freeze;
        if (effect == T::SlowEffectTemplate) left = Left::Slow;
        // Checked last, so lost health outranks any effect name found above.
        if (Struck(enemy)) left = Left::Damage;
        // Each weapon gets a fresh enemy, and the step lets the destroyed one go before the next
        // is placed.
        harness.GetWorld().Destroy(enemy.GetObject());
        harness.Step(); // the effect and its lightning go with the enemy
        return left;
    };

    hero.maxEff = rollTop; // every roll lands
    std::map<Left, int> count;
    std::vector<int> withEffect;
    for (int weapon = 0; weapon < WeaponCount; ++weapon) {
        const Left left = leftBy(weapon);
        ++count[left];
        if (left != Left::Nothing) withEffect.push_back(weapon);
    }
    EXPECT_EQ(count[Left::Stun], 3);
    EXPECT_EQ(count[Left::Freeze], 3);
    EXPECT_EQ(count[Left::Slow], 2);
    EXPECT_EQ(count[Left::Damage], 1);
    ASSERT_EQ(withEffect.size(), 9u);
    // Ids are gathered in rising order without repeats, so nine of them spanning a difference of 8
    // leave no gap.
    EXPECT_EQ(withEffect.back() - withEffect.front(), 8) << "nine weapon ids in a row";
    EXPECT_EQ(withEffect.front(), longSwordWeaponId) << "the starting sword has none";

    // No effect with no chance, or from the gun.
    const int effectWeapon = withEffect.front();
    // The same weapon that just left an effect is used again, so the changed chance, and then the
    // gun flag, is the only reason for getting none.
    hero.maxEff = 0;
    EXPECT_EQ(leftBy(effectWeapon), Left::Nothing);
    hero.maxEff = rollTop;
    hero.isGun = true;
    EXPECT_EQ(leftBy(effectWeapon), Left::Nothing);
}

TEST_F(PlayerStrikesTest, AStrikeThatKillsGoesOnToTheNextEnemyAndSkipsTheDead) {
    PlayerController& hero = PlaceHero();
    EnemyController& first = Enemy(0.5f);
    EnemyController& second = Enemy(1);
    // With one point of health the first enemy dies from the blow of 10, and the same scan must
    // still go on to the second.
    first.HealthMaxEnemy = 1;
    hero.HitEnemyBefore(2, HitWay::Plain, 10, false);
    EXPECT_TRUE(first.isdeath);
    EXPECT_TRUE(Struck(second));
    Heal(second);
    // The corpse's health is kept to show that a second strike passes over it, while the living
    // enemy behind it is hit again.
    const float corpse = first.HealthMaxEnemy;
    hero.HitEnemyBefore(2, HitWay::Plain, 10, false);
    EXPECT_EQ(first.HealthMaxEnemy, corpse);
    EXPECT_TRUE(Struck(second));
}

TEST_F(PlayerStrikesTest, ASkillKeyframeStrikesInFrontAndBehindAndPlaysItsGroupSound) {
    // The weapon is a global and is chosen before the hero is placed.
    G::idWp = spinWeaponId;
    PlayerController& hero = PlaceHero();
    Instantiate(SoundPlayerTemplate, {});
    EnemyController& ahead = Enemy(1);
    EnemyController& behind = Enemy(-1);
    hero.OnclickSkill1();
    ASSERT_TRUE(StepUntilPlaying(AnimSkill1, 0.2f));
    // Both enemies are put back in place before each step, so neither walking nor a push can carry
    // them out of reach or to the other side. The limit of 60 frames ends the loop if a strike
    // never comes.
    for (int i = 0; i < 60 && !(Struck(ahead) && Struck(behind)); ++i) {
        Put(ahead, 1);
        Put(behind, -1);
        harness.Step();
    }
    EXPECT_TRUE(Struck(ahead));
    EXPECT_TRUE(Struck(behind));
    EXPECT_GE(harness.Sound().PlayCount("XoayAtk"), 1);
}

TEST_F(PlayerStrikesTest, AOnceStepRunsOnlyOnTheFirstCountedKeyframe) {
    // The first run plays the skill as new; the second pretends that one keyframe has been counted
    // already.
    for (int counted : {0, 1}) {
        G::idWp = specialWeaponIdC;
        PlayerController& hero = PlaceHero();
        EnemyController& enemy = Enemy(1);
        hero.OnclickSkill1();
        ASSERT_TRUE(StepUntilPlaying(AnimSkill1, 0.2f));
        // Written after the skill has started and before its keyframe strikes, so the keyframe
        // meets this very count.
        hero.countSkill = counted;
        for (int i = 0; i < 60 && !Struck(enemy); ++i)
            harness.Step();
        ASSERT_TRUE(Struck(enemy));
        // The count goes from 0 to 1 in the first run and stays at 1 in the second.
        EXPECT_EQ(hero.countSkill, 1);
        harness.StepSeconds(pushTime);
        const float away = enemy.GetTransform().Position().x - hero.GetTransform().Position().x;
        // The accepted ranges do not overlap: a pushed enemy ends within 0.3 of pushFromHero, and
        // one not pushed must be more than 0.5 short of it.
        if (counted == 0)
            EXPECT_NEAR(away, pushFromHero, 0.3f) << "the first keyframe pushes";
        else
            EXPECT_LT(away, pushFromHero - 0.5f) << "a counted skill does not push again";
    }
}

TEST_F(PlayerStrikesTest, TheBlinkStopsAtTheLevelsBound) {
    G::idWp = whipWeaponId;
    PlayerController& hero = PlaceHero();
    // Starting one unit short of the bound leaves less room than the blink covers, so the hero
    // must end exactly on blinkMaxX and not beyond.
    hero.GetTransform().SetPosition({blinkMaxX - 1, hero.GetTransform().Position().y, 0});
    hero.OnclickSkill1();
    ASSERT_TRUE(StepUntilPlaying(AnimSkill1, 0.2f));
    harness.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().x, blinkMaxX);
}

TEST_F(PlayerStrikesTest, ADeadHerosKeyframesDoNothing) {
    G::idWp = swordWeaponId;
    PlayerController& hero = PlaceHero();
    EnemyController& enemy = Enemy(1);
    hero.OnclickSkill1();
    ASSERT_TRUE(StepUntilPlaying(AnimSkill1, 0.2f));
    // The hero dies while the skill is already playing, so its strike keyframe is still to come.
    // The enemy stands within reach in front, and only the death can keep it unhurt for the second
    // that follows.
    hero.isDeath = true;
    harness.StepSeconds(1);
    EXPECT_FALSE(Struck(enemy));
}

} // namespace
} // namespace bg
