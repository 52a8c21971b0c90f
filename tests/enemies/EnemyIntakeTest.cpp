// Hits on an enemy through Hit_Player: the damage formula, the crit roll, what a hit shows and takes, thorns and
// ticks, the reactions, and the death sequence with its bookkeeping, event and level end.
#include "tests/enemies/EnemyScene.hpp"

#include "content/HeroContent.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyDamage.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/ComBoController.hpp"
#include "level/TextmeshBlood.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/render/ClippedSprite.hpp"

#include <functional>

namespace bg::test {
namespace {

using K = EnemyKinds;
namespace Anim = EnemyAnimations;
namespace T = EnemyTuning;

// The tests go from the formula alone, through the roll, to whole hits on a spawned enemy. Crits
// are random, so Ready sets both chances to zero and a test that wants one sets its chance to 100.
// What remains random in the amount is the spread, for which the tests allow a range.
class EnemyIntakeTest : public EnemyWorldTest {
protected:
    /// An enemy past its spawn protection that never crits, counting its deaths.
    EnemyController& Ready(int kind, float x) {
        EnemyController& enemy = SpawnSettled(kind, x);
        enemy.EnemyKilled.Add([this](EnemyController&, const EnemyKilledArgs&) { ++killed; });
        enemy.critWp = 0;
        enemy.critGun = 0;
        return enemy;
    }
    /// The floating numbers out now, last made last.
    std::vector<TextmeshBlood*> Numbers() {
        std::vector<TextmeshBlood*> shown;
        for (const auto& object : harness.GetWorld().Objects()) {
            auto* number = object->GetComponent<TextmeshBlood>();
            // Numbers that have run out go back to a pool as inactive objects. They still exist in
            // the world, so only active ones count as shown.
            if (number && object->ActiveInHierarchy() && !object->IsDestroying()) shown.push_back(number);
        }
        return shown;
    }
    int killed = 0;
};

TEST_F(EnemyIntakeTest, TheDamageFormula) {
    // Each case is a hit, the game state it lands in and the damage that must come out. The state
    // is a function because it can only be set after the defaults are restored.
    struct Case {
        const char* name;
        EnemyDamage::Hit hit;
        std::function<void()> state;
        int damage;
        bool firstHitPaid = false;
    };
    // The basic hit comes at full health and is neither a crit nor a first hit, so a case differs
    // from it only by what it names.
    auto hit = [](int damage, bool gun = false) {
        EnemyDamage::Hit h;
        h.damage = damage;
        h.gun = gun;
        h.health = 1000;
        h.maxHealth = 1000;
        return h;
    };
    auto with = [](EnemyDamage::Hit h, auto change) {
        change(h);
        return h;
    };
    // The tree is held by reference, row and level by value: the talent is learnt when the case
    // runs, not when the table is built.
    auto learn = [](std::vector<int>& tree, int row, int level) { return [&tree, row, level] { tree[row] = level; }; };
    auto& wp = GameManager::levelTalentWp;
    auto& gun = GameManager::levelTalentGun;
    const auto none = [] {};
    // Fractions are dropped: 999 with a spread of 1.1 is 1098.9 and gives 1098, and 7 with a tenth
    // more is 7.7 and stays 7. The execute talent still pays at 300 of 1000 health but not at 301.
    // A combo of 5 on 19 would add 0.95, so nothing.
    const Case cases[] = {
        {"plain", hit(1000), none, 1000},
        {"a spread below one", with(hit(1000), [](auto& h) { h.spread = 0.75f; }), none, 750},
        {"spread truncates", with(hit(999), [](auto& h) { h.spread = 1.1f; }), none, 1098},
        {"melee talent", hit(1000), learn(wp, T::MeleeBonusTalent, 2), 1100},
        {"melee talent on a gun hit", hit(1000, true), learn(wp, T::MeleeBonusTalent, 2), 1000},
        {"each step truncates", hit(7), learn(wp, T::MeleeBonusTalent, 2), 7},
        {"first hit", with(hit(1000), [](auto& h) { h.firstHit = true; }), learn(wp, T::FirstHitTalent, 1), 1030, true},
        {"first hit paid before", hit(1000), learn(wp, T::FirstHitTalent, 1), 1000},
        {"first hit unlearnt", with(hit(1000), [](auto& h) { h.firstHit = true; }), none, 1000},
        {"execute at the share", with(hit(1000), [](auto& h) { h.health = 300; }), learn(wp, T::ExecuteTalent, 1),
         1050},
        {"execute above it", with(hit(1000), [](auto& h) { h.health = 301; }), learn(wp, T::ExecuteTalent, 1), 1000},
        {"after crit, in the state", hit(1000),
         [&] {
             // The talent pays only while the state is on; the next case has the talent without
             // the state and stays at 1000.
             wp[T::AfterCritTalent] = 1;
             GameManager::isCR = true;
         },
         1040},
        {"after crit, out of it", hit(1000), learn(wp, T::AfterCritTalent, 1), 1000},
        {"crit", with(hit(1000), [](auto& h) { h.crit = true; }), none, 1500},
        {"head-shot", with(hit(1000, true), [](auto& h) { h.headShot = true; }), none, 3000},
        {"damage buff", hit(1000), [] { GameManager::isDmg = true; }, 1500},
        {"lion", hit(1000), [] { GameManager::isLion = true; }, 1050},
        {"gun talent", hit(1000, true), learn(gun, T::GunBonusTalent, 1), 1040},
        {"gun talent on a melee hit", hit(1000), learn(gun, T::GunBonusTalent, 1), 1000},
        {"rage on a gun hit", hit(1000, true),
         [&] {
             gun[T::RageTalent] = 1;
             GameManager::isCrazy = true;
         },
         1060},
        {"rage on a melee hit", hit(1000),
         [&] {
             // Talent and state are the same as in the case before, so only the kind of weapon
             // keeps the bonus away.
             gun[T::RageTalent] = 1;
             GameManager::isCrazy = true;
         },
         1000},
        {"combo", hit(1000), [] { GameManager::numberDmgCombo = 10; }, 1100},
        {"combo too small to add", hit(19), [] { GameManager::numberDmgCombo = 5; }, 19},
        {"crit, then buff, then combo", with(hit(1000), [](auto& h) { h.crit = true; }),
         [] {
             // Bonuses build on each other rather than on the base: 1000 becomes 1500 by the crit,
             // 2250 by the buff and 2475 by the combo.
             GameManager::isDmg = true;
             GameManager::numberDmgCombo = 10;
         },
         2475},
        {"a runaway blow stays an int", hit(2'000'000'000), [] { GameManager::isDmg = true; }, 2'147'483'647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Talents and buffs are global, so without this each case would also collect the bonuses
        // of those before it.
        GameManager::ResetToDefaults();
        c.state();
        const EnemyDamage::Result result = EnemyDamage::Apply(c.hit);
        EXPECT_EQ(result.damage, c.damage);
        // The result reports whether the first-hit bonus was really given. A first hit without the
        // talent must not count as paid.
        EXPECT_EQ(result.firstHitPaid, c.firstHitPaid);
    }
}

TEST_F(EnemyIntakeTest, ARollIsOrdinaryCriticalOrAHeadShotNeverTwo) {
    EnemyController& enemy = Ready(K::Knight, 0);
    GameManager::levelTalentGun[T::HeadShotTalent] = 5;
    // With a certain gun crit and the head-shot talent learnt, both outcomes are possible on every
    // roll, which is where a double result would show.
    enemy.critGun = 100;
    enemy.isGun = true;
    int crits = 0;
    int headShots = 0;
    for (int i = 0; i < 200; ++i) {
        enemy.randomCrit();
        ASSERT_FALSE(enemy.havecrit && enemy.isHS);
        crits += enemy.havecrit;
        headShots += enemy.isHS;
    }
    // Head-shots must occur, but remain the rarer of the two.
    EXPECT_GT(crits, headShots);
    EXPECT_GT(headShots, 0);
    enemy.isGun = false; // melee never head-shots; no melee chance, no crit
    for (int i = 0; i < 50; ++i) {
        enemy.randomCrit();
        EXPECT_FALSE(enemy.havecrit || enemy.isHS);
    }
}

TEST_F(EnemyIntakeTest, AHitShowsItsNumberAndTakesItsDamageFromHealthAndBar) {
    EnemyController& enemy = Ready(K::Knight, 0);
    enemy.HealthMaxEnemy = enemy.currentHealthMax = 1000; // lives through every blow here
    const float full = enemy.HealthMaxEnemy;
    const ClippedSprite& bar = *enemy.ClipHealthEnemy;
    enemy.Hit_Player(100, HitWay::Plain, true, false);
    const float lost = full - enemy.HealthMaxEnemy;
    // The spread moves a blow of 100 by up to a tenth either way.
    EXPECT_GE(lost, 90);
    EXPECT_LE(lost, 110);
    // The clip starts at the share of health lost: with 95 of 1000 gone it is 0.095.
    EXPECT_FLOAT_EQ(bar.ClipRect().x, lost / full);
    EXPECT_TRUE(enemy.isGun);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers().back()->blood, static_cast<int>(lost));
    EXPECT_FALSE(Numbers().back()->isCrit);

    // The melee chance is separate from the gun's, so this blow is struck without a gun.
    enemy.critWp = 100;
    enemy.Hit_Player(100, HitWay::Plain, false, false);
    ASSERT_EQ(Numbers().size(), 2u);
    EXPECT_TRUE(Numbers().back()->isCrit);

    // A negative blow takes nothing and shows nothing lost; a zero maximum divides nothing.
    const float before = enemy.HealthMaxEnemy;
    enemy.Hit_Player(-500, HitWay::Plain, false, false);
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, before);
    EXPECT_EQ(Numbers().back()->blood, 0);
    const float clip = bar.ClipRect().x;
    enemy.currentHealthMax = 0;
    enemy.Hit_Player(10, HitWay::Plain, false, false);
    // The share cannot be worked out with a maximum of zero, so the bar keeps its last state while
    // the health still goes down.
    EXPECT_FLOAT_EQ(bar.ClipRect().x, clip);
    EXPECT_LT(enemy.HealthMaxEnemy, before);
    // Back to a maximum the game can give, for the frames below.
    enemy.currentHealthMax = full;

    // The numbers come back to the pool and are handed out again.
    harness.StepSeconds(1.5f);
    EXPECT_TRUE(Numbers().empty());
    const std::size_t objects = harness.GetWorld().ObjectCount();
    enemy.Hit_Player(10, HitWay::Plain, false, false);
    // The same number of objects as before the hit: the number was taken from the pool, not
    // created.
    EXPECT_EQ(harness.GetWorld().ObjectCount(), objects);
}

TEST_F(EnemyIntakeTest, AppearingSelfDestroyingAndShieldedEnemiesTakeNothing) {
    EnemyController& boss = Spawn(K::GolemBoss, 4);
    EnemyController& soldier = Spawn(K::FootSoldier, -4);
    harness.Step();
    ASSERT_TRUE(boss.isInstance);
    ASSERT_TRUE(soldier.isShield); // the spawn effect's protection
    const float bossHealth = boss.HealthMaxEnemy;
    const float soldierHealth = soldier.HealthMaxEnemy;
    boss.Hit_Player(100000, HitWay::Plain, false, false);
    soldier.Hit_Player(100000, HitWay::Plain, false, false);
    EXPECT_FLOAT_EQ(boss.HealthMaxEnemy, bossHealth);
    EXPECT_FLOAT_EQ(soldier.HealthMaxEnemy, soldierHealth);
    EXPECT_FALSE(boss.isdeath || soldier.isdeath);
    // An ignored hit shows no number either, not even a zero.
    EXPECT_TRUE(Numbers().empty());

    EnemyController& bearer = Ready(K::ShieldBearer, 2);
    // Set by hand, so the block does not depend on when the bearer would raise its shield. Unlike
    // the hits above, this one must show an effect.
    bearer.isShield = true;
    const float bearerHealth = bearer.HealthMaxEnemy;
    bearer.Hit_Player(100, HitWay::Plain, false, false);
    EXPECT_FLOAT_EQ(bearer.HealthMaxEnemy, bearerHealth);
    EXPECT_NE(harness.Find(T::ShieldEffectTemplate), nullptr) << "the block shows";
}

/// The yard's real hero with its combo, and enemies beside it.
class EnemyIntakeYardTest : public WorldTest {
protected:
    // Combo, thorns and healing need a complete hero, so the level is loaded and given one frame
    // before he is looked up. The assertions stop a test here rather than at its first use of a
    // null hero.
    void SetUp() override {
        harness.Load("yard");
        harness.Step();
        hero = harness.GetWorld().FindObjectOfType<PlayerController>();
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(hero->combo);
    }
    EnemyController& Ready(int kind) {
        const Vector3 at = hero->GetTransform().Position() + Vector3{1.5f, 0, 0};
        SceneObject& object = Instantiate(EnemyKinds::TemplateName(kind), at);
        // The object is made directly from its template, so the test enters it in the list of
        // enemies itself.
        GameManager::AllEnemy.Add(object);
        harness.StepSeconds(T::SpawnShieldTime + 0.1f);
        auto& enemy = *object.GetComponent<EnemyController>();
        enemy.critWp = 0;
        // A million health lets the enemy outlive every blow; a test that wants a death lowers it.
        enemy.HealthMaxEnemy = enemy.currentHealthMax = 1e6f;
        return enemy;
    }
    int Combo() const { return hero->combo->numberCombo; }
    PlayerController* hero = nullptr;
};

TEST_F(EnemyIntakeYardTest, BlowsFeedTheComboAndThornsPrickBackButTicksAndSkillsDoNeither) {
    EnemyController& slime = Ready(K::Slime);
    // A dodge would make the loss zero at random, so it is ruled out before any loss is measured.
    hero->dodge = 0;
    // The hero's intake spreads every hit it takes by up to a tenth either way.
    const auto expectPricked = [&](float before, float share) {
        // The tolerance grows with the share: with a spread of a tenth, a share of 50 may be off
        // by 5, plus 1 for rounding.
        EXPECT_NEAR(before - hero->HealthMaxPlayer, share, share * (HeroTuning::spreadMax - 1) + 1);
    };
    const float health = hero->HealthMaxPlayer;
    slime.Hit_Player(100, HitWay::Plain, false, false);
    EXPECT_EQ(Combo(), 1);
    expectPricked(health, 100.0f * HeroTuning::thornShareNumerator / HeroTuning::thornShareDenominator);
    const float pricked = hero->HealthMaxPlayer;
    slime.Hit_Player(100, HitWay::Tick, false, false);
    EXPECT_EQ(Combo(), 1) << "a tick is no blow";
    slime.Hit_Player(100, HitWay::Plain, false, true);
    EXPECT_EQ(Combo(), 2) << "a skill's blow counts, but passes the thorns";
    EXPECT_FLOAT_EQ(hero->HealthMaxPlayer, pricked);

    // The share comes back without an attacker, and a share sent back as the reserved tick pricks nobody:
    // a thorned enemy and a hero who returns damage end after one exchange.
    const float slimeHealth = slime.HealthMaxEnemy;
    hero->getHit_Enemy(50, &slime.GetObject());
    // The loss checked below is still that of the single strike of 50; a prick answering this tick
    // would have to add to it.
    slime.Hit_Player(5, HitWay::Tick, false, false);
    EXPECT_LT(slime.HealthMaxEnemy, slimeHealth);
    expectPricked(pricked, 50);

    EnemyController& bomber = Ready(K::Bomber);
    bomber.Hit_Player(10, HitWay::Plain, false, false);
    EXPECT_EQ(Combo(), 2) << "hitting the bomber builds no combo";
}

TEST_F(EnemyIntakeYardTest, AThornedEnemyAndAHeroWhoReturnsDamageTradeOneShareEach) {
    EnemyController& slime = Ready(K::Slime);
    hero->dodge = 0;
    // With the talent, a strike that names its attacker is partly returned to it. The slime has
    // thorns as well, so two answers that set each other off would go on without end.
    GameManager::levelTalentDef[HeroTuning::reflectTalent] = 5;
    const float heroHealth = hero->HealthMaxPlayer;
    const float slimeHealth = slime.HealthMaxEnemy;
    // The hero's blow pricks it back, and the slime's strike on the hero is returned to the slime: neither share
    // sets off another.
    slime.Hit_Player(100, HitWay::Plain, false, false);
    hero->getHit_Enemy(100, &slime.GetObject());
    harness.Step();
    EXPECT_LT(slime.HealthMaxEnemy, slimeHealth - 100) << "the blow and the returned share";
    const float heroLost = heroHealth - hero->HealthMaxPlayer;
    EXPECT_GT(heroLost, 100 * HeroTuning::spreadMin);
    // The strike at its highest spread, with 11 left over for a single prick; a longer exchange
    // would go past it.
    EXPECT_LT(heroLost, 100 * HeroTuning::spreadMax + 11) << "one strike and one prick, no more";
}

TEST_F(EnemyIntakeYardTest, ACritStartsTheHerosAfterCritStateAndAKillHealsWithTheTalent) {
    EnemyController& enemy = Ready(K::Knight);
    // Makes the crit certain, as the state it starts is what is tested.
    enemy.critWp = 100;
    enemy.Hit_Player(10, HitWay::Plain, false, false);
    EXPECT_TRUE(GameManager::isCR);
    harness.StepSeconds(HeroTuning::critStateSeconds + 0.1f);
    EXPECT_FALSE(GameManager::isCR);

    GameManager::levelTalentGun[HeroTuning::killHealTalent] = 1;
    hero->hpEnemyDie = 25;
    // The hero lacks 40 and the kill gives back 25, so 15 must still be missing. Lacking more than
    // the heal keeps the upper limit of his health out of the result.
    hero->HealthMaxPlayer = hero->currentHealth - 40;
    enemy.HealthMaxEnemy = 1;
    enemy.Hit_Player(10, HitWay::Plain, false, false);
    EXPECT_FLOAT_EQ(hero->HealthMaxPlayer, hero->currentHealth - 15);
}

TEST_F(EnemyIntakeTest, TwoLethalHitsInOneFrameRunOneDeath) {
    EnemyController& enemy = Ready(K::FootSoldier, 0);
    enemy.Hit_Player(100000, HitWay::Plain, false, false);
    enemy.Hit_Player(100000, HitWay::Plain, true, false);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(enemy.isdeath);
    EXPECT_FALSE(enemy.barHP->ActiveSelf());
    // Event, mission and daily mission must each count the death once; they are checked apart
    // because each could be repeated by itself.
    EXPECT_EQ(GameManager::progressMission[MissionSlot::Kills], 1);
    EXPECT_EQ(GameManager::progressMissionDaily[MissionSlot::Kills], 1);
    EXPECT_EQ(Numbers().size(), 1u) << "the second hit found it dead";
    enemy.Hit_Player(10, HitWay::Plain, false, false);
    EXPECT_EQ(killed, 1);
}

TEST_F(EnemyIntakeTest, KillsCountTowardsTheMissionOfTheirKind) {
    struct Case {
        int kind;
        int mission;
    };
    for (const Case c : {Case{K::Witch, MissionSlot::Kills}, Case{K::Giant, MissionSlot::EliteKills},
                         Case{K::OgreBoss, MissionSlot::BossKills}}) {
        SCOPED_TRACE(c.kind);
        // Progress adds up from case to case, so only the increase is compared.
        const int before = GameManager::progressMission[c.mission];
        Ready(c.kind, 0).Hit_Player(10000000, HitWay::Plain, false, false);
        EXPECT_EQ(GameManager::progressMission[c.mission], before + 1);
    }
    // A save cut short leaves fewer slots: the kill counts nowhere rather than anywhere.
    GameManager::progressMission.resize(1);
    Ready(K::OgreBoss, 3).Hit_Player(10000000, HitWay::Plain, false, false);
    EXPECT_EQ(GameManager::progressMission.size(), 1u);
}

TEST_F(EnemyIntakeTest, ABossKillWinsABossStageAndWithoutADirectorNothingBreaks) {
    GameManager::stage = FirstBossStage;
    EnemyController& alone = Ready(K::OgreBoss, 3);
    // No director exists yet: the boss must die normally, and nothing may stop the level.
    alone.Hit_Player(10000000, HitWay::Plain, false, false);
    EXPECT_TRUE(alone.isdeath);
    EXPECT_FALSE(GameManager::isStop);

    // The director is made before the next enemies, because they look it up while being set up.
    // The boss's link to it is checked below, since without one this part would only repeat the
    // one above.
    harness.Build([](World& world) {
        SceneObject& director = world.CreateObject("director");
        director.SetTag(std::string(Tags::GamePlay));
        director.AddComponent<UIGamePlayController>();
    });
    EnemyController& boss = Ready(K::FireBoss, -3);
    EnemyController& soldier = Ready(K::FootSoldier, 5);
    ASSERT_NE(boss._UIGamePlay.Get(), nullptr);
    // The soldier dies first, while the level still runs, so a stop at this point could only be
    // his doing.
    soldier.Hit_Player(10000000, HitWay::Plain, false, false);
    EXPECT_FALSE(GameManager::isStop) << "only the bosses end the level";
    boss.Hit_Player(10000000, HitWay::Plain, false, false);
    EXPECT_TRUE(GameManager::isStop);

    // The flag is still on from the boss's death and must be cleared before the story stage is
    // tried.
    GameManager::isStop = false;
    GameManager::stage = FirstBossStage - 1;
    Ready(K::GolemBoss, 0).Hit_Player(10000000, HitWay::Plain, false, false);
    EXPECT_FALSE(GameManager::isStop) << "a story stage's boss leaves the end to the director";
}

TEST_F(EnemyIntakeTest, EachBlowHasItsReaction) {
    PlaceHero(-3);
    struct Case {
        int way;
        std::string_view animation;
        bool hurt;
        bool pushedAway;
    };
    // A knock-back pushes without hurting, so its row expects no stagger and its animation is not
    // compared.
    const Case cases[] = {
        {HitWay::Plain, Anim::Hurt, true, false},      {HitWay::Heavy, Anim::Hurt, true, true},
        {HitWay::Launch, Anim::Airborne, true, false}, {HitWay::KnockDown, Anim::Fall, true, true},
        {HitWay::KnockBack, Anim::Idle, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        EnemyController& enemy = Ready(K::FootSoldier, 0);
        // The enemy is taken out of any attack it has begun, so that the reaction depends on the
        // blow alone.
        enemy.isAttacking = false;
        enemy.isComplete = true;
        // The stagger roll lets some blows through; a blow of no damage still reacts.
        for (int tries = 0; tries < 60; ++tries) {
            // Zero damage lets the blow be repeated without wearing the enemy down. Each try rolls
            // randomHurt anew, and the loop stops at the first roll under the threshold.
            enemy.Hit_Player(0, c.way, false, false);
            if (enemy.randomHurt < T::StaggerThreshold) break;
        }
        // Tells sixty unlucky rolls apart from a reaction that failed to come.
        ASSERT_LT(enemy.randomHurt, T::StaggerThreshold);
        EXPECT_EQ(enemy.ishurt, c.hurt);
        if (c.hurt) {
            harness.Step();
            EXPECT_EQ(Playing(enemy), c.animation);
        }
        if (c.pushedAway) {
            // The hero stands at -3 and the enemy at 0, so a push away from him has a positive
            // speed.
            EXPECT_GT(enemy.rigi->Velocity().x, 0) << "away from the hero on its left";
        }
        if (c.way == HitWay::Launch || c.way == HitWay::KnockDown) {
            EXPECT_TRUE(enemy.isFall);
            // Being launched or knocked down must end by itself: three seconds are given for the
            // fall, the landing and the getting up.
            harness.StepSeconds(3);
            EXPECT_FALSE(enemy.isFall || enemy.isFly) << "it landed and got up";
        }
        // The enemy is killed and given time to fade, so the next case has the place to itself.
        enemy.Hit_Player(10000000, HitWay::Plain, false, false);
        harness.StepSeconds(3);
    }

    EnemyController& ticked = Ready(K::FootSoldier, 1);
    // Forty tries, because a plain blow does not stagger every time either and a single quiet tick
    // would prove little.
    for (int i = 0; i < 40; ++i)
        ticked.Hit_Player(0, HitWay::Tick, false, false);
    EXPECT_FALSE(ticked.ishurt) << "a tick never staggers";
}

} // namespace
} // namespace bg::test
