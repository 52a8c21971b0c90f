// Every zodiac special and every pet at work in the yard, with enemies round the hero: each does its part, and
// once it is over it leaves nothing behind in the scene.
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/HeroItems.hpp"
#include "hero/PlayerController.hpp"
#include "level/ComBoController.hpp"
#include "level/LevelTuning.hpp"
#include "level/PetTuning.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/assets/Templates.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bg {
namespace {

using G = GameManager;

constexpr float Sturdy = 1e6f;
/// More than the sturdy hero's shield bursts with.
constexpr float SturdyEnemy = 1e7f;
/// Where the enemies stand round the hero, along x.
constexpr float Around[] = {-1.5f, 1.0f, 3.0f};

class CompanionsYardTest : public test::WorldTest {
protected:
    /// A fresh yard with a sturdy hero and enemies round it that take every blow and never strike back.
    PlayerController& Yard() {
        G::Tutorial = 1;
        harness.GetWorld().LoadSceneNow("yard");
        harness.Step(20);
        PlayerController& hero = *harness.GetWorld().FindObjectOfType<PlayerController>();
        hero.HealthMaxPlayer = hero.currentHealth = Sturdy;
        enemies.clear();
        for (float dx : Around) {
            SceneObject& object = Instantiate(EnemyKinds::TemplateName(EnemyKinds::FootSoldier),
                                              hero.GetTransform().Position() + Vector3{dx, 0, 0});
            G::AllEnemy.Add(object);
            auto& enemy = *object.GetComponent<EnemyController>();
            enemy.currentTime = -Sturdy;
            enemies.push_back(&enemy);
        }
        harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
        for (EnemyController* enemy : enemies)
            enemy->HealthMaxEnemy = enemy->currentHealthMax = SturdyEnemy;
        // The first blow makes the scene's feedback pool, which stays.
        hero.getHit_Enemy(50, nullptr);
        harness.StepSeconds(1);
        return hero;
    }
    /// The scene's objects, but for the pooled copies the feedback pool keeps for the next hit.
    int Objects() {
        int count = 0;
        for (const auto& object : harness.GetWorld().Objects()) {
            if (object->IsDestroying()) continue;
            bool pooled = false;
            for (const Transform* at = &object->GetTransform(); at && !pooled; at = at->Parent())
                pooled = at->GetObject().GetComponent<PoolMember>() != nullptr;
            count += pooled ? 0 : 1;
        }
        return count;
    }
    /// Steps `seconds` of play, with the enemies held round the hero and a blow on the hero now and then.
    void Fight(PlayerController& hero, float seconds) {
        const int frames = static_cast<int>(seconds / World::HeadlessFrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            const Vector3 at = hero.GetTransform().Position();
            for (std::size_t i = 0; i < enemies.size(); ++i)
                enemies[i]->GetTransform().SetPosition(at + Vector3{Around[i], 0, 0});
            if (frame % 30 == 0) hero.getHit_Enemy(20, nullptr);
            harness.Step();
        }
    }
    bool AnyHurt() const {
        for (const EnemyController* enemy : enemies)
            if (enemy->HealthMaxEnemy < SturdyEnemy) return true;
        return false;
    }

    std::vector<EnemyController*> enemies;
};

TEST_F(CompanionsYardTest, EverySpecialRunsItsCourseAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        int sign;
        bool strikes;
    };
    for (const Case& c : {Case{"power", HeroItems::powerSign, false}, Case{"shield", HeroItems::shieldSign, true},
                          Case{"lion", HeroItems::lionSign, false}, Case{"assassin", HeroItems::assassinSign, true}}) {
        SCOPED_TRACE(c.name);
        G::ResetToDefaults();
        G::idZodiac = c.sign;
        G::levelZodiac[static_cast<std::size_t>(c.sign)] = ZodiacMaxLevel;
        PlayerController& hero = Yard();
        const int before = Objects();
        G::ExpSpecial = LevelTuning::FullSpecialCharge;
        hero.OnclickSpecial();
        ASSERT_TRUE(G::isZodiac);
        ASSERT_TRUE(hero.zodiaceff->ActiveSelf());
        for (int second = 0; second < 30 && (G::isZodiac || hero.zodiaceff->ActiveSelf()); ++second)
            Fight(hero, 1);
        EXPECT_FALSE(G::isZodiac) << "it ended";
        EXPECT_FALSE(hero.zodiaceff->ActiveSelf());
        EXPECT_EQ(AnyHurt(), c.strikes);
        harness.StepSeconds(2);
        EXPECT_EQ(Objects(), before);
    }
}

TEST_F(CompanionsYardTest, EveryPetWalksWithTheHeroAndLeavesNothingBehindWhenItGoes) {
    for (int pet = 0; pet < PetCount; ++pet) {
        SCOPED_TRACE(pet);
        G::ResetToDefaults();
        G::idPet = pet;
        PlayerController& hero = Yard();
        const int before = Objects();
        SceneObject& made = Instantiate(std::string(LevelTuning::PetPrefix) + std::to_string(pet),
                                        {hero.GetTransform().Position().x, LevelTuning::PetY, LevelTuning::PetZ});
        Fight(hero, 5);
        const bool attacks = PetTuning::Pets[static_cast<std::size_t>(pet)].kind == PetTuning::PetKind::Attack;
        EXPECT_EQ(AnyHurt(), attacks);
        EXPECT_FALSE(hero.combo->GetObject().ActiveSelf()) << "a pet's blows feed no combo";
        EXPECT_LT(std::fabs(made.GetTransform().Position().x - hero.GetTransform().Position().x),
                  PetTuning::AttackPetRule.searchRange);
        Destroy(made);
        harness.StepSeconds(2);
        EXPECT_EQ(Objects(), before);
    }
}

} // namespace
} // namespace bg
