// Enemies in the hero's yard: the crowd the yard can start with chases the real hero, and the placer's keys drop
// more.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyPlacer.hpp"
#include "hero/PlayerController.hpp"
#include "level/ComBoController.hpp"
#include "level/TextmeshBlood.hpp"
#include "platform/render/Keys.hpp"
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
    // Asserted before the loop, because an empty list would pass the loop without checking
    // anything.
    ASSERT_EQ(GameManager::AllEnemy.Count(), 5);
    harness.StepSeconds(6);
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        const auto& enemy = *object.GetComponent<EnemyController>();
        SCOPED_TRACE("kind " + std::to_string(enemy.typeOfEnemy));
        EXPECT_EQ(enemy._target.Get(), hero);
        if (EnemyKindRules::Of(enemy.typeOfEnemy).behaviour == EnemyBehaviourKind::Healer)
            continue; // with nobody hurt she keeps her distance
        // Chasing is judged by the gap along x after six seconds: it has to be more than one unit
        // shorter than the placer's drop distance, and the enemy must have attacked at least once.
        EXPECT_LT(std::fabs(object.GetTransform().Position().x - hero->GetTransform().Position().x),
                  EnemyPlacer::DropDistance - 1);
        EXPECT_GT(enemy.countAtk, 0);
    }
}

TEST_F(EnemyYardTest, TheYardsPlacerDropsTheChosenKindByKey) {
    harness.Load("yard");
    harness.Step();
    // The yard starts empty, so the single enemy counted at the end can only come from the drop
    // key.
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
    auto& input = harness.GetWorld().GetSystem<InputSystem>();
    // Two presses of the next-kind key move the choice on to the archer, then the third key drops
    // it. A key is held for one frame and released for one, because without the release the second
    // press of the same key would not be a new press.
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

TEST_F(EnemyYardTest, TheHerosStrikesKillWithNumbersTheComboAndSuccessors) {
    GameManager::Tutorial = 1;
    harness.Load("yard");
    harness.Step();
    auto* hero = harness.GetWorld().FindObjectOfType<PlayerController>();
    ASSERT_TRUE(hero && hero->combo);
    SceneObject& giantObject =
        Instantiate(EnemyKinds::TemplateName(EnemyKinds::Giant), hero->GetTransform().Position() + Vector3{1.2f, 0, 0});
    GameManager::AllEnemy.Add(giantObject);
    auto& giant = *giantObject.GetComponent<EnemyController>();
    // Waits out the spawn shield, so that it does not swallow the first blows.
    harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
    // Six times the hero's weapon damage makes the kill a run of blows instead of a single one,
    // which gives the combo time to count.
    giant.HealthMaxEnemy = giant.currentHealthMax = 6.f * static_cast<float>(hero->damagePlayerWp);
    bool numbers = false;
    const KeyCode attack = KeyFromName("J");
    // At most 1200 frames, 20 seconds at 60 frames a second, so a giant that does not die fails
    // the assertion below instead of hanging the test.
    for (int i = 0; i < 60 * 20 && !giant.isdeath; ++i) {
        // The key is down for ten frames and up for ten, which makes a fresh press every 20 frames
        // and up to 60 presses in the whole loop.
        harness.Input().QueueKey(attack, i % 20 < 10);
        const Vector3 at = hero->GetTransform().Position();
        // The giant is put back 1.2 in front of the hero, on the side it faces, before each step.
        // Knockback or its own walking would otherwise carry it out of the blows' reach.
        giant.GetTransform().SetPosition({at.x + (hero->isright ? 1.2f : -1.2f), at.y, at.z});
        // Refilled before each step, so the giant's own attacks cannot wear the hero down before
        // the kill.
        hero->HealthMaxPlayer = hero->currentHealth;
        harness.Step();
        // Once seen, a number stays noted. The text objects are short-lived, so a single look
        // after the kill could miss them.
        for (const auto& object : harness.GetWorld().Objects())
            numbers = numbers || (object->GetComponent<TextmeshBlood>() && object->ActiveInHierarchy());
    }
    ASSERT_TRUE(giant.isdeath);
    EXPECT_TRUE(numbers);
    EXPECT_GT(hero->combo->numberCombo, 0);
    harness.StepSeconds(3);
    // The successors form a half-open range, with the upper bound left out, so their number is the
    // plain difference. The count also shows that the giant itself has left the list.
    EXPECT_EQ(GameManager::AllEnemy.Count(), EnemyTuning::GiantSuccessorsTo - EnemyTuning::GiantSuccessorsFrom)
        << "the giant broke up into its successors";
}

} // namespace
} // namespace bg::test
