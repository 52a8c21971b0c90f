// The skill blasts: which enemies a blast's hit event, its all-around strike and its touch reach, and that it goes
// when its animation ends.
#include "content/HeroContent.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/CompleteAnim.hpp"
#include "hero/SkillTuning.hpp"
#include "level/BulletController.hpp"
#include "level/BulletTuning.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <array>

namespace bg {
namespace {

using namespace SkillTuning;

constexpr float Plenty = 100000;
constexpr int Damage = 7;

class SkillBlastTest : public test::HeroTest {
protected:
    /// Enemies at these x, each open to hits with health to spare. They are placed one after another, and the
    /// first ones walk while the later ones appear, so all of them are put in their places at the end.
    template <std::size_t N>
    std::array<EnemyController*, N> Enemies(const float (&xs)[N]) {
        std::array<EnemyController*, N> placed{};
        for (std::size_t i = 0; i < N; ++i) {
            placed[i] = &PlaceEnemy(xs[i] - Hero().GetTransform().Position().x);
            placed[i]->HealthMaxEnemy = placed[i]->currentHealthMax = Plenty;
        }
        for (std::size_t i = 0; i < N; ++i)
            Put(*placed[i], xs[i]);
        return placed;
    }
    EnemyController& Enemy(float x) { return *Enemies({x})[0]; }
    static void Put(EnemyController& enemy, float x) {
        const Vector3 at = enemy.GetTransform().Position();
        enemy.GetTransform().SetPosition({x, at.y, at.z});
    }
    static float Taken(const EnemyController& enemy) { return Plenty - enemy.HealthMaxEnemy; }
    /// A blast made as its spawners make it: its damage and facing set in the frame it is made.
    CompleteAnim& Blast(std::string_view resource, float x, bool facingRight) {
        SceneObject& object = Instantiate(resource, {x, 0, 0});
        auto& blast = *object.GetComponent<CompleteAnim>();
        blast.damage = Damage;
        blast.isR = facingRight;
        return blast;
    }
};

struct SideCase {
    const char* name;
    bool facingRight;
    float enemyDx; // from the blast, as a share of its reach when `ofReach`
    bool ofReach;
    bool struck;
};

class BlastSideTest : public SkillBlastTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(BlastSideTest, TheHitEventStrikesOnTheSideItFacesWithinItsReach) {
    const SideCase& c = GetParam();
    PlaceHero();
    Hero().GetTransform().SetPosition({-20, Hero().GetTransform().Position().y, 0});
    const float blastX = 2;
    EnemyController& enemy = Enemy(blastX);
    CompleteAnim& blast = Blast(LaserTemplate, blastX, c.facingRight);
    Put(enemy, blastX + (c.ofReach ? c.enemyDx * blast.reach : c.enemyDx));
    blast.HitEnemy(blast.reach);
    EXPECT_EQ(Taken(enemy) > 0, c.struck);
}

INSTANTIATE_TEST_SUITE_P(Sides, BlastSideTest,
                         ::testing::Values(SideCase{"RightAtItsOwnX", true, 0, false, true},
                                           SideCase{"LeftAtItsOwnX", false, 0, false, false},
                                           SideCase{"RightInReach", true, 0.9f, true, true},
                                           SideCase{"RightBehind", true, -0.1f, true, false},
                                           SideCase{"LeftInReach", false, -0.9f, true, true},
                                           SideCase{"RightAtItsReach", true, 1, true, false},
                                           SideCase{"LeftAtItsReach", false, -1, true, false}),
                         test::CaseName{});

TEST_F(SkillBlastTest, ABlastStrikesAtItsHitEventAndGoesWhenItsAnimationEnds) {
    PlaceHero();
    EnemyController& enemy = Enemy(3);
    Ref<SceneObject> blast = Blast(LaserTemplate, 1, true).GetObject();
    harness.Step();
    EXPECT_EQ(Taken(enemy), 0) << "nothing before the hit event";
    harness.StepSeconds(0.2f);
    EXPECT_GT(Taken(enemy), 0);
    EXPECT_TRUE(enemy.isGun) << "the hit event's strike counts as a gun's";
    harness.StepSeconds(0.4f);
    EXPECT_FALSE(blast) << "gone at the end of its animation";
}

TEST_F(SkillBlastTest, TheAllAroundKindStrikesBothSidesAtOnceAndTheContactKindWhatTouchesIt) {
    PlaceHero();
    const auto [left, right, beyond, inCloud] =
        Enemies({5 - AllAroundRadius + 0.2f, 5 + AllAroundRadius - 0.2f, 5 + AllAroundRadius, -6.3f});
    Blast(BulletTuning::Resources::HammerBlast, 5, true);
    harness.Step();
    EXPECT_GT(Taken(*left), 0);
    EXPECT_GT(Taken(*right), 0);
    EXPECT_EQ(Taken(*beyond), 0);
    EXPECT_FALSE(left->isGun) << "a skill's strike, not a gun's";

    // A cloud facing right strikes an enemy standing in it on its left, by touch, before its hit event.
    Blast(Resources::Cloud, -6, true);
    harness.Step(3);
    EXPECT_GT(Taken(*inCloud), 0);
}

TEST_F(SkillBlastTest, ACloudLaidOnAnEnemyThatHasStoodStillAWhileStrikesIt) {
    PlaceHero();
    // It stands in its reach of the hero and strikes at it, long enough for its body to fall asleep.
    EnemyController& enemy = Enemy(Hero().GetTransform().Position().x + 1);
    harness.StepSeconds(1.5f);
    ASSERT_TRUE(enemy.rigi->IsSleeping());
    Blast(Resources::Cloud, enemy.GetTransform().Position().x, true);
    harness.Step(3);
    EXPECT_GT(Taken(enemy), 0);
}

TEST_F(SkillBlastTest, AHammerThatMeetsAnEnemyBurstsIntoItsBlastWhichStrikesAllAround) {
    PlaceHero();
    const auto [met, near] = Enemies({4, 4 - AllAroundRadius + 0.5f});
    SceneObject& hammer = Instantiate(BulletTuning::Resources::Hammer, {4, 1, 0});
    hammer.GetComponent<BulletController>()->damageBullet = Damage;
    Ref<SceneObject> thrown = hammer;
    harness.Step(3);
    EXPECT_FALSE(thrown);
    EXPECT_GT(Taken(*met), 0);
    EXPECT_GT(Taken(*near), 0) << "the blast hurts beyond the enemy the hammer met";
}

TEST_F(SkillBlastTest, AStrikeWhoseKillTakesAnotherEnemyAwaySkipsIt) {
    PlaceHero();
    const auto [firstOne, secondOne] = Enemies({3, 3.5f});
    EnemyController& first = *firstOne;
    EnemyController& second = *secondOne;
    first.HealthMaxEnemy = 1;
    // The first one's death takes the second out of the level before the walk reaches it.
    first.EnemyKilled.Add(
        [&](EnemyController&, const EnemyKilledArgs&) { harness.GetWorld().Destroy(second.GetObject()); });
    Blast(BulletTuning::Resources::HammerBlast, 3, true).KillAllEnemy();
    EXPECT_TRUE(first.isdeath);
    EXPECT_EQ(Taken(second), 0) << "read before the end of the frame takes it away";
}

} // namespace
} // namespace bg
