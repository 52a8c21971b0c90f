// Enemies in the hero's yard: the crowd the yard can start with chases the real hero, and the placer's keys drop
// more.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyPlacer.hpp"
#include "enemies/TestStrike.hpp"
#include "level/TextmeshBlood.hpp"
#include "platform/ui/InputSystem.hpp"

#include <cmath>

namespace bg::test {
namespace {

class EnemyYardTest : public WorldTest {};

TEST_F(EnemyYardTest, TheCrowdYardsEnemiesChaseTheHero) {
    harness.Load("yard-crowd");
    harness.Step();
    SceneObject* hero = harness.GetWorld().FindWithTag(Tags::Player);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(GameManager::AllEnemy.Count(), 5);
    harness.StepSeconds(6);
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        const auto& enemy = *object.GetComponent<EnemyController>();
        SCOPED_TRACE("kind " + std::to_string(enemy.typeOfEnemy));
        EXPECT_EQ(enemy._target.Get(), hero);
        if (EnemyKindRules::IsWitch(enemy.typeOfEnemy)) continue; // with nobody hurt she keeps her distance
        EXPECT_LT(std::fabs(object.GetTransform().Position().x - hero->GetTransform().Position().x),
                  EnemyPlacer::DropDistance - 1);
        EXPECT_GT(enemy.countAtk, 0);
    }
}

TEST_F(EnemyYardTest, TheYardsPlacerDropsTheChosenKindByKey) {
    harness.Load("yard");
    harness.Step();
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
    auto& input = harness.GetWorld().GetSystem<InputSystem>();
    for (std::string_view key : {EnemyPlacer::NextKindKey, EnemyPlacer::NextKindKey, EnemyPlacer::DropKey}) {
        input.QueueKey(KeyFromName(key), true);
        harness.Step();
        input.QueueKey(KeyFromName(key), false);
        harness.Step();
    }
    ASSERT_EQ(GameManager::AllEnemy.Count(), 1);
    for (SceneObject& object : GameManager::AllEnemy.Walk())
        EXPECT_EQ(object.GetComponent<EnemyController>()->typeOfEnemy, EnemyKinds::Archer);
}

TEST_F(EnemyYardTest, TheTestStrikesHurtBurnAndKillWithNumbersAndSuccessors) {
    harness.Load("yard");
    harness.Step();
    auto* strike = harness.GetWorld().FindObjectOfType<TestStrike>();
    SceneObject* hero = harness.GetWorld().FindWithTag(Tags::Player);
    ASSERT_TRUE(strike && hero);
    SceneObject& giantObject =
        Instantiate(EnemyKinds::TemplateName(EnemyKinds::Giant), hero->GetTransform().Position() + Vector3{1.5f, 0, 0});
    GameManager::AllEnemy.Add(giantObject);
    auto& giant = *giantObject.GetComponent<EnemyController>();
    harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
    const float health = giant.HealthMaxEnemy;
    EXPECT_TRUE(strike->Strike(true));
    EXPECT_LT(giant.HealthMaxEnemy, health);
    EXPECT_TRUE(giant.isFire) << "it burns";
    bool numbers = false;
    for (const auto& object : harness.GetWorld().Objects())
        numbers = numbers || (object->GetComponent<TextmeshBlood>() && object->ActiveInHierarchy());
    EXPECT_TRUE(numbers);

    for (int i = 0; i < 400 && !giant.isdeath; ++i) {
        giant.GetTransform().SetPosition(hero->GetTransform().Position() + Vector3{1.5f, 0, 0});
        strike->Strike(false);
        harness.Step();
    }
    ASSERT_TRUE(giant.isdeath);
    harness.StepSeconds(3);
    EXPECT_EQ(GameManager::AllEnemy.Count(), EnemyTuning::GiantSuccessorsTo - EnemyTuning::GiantSuccessorsFrom)
        << "the giant broke up into its successors";
}

} // namespace
} // namespace bg::test
