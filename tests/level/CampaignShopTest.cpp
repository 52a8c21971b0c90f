// The campaign bot's shopping between stages: its order of purchases, paid and saved through the shop's own paths.
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "level/Campaign.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/TalentRules.hpp"
#include "tests/level/LevelWorld.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using G = GameManager;

class CampaignShopTest : public test::LevelTest {
protected:
    void SetUp() override {
        test::LevelTest::SetUp();
        SaveGameController::LoadGame();
    }
};

TEST_F(CampaignShopTest, TheWeaponIsLevelledFirstThenTheHealthThenTheTalents) {
    struct Case {
        const char* what;
        int weaponBefore;
        int skinBefore;
        int coins;
        int gems;
        int points;
        int weaponLevel;
        int skinLevel;
        int talents;
    };
    // From level 4 the first weapon's next level is a tier-up, paid in gems.
    constexpr int tierGated = 4;
    const int weaponStep = ItemPrice(ItemKindWeapon, 0, 1);
    const int skinPurchase = ItemPrice(ItemKindSkin, 0, 0);
    const int skinStep = ItemPrice(ItemKindSkin, 0, 1);
    const int talent = TalentPrice(TalentTreeWeapon, 0, 0);
    const Case cases[] = {
        {"nothing affordable", 1, 0, weaponStep - 1, 0, 0, 1, 0, 0},
        {"the weapon before the skin", 1, 0, weaponStep, skinPurchase, 0, 2, 1, 0},
        {"the skin's level once the weapon's next is out of reach", tierGated, 1, skinStep, 0, 0, tierGated, 2, 0},
        {"a talent once the weapon and the skin are", tierGated, 0, talent, 0, 1, tierGated, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        G::ResetToDefaults();
        G::levelPlayer = MaxPlayerLevel;
        G::levelWeapon[0] = c.weaponBefore;
        G::levelSkin[0] = c.skinBefore;
        G::totalCoin = c.coins;
        G::totalGem = c.gems;
        G::totalPoint = c.points;
        Campaign::SpendByPolicy();
        EXPECT_EQ(ItemLevel(ItemKindWeapon, 0), c.weaponLevel);
        EXPECT_EQ(ItemLevel(ItemKindSkin, 0), c.skinLevel);
        EXPECT_EQ(TalentLevel(TalentTreeWeapon, 0), c.talents);
        EXPECT_EQ(G::totalCoin, c.coins - (c.weaponLevel > c.weaponBefore ? weaponStep : 0) -
                                    (c.skinLevel > 1 ? skinStep : 0) - (c.talents > 0 ? talent : 0));
        if (c.skinBefore == 0 && c.skinLevel > 0) {
            EXPECT_EQ(G::idSkin, 0) << "a skin bought is worn";
        }
    }
}

TEST_F(CampaignShopTest, TheNextWeaponIsCarriedOnlyOnceItStrikesHarderAndEveryPurchaseIsSaved) {
    G::ResetToDefaults();
    // Gems for the next weapon and nothing else: it is bought but the first one, stronger, is kept in hand.
    G::levelWeapon[0] = FirstWeaponMaxLevel;
    G::levelSkin[0] = SkinMaxLevel;
    G::idSkin = 0;
    G::totalCoin = 0;
    G::totalGem = ItemPrice(ItemKindWeapon, 1, 0);
    Campaign::SpendByPolicy();
    EXPECT_EQ(ItemLevel(ItemKindWeapon, 1), 1);
    EXPECT_EQ(G::totalGem, 0);
    EXPECT_EQ(G::idWp, 0) << "the first weapon at its top strikes harder than the new one at level 1";

    // Coins level the new weapon up until it strikes harder; then it is the one carried.
    G::totalCoin = 1'000'000;
    G::totalGem = 1'000;
    Campaign::SpendByPolicy();
    EXPECT_GT(ItemLevel(ItemKindWeapon, 1), 1);
    EXPECT_NE(G::idWp, 0);
    const int carried = G::idWp;
    const int level = ItemLevel(ItemKindWeapon, carried);

    // What was bought is on disk: loaded again, the shop's state is the same.
    SaveGameController::LoadGame();
    EXPECT_EQ(G::idWp, carried);
    EXPECT_EQ(ItemLevel(ItemKindWeapon, carried), level);
}

} // namespace
} // namespace bg
