/*
 * Checks what a shop purchase does to the player's totals and levels, calling the purchase
 * functions directly on GameManager's static state with no scene loaded. One table of cases drives
 * a parameterised test for weapons, guns and skins, and plain tests cover prices, pets and
 * potions. The purchase functions return a shortfall only when money is missing, so an empty
 * result means either that something was bought or that there was nothing to buy. The last test
 * kills a child process while it buys and saves, then reloads its file to see that price and
 * purchase still agree.
 */
#include "menus/shop/ShopPurchases.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace bg {
namespace {

using G = GameManager;

// One row of the purchase table. Both money values count in `currency`; the other two currencies
// are held at a fixed amount by the test.
struct PurchaseCase {
    const char* name;
    int kind;
    int id;
    int levelBefore;
    Currency currency;
    int moneyBefore;
    int moneyAfter;
    int levelAfter;
    // True only when money is short. An item already at its top also leaves money and level alone,
    // yet its row has false here.
    bool refused;
};

// Takes expected amounts from the shop's own price function, so the rows stay valid when prices
// are tuned. They prove that a purchase pays that price, not what the price is.
int Price(int kind, int id, int level) {
    return ItemPrice(kind, id, level);
}

class ItemPurchaseTest : public test::WorldTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(ItemPurchaseTest, APurchasePaysItsPriceOrChangesNothing) {
    const PurchaseCase& c = GetParam();
    SaveGameController::LoadGame();
    // A reference, so the level set below and the one checked after the purchase are the live
    // list's entry. Any kind other than weapon or gun falls through to the skins.
    std::vector<int>& levels = c.kind == ItemKindWeapon ? G::levelWeapon
                               : c.kind == ItemKindGun  ? G::levelGun
                                                        : G::levelSkin;
    levels[static_cast<std::size_t>(c.id)] = c.levelBefore;
    // All three currencies start at 7 and the paying one is then overwritten. A purchase that also
    // touched another currency would show as a value other than 7.
    G::totalCoin = G::totalGem = G::totalMedal = 7;
    Total(c.currency) = c.moneyBefore;
    const int missionBefore = G::progressMission[MissionSlotUpgrade];

    const std::optional<Shortfall> shortfall = BuyItemLevel(c.kind, c.id);

    EXPECT_EQ(shortfall.has_value(), c.refused);
    if (shortfall) {
        EXPECT_EQ(shortfall->currency, c.currency);
    }
    EXPECT_EQ(Total(c.currency), c.moneyAfter);
    EXPECT_EQ(levels[static_cast<std::size_t>(c.id)], c.levelAfter);
    // The mission moves by the levels gained: a step from 1 to 2 adds 1, while a refused purchase
    // at level 3 stays at 3 and adds 0.
    EXPECT_EQ(G::progressMission[MissionSlotUpgrade], missionBefore + (c.levelAfter - c.levelBefore));
    for (Currency other : {Currency::Coin, Currency::Gem, Currency::Medal}) {
        if (other != c.currency) {
            EXPECT_EQ(Total(other), 7) << "another currency changed";
        }
    }
}

constexpr int W = ItemKindWeapon;
constexpr int Gn = ItemKindGun;
constexpr int S = ItemKindSkin;
// The level just below a tier. Buying from here reaches ItemTierStep, which weapons and guns pay
// for in gems rather than coins.
constexpr int TierLevel = ItemTierStep - 1;

// The rows sit on the edges: exactly the price leaves 0 and succeeds, and one gem less is refused
// with the money untouched. For weapons they also walk through the currencies, with gems for the
// first purchase and a tier, coins for a plain level and medals from GunMaxLevel on.
INSTANTIATE_TEST_SUITE_P(
    Shop, ItemPurchaseTest,
    ::testing::Values(
        PurchaseCase{"WeaponBoughtForGems", W, 3, 0, Currency::Gem, 500, 500 - Price(W, 3, 0), 1, false},
        PurchaseCase{"WeaponBoughtWithExactGems", W, 3, 0, Currency::Gem, Price(W, 3, 0), 0, 1, false},
        PurchaseCase{"WeaponOneGemShort", W, 3, 0, Currency::Gem, Price(W, 3, 0) - 1, Price(W, 3, 0) - 1, 0, true},
        PurchaseCase{"WeaponLevelForCoins", W, 3, 1, Currency::Coin, 5000, 5000 - Price(W, 3, 1), 2, false},
        PurchaseCase{"WeaponTierUpForGems", W, 3, TierLevel, Currency::Gem, 500, 500 - Price(W, 3, TierLevel),
                     ItemTierStep, false},
        PurchaseCase{"WeaponTopLevelForMedals", W, 3, GunMaxLevel, Currency::Medal, 100, 100 - Price(W, 3, GunMaxLevel),
                     GunMaxLevel + 1, false},
        PurchaseCase{"WeaponMedalsShort", W, 3, GunMaxLevel, Currency::Medal, 1, 1, GunMaxLevel, true},
        PurchaseCase{"FirstWeaponStopsAtTheGunsTop", W, 0, FirstWeaponMaxLevel, Currency::Coin, 5000, 5000,
                     FirstWeaponMaxLevel, false},
        PurchaseCase{"WeaponAtItsTopBuysNothing", W, 5, WeaponMaxLevel, Currency::Medal, 100, 100, WeaponMaxLevel,
                     false},
        PurchaseCase{"GunLevelForCoins", Gn, 2, 3, Currency::Coin, 5000, 5000 - Price(Gn, 2, 3), 4, false},
        PurchaseCase{"GunCoinsShort", Gn, 2, 3, Currency::Coin, 10, 10, 3, true},
        PurchaseCase{"GunTierUpForGems", Gn, 2, 2 * ItemTierStep - 1, Currency::Gem, 500,
                     500 - Price(Gn, 2, 2 * ItemTierStep - 1), 2 * ItemTierStep, false},
        PurchaseCase{"SkinBoughtForGems", S, 4, 0, Currency::Gem, 500, 500 - Price(S, 4, 0), 1, false},
        PurchaseCase{"SkinLevelForCoins", S, 4, 1, Currency::Coin, 50000, 50000 - Price(S, 4, 1), 2, false},
        PurchaseCase{"SkinAtItsTopBuysNothing", S, 4, SkinMaxLevel, Currency::Coin, 50000, 50000, SkinMaxLevel, false}),
    test::CaseName());

TEST(ShopPrices, EveryLevelOfEveryItemHasAPositivePriceAndTheCurrencyOfItsStep) {
    for (int kind : {W, Gn, S}) {
        const int items = kind == W ? WeaponCount : kind == Gn ? GunCount : SkinCount;
        for (int id = 0; id < items; ++id) {
            // A price belongs to the step leaving `level`, so an item with a top of 3 would have
            // prices at 0, 1 and 2. At the top itself there is no step left and the price is 0.
            for (int level = 0; level < MaxItemLevel(kind, id); ++level)
                EXPECT_GT(ItemPrice(kind, id, level), 0) << kind << " " << id << " " << level;
            EXPECT_EQ(ItemPrice(kind, id, MaxItemLevel(kind, id)), 0);
        }
    }
    EXPECT_EQ(MaxItemLevel(W, 0), FirstWeaponMaxLevel);
    EXPECT_EQ(MaxItemLevel(W, 1), WeaponMaxLevel);
    EXPECT_EQ(ItemCurrency(W, 0, GunMaxLevel - 1), Currency::Gem) << "weapon 0's last step is a tier-up";
    // Weapon 0 ends before the levels that other weapons pay for in medals, so none of its steps
    // from level 1 up may ask for them.
    for (int level = 1; level < FirstWeaponMaxLevel; ++level)
        EXPECT_NE(ItemCurrency(W, 0, level), Currency::Medal);
    EXPECT_EQ(ItemCurrency(S, 0, TierLevel), Currency::Coin) << "skins have no tiers";
}

using PetAndPotionTest = test::WorldTest;

TEST_F(PetAndPotionTest, APetIsBoughtOnceAndNotEquipped) {
    SaveGameController::LoadGame();
    G::totalGem = pricePet[2];
    // False means no shortfall here, not a failed purchase; the level and the gems below show that
    // the pet was bought.
    EXPECT_FALSE(BuyPet(2));
    EXPECT_EQ(G::levelPet[2], 1);
    EXPECT_EQ(G::totalGem, 0);
    EXPECT_EQ(G::idPet, G::NoPet);
    G::totalGem = 1000;
    EXPECT_FALSE(BuyPet(2)) << "an owned pet buys nothing";
    EXPECT_EQ(G::totalGem, 1000);
    EXPECT_EQ(G::levelPet[2], 1);
    // One gem below the price: the shortfall is reported and neither the pet's level nor the gems
    // move.
    G::totalGem = pricePet[1] - 1;
    ASSERT_TRUE(BuyPet(1));
    EXPECT_EQ(G::levelPet[1], 0);
    EXPECT_EQ(G::totalGem, pricePet[1] - 1);
    // The ids just outside the list on both sides report no shortfall, so a caller cannot tell
    // them from a completed purchase by the result.
    EXPECT_FALSE(BuyPet(-1));
    EXPECT_FALSE(BuyPet(PetCount));
}

TEST_F(PetAndPotionTest, ThePotionCostsItsPriceAndNeverLessThanOneGem) {
    SaveGameController::LoadGame();
    EXPECT_EQ(PotionPrice(), PotionBasePrice);
    G::totalGem = PotionBasePrice;
    const int potions = G::totalHP;
    EXPECT_FALSE(BuyPotion());
    EXPECT_EQ(G::totalGem, 0);
    EXPECT_EQ(G::totalHP, potions + 1);
    // The first potion used up the gems, so the second is refused and the count stays at one more
    // than before.
    ASSERT_TRUE(BuyPotion());
    EXPECT_EQ(G::totalHP, potions + 1);
    // The talent's top discount is larger than the base price: the potion still costs a gem, and never pays out.
    G::levelTalentDef[DefTalentPotion] = TalentMaxLevel;
    EXPECT_EQ(PotionPrice(), PotionLeastPrice);
    G::totalGem = 0;
    ASSERT_TRUE(BuyPotion());
    EXPECT_EQ(G::totalGem, 0);
}

// --- a purchase and its price are saved together ------------------------------------------------------------------

constexpr int Kills = 30;
// A child lives between 0 and 40 ms, loading included, so kills can land before the first
// purchase, between two of them or during a save.
constexpr int LongestRunMicroseconds = 40000;
// Large enough that a child does not run out of gems in its short life, and still below the int
// limit of 2,147,483,647.
constexpr int GemsAtStart = 900'000'000;

/// The child: buys potions, one purchase after another, until it is killed.
[[noreturn]] void BuyForever(const std::filesystem::path& file) {
    test::StartRun(file);
    SaveGameController::LoadGame();
    // Nothing here saves explicitly: what reaches the file is written by BuyPotion itself. A
    // shortfall would end the child with code 2, which the parent reports as a failure.
    for (;;)
        if (BuyPotion()) _exit(2);
}

TEST(PurchaseCrashTest, AKillAtAnyMomentKeepsThePriceAndThePurchaseTogether) {
    test::TempFolder folder;
    const auto file = folder / "settings.sqlite3";
    test::StartRun(file);
    SaveGameController::LoadGame();
    G::totalGem = GemsAtStart;
    G::totalHP = 0;
    ASSERT_TRUE(SaveGameController::SaveAllGame());
    const int price = PotionPrice();
    // The store is uninstalled before the fork, because an SQLite connection must not be carried
    // into a child process. The end of each round does the same for the next fork.
    SettingsStore::Install(nullptr);

    // The fixed seed repeats the same run times on each run, although where a kill lands still
    // depends on scheduling.
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> runFor(0, LongestRunMicroseconds);
    int bought = 0;
    for (int round = 0; round < Kills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyForever(file);
        usleep(static_cast<useconds_t>(runFor(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the buying child ended by itself";

        test::StartRun(file);
        SaveGameController::LoadGame();
        // Gems plus the worth of the potions must equal the start. At a price of 5, three potions
        // leave 899,999,985 gems and 15 gems' worth of potions; saving only one side would break
        // the sum by 5.
        ASSERT_EQ(G::totalGem + G::totalHP * price, GemsAtStart)
            << "after kill " << round << ": " << G::totalHP << " potions for " << GemsAtStart - G::totalGem << " gems";
        // Rounds continue on the same file, so the count may stay equal when a child dies early
        // but must not fall.
        ASSERT_GE(G::totalHP, bought) << "a later load lost a purchase";
        bought = G::totalHP;
        SettingsStore::Install(nullptr);
    }
    // Keeps the test from passing emptily: with no purchase saved, the sum above would hold in
    // every round.
    EXPECT_GT(bought, 0) << "no purchase was ever saved";
}

} // namespace
} // namespace bg
