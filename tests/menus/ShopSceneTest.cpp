/*
 * Plays the shop scene through its named buttons and compares GameManager's levels and totals with
 * the texts, colours and objects in the scene. Starting money and levels are set before the scene
 * is opened, and the tests expect them to survive the load done there. Presses act on the live
 * scene, and frames are then stepped where a dialog, effect or preview needs time. Expected prices
 * and sheet values come from ItemPrice and SheetOf, so most checks do not depend on tuned numbers.
 */
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "menus/shop/DialogUpgradeController.hpp"
#include "menus/shop/PlayerShopController.hpp"
#include "menus/shop/ShopController.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/ShopNames.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/StatSheet.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using G = GameManager;

class ShopSceneTest : public test::WorldTest {
protected:
    // Loads the game before the scene so that the shop is built from the loaded state. The one
    // step lets the new scene run a frame before a test reads from it.
    void OpenShopScene() {
        SaveGameController::LoadGame();
        harness.Load("shop");
        harness.Step();
    }
    // Dereferences without a check, so it is valid only once the shop scene is open.
    ShopController& Shop() { return *harness.GetWorld().FindObjectOfType<ShopController>(); }
    std::string Text(const std::string& name) { return harness.Get(name).GetComponent<UiText>()->text; }
    std::string Caption(const std::string& button) {
        return ShopLook::LabelOf(*harness.Get(button).GetComponent<Button>())->text;
    }
    // Null while no dialog is open, which is how the tests see that it closed. Looking it up each
    // time avoids holding a pointer to a dialog that has gone.
    DialogUpgradeController* Dialog() { return harness.GetWorld().FindObjectOfType<DialogUpgradeController>(); }
    /// The sheet's line `i` as the player reads it.
    std::string Sheet(int i) { return Text("shop/sheet/line " + std::to_string(i)); }
};

TEST_F(ShopSceneTest, BuyingAWeaponThroughItsDialogPaysGemsEquipsItAndChangesTheSheet) {
    G::totalGem = 1000;
    OpenShopScene();
    EXPECT_TRUE(Shop().isWp) << "the shop opens on the weapons";
    const std::string damageBefore = Sheet(0);
    harness.Press("weapon upgrade 3");
    ASSERT_NE(Dialog(), nullptr);
    harness.Step(15);
    EXPECT_EQ(Caption("upgrade dialog/upgrade"), Locale::Text(ShopNames::CaptionBuy));
    harness.Press("upgrade dialog/upgrade");
    EXPECT_EQ(G::levelWeapon[3], 1);
    EXPECT_EQ(G::totalGem, 1000 - ItemPrice(ItemKindWeapon, 3, 0));
    EXPECT_EQ(G::idWp, 3) << "a fresh purchase is equipped";
    EXPECT_NE(Sheet(0), damageBefore);
    EXPECT_EQ(Sheet(0), "Damage  " + std::to_string(SheetOf(true).damageWp));
    EXPECT_EQ(Caption("upgrade dialog/upgrade"), Locale::Text(ShopNames::CaptionUpgrade))
        << "the dialog lays out the next level";
    EXPECT_EQ(Text("weapon card 3/name"), ShopNames::NameLine(ItemKindWeapon, 3));
    EXPECT_EQ(harness.Find("upgrade effect"), nullptr) << "a purchase shows no effect";
    // The first purchase took gems, but the step from level 1 to 2 is paid in coins. This second
    // press is also the one that must show the effect, as the weapon is already owned.
    G::totalCoin = 100'000;
    harness.Press("upgrade dialog/upgrade");
    EXPECT_EQ(G::levelWeapon[3], 2);
    EXPECT_NE(harness.Find("upgrade effect"), nullptr);
    // Runs a tenth of a second past the effect's length, so that frame rounding cannot leave it
    // alive at the check.
    harness.StepSeconds(DialogUpgradeController::EffectSeconds + 0.1f);
    EXPECT_EQ(harness.Find("upgrade effect"), nullptr);

    harness.Press("upgrade dialog/close");
    harness.Step(30);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(ShopSceneTest, TooFewCoinsChangeNothingAndTheCoinCounterBlinks) {
    G::totalCoin = 3;
    OpenShopScene();
    harness.Press("weapon upgrade 0");
    harness.Step(15);
    harness.Press("upgrade dialog/upgrade");
    // Weapon 0 is already owned at level 1, so this is a level step costing coins, and 3 coins do
    // not cover it.
    EXPECT_EQ(G::levelWeapon[0], 1);
    EXPECT_EQ(G::totalCoin, 3);
    EXPECT_EQ(harness.Get("shop/coins").GetComponent<UiText>()->GetColor(), ShopLook::Blink);
    // Only the counter of the missing currency may blink; the gems keep their own colour.
    EXPECT_NE(harness.Get("shop/gems").GetComponent<UiText>()->GetColor(), ShopLook::Blink);
    harness.StepSeconds(ShopController::BlinkSeconds + 0.1f);
    EXPECT_EQ(harness.Get("shop/coins").GetComponent<UiText>()->GetColor(), ShopLook::Coin);
}

TEST_F(ShopSceneTest, TheLevelUpToTheTopClosesTheDialogAndStillCountsOnTheMission) {
    // One level below the top, so a single press is the last step. Weapons pay for their highest
    // levels in medals, hence the medals below.
    G::levelWeapon[4] = WeaponMaxLevel - 1;
    G::totalMedal = 1000;
    OpenShopScene();
    harness.Press("weapon upgrade 4");
    harness.Step(15);
    harness.Press("upgrade dialog/upgrade");
    EXPECT_EQ(G::levelWeapon[4], WeaponMaxLevel);
    // The mission count is checked apart from the closing, since a dialog that closes at the top
    // could otherwise end before the upgrade is counted.
    EXPECT_EQ(G::progressMission[MissionSlotUpgrade], 1);
    harness.Step();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Caption("weapon upgrade 4"), Locale::Text(ShopNames::CaptionMax));
    // A button that cannot be pressed keeps the dialog from opening for a weapon with no next
    // level.
    EXPECT_FALSE(harness.Get("weapon upgrade 4").GetComponent<Button>()->Interactable());
}

TEST_F(ShopSceneTest, TheGunTabSwitchesTheSheetToTheGunAndTheSkinTabKeepsIt) {
    OpenShopScene();
    EXPECT_EQ(Sheet(5), "Effect  none");
    harness.Press("shop tab 1");
    EXPECT_FALSE(Shop().isWp);
    EXPECT_EQ(Sheet(5), "Bullets  " + SheetOf(false).lastLine);
    harness.Press("shop tab 2");
    EXPECT_FALSE(Shop().isWp) << "the skin tab keeps the gun";
    harness.Press("shop tab 0");
    EXPECT_TRUE(Shop().isWp);
}

TEST_F(ShopSceneTest, ASkinNotOwnedIsSelectedButNotEquippedUntilBought) {
    G::totalGem = 1000;
    OpenShopScene();
    harness.Press("shop tab 2");
    // Read after the scene is open, so that it holds the skin in use once loading is done.
    const int equipped = G::idSkin;
    // Pressing the card of a skin at level 0 may select it but must leave idSkin alone. The
    // purchase below is what changes it.
    harness.Press("skin card 6");
    EXPECT_EQ(G::idSkin, equipped);
    harness.Press("skin upgrade 6");
    harness.Step(15);
    harness.Press("upgrade dialog/upgrade");
    EXPECT_EQ(G::levelSkin[6], 1);
    EXPECT_EQ(G::idSkin, 6) << "a bought skin is worn at once";
    EXPECT_TRUE(harness.Get("skin card 6/equipped").ActiveSelf());
}

TEST_F(ShopSceneTest, APetIsBoughtThenEquippedAndItsBonusReachesTheSheet) {
    G::totalGem = 1000;
    OpenShopScene();
    harness.Press("shop tab 3");
    const std::string damage = Sheet(0);
    // The same button does two jobs in turn: the first press buys and the second equips. After
    // that it can no longer be pressed.
    harness.Press("pet button 2");
    EXPECT_EQ(G::levelPet[2], 1);
    EXPECT_EQ(G::idPet, G::NoPet) << "buying does not equip";
    EXPECT_EQ(Caption("pet button 2"), Locale::Text(ShopNames::CaptionEquip));
    EXPECT_FALSE(Shop().Pet) << "no pet is shown before one is equipped";
    harness.Press("pet button 2");
    EXPECT_EQ(G::idPet, 2);
    ASSERT_TRUE(Shop().Pet);
    // The position is compared with itself half a second later, so the check needs movement along
    // x but no particular speed or direction.
    const float x = Shop().Pet->GetTransform().Position().x;
    harness.StepSeconds(0.5f);
    EXPECT_NE(Shop().Pet->GetTransform().Position().x, x) << "the preview pet paces";
    EXPECT_FALSE(harness.Get("pet button 2").GetComponent<Button>()->Interactable());
    EXPECT_NE(Sheet(0), damage) << "the pet's damage bonus shows on the sheet";

    const int potions = G::totalHP;
    harness.Press("potion button");
    EXPECT_EQ(G::totalHP, potions + 1);
    EXPECT_EQ(Text("potion card/owned"), "Owned: " + std::to_string(potions + 1));
}

TEST_F(ShopSceneTest, SavedListsLongerThanTheCardsOpenEveryPage) {
    // Makes the lists longer than the number of items the shop has cards for. Each page must open
    // without reaching for a card for the extra entries.
    G::levelSkin.resize(SkinCount + 6, 2);
    G::levelWeapon.resize(WeaponCount + 4, 1);
    G::levelPet.resize(PetCount + 5, 1);
    OpenShopScene();
    // Goes from the last tab down to 0 because the shop opens on the weapons: each press then
    // changes the page, and the run ends on the weapons again.
    for (int tab = ShopController::TabCount - 1; tab >= 0; --tab) {
        harness.Press("shop tab " + std::to_string(tab));
        harness.Step(2);
    }
    EXPECT_EQ(Shop().CurrentTab(), ShopController::TabWeapon);
}

/// The live show shots the preview hero has fired.
int Shots(test::WorldHarness& harness) {
    int shots = 0;
    // Shots are recognised by object name, so the count covers the whole scene and falls again
    // when a shot removes itself.
    for (const auto& object : harness.GetWorld().Objects())
        shots += object->Name() == "preview shot" ? 1 : 0;
    return shots;
}

TEST_F(ShopSceneTest, TheGunPreviewFiresShowShotsThatGoAgainAndTheSwordFiresNone) {
    OpenShopScene();
    // Keeps the highest count seen in any frame. Shots vanish by themselves, so a single count at
    // the end would miss them.
    int most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        harness.Step();
        most = std::max(most, Shots(harness));
    }
    EXPECT_EQ(most, 0) << "a melee hero fires nothing";
    harness.Press("shop tab 1");
    auto* preview = Shop()._PlayerShop->GetComponent<PlayerShopController>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->type, PlayerShopController::PreviewKindStraight);
    // The 600 frames must cover the first attack, its repeats and the last shot's flight, as the
    // checks below expect a resting preview and an empty scene.
    for (int frame = 0; frame < 600; ++frame) {
        harness.Step();
        most = std::max(most, Shots(harness));
    }
    EXPECT_GT(most, 0);
    EXPECT_EQ(preview->count, PlayerShopController::PreviewAttackRepeat) << "it rests after its repeats";
    // The first attack is not a repeat, so there is one shot more than the repeats: 3 repeats
    // would give 4 shots.
    EXPECT_EQ(preview->shots, PlayerShopController::PreviewAttackRepeat + 1) << "one shot per attack";
    EXPECT_EQ(Shots(harness), 0) << "every show shot removed itself";
}

} // namespace
} // namespace bg
