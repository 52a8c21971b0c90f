// The zodiac specials of the special button: when the button acts, and what each sign's special does and undoes.
#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroItems.hpp"
#include "hero/RewardTuning.hpp"
#include "hero/ShieldController.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "level/TextmeshBlood.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/hero/HeroWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;
namespace Items = HeroItems;

// Tests set the global saved-game state first, then load or place the hero, press or call the
// special, and read the result from the hero, the globals and the world's objects.
class PlayerZodiacTest : public test::HeroTest {
protected:
    /// The yard's hero with the sign at `level`, its special charged.
    PlayerController& Charged(int sign, int level = ZodiacMaxLevel) {
        G::idZodiac = sign;
        // A sign with no slot in levelZodiac keeps only its id, so a test may pass ZodiacCount
        // without writing past the array.
        if (sign >= 0 && sign < ZodiacCount) G::levelZodiac[static_cast<std::size_t>(sign)] = level;
        G::Tutorial = 1;
        PlayerController& hero = LoadYard();
        // Written after the load, so a press acts at once; a test that needs another charge
        // overwrites it afterwards.
        G::ExpSpecial = LevelTuning::FullSpecialCharge;
        return hero;
    }
    // The pace at which one of the hero's child skeletons plays: child 0 follows the melee speed
    // and child 1 the gun's. The child must carry a SkeletonAnimation.
    float TimeScale(const PlayerController& hero, int child) {
        return hero.playerchild[static_cast<std::size_t>(child)]
            ->GetComponent<SkeletonAnimation>()
            ->GetAnimationState()
            .TimeScale();
    }
    // Reads the table at the sign's level in the saved game, so Charged must have set that level
    // first. The sign indexes levelZodiac directly and must be one of the real signs.
    static float SignValue(const Table<float>& table, int sign) {
        return table.At(sign, G::levelZodiac[static_cast<std::size_t>(sign)]);
    }
    /// A shield standing on its own at the hero, that began with `start` and kept `left`.
    ShieldController& Shield(float start, float left) {
        // Made straight from the template, not through the hero's special, so the hero's own
        // shield fields stay out of the burst tests. The hero must already be in the level, since
        // its position is used.
        auto& shield = *Instantiate(RewardTuning::shieldTemplate, Hero().GetTransform().Position())
                            .GetComponent<ShieldController>();
        shield.maxhpShield = start;
        shield.hpShield = left;
        return shield;
    }
    // Counts the damage texts now showing. Inactive ones are left out, so a test compares the
    // count before and after a strike.
    int Numbers() {
        int n = 0;
        for (auto& object : harness.GetWorld().Objects())
            if (object->GetComponent<TextmeshBlood>() && object->ActiveInHierarchy()) ++n;
        return n;
    }
};

TEST_F(PlayerZodiacTest, TheButtonActsOnlyForALivingHeroWithTheGaugeFullAndNoSpecialRunning) {
    struct Case {
        const char* name;
        bool dead;
        int charge;
        bool running;
        bool acts;
    };
    // Each refusing case differs from the ready one in a single condition, so a failure names the
    // condition that was ignored.
    for (const Case& c : {Case{"ready", false, LevelTuning::FullSpecialCharge, false, true},
                          Case{"dead", true, LevelTuning::FullSpecialCharge, false, false},
                          Case{"short of full", false, LevelTuning::FullSpecialCharge - 1, false, false},
                          Case{"one running", false, LevelTuning::FullSpecialCharge, true, false}}) {
        SCOPED_TRACE(c.name);
        // The ready case leaves isLion set, which would make the next case look as if its press
        // had acted. The reset has to precede Charged, or it would wipe the sign just chosen.
        G::ResetToDefaults();
        PlayerController& hero = Charged(Items::lionSign);
        hero.isDeath = c.dead;
        G::ExpSpecial = c.charge;
        // Only the flag is raised, with no special behind it, so isLion can become true only
        // through the press itself.
        G::isZodiac = c.running;
        hero.OnclickSpecial();
        EXPECT_EQ(G::isLion, c.acts);
        EXPECT_EQ(G::ExpSpecial, c.acts ? 0 : c.charge);
        EXPECT_EQ(hero.zodiaceff->ActiveSelf(), c.acts);
    }
}

TEST_F(PlayerZodiacTest, ASignOutsideTheFourSpendsTheGaugeAndStartsNothing) {
    PlayerController& hero = Charged(ZodiacCount);
    hero.OnclickSpecial();
    EXPECT_EQ(G::ExpSpecial, 0);
    // The press still marks a special as running, although none of the signs' own flags goes up.
    EXPECT_TRUE(G::isZodiac);
    EXPECT_FALSE(G::isLion);
    EXPECT_FALSE(hero.isPower);
    EXPECT_FALSE(hero.isShield);
    EXPECT_FALSE(hero.zodiaceff->ActiveSelf());
}

TEST_F(PlayerZodiacTest, TheLionQuickensBothWeaponsForItsTimeAndASlowKeepsItsPaceToItsOwnEnd) {
    PlayerController& hero = Charged(Items::lionSign, 4);
    // The table holds a percentage to add: with a percentScale of 100, a value of 20 would give a
    // share of 1.2.
    const float share = 1 + SignValue(Data::Constellation, Items::lionSign) / percentScale;
    const float melee = hero.crrAtkSpeedWp;
    const float gun = hero.crrAtkSpeedGun;
    hero.OnclickSpecial();
    EXPECT_TRUE(G::isLion);
    EXPECT_FLOAT_EQ(hero.atkSpeedWp, melee * share);
    EXPECT_FLOAT_EQ(hero.atkSpeedGun, gun * share);
    EXPECT_FLOAT_EQ(TimeScale(hero, 0), melee * share);
    EXPECT_FLOAT_EQ(TimeScale(hero, 1), gun * share);
    EXPECT_FLOAT_EQ(hero.timeS, SignValue(Data::Constellation2, Items::lionSign));

    // Stops 0.2 s before the lion's end, so the slow begins while it still runs. The next 0.3 s
    // then carry the clock 0.1 s past that end.
    harness.StepSeconds(hero.timeS - 0.2f);
    EXPECT_TRUE(G::isLion);
    hero.Slow();
    const float slowed = TimeScale(hero, 0);
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(G::isLion);
    EXPECT_FALSE(G::isZodiac);
    EXPECT_FALSE(hero.zodiaceff->ActiveSelf());
    // The speed stat returns to normal while the animation stays slowed, so ending the lion must
    // not write the normal pace over the slow.
    EXPECT_FLOAT_EQ(hero.atkSpeedWp, melee);
    EXPECT_FLOAT_EQ(TimeScale(hero, 0), slowed) << "the slow's pace holds";
    // Once the slow ends too, both skeletons must take the normal pace, not the quickened one that
    // was current when the slow began.
    hero.EndSlow();
    EXPECT_FLOAT_EQ(TimeScale(hero, 0), melee);
    EXPECT_FLOAT_EQ(TimeScale(hero, 1), gun);
}

TEST_F(PlayerZodiacTest, ThePowerShortensEveryCooldownForItsTime) {
    PlayerController& hero = Charged(Items::powerSign);
    // Cooldowns as they stood before the press, kept to show that the end restores them exactly.
    std::array<float, 3> normal{};
    for (std::size_t slot = 0; slot < normal.size(); ++slot)
        normal[slot] = hero.allSkill[slot]->timeCD;
    hero.OnclickSpecial();
    EXPECT_TRUE(hero.isPower);
    for (std::size_t slot = 0; slot < normal.size(); ++slot) {
        // The starting sword's third slot has no skill.
        if (normal[slot] > 0) {
            EXPECT_LT(hero.allSkill[slot]->timeCD, normal[slot]) << "slot " << slot;
        }
    }
    harness.StepSeconds(hero.timeS + 0.1f);
    EXPECT_FALSE(hero.isPower);
    EXPECT_FALSE(G::isZodiac);
    EXPECT_FALSE(hero.zodiaceff->ActiveSelf());
    for (std::size_t slot = 0; slot < normal.size(); ++slot)
        EXPECT_FLOAT_EQ(hero.allSkill[slot]->timeCD, normal[slot]) << "slot " << slot;
}

TEST_F(PlayerZodiacTest, TheShieldBurstsTheHarderTheMoreItKept) {
    PlaceHero();
    struct Case {
        const char* name;
        float start;
        float left;
        int burst; // (1 + left / start) x start
    };
    // What is left counts as a share of the start held between 0 and 1. Half gives (1 + 50.5 /
    // 101) x 101 = 151.5, cut to 151; 300 left counts as 1 and gives 202; -5 counts as 0 and gives
    // 101.
    for (const Case& c : {Case{"untouched", 101, 101, 202}, Case{"drained", 101, 0, 101}, Case{"half", 101, 50.5f, 151},
                          Case{"more than it began with", 101, 300, 202}, Case{"below nothing", 101, -5, 101}}) {
        SCOPED_TRACE(c.name);
        ShieldController& shield = Shield(c.start, c.left);
        shield.AttackEnemy();
        EXPECT_EQ(shield.dmgShield, c.burst);
        Destroy(shield.GetObject());
    }
}

TEST_F(PlayerZodiacTest, TheBurstStrikesTheEnemiesNearerThanItsRadiusAlongXOnly) {
    PlaceHero();
    constexpr float R = RewardTuning::shieldBurstRadius;
    struct Case {
        float dx;
        float dy;
        bool struck;
    };
    // Two pairs stand 0.2 inside and outside the radius on either side. The last is 2.5 up but
    // only 0.5 away along x, so its height must not spare it.
    constexpr Case cases[] = {
        {R - 0.2f, 0, true}, {-(R - 0.2f), 0, true}, {R + 0.2f, 0, false}, {-(R + 0.2f), 0, false}, {0.5f, 2.5f, true}};
    std::vector<EnemyController*> enemies;
    for (const Case& c : cases)
        enemies.push_back(&PlaceEnemy(c.dx));
    // Placed where each case stands at the moment of the burst: they come on while the others are placed.
    const Vector3 hero = Hero().GetTransform().Position();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->GetTransform().SetPosition(hero + Vector3{cases[i].dx, cases[i].dy, 0});
        // Health far above the burst's damage keeps a struck enemy alive, and any loss at all
        // marks it as struck.
        enemies[i]->HealthMaxEnemy = enemies[i]->currentHealthMax = 100000;
    }
    // No frame passes between the placing and the burst, so the enemies cannot walk out of their
    // places.
    Shield(100, 100).Explode();
    for (std::size_t i = 0; i < enemies.size(); ++i)
        EXPECT_EQ(enemies[i]->HealthMaxEnemy < 100000, cases[i].struck)
            << "dx " << cases[i].dx << " dy " << cases[i].dy;
}

TEST_F(PlayerZodiacTest, AShieldWithNoHealthBurstsWithNothingAndStrikesNobody) {
    PlaceHero();
    EnemyController& enemy = PlaceEnemy(1);
    const float health = enemy.HealthMaxEnemy;
    const int numbers = Numbers();
    // A start of zero would make the share 0 / 0, which is not a number in floating point, so this
    // case needs an answer of its own: a burst of 0.
    ShieldController& shield = Shield(0, 0);
    shield.Explode();
    harness.Step();
    EXPECT_EQ(shield.dmgShield, 0);
    EXPECT_EQ(enemy.HealthMaxEnemy, health);
    EXPECT_EQ(Numbers(), numbers) << "not even a blow of nothing";
}

TEST_F(PlayerZodiacTest, TheShieldSpecialTakesTheHitsUntilItBreaksThenBurstsAndGoes) {
    PlayerController& hero = Charged(Items::shieldSign, 3);
    // Without dodge neither hit below can be evaded, so the outcome does not hang on chance.
    hero.dodge = 0;
    hero.OnclickSpecial();
    ASSERT_TRUE(hero.isShield);
    ASSERT_TRUE(hero._shield);
    EXPECT_EQ(hero._shield->GetTransform().Parent(), &hero.GetTransform()) << "it follows the hero";
    // The shield's health is a percentage of the hero's current health, cut to a whole number: 30
    // percent of 155 is 46.5, so 46.
    EXPECT_FLOAT_EQ(hero.healthShield,
                    std::trunc(hero.currentHealth * SignValue(Data::Constellation, Items::shieldSign) / 100));
    const float health = hero.HealthMaxPlayer;
    hero.getHit_Enemy(static_cast<int>(hero.healthShield / 4), nullptr);
    EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, health) << "the shield takes the hit";
    EXPECT_LT(hero.healthShield, hero._shield->GetComponent<ShieldController>()->maxhpShield);

    // Twice what is left must break the shield, and the surplus must not spill over to the hero,
    // whose health is compared again below.
    hero.getHit_Enemy(static_cast<int>(hero.healthShield * 2), nullptr);
    EXPECT_FALSE(hero.isShield) << "broken";
    // Breaking early has to cancel the timed end as well, or it would still fire later.
    EXPECT_FALSE(hero.IsInvoking(&PlayerController::EndShield));
    EXPECT_FALSE(G::isZodiac);
    EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, health);
    harness.StepSeconds(1);
    EXPECT_FALSE(hero._shield) << "gone once its burst has played";
    EXPECT_FALSE(hero.zodiaceff->ActiveSelf());
}

TEST_F(PlayerZodiacTest, AShieldStandsItsTimeAndANewOneReplacesItWithOnlyItsOwnEnd) {
    PlayerController& hero = Charged(Items::shieldSign, 5);
    const float seconds = SignValue(Data::Constellation2, Items::shieldSign);
    hero.ShowShield();
    // The hero's own reference moves on to the new shield, so this one is kept to see the first
    // object go.
    const Ref<SceneObject> first = hero._shield;
    harness.StepSeconds(1);
    hero.ShowShield();
    harness.Step();
    EXPECT_FALSE(first) << "the standing shield made way";
    // With a time of 5 s, the first shield would end at 5 and the second, begun at 1, ends at 6.
    // This step stops at 5.5, between the two.
    harness.StepSeconds(seconds - 0.5f);
    EXPECT_TRUE(hero.isShield) << "the first shield's end no longer comes";
    harness.StepSeconds(1);
    EXPECT_FALSE(hero.isShield);
    harness.StepSeconds(1);
    EXPECT_FALSE(hero._shield);
    // Searches the whole world, because a shield the hero no longer refers to would not show in
    // _shield.
    int shields = 0;
    for (auto& object : harness.GetWorld().Objects())
        shields += object->GetComponent<ShieldController>() ? 1 : 0;
    EXPECT_EQ(shields, 0);
}

} // namespace
} // namespace bg
