/*
 * Checks the purchase rules for talents and zodiac signs, first by calling the rule functions and
 * then by pressing buttons in the "talents" scene. The shared state is GameManager's static
 * members: a test sets balances and levels there, acts, and reads the same members back. Rule
 * tests that call LoadGame do so before setting balances, while the screen tests set them first
 * and load inside OpenTalentScene, so their expectations need those values to survive the load.
 * Screen results are read from named objects by their text, colour or active state.
 */
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/SkillTreeController.hpp"
#include "menus/shop/TalentRules.hpp"
#include "menus/shop/UpgradeTalent.hpp"
#include "menus/shop/ZodiacRules.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bg {
namespace {

using G = GameManager;
constexpr int Def = TalentTreeDefence;

/// The object of this name, shown or hidden.
SceneObject& Any(test::WorldHarness& harness, const std::string& name) {
    // The first match in the world's object list wins. A missing name throws with that name in the
    // message, so the test fails there and no caller has to handle null.
    for (const auto& object : harness.GetWorld().Objects())
        if (object->Name() == name) return *object;
    throw std::runtime_error("no object " + name);
}
constexpr int Wp = TalentTreeWeapon;

// One purchase attempt at the first level of a talent. A negative coins or points value stands for
// the exact cost, looked up when the test runs, so the case stays right if the price table
// changes.
struct TalentBuyCase {
    const char* name;
    int coins;
    int points;
    TalentPurchase result;
};

class TalentPurchaseTest : public test::WorldTest, public ::testing::WithParamInterface<TalentBuyCase> {};

TEST_P(TalentPurchaseTest, ALevelCostsItsCoinsAndPointsAndShortPointsAreSaidFirst) {
    const TalentBuyCase& c = GetParam();
    // Loading comes first so that the balances set below are the ones the purchase sees.
    SaveGameController::LoadGame();
    const int price = TalentPrice(Def, 0, 0);
    const int points = TalentNodeOf(Def, 0).pointUpg;
    G::totalCoin = c.coins < 0 ? price : c.coins;
    G::totalPoint = c.points < 0 ? points : c.points;
    // The balances are copied before the purchase because BuyTalent takes its cost straight from
    // the globals.
    const int coins = G::totalCoin;
    const int pointsBefore = G::totalPoint;
    EXPECT_EQ(BuyTalent(Def, 0), c.result);
    // A refusal has to leave level, coins and points untouched, so the three checks below subtract
    // the cost only when the expected result is Done.
    const bool done = c.result == TalentPurchase::Done;
    EXPECT_EQ(G::levelTalentDef[0], done ? 1 : 0);
    EXPECT_EQ(G::totalCoin, coins - (done ? price : 0));
    EXPECT_EQ(G::totalPoint, pointsBefore - (done ? points : 0));
}

// BothShort pins the order of the checks: with 0 coins and 0 points the answer is PointsShort, so
// CoinsShort appears only once the points suffice.
INSTANTIATE_TEST_SUITE_P(Talents, TalentPurchaseTest,
                         ::testing::Values(TalentBuyCase{"ExactlyEnoughOfBoth", -1, -1, TalentPurchase::Done},
                                           TalentBuyCase{"PointsShort", 100000, 0, TalentPurchase::PointsShort},
                                           TalentBuyCase{"BothShort", 0, 0, TalentPurchase::PointsShort},
                                           TalentBuyCase{"CoinsShort", 0, 50, TalentPurchase::CoinsShort}),
                         test::CaseName());

using TalentRulesTest = test::WorldTest;

// Each refusal is isolated in turn by removing the obstacle before it. The balances are large
// throughout, so neither coins nor points can be the cause.
TEST_F(TalentRulesTest, TheTopLevelThePrerequisiteAndThePlayerLevelRefuseAPurchase) {
    SaveGameController::LoadGame();
    G::totalCoin = 1'000'000;
    G::totalPoint = 1000;
    G::levelPlayer = 1;
    EXPECT_EQ(BuyTalent(Def, 1), TalentPurchase::Locked) << "its prerequisite is not learnt";
    ASSERT_EQ(BuyTalent(Def, 0), TalentPurchase::Done);
    // Talent 0 now has its first level, which satisfies the prerequisite, so this second Locked
    // can only come from the player's level.
    EXPECT_EQ(BuyTalent(Def, 1), TalentPurchase::Locked) << "the player's level is below the talent's";
    // Reaching the required level exactly is enough.
    G::levelPlayer = TalentNodeOf(Def, 1).numberlevel;
    EXPECT_EQ(BuyTalent(Def, 1), TalentPurchase::Done);
    // Starts at 1 because one level is already bought: with a top level of 5 the loop buys four
    // more.
    for (int level = 1; level < TalentNodeOf(Def, 0).maxTalent; ++level)
        ASSERT_EQ(BuyTalent(Def, 0), TalentPurchase::Done);
    const int coins = G::totalCoin;
    EXPECT_EQ(BuyTalent(Def, 0), TalentPurchase::AtTop);
    EXPECT_EQ(G::totalCoin, coins);
    EXPECT_EQ(G::levelTalentDef[0], TalentNodeOf(Def, 0).maxTalent);
}

// The joint talent ignores the usual talentCondition and asks for either of two fixed talents at
// TalentPrereqLevel.
TEST_F(TalentRulesTest, TheJointTalentOpensWithEitherOfItsTwo) {
    G::levelPlayer = MaxPlayerLevel;
    EXPECT_FALSE(TalentPrerequisiteMet(Wp, JointTalentId));
    G::levelTalentWp[TalentNodeOf(Wp, JointTalentId).talentCondition] = TalentMaxLevel;
    EXPECT_FALSE(TalentPrerequisiteMet(Wp, JointTalentId)) << "its own condition plays no part";
    G::levelTalentWp[JointPrereqSecond] = TalentPrereqLevel;
    EXPECT_TRUE(TalentPrerequisiteMet(Wp, JointTalentId));
    // The second talent is reset so that the first has to open the joint talent by itself.
    G::levelTalentWp[JointPrereqSecond] = 0;
    G::levelTalentWp[JointPrereqFirst] = TalentPrereqLevel;
    EXPECT_TRUE(TalentPrerequisiteMet(Wp, JointTalentId));
}

// Prices are indexed by the level already held. For a talent with top level 5, the price at 4 pays
// for the last level and is positive, while the price at 5 is 0 because nothing is left to buy.
TEST(TalentRows, EveryRowHasTheLengthOfItsTopLevel) {
    const std::vector<std::vector<int>> lengths{
        {5, 3, 3, 3, 3, 3, 4, 3}, {5, 3, 3, 3, 5, 5, 4, 3}, {5, 5, 5, 5, 3, 3, 5, 5, 5, 5, 5}};
    for (int tree = 0; tree < TalentTreeCount; ++tree) {
        // An assertion rather than an expectation, since a wrong count would make the loop below
        // index past the expected row.
        ASSERT_EQ(TalentCount(tree), static_cast<int>(lengths[static_cast<std::size_t>(tree)].size()));
        for (int id = 0; id < TalentCount(tree); ++id) {
            const int top = lengths[static_cast<std::size_t>(tree)][static_cast<std::size_t>(id)];
            EXPECT_EQ(TalentNodeOf(tree, id).maxTalent, top);
            EXPECT_GT(TalentPrice(tree, id, top - 1), 0);
            EXPECT_EQ(TalentPrice(tree, id, top), 0);
            // A condition refers to a lower id in the same tree, so following conditions cannot
            // loop. Talent 0 has no lower id and is exempt.
            if (id > 0) {
                EXPECT_LT(TalentNodeOf(tree, id).talentCondition, id);
            }
        }
    }
}

TEST(TalentText, APlaceholderWithNoValueOrUnclosedStaysAsWritten) {
    EXPECT_EQ(FormatText("+{0}% and {1}", {"5", "x"}), "+5% and x");
    // With one value given, {2} is out of range, {x} is not a number and the last brace never
    // closes, so those three are copied through.
    EXPECT_EQ(FormatText("{0} {2} {x} {", {"a"}), "a {2} {x} {");
    EXPECT_EQ(FormatText("", {}), "");
    // Twenty nines exceed a 64-bit integer, so parsing the index must cope with overflow and leave
    // the text alone.
    EXPECT_EQ(FormatText("{99999999999999999999}", {"a"}), "{99999999999999999999}");
}

// --- the screen ------------------------------------------------------------------------------------------------

class TalentScreenTest : public test::WorldTest {
protected:
    // Call this after setting balances and levels. The single step runs one frame before the test
    // presses or reads anything.
    void OpenTalentScene() {
        SaveGameController::LoadGame();
        harness.Load("talents");
        harness.Step();
    }
    std::string Text(const std::string& name) { return harness.Get(name).GetComponent<UiText>()->text; }
    Color Colour(const std::string& name) { return harness.Get(name).GetComponent<UiText>()->GetColor(); }
};

// A dialog must look up the level when its button is clicked, not when it opens. Both dialogs open
// at level 0; the first click raises 0 to 1 and the second 1 to 2, each at its own price.
TEST_F(TalentScreenTest, TwoDialogsOnOneTalentEachChargeThePriceOfTheLevelTheyRaise) {
    G::totalCoin = 1'000'000;
    G::totalPoint = 100;
    OpenTalentScene();
    harness.Press("talent tab 2");
    // Two taps on the node before the first dialog covers it: two dialogs on one talent.
    auto& node = *harness.Get("talent 2 0").GetComponent<TalentController>();
    node.OnclickMySefl();
    node.OnclickMySefl();
    std::vector<UpgradeTalent*> dialogs;
    for (const auto& object : harness.GetWorld().Objects())
        if (auto* dialog = object->GetComponent<UpgradeTalent>()) dialogs.push_back(dialog);
    ASSERT_EQ(dialogs.size(), 2u);
    const int first = TalentPrice(Def, 0, 0);
    const int second = TalentPrice(Def, 0, 1);
    // If the two prices were equal, charging the first one twice would go unnoticed.
    ASSERT_NE(first, second);
    dialogs[0]->OnclickUpgrade();
    dialogs[1]->OnclickUpgrade();
    EXPECT_EQ(G::levelTalentDef[0], 2);
    EXPECT_EQ(G::totalCoin, 1'000'000 - first - second);
    EXPECT_EQ(G::totalPoint, 100 - 2 * TalentNodeOf(Def, 0).pointUpg);
}

TEST_F(TalentScreenTest, ALearntTalentLightsItsPipsAndOpensTheTalentsAfterIt) {
    G::totalCoin = 1'000'000;
    G::totalPoint = 100;
    // High enough that the player's level does not keep the follower locked.
    G::levelPlayer = 10;
    OpenTalentScene();
    harness.Press("talent tab 2");
    // The colour is copied while the talent is still locked, to compare after the purchase.
    const Color locked = harness.Get("talent 2 1").GetComponent<Image>()->GetColor();
    harness.Press("talent 2 0");
    harness.Press("talent dialog/upgrade");
    // One filled circle and four empty ones: level 1 of 5.
    EXPECT_EQ(Text("talent 2 0/pips"), "\u25cf\u25cb\u25cb\u25cb\u25cb");
    EXPECT_NE(harness.Get("talent 2 1").GetComponent<Image>()->GetColor(), locked) << "its follower is open now";
    // The dialog stays open and moves on to the price of the next level, which has index 1.
    EXPECT_EQ(Text("talent dialog/price"), std::to_string(TalentPrice(Def, 0, 1)) + " coins");
}

// Coins are short as well, yet only the points blink, matching the order in which BuyTalent
// reports shortages.
TEST_F(TalentScreenTest, TooFewPointsBlinkThePointCounterOnly) {
    G::totalCoin = 0;
    G::totalPoint = 0;
    OpenTalentScene();
    harness.Press("talent 0 0");
    harness.Press("talent dialog/upgrade");
    EXPECT_EQ(Colour("talents/points"), ShopLook::Blink);
    EXPECT_NE(Colour("talents/coins"), ShopLook::Blink);
    EXPECT_EQ(G::levelTalentWp[0], 0);
}

TEST_F(TalentScreenTest, ATalentAboveThePlayersLevelShowsNoUpgradeButton) {
    G::levelPlayer = 1;
    // Talent 0 is learnt, so the player's level is what holds talent 1 back.
    G::levelTalentWp[0] = 1;
    OpenTalentScene();
    harness.Press("talent 0 1");
    EXPECT_FALSE(Any(harness, "talent dialog/upgrade").ActiveSelf());
    EXPECT_EQ(Colour("talent dialog/required"), ShopLook::Unmet);
}

// --- the zodiac signs ------------------------------------------------------------------------------------------

using ZodiacTest = test::WorldTest;

TEST_F(ZodiacTest, UnlockingCostsTheShownGemsAndChoosesTheSign) {
    SaveGameController::LoadGame();
    EXPECT_EQ(ZodiacUnlockGems, priceCoin[0]) << "the panel shows priceCoin[0] beside the gem icon";
    G::totalGem = ZodiacUnlockGems - 1;
    // True means the gems fall short, so a purchase that goes through returns false. One gem too
    // few must change neither the level nor the choice.
    ASSERT_TRUE(BuyZodiacLevel(2));
    EXPECT_EQ(G::levelZodiac[2], 0);
    EXPECT_FALSE(ChosenZodiac());
    G::totalGem = ZodiacUnlockGems;
    EXPECT_FALSE(BuyZodiacLevel(2));
    EXPECT_EQ(G::totalGem, 0);
    EXPECT_EQ(G::levelZodiac[2], 1);
    EXPECT_EQ(ChosenZodiac(), 2);
}

// Raising an unlocked sign costs priceCoin at its current level: from level 3 the cost is
// priceCoin[3], which empties the balance here. Sign 0 is the chosen one and must stay so while
// sign 1 is raised.
TEST_F(ZodiacTest, ALevelCostsItsCoinsUpToTheTopAndLeavesTheChoice) {
    SaveGameController::LoadGame();
    G::levelZodiac[1] = 3;
    G::levelZodiac[0] = 1;
    G::idZodiac = 0;
    G::totalCoin = priceCoin[3];
    EXPECT_FALSE(BuyZodiacLevel(1));
    EXPECT_EQ(G::totalCoin, 0);
    EXPECT_EQ(G::levelZodiac[1], 4);
    EXPECT_EQ(G::idZodiac, 0);
    G::levelZodiac[1] = ZodiacMaxLevel;
    G::totalCoin = 1'000'000;
    // At the top the result is also false although nothing is bought, so false alone does not
    // prove a purchase.
    EXPECT_FALSE(BuyZodiacLevel(1));
    EXPECT_EQ(G::levelZodiac[1], ZodiacMaxLevel);
    EXPECT_EQ(G::totalCoin, 1'000'000);
}

TEST_F(ZodiacTest, OnlyAnUnlockedSignCanBeChosenAndASavedIdOutsideTheSignsIsNone) {
    // Signs 0 and 2 are unlocked, 1 and 3 are locked.
    G::levelZodiac = {1, 0, 2, 0};
    EXPECT_FALSE(SelectZodiac(1));
    EXPECT_FALSE(SelectZodiac(7));
    EXPECT_FALSE(SelectZodiac(-1));
    EXPECT_TRUE(SelectZodiac(2));
    EXPECT_EQ(G::idZodiac, 2);
    // Written directly, bypassing SelectZodiac, as a loaded value would be. With four signs, 4 is
    // the first id past the end, and ChosenZodiac has to reject it on reading.
    G::idZodiac = 4;
    EXPECT_FALSE(ChosenZodiac());
    G::idZodiac = -7;
    EXPECT_FALSE(ChosenZodiac());
}

TEST_F(ZodiacTest, ThePanelsUnlockAndTheMarkerFollowsTheChosenSign) {
    G::totalGem = 1000;
    SaveGameController::LoadGame();
    harness.Load("talents");
    harness.Step();
    harness.Press("talent tab 3");
    // Looked up with Any because the marker is expected to be hidden until a sign is chosen.
    EXPECT_FALSE(Any(harness, "zodiac chosen").ActiveSelf());
    harness.Press("zodiac 3 upgrade");
    EXPECT_EQ(G::levelZodiac[3], 1);
    EXPECT_EQ(G::idZodiac, 3);
    SceneObject& marker = harness.Get("zodiac chosen");
    EXPECT_TRUE(marker.ActiveSelf());
    // The marker is shown by moving it under the chosen sign's panel, so its parent tells which
    // sign it marks.
    EXPECT_EQ(marker.GetTransform().Parent(), &harness.Get("zodiac 3").GetTransform());
    harness.Press("zodiac 1");
    EXPECT_EQ(G::idZodiac, 3) << "a locked sign is not chosen";
    // Once unlocked, the sign is at level 1 and its label switches from gems to the coin price at
    // index 1.
    EXPECT_EQ(harness.Get("zodiac 3/price").GetComponent<UiText>()->text, std::to_string(priceCoin[1]) + " coins");
}

} // namespace
} // namespace bg
