// Enemies fight back: every kind's attack at its keyframe against the real hero in and out of reach, the fire
// breath's life, the poison arcs, the multi-point shot, the volley and the self-destruct; and in the yard.
#include "tests/enemies/EnemyScene.hpp"
#include "tests/support/CaseName.hpp"

#include "content/HeroContent.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletController.hpp"

#include <optional>
#include <string_view>

namespace bg::test {
namespace {

using K = EnemyKinds;
namespace Anim = EnemyAnimations;
using namespace EnemyAttackTuning;

// Set-up shared by the attack tests: a hero with its own controller, enemies that do nothing by
// themselves, and a way to play one attack and count what it leaves in the world. A test pairs
// Ready with Play, so the outcome comes from one known animation and not from the enemy's own
// choices.
class EnemyAttackTest : public EnemyWorldTest {
protected:
    PlayerController& PlaceRealHero(float x, float y = FloorTop) {
        SceneObject* made = nullptr;
        // The hero is made a little above the given height, 0.05 units, so it settles onto the
        // floor instead of starting inside it. The lambda fills the outer pointer, so the pointer
        // is valid only once Build has returned.
        harness.Build([&](World&) { made = &Instantiate(HeroTemplate, {x, y + 0.05f, 0}); });
        harness.Step();
        return *made->GetComponent<PlayerController>();
    }

    /// An enemy of the kind, set up, risen and facing right, held where it stands: its behaviour starts nothing,
    /// so only the animations a test plays act.
    EnemyController& Ready(int kind, float x = 0) {
        EnemyController& enemy = Spawn(kind, x);
        // One frame runs before the flags are forced, so that the enemy's own set-up cannot
        // overwrite them afterwards.
        harness.Step();
        enemy.isInstance = false;
        // This is the flag that holds the enemy still. A test that wants the enemy to act by
        // itself clears it again, as the combo test does.
        enemy.isDown = true;
        enemy.isRight = true;
        return enemy;
    }

    static void Play(EnemyController& enemy, std::string_view animation) {
        // The animation goes on track 0 without looping, so it replaces whatever was playing there
        // and its events fire for one attack only. Playing a second animation is therefore also
        // the way to cut an attack short.
        Skeleton(enemy).GetAnimationState().SetAnimation(0, animation, false);
    }

    int Count(std::string_view templateName) {
        int count = 0;
        for (const auto& object : harness.GetWorld().Objects()) {
            // Spent shots stay in the world as inactive objects until they are handed out again,
            // and a destroyed object can linger for a moment. Without these two checks both would
            // be counted as still in the fight.
            if (object->TemplateName() == templateName && object->ActiveInHierarchy() && !object->IsDestroying())
                ++count;
        }
        return count;
    }
};

// One row of the reach table: which kind plays which animation, where the hero stands, and whether
// it must lose hit points.
struct AttackCase {
    // This becomes part of the test's name, for which gtest accepts only unique names of letters,
    // digits and underscores, so a row cannot use a phrase with spaces.
    const char* name;
    int kind;
    std::string_view animation;
    /// The hero's place, from the enemy, which faces right.
    float x;
    // True asks for a loss of hit points of whatever size; false asks that they stay exactly the
    // same.
    bool hits;
    float y = 0;
};

// Seconds given to each attack, to cover the wind-up and, for shots and lobs, the flight as well.
// The rows that expect a miss wait just as long, so a late hit would still be caught.
constexpr float AttackWindow = 2.0f;

// Most kinds have a row inside their reach and one outside it. Rows for arcs and volleys take the
// hero's place from the tuning constants, so they follow a change there, while the plain distances
// must be checked by hand when a reach is retuned. The row at -0.01 pins down the facing: the hero
// is almost on top of the enemy, yet behind it.
const AttackCase AttackCases[] = {
    {"FootSoldierStrikes", K::FootSoldier, Anim::Attack1, 0.8f, true},
    {"FootSoldierOutOfReach", K::FootSoldier, Anim::Attack1, 3, false},
    {"FootSoldierMissesAHeroBehindItEvenAtNoDistance", K::FootSoldier, Anim::Attack1, -0.01f, false},
    {"FootSoldierMissesAHeroHighAbove", K::FootSoldier, Anim::Attack1, 0.8f, false, 2.5f},
    {"SpearmanStrikesLong", K::Spearman, Anim::Attack1, 1.8f, true},
    {"SpearmanOutOfReach", K::Spearman, Anim::Attack1, 4, false},
    {"ArcherLooses", K::Archer, Anim::Attack1, 4, true},
    {"ArcherOutOfReach", K::Archer, Anim::Attack1, 12, false},
    {"BruteLeaps", K::Brute, Anim::Attack2, 1.5f, true},
    {"BruteOutOfReach", K::Brute, Anim::Attack2, 6, false},
    {"ShieldBearerStrikes", K::ShieldBearer, Anim::Attack1, 0.8f, true},
    {"ShieldBearerOutOfReach", K::ShieldBearer, Anim::Attack1, 3, false},
    {"WitchLobsPoison", K::Witch, Anim::Attack1, 3, true},
    {"WitchOutOfReach", K::Witch, Anim::Attack1, 12, false},
    {"BomberThrowsItsBomb", K::Bomber, Anim::Attack1, 1.2f, true},
    {"BomberOutOfReach", K::Bomber, Anim::Attack1, 6, false},
    {"SlimeLeaps", K::Slime, Anim::Attack2, 1.5f, true},
    {"SlimeOutOfReach", K::Slime, Anim::Attack2, 6, false},
    {"GiantStrikes", K::Giant, Anim::Attack1, 1.5f, true},
    {"GiantOutOfReach", K::Giant, Anim::Attack1, 5, false},
    {"AssassinStrikes", K::Assassin, Anim::Attack1, 0.7f, true},
    {"AssassinOutOfReach", K::Assassin, Anim::Attack1, 3, false},
    {"GunnerFires", K::Gunner, Anim::Attack1, 4, true},
    {"GunnerOutOfReach", K::Gunner, Anim::Attack1, 12, false},
    {"MageCasts", K::Mage, Anim::Attack1, 4, true},
    {"MageOutOfReach", K::Mage, Anim::Attack1, 17, false},
    {"KnightStrikesLong", K::Knight, Anim::Attack1, 1.5f, true},
    {"KnightOutOfReach", K::Knight, Anim::Attack1, 4, false},
    {"DarkKnightWave", K::DarkKnight, Anim::Attack1, 3, true},
    {"DarkKnightOutOfReach", K::DarkKnight, Anim::Attack1, 6, false},
    {"OgreBossSlams", K::OgreBoss, Anim::Attack2, 2, true},
    {"OgreBossOutOfReach", K::OgreBoss, Anim::Attack2, 6, false},
    {"OgreBossFan", K::OgreBoss, Anim::Attack3, 3, true},
    {"OgreBossHurledRock", K::OgreBoss, Anim::Attack4, 4, true},
    {"FireBossFlameWave", K::FireBoss, Anim::Attack2, 4, true},
    {"FireBossBreathesFire", K::FireBoss, Anim::Attack3, 4, true},
    {"FireBossBreathFallsShort", K::FireBoss, Anim::Attack3, 8, false},
    {"StickBossStrikes", K::StickBoss, Anim::Attack2, 1.5f, true},
    {"StickBossOutOfReach", K::StickBoss, Anim::Attack2, 4, false},
    {"StickBossThrusts", K::StickBoss, Anim::Attack4, 2.2f, true},
    {"GolemBossFirstArc", K::GolemBoss, Anim::Attack3, ArcLandingBase, true},
    {"GolemBossStraightBoulder", K::GolemBoss, Anim::Attack4, 5, true},
    {"ReaperBossOrbs", K::ReaperBoss, Anim::Attack3, 5, true},
    {"WarlordBossStrikes", K::WarlordBoss, Anim::Attack3, 2, true},
    {"WarlordBossOutOfReach", K::WarlordBoss, Anim::Attack3, 6, false},
    {"WarlordBossVolley", K::WarlordBoss, Anim::Attack4, VolleyOutBase, true},
};

// EnemyAttackTest is already a gtest fixture, so the parameter comes from the WithParamInterface
// mix-in; TestWithParam would bring in a second Test base.
class EnemyAttackCaseTest : public EnemyAttackTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(EnemyAttackCaseTest, TheKindsAttackStrikesAHeroInReachAndSparesOneOutOfIt) {
    const AttackCase& c = GetParam();
    PlayerController& hero = PlaceRealHero(c.x, c.y);
    // Without this the hero would fall to the floor within the two-second window, and a row such
    // as the one at height 2.5 would end up testing a hero standing in reach.
    if (c.y != FloorTop) hero.rigi->SetGravityScale(0); // it hangs there, as at the top of a jump
    EnemyController& enemy = Ready(c.kind);
    // Despite its name this field holds the hit points left: blows lower it. The assertion below
    // matters because a hero starting at zero could make the comparison at the end meaningless.
    const float health = hero.HealthMaxPlayer;
    ASSERT_GT(health, 0);
    Play(enemy, c.animation);
    harness.StepSeconds(AttackWindow);
    if (c.hits) {
        EXPECT_LT(hero.HealthMaxPlayer, health);
    } else {
        EXPECT_EQ(hero.HealthMaxPlayer, health);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyAttackCaseTest, ::testing::ValuesIn(AttackCases), CaseName{});

TEST_F(EnemyAttackTest, ABreathNeverOutlivesItsAttackItsEnemyOrTheRun) {
    PlaceRealHero(3);
    EnemyController& boss = Ready(K::FireBoss);
    boss.FirePlayer();
    // A Ref turns false once its object is gone, so it can be asked about the first breath after
    // the second call has replaced it in the boss's own field.
    const Ref<SceneObject> first = boss.firee;
    ASSERT_TRUE(first);
    // Lighting a second breath while one burns must replace it, not add to it: after a frame the
    // first is destroyed, the field holds the new one and exactly one is active.
    boss.FirePlayer();
    harness.Step();
    EXPECT_FALSE(first);
    EXPECT_NE(boss.firee.Get(), nullptr);
    EXPECT_EQ(Count(boss.bullet.Name()), 1);

    // The attack's animation lights and puts out its own breath; one cut short puts it out at its end as well.
    Play(boss, Anim::Attack3);
    harness.StepSeconds(0.3f);
    EXPECT_TRUE(boss.isRay);
    // Attack2 replaces Attack3 on the same track while the breath is still lit, so the events
    // later in Attack3 never come. The breath must go out all the same, and both flags must clear,
    // or the boss would stay marked as busy.
    Play(boss, Anim::Attack2);
    harness.StepSeconds(1.0f);
    EXPECT_FALSE(boss.isRay);
    EXPECT_FALSE(boss.isSkill);
    EXPECT_EQ(boss.firee.Get(), nullptr);

    // The same boss goes through both endings. Only the flag is set, not a real death, so it can
    // be cleared again and the breath relit for the next pass.
    for (const char* ending : {"death", "stopped run"}) {
        SCOPED_TRACE(ending);
        boss.FirePlayer();
        ASSERT_TRUE(boss.isRay);
        if (ending == std::string_view("death")) {
            boss.isdeath = true;
        } else {
            GameManager::isStop = true;
        }
        harness.Step(2);
        EXPECT_FALSE(boss.isRay);
        EXPECT_EQ(Count(boss.bullet.Name()), 0);
        boss.isdeath = false;
        // The stop flag is static and shared by the whole game, so leaving it set would carry the
        // stopped run into whatever comes next.
        GameManager::isStop = false;
    }
}

TEST_F(EnemyAttackTest, AShotGoesBackToItsPoolAndFliesAgainAsNewWhateverItsLastFlightLeftOnIt) {
    EnemyController& archer = Ready(K::Archer);
    const std::string_view arrow = archer.bullet.Name();
    // Finds the arrow in the air, or null when none is active. An arrow resting in the pool keeps
    // its template name, which is why being active is part of the test.
    const auto flying = [&]() -> SceneObject* {
        for (const auto& object : harness.GetWorld().Objects())
            if (object->TemplateName() == arrow && object->ActiveInHierarchy()) return object.get();
        return nullptr;
    };
    archer.ShowBullet(ArrowOffset, OffsetMode);
    const Ref<SceneObject> first = flying();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetTransform().LocalScale() == RightShotScale);
    const float gravity = first->GetComponent<RigidBody2D>()->GravityScale();
    // It lands, which stills it and takes its gravity, lies its time out and goes back to the pool.
    for (int frame = 0; flying(); ++frame) {
        ASSERT_LT(frame, 1200) << "the arrow never went";
        harness.Step();
    }
    ASSERT_TRUE(first) << "kept for the next shot, not destroyed";

    // The second shot differs from the first in both direction and damage, so anything left over
    // from the first flight, such as the mirrored scale, the old damage or the lost gravity, shows
    // up in the checks below.
    archer.isRight = false;
    archer.damageEnemy = 7;
    archer.ShowBullet(ArrowOffset, OffsetMode);
    ASSERT_EQ(flying(), first.Get()) << "the same copy, handed out again";
    const auto& shot = *first->GetComponent<BulletController>();
    const auto& body = *first->GetComponent<RigidBody2D>();
    EXPECT_TRUE(first->GetTransform().LocalScale() == (Vector3{1, 1, 1})) << "the template's look, facing left";
    EXPECT_EQ(shot.damageBullet, 7);
    EXPECT_FALSE(shot.isTrigger);
    harness.Step(3);
    EXPECT_EQ(body.GravityScale(), gravity);
    // Half the launch speed leaves room for the frames already flown, while still ruling out an
    // arrow that hangs still or keeps its old rightward flight.
    EXPECT_LT(body.Velocity().x, -ShotSpeedLeft / 2) << "launched afresh, leftwards";
    EXPECT_LT(X(*first), X(archer));
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(first->ActiveInHierarchy()) << "its time counts from this flight";
}

TEST_F(EnemyAttackTest, EachPoisonShotBlastsOnceWhereItLandsAndAGoneShotBlastsNothing) {
    EnemyController& witch = Ready(K::Witch);
    SceneObject& aim = harness.GetWorld().CreateObject("aim"); // no hero: the shots land untouched
    aim.GetTransform().SetPosition({3, FloorTop, 0});
    witch.player = aim;
    witch.SetWayPoison();
    // The witch's field holds only her latest shot, so each one is saved before the next call
    // overwrites it. The aim moves from 3 to 6 in between, which lets the two landings be told
    // apart.
    const Ref<SceneObject> first = witch.hm;
    aim.GetTransform().SetPosition({6, FloorTop, 0});
    witch.SetWayPoison();
    const Ref<SceneObject> second = witch.hm;
    ASSERT_TRUE(first && second && first.Get() != second.Get());

    harness.StepSeconds(PoisonTime + 0.2f);
    // Gone from the fight: back in the shot pool.
    EXPECT_FALSE(first && first->ActiveInHierarchy());
    EXPECT_FALSE(second && second->ActiveInHierarchy());
    std::vector<float> blasts;
    for (const auto& object : harness.GetWorld().Objects())
        if (object->TemplateName() == SlowBlast) blasts.push_back(X(*object));
    ASSERT_EQ(blasts.size(), 2u);
    // World order says nothing about which shot landed where, so the blasts are sorted by taking
    // the smaller and the larger x. Each may stray from its aim by the spread, plus 0.01 for
    // rounding.
    EXPECT_NEAR(std::min(blasts[0], blasts[1]), 3, PoisonSpreadX + 0.01f);
    EXPECT_NEAR(std::max(blasts[0], blasts[1]), 6, PoisonSpreadX + 0.01f);

    // The second lets the two earlier blasts disappear, since the count at the end must be zero.
    // The new shot is then destroyed in flight, and its landing time passes without a blast.
    harness.StepSeconds(1);
    witch.SetWayPoison();
    Destroy(*witch.hm.Get());
    harness.StepSeconds(PoisonTime + 0.2f);
    EXPECT_EQ(Count(SlowBlast), 0);
}

TEST_F(EnemyAttackTest, TheMultiPointShotFiresFromEachPointInTurnAndNeverPastThem) {
    EnemyController& reaper = Ready(K::ReaperBoss);
    SceneObject& aim = harness.GetWorld().CreateObject("aim");
    aim.GetTransform().SetPosition({8, FloorTop, 0});
    reaper.player = aim;
    const int points = static_cast<int>(reaper.pointAtkBoss5.size());
    ASSERT_GE(points, MultiShotCount);
    Play(reaper, Anim::Attack3);
    // By now the attack has fired from all its points while the shots are still in the air, so the
    // count sees each of them. The index must also be back at its start, ready for the next cast.
    harness.StepSeconds(0.85f);
    EXPECT_EQ(Count(reaper.bullet.Name()), MultiShotCount);
    EXPECT_EQ(reaper.countBullet, MultiShotStart);

    // The valid indexes run from 0 to points - 1. These three are the first one past the end, one
    // well past it and one below zero; a call with such an index must fire nothing, so the count
    // stays where it was.
    for (const int past : {points, points + 5, -1}) {
        reaper.countBullet = past;
        reaper.ShowBulletBoss5();
    }
    EXPECT_EQ(Count(reaper.bullet.Name()), MultiShotCount);
}

TEST_F(EnemyAttackTest, AVolleyStopsWithItsThrowerAndWithTheRun) {
    for (const char* ending : {"death", "stopped run"}) {
        SCOPED_TRACE(ending);
        // Each pass has its own warlord, at -6 or at 6, because the first is left dead.
        EnemyController& warlord = Ready(K::WarlordBoss, ending == std::string_view("death") ? -6.f : 6.f);
        warlord.StartRoutine(warlord.ShowBullet2Boss5());
        harness.Step();
        const int firstSalvo = Count(warlord.bullet.Name());
        // The count covers the whole world, so two here also shows that no shots from the previous
        // pass are left to blur the comparison.
        EXPECT_EQ(firstSalvo, 2);
        if (ending == std::string_view("death")) {
            warlord.isdeath = true;
        } else {
            GameManager::isStop = true;
        }
        harness.StepSeconds(VolleyDelay * VolleyCount);
        // The wait is long enough for the whole volley. The check is for no more than the first
        // salvo, not for equality, because those shots may have landed or gone by then.
        EXPECT_LE(Count(warlord.bullet.Name()), firstSalvo);
        GameManager::isStop = false;
    }
}

TEST_F(EnemyAttackTest, ASelfDestructLeavesItsBlastAndTheLevelWithoutAKill) {
    EnemyController& bomber = Ready(K::Bomber);
    int kills = 0;
    bomber.EnemyKilled.Add([&kills](EnemyController&, const EnemyKilledArgs&) { ++kills; });
    // The Ref is taken beforehand because the bomber destroys itself during the wait, after which
    // the bomber reference must not be used.
    const Ref<SceneObject> object = bomber.GetObject();
    bomber.isKillyourself = true;
    Play(bomber, Anim::Attack2);
    harness.StepSeconds(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(Count(SelfDestructBlast), 1);
}

TEST_F(EnemyAttackTest, TheStickBossFightsItsComboThroughToTheLastStepAndStartsOver) {
    PlayerController& hero = PlaceRealHero(1.5f);
    // Hit points far beyond what the combo can take, so that the hero outlasts the five recorded
    // steps.
    hero.HealthMaxPlayer = hero.currentHealth = 1e6f;
    EnemyController& boss = Ready(K::StickBoss);
    boss.isDown = false;
    std::vector<std::string> steps;
    for (int frame = 0; frame < 600 && steps.size() < 5; ++frame) {
        harness.Step();
        const std::string playing = Playing(boss);
        // An attack is recorded only when it differs from the last one, so the many frames of one
        // animation count once and the idle between attacks is ignored. Five entries cover the
        // four steps and the return to the first.
        if (EnemyAnimations::IsAttack(playing) && (steps.empty() || steps.back() != playing)) steps.push_back(playing);
    }
    const std::vector<std::string> combo = {std::string(Anim::Attack2), std::string(Anim::Attack3),
                                            std::string(Anim::Attack4), std::string(Anim::Attack5),
                                            std::string(Anim::Attack2)};
    EXPECT_EQ(steps, combo);
}

TEST_F(EnemyAttackTest, TheWitchsHealGoesToTheAllySheChose) {
    EnemyController& witch = Ready(K::Witch);
    EnemyController& ally = Ready(K::FootSoldier, 2);
    // HealthMaxEnemy is what the enemy has left and currentHealthMax is its full amount, the
    // reverse of what the names suggest. Half leaves room for the heal to show.
    ally.HealthMaxEnemy = ally.currentHealthMax / 2;
    const float wounded = ally.HealthMaxEnemy;
    const float witchHealth = witch.HealthMaxEnemy;
    witch.target = ally.GetObject();
    Play(witch, Anim::Attack2);
    harness.StepSeconds(1);
    EXPECT_GT(ally.HealthMaxEnemy, wounded);
    EXPECT_EQ(witch.HealthMaxEnemy, witchHealth);

    // With nobody chosen the cast heals nobody.
    witch.target = nullptr;
    const float healed = ally.HealthMaxEnemy;
    Play(witch, Anim::Attack2);
    harness.StepSeconds(1);
    EXPECT_EQ(ally.HealthMaxEnemy, healed);
}

TEST_F(EnemyAttackTest, InDefenceTheStrikeGoesToTheHeroItFightsAndTheLobsToTheTower) {
    GameManager::isDefense = true;
    SceneObject& tower = PlaceTower(30);
    PlayerController& hero = PlaceRealHero(0.8f);
    EnemyController& enemy = Ready(K::FootSoldier);
    // In defence the enemy picks between the hero at 0.8 and the tower at 30, so the hero is the
    // nearer. The strike is then called directly, without its animation.
    enemy.SetDataDefense(1, 1, 0);
    harness.Step();
    ASSERT_EQ(enemy._target.Get(), &hero.GetObject());
    const float health = hero.HealthMaxPlayer;
    enemy.attackPlayer();
    EXPECT_LT(hero.HealthMaxPlayer, health);

    // A witch nearer the tower than the hero lobs at the tower, though the hero stands within her sight.
    tower.GetTransform().SetPosition({-3, FloorTop, 0});
    hero.GetTransform().SetPosition({10, FloorTop, 0});
    EnemyController& witch = Ready(K::Witch);
    witch.SetDataDefense(1, 1, 0);
    harness.Step();
    ASSERT_EQ(witch._target.Get(), &tower);
    witch.isRight = false;
    Play(witch, Anim::Attack1);
    harness.StepSeconds(0.5f);
    ASSERT_TRUE(witch.hm);
    // The end of the poison's path shows whom she aimed at: it lies at the tower's -3, give or
    // take the spread, and not at the hero's 10.
    EXPECT_NEAR(witch.posAttack[1].x, -3, PoisonSpreadX + 0.01f);
    EXPECT_EQ(witch._target.Get(), &tower);
}

} // namespace
} // namespace bg::test

namespace bg::test {
namespace {

class EnemyYardFightTest : public WorldTest {
protected:
    PlayerController& LoadYard() {
        harness.Load("yard");
        harness.Step(20);
        auto* hero = harness.GetWorld().FindObjectOfType<PlayerController>();
        // A throw, because gtest's fatal assertions work only in functions that return void.
        if (!hero) throw std::runtime_error("no hero in the yard");
        return *hero;
    }
    void Drop(int kind, float x) {
        harness.Build([&](World&) {
            // Enemies dropped in by hand must also be put in the list of living enemies, which is
            // where the rest of the game looks for them.
            GameManager::AllEnemy.Add(Instantiate(EnemyKinds::TemplateName(kind), {x, 0, 0}));
        });
    }
};

TEST_F(EnemyYardFightTest, EveryKindFightsBackAndACrowdBringsTheHeroDown) {
    for (int kind = 0; kind < EnemyKinds::Count; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // The yard is loaded again for each kind, so each faces a fresh hero. References from an
        // earlier pass belong to the earlier scene and are not reused.
        PlayerController& hero = LoadYard();
        const float health = hero.HealthMaxPlayer;
        // The witch fights only a hero at her side; the others come for it.
        const bool healer = EnemyKindRules::Of(kind).behaviour == EnemyBehaviourKind::Healer;
        Drop(kind, hero.GetTransform().Position().x + (healer ? 1.0f : 3.0f));
        // Stops at the first loss of hit points, so 600 frames is only the limit for a kind that
        // never lands a blow.
        for (int frame = 0; frame < 600 && hero.HealthMaxPlayer >= health; ++frame)
            harness.Step();
        EXPECT_LT(hero.HealthMaxPlayer, health);
    }

    PlayerController& hero = LoadYard();
    const float x = hero.GetTransform().Position().x;
    // Even kinds go to the right and odd ones to the left, each shifted by a tenth per kind so
    // that they do not start on one spot: kind 0 at x + 2, kind 1 at x - 1.9, kind 2 at x + 2.2.
    for (int kind = 0; kind < EnemyKinds::Count; ++kind)
        Drop(kind, x + (kind % 2 == 0 ? 2.f : -2.f) + static_cast<float>(kind) * 0.1f);
    for (int frame = 0; frame < 6000 && !hero.isDeath; ++frame)
        harness.Step();
    EXPECT_TRUE(hero.isDeath);
    EXPECT_LE(hero.HealthMaxPlayer, 0);
}

} // namespace
} // namespace bg::test
