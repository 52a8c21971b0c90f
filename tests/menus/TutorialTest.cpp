// The first-play tutorial from a new game: the hand leads from the first map to the first stage, through the
// level's attack, gun and skill, home, to the shop and back to the map's next stage; then it is over for good.
#include "tests/menus/MenuWorld.hpp"

#include "content/LevelControls.hpp"
#include "hero/HeroTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/IconSkillController.hpp"
#include "level/TutorialController.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/ui/Button.hpp"

#include <chrono>

namespace bg::test {
namespace {

using G = GameManager;
using namespace MenuTuning;

class TutorialTest : public MenuTest {
protected:
    /// The one hand shown now.
    SceneObject* Hand() {
        auto* hand = Find<TutorialController>();
        return hand ? &hand->GetObject() : nullptr;
    }
    void TapHand() {
        SceneObject* hand = Hand();
        ASSERT_NE(hand, nullptr) << "a hand to tap";
        harness.Tap(*hand);
    }
    /// The level's hand moves from button to button with the hero's tutorial.
    void TapLevelHand() {
        SceneObject* hand = Hero().tu.Get();
        ASSERT_NE(hand, nullptr) << "a hand in the level";
        ASSERT_TRUE(hand->ActiveInHierarchy()) << "in sight";
        harness.Tap(*hand);
    }
    PlayerController& Hero() { return *UIGamePlayController::Current()->Player->GetComponent<PlayerController>(); }
};

TEST_F(TutorialTest, ANewGameGoesThroughTheTutorialOnceFromTheHubToItsEnd) {
    OpenHub(false);
    EXPECT_EQ(G::idWp, TutorialWeaponId) << "the first level is played with a lent weapon";
    ASSERT_NE(Hand(), nullptr);
    TapHand();
    Settle();
    ASSERT_TRUE(harness.Find("stage window"));
    TapHand(); // the hand on the first stage
    harness.Step(3);
    UIGamePlayController* director = UIGamePlayController::Current();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(G::AllEnemy.Count(), 0) << "the waves wait for the tutorial";
    EXPECT_FALSE(harness.Find("joystick")) << "only the buttons the hand shows are in sight";
    EXPECT_TRUE(harness.Find(std::string(ControlNames::Attack)));

    // In the level: the attack, the gun until its first shot, the gun again, the skill.
    TapLevelHand();
    EXPECT_EQ(Hero().tu->GetTransform().Parent(), Hero().btnGun->GetTransform().Parent());
    ASSERT_TRUE(StepUntil(
        [&] {
            if (G::TutorialNoSave == HeroTuning::tutorialGunStep) return true;
            if (Hero().tu->GetComponent<Button>()->Interactable()) TapLevelHand();
            return false;
        },
        10));
    harness.StepSeconds(CloseBoxSeconds + 0.5f);
    TapLevelHand();
    EXPECT_EQ(G::Tutorial, TutorialStepShop);
    EXPECT_EQ(Hero().tu->GetTransform().Parent(), &Hero().allSkill[0]->GetTransform());
    harness.StepSeconds(CloseBoxSeconds + 0.5f);
    TapLevelHand();
    EXPECT_FALSE(Hero().tu) << "the level's part is over";
    ASSERT_TRUE(StepUntil([] { return G::AllEnemy.Count() > 0; }, 10)) << "and the waves come";

    director->Win();
    ASSERT_TRUE(StepUntil([&] { return Find<SystemWinController>() != nullptr; }, 5));
    harness.Step();
    EXPECT_FALSE(harness.Find("next"));
    EXPECT_FALSE(harness.Find("replay"));
    harness.Press("home");
    harness.Step();

    // Home: the lent weapon goes back, and the hand points at the shop, then, back from it, at the map.
    EXPECT_EQ(G::idWp, G::StartingItemId);
    EXPECT_EQ(G::levelWeapon[TutorialWeaponId], 0);
    TapHand();
    Settle();
    EXPECT_EQ(G::Tutorial, TutorialStepReturnToMap);
    EXPECT_TRUE(harness.Find("shop/title")) << "in the shop";
    harness.Press("back");
    Settle();
    EXPECT_TRUE(harness.Find("shop")) << "home again";
    TapHand();
    Settle();
    ASSERT_TRUE(harness.Find("stage window"));
    TapHand(); // on the next stage
    harness.Step();
    EXPECT_EQ(G::Tutorial, TutorialEndStep);
    ASSERT_NE(UIGamePlayController::Current(), nullptr);
    EXPECT_EQ(UIGamePlayController::Current()->crrStage, 1);

    // Over for good: the hub and its stages show no hand again, in this run or the next.
    SaveGameController::SaveAllGame();
    G::Tutorial = 0;
    SaveGameController::LoadGame();
    EXPECT_EQ(G::Tutorial, TutorialEndStep);
    OpenHub(false);
    EXPECT_EQ(Hand(), nullptr);
    harness.Press("map 1");
    Settle();
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(TutorialTest, TheButtonsUnderTheHandMoveTheTutorialOnAsTheHandDoes) {
    // The way back to the map, walked with the buttons themselves.
    G::Tutorial = TutorialStepShop;
    G::key_stage = 1;
    OpenHub(false);
    harness.Press("shop");
    Settle();
    EXPECT_EQ(G::Tutorial, TutorialStepReturnToMap);
    harness.Press("back");
    Settle();
    harness.Press("map 1");
    Settle();
    ASSERT_NE(Hand(), nullptr) << "on the next stage";
    harness.Press("stage 2");
    harness.Step();
    EXPECT_EQ(G::Tutorial, TutorialEndStep);
}

TEST_F(TutorialTest, ATapThatMatchesNoStepChangesNothing) {
    OpenHub(false);
    auto& hand = *Find<TutorialController>();
    G::Tutorial = TutorialEndStep;
    hand.OnclickHandtutorial();
    harness.Step();
    EXPECT_FALSE(harness.Find("stage window"));
    EXPECT_EQ(G::TutorialNoSave, 0);
    // A hand whose target is gone ignores the tap.
    G::Tutorial = 0;
    hand._target = nullptr;
    hand.OnclickHandtutorial();
    EXPECT_EQ(G::TutorialNoSave, 0);
}

} // namespace
} // namespace bg::test
