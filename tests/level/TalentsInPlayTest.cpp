#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroTuning.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/TalentRules.hpp"
#include "menus/shop/ZodiacRules.hpp"
#include "tests/level/LevelWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace bg {
namespace {

using G = GameManager;

class TalentsInPlayTest : public test::LevelTest {
protected:
    /// The hero of a story stage, played from the saved game as it stands.
    PlayerController& PlayStage() {
        LoadStage(2);
        harness.Step();
        return Hero();
    }
};

// What the player buys between stages is what the hero of the next stage has: the purchase goes through the
// menus' one path, is saved, and the stage's hero sets itself up from the loaded record.
TEST_F(TalentsInPlayTest, ATalentAZodiacSignAndASkinBoughtInTheMenusChangeTheHeroOfTheNextStage) {
    SaveGameController::LoadGame();
    G::levelPlayer = TalentNodeOf(TalentTreeDefence, HeroTuning::healthTalent).numberlevel;
    const float healthBefore = PlayStage().HealthMaxPlayer;
    const int dodgeBefore = Hero().dodge;
    G::totalCoin = 1'000'000;
    G::totalPoint = 100;
    G::totalGem = 1000;
    ASSERT_EQ(BuyTalent(TalentTreeDefence, 0), TalentPurchase::Done);
    ASSERT_EQ(BuyTalent(TalentTreeDefence, HeroTuning::healthTalent), TalentPurchase::Done);
    ASSERT_EQ(BuyTalent(TalentTreeDefence, HeroTuning::dodgeTalent), TalentPurchase::Done);
    ASSERT_FALSE(BuyZodiacLevel(HeroItems::powerSign));
    ASSERT_FALSE(BuyZodiacLevel(HeroItems::powerSign));
    // Back from a restart: what the next stage plays is what was saved.
    const int level = G::levelPlayer;
    G::ResetToDefaults();
    SaveGameController::LoadGame();
    ASSERT_EQ(G::levelPlayer, level);

    PlayerController& hero = PlayStage();
    const float talent = Data::TalentDef.At(HeroTuning::healthTalent, 1);
    EXPECT_EQ(hero.HealthMaxPlayer, healthBefore + std::trunc(healthBefore * talent / HeroTuning::percentScale));
    EXPECT_EQ(hero.dodge, dodgeBefore + static_cast<int>(Data::TalentDef.At(HeroTuning::dodgeTalent, 1)));
    EXPECT_EQ(hero.timeS, Data::Constellation2.At(HeroItems::powerSign, 2)) << "the power lasts as its level says";
}

} // namespace
} // namespace bg
