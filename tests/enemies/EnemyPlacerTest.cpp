// The placer that puts enemies next to the hero for a person to watch.
#include "tests/enemies/EnemyScene.hpp"

#include "content/EnemyPlacing.hpp"
#include "enemies/EnemyPlacer.hpp"
#include "platform/ui/InputSystem.hpp"
#include "platform/ui/UiText.hpp"

#include <cmath>

namespace bg::test {
namespace {

// Drives the placer as a person at the keyboard would and checks which enemies end up in the
// world. Each test adds a placer inside harness.Build, steps once so that it can act, then reads
// it through the pointer kept from AddEnemyPlacer. Kind changes and drops go through queued keys,
// while the heroless case calls Drop directly to see its result.
class EnemyPlacerTest : public EnemyWorldTest {
protected:
    // Takes two frames: the key is down for one step and up for the next, so a later Press of the
    // same key counts as new.
    void Press(std::string_view key) {
        auto& input = harness.GetWorld().GetSystem<InputSystem>();
        input.QueueKey(KeyFromName(key), true);
        harness.Step();
        input.QueueKey(KeyFromName(key), false);
        harness.Step();
    }
};

TEST_F(EnemyPlacerTest, TheStartingKindsAndEachDropLandNearTheHeroOnAlternateSides) {
    SceneObject& hero = PlaceHero(2);
    EnemyPlacer* placer = nullptr;
    harness.Build([&](World& world) {
        placer = &AddEnemyPlacer(world, {EnemyKinds::FootSoldier, EnemyKinds::Assassin});
    });
    harness.Step();
    ASSERT_EQ(GameManager::AllEnemy.Count(), 2);
    std::vector<int> kinds;
    std::vector<float> offsets;
    for (SceneObject& enemy : GameManager::AllEnemy.Walk()) {
        kinds.push_back(enemy.GetComponent<EnemyController>()->typeOfEnemy);
        offsets.push_back(X(enemy) - X(hero));
    }
    EXPECT_EQ(kinds, (std::vector<int>{EnemyKinds::FootSoldier, EnemyKinds::Assassin}));
    // Ends the test on a mismatch, since the indexing below needs both entries.
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_NEAR(std::fabs(offsets[0]), EnemyPlacer::DropDistance, 0.3f);
    // Negative only when the two stand on opposite sides of the hero.
    EXPECT_LT(offsets[0] * offsets[1], 0);

    Press(EnemyPlacer::NextKindKey);
    EXPECT_EQ(placer->kind, EnemyKinds::Spearman);
    EXPECT_NE(placer->label->text.find("spearman"), std::string::npos);
    Press(EnemyPlacer::DropKey);
    ASSERT_EQ(GameManager::AllEnemy.Count(), 3);
    int spearmen = 0;
    for (SceneObject& enemy : GameManager::AllEnemy.Walk())
        spearmen += enemy.GetComponent<EnemyController>()->typeOfEnemy == EnemyKinds::Spearman;
    EXPECT_EQ(spearmen, 1);

    // Chasing: after a while every one of them is near the hero.
    harness.StepSeconds(6);
    // An enemy still standing at its drop point would fail this.
    for (SceneObject& enemy : GameManager::AllEnemy.Walk())
        EXPECT_LT(std::fabs(X(enemy) - X(hero)), EnemyPlacer::DropDistance - 0.5f);
}

TEST_F(EnemyPlacerTest, WithoutAHeroNothingIsDropped) {
    EnemyPlacer* placer = nullptr;
    harness.Build([&](World& world) { placer = &AddEnemyPlacer(world); });
    harness.Step();
    EXPECT_EQ(placer->Drop(), nullptr);
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
    EXPECT_TRUE(harness.Logged("no hero", LogLevel::Warning));
}

} // namespace
} // namespace bg::test
