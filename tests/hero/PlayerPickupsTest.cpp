/*
 * Lays tagged trigger boxes on the hero, lets physics report the contact, and compares the level's
 * counters, the running totals, sounds, floating texts and boost flags with what the tag should
 * give. A table covers one drop of each kind, and two further tests cover double contact and boost
 * timing. Drops are placed relative to the hero, so a scene must be loaded before one is made.
 */
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "level/CoinDrop.hpp"
#include "level/TextmeshBlood.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/TextMesh.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;

// Supplies the drop and the wait for contact that the tests below share.
class PlayerPickupsTest : public test::HeroTest {
protected:
    /// A drop lying where the hero stands, worth `coins` when it carries a coin's amount.
    SceneObject& Drop(std::string_view tag, int coins = -1) {
        SceneObject& drop = harness.GetWorld().CreateObject("drop");
        drop.SetTag(std::string(tag));
        drop.SetLayer(Layers::Pickup);
        drop.GetTransform().SetPosition(Hero().GetTransform().Position() + Vector3{0, 0.5f, 0});
        auto& area = drop.AddComponent<BoxCollider2D>();
        area.SetSize({0.4f, 0.4f});
        area.SetTrigger(true);
        // An amount of 0 still adds the component, while -1 leaves it off; the table has a row for
        // each, as both pay nothing but are picked up all the same.
        if (coins >= 0) drop.AddComponent<CoinDrop>().numberCoin = coins;
        return drop;
    }
    /// Steps until physics has run a step with the drop in place, and the frame after.
    void Touch() { harness.Step(3); }
};

// One row is one drop and everything expected from it. The coin amount laid down and the amount
// paid are separate, because a drop with an amount but another tag pays nothing.
struct PickupCase {
    const char* name;
    std::string_view tag;
    int coins; // -1: no coin amount on the drop
    int coinsPaid;
    int gems;
    int medals;
    const char* sound; // null: none
    const char* text;  // the floating text made, or null
    bool taken;
};

class PickupKindsTest : public PlayerPickupsTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(PickupKindsTest, EachDropPaysPlaysAndGoes) {
    const PickupCase& c = GetParam();
    PlayerController& hero = LoadYard();
    // Totals may start at any value and are compared as differences, whereas the per-level
    // counters are expected to start at 0.
    const int coins = G::totalCoin, gems = G::totalGem, medals = G::totalMedal;
    // The Ref turns empty once the object is destroyed, which is how the test later sees that the
    // drop was taken.
    Ref<SceneObject> drop = Drop(c.tag, c.coins);
    Touch();
    EXPECT_EQ(G::coinDrop, c.coinsPaid);
    EXPECT_EQ(G::totalCoin, coins + c.coinsPaid);
    EXPECT_EQ(G::gemDrop, c.gems);
    EXPECT_EQ(G::totalGem, gems + c.gems);
    EXPECT_EQ(G::medalDrop, c.medals);
    EXPECT_EQ(G::totalMedal, medals + c.medals);
    // All four clips are checked in each row, so a wrong extra sound fails as well as a missing
    // one. The null test comes first because a std::string cannot be built from a null pointer.
    for (const char* clip : {"CoinDrop", "GemDrop", "IncreaseAttack", "IncreaseDef"})
        EXPECT_EQ(harness.Sound().PlayCount(clip), c.sound && std::string(c.sound) == clip ? 1 : 0) << clip;
    for (const char* text : {"hero/coinText", "hero/gemText"})
        EXPECT_EQ(harness.Find(text) != nullptr, c.text && std::string(c.text) == text) << text;
    // Entered only when a coin text was made. For the 7-coin row the number must be 7 and the text
    // "7"; a coin without an amount shows "0".
    if (SceneObject* number = harness.Find("hero/coinText")) {
        EXPECT_EQ(number->GetComponent<TextmeshBlood>()->blood, c.coinsPaid);
        EXPECT_EQ(number->GetComponent<TextMesh>()->text, std::to_string(c.coinsPaid));
    }
    EXPECT_EQ(!drop, c.taken);
    EXPECT_EQ(G::isDmg, c.tag == Tags::ItemAttack);
    EXPECT_EQ(hero.effAtk->ActiveSelf(), c.tag == Tags::ItemAttack);
    EXPECT_EQ(hero.isDef, c.tag == Tags::ItemDefense);
    EXPECT_EQ(hero.effDef->ActiveSelf(), c.tag == Tags::ItemDefense);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickupKindsTest,
    ::testing::Values(PickupCase{"Coin", Tags::Coin, 7, 7, 0, 0, "CoinDrop", "hero/coinText", true},
                      PickupCase{"CoinOfNothing", Tags::Coin, 0, 0, 0, 0, "CoinDrop", "hero/coinText", true},
                      PickupCase{"CoinWithoutAmount", Tags::Coin, -1, 0, 0, 0, "CoinDrop", "hero/coinText", true},
                      PickupCase{"Gem", Tags::Gem, -1, 0, gemAmount, 0, "GemDrop", "hero/gemText", true},
                      PickupCase{"Medal", Tags::Medal, -1, 0, 0, medalAmount, "GemDrop", nullptr, true},
                      PickupCase{"AttackBoost", Tags::ItemAttack, -1, 0, 0, 0, "IncreaseAttack", nullptr, true},
                      PickupCase{"DefenceBoost", Tags::ItemDefense, -1, 0, 0, 0, "IncreaseDef", nullptr, true},
                      PickupCase{"SomethingElse", Tags::Enemy, 5, 0, 0, 0, nullptr, nullptr, false}),
    test::CaseName{});

// Two contacts in one physics step must count as one pickup; paying per contact would give 18 here
// instead of 9.
TEST_F(PlayerPickupsTest, ADropReportedTwiceIsPaidOnce) {
    PlayerController& hero = LoadYard();
    // A second shape on the hero: both touch the coin in the same step.
    hero.GetObject().AddComponent<BoxCollider2D>().SetSize({0.8f, 1.2f});
    const int coins = G::totalCoin;
    Drop(Tags::Coin, 9);
    Touch();
    EXPECT_EQ(G::coinDrop, 9);
    EXPECT_EQ(G::totalCoin, coins + 9);
    EXPECT_EQ(harness.Sound().PlayCount("CoinDrop"), 1);
}

// If a boost lasted 10 seconds, the second attack drop would come at 5 and the first check at
// about 10.2: defence is over, while attack runs on to about 15. The last wait reaches about 15.2,
// past that end as well.
TEST_F(PlayerPickupsTest, ASecondBoostRestartsItsFullDurationAndTheTwoBoostsEndApart) {
    PlayerController& hero = LoadYard();
    Drop(Tags::ItemAttack);
    Drop(Tags::ItemDefense);
    Touch();
    harness.StepSeconds(attackBoostSeconds / 2);
    // The first attack drop is gone by now, so a new one is needed to renew the boost.
    Drop(Tags::ItemAttack);
    Touch();
    harness.StepSeconds(attackBoostSeconds / 2 + 0.2f);
    EXPECT_FALSE(hero.isDef) << "the defence boost ran its own time";
    EXPECT_FALSE(hero.effDef->ActiveSelf());
    EXPECT_TRUE(G::isDmg) << "the second attack boost started the time again";
    harness.StepSeconds(attackBoostSeconds / 2);
    EXPECT_FALSE(G::isDmg);
    EXPECT_FALSE(hero.effAtk->ActiveSelf());
}

} // namespace
} // namespace bg
