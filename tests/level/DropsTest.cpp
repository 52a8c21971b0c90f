// Drops in the yard, by the real hero: bounces and settling, collection, the homing medal, the diamond's pay,
// and the blink and end of a pickup left lying.
#include "content/HitContent.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/CoinDrop.hpp"
#include "level/DestroyItemController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bg {
namespace {

using test::WorldTest;

// Puts a live hero in the yard before each test. The hero is held by a plain pointer, so a test
// that destroys it must not use HeroX or the pointer afterwards.
class DropsTest : public WorldTest {
protected:
    void SetUp() override {
        harness.Load("yard");
        harness.Step();
        hero = harness.GetWorld().FindObjectOfType<PlayerController>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use hero
        // without checking it.
        ASSERT_NE(hero, nullptr);
    }
    // Sets the coin count after the drop is made but before the next step. The drop takes its size
    // from the count on that step, so a count set later would come too late for the size checks.
    CoinDrop& Make(std::string_view name, Vector3 at, int coins = 0) {
        auto& drop = *Instantiate(name, at).GetComponent<CoinDrop>();
        drop.numberCoin = coins;
        return drop;
    }
    float HeroX() const { return hero->GetTransform().Position().x; }
    PlayerController* hero = nullptr;
};

TEST_F(DropsTest, ACoinBouncesSettlesAndWaitsForTheHeroUntilTheRunStops) {
    CoinDrop& coin = Make(DropTemplates::Coin, {-9, 1.5f, 0}, 7);
    // The reference to the drop dies with its object. The Ref turns false instead, which is how
    // these tests see that a pickup was taken or has expired.
    Ref<SceneObject> object = coin.GetObject();
    harness.Step();
    EXPECT_FLOAT_EQ(coin.GetTransform().LocalScale().x, CoinDrop::BaseScale + 7 * CoinDrop::ScalePerCoin);
    // Both waits below share this one budget of 600 frames, so a coin that never bounces or never
    // settles fails an assertion instead of hanging the test.
    int frames = 0;
    while (coin.count < CoinDrop::Bounces && frames++ < 600)
        harness.Step();
    ASSERT_EQ(coin.count, CoinDrop::Bounces) << "it bounced";
    // The collider stays solid after the last counted bounce, because the coin still has to meet
    // the ground once more. It becomes a trigger when that contact settles it.
    EXPECT_FALSE(coin.GetComponent<Collider2D>()->IsTrigger());
    while (!coin.Eff->ActiveSelf() && frames++ < 600)
        harness.Step();
    ASSERT_TRUE(coin.Eff->ActiveSelf()) << "the next ground contact settled it";
    EXPECT_TRUE(coin.GetComponent<Collider2D>()->IsTrigger());
    EXPECT_GT(coin.GetTransform().Position().y, -0.2f) << "a settled coin stays on the ground";

    harness.StepSeconds(CoinDrop::ReleaseDelay + 1);
    ASSERT_TRUE(coin.isComplete);
    const Vector3 lying = coin.GetTransform().Position();
    // This is the time after which a boost would be gone, so a coin still lying here has outlived
    // it.
    harness.StepSeconds(DestroyItemController::Lifetime);
    ASSERT_TRUE(object) << "a coin never expires";
    EXPECT_EQ(coin.GetTransform().Position(), lying) << "with the run going on it waits";

    const int coins = GameManager::coinDrop;
    // Stopping the run is what sends a settled coin to the hero; until then its position must not
    // change at all.
    GameManager::isStop = true;
    harness.StepSeconds(2);
    EXPECT_FALSE(object) << "it flew to the hero, who took it";
    EXPECT_GE(GameManager::coinDrop, coins + 7) << "with the yard's own coins";
}

TEST_F(DropsTest, ACoinOfNoValueShowsTheBaseSizeAndAReleasedDropNeverFallsThroughTheGround) {
    CoinDrop& coin = Make(DropTemplates::Coin, {-9, 3, 0});
    harness.Step();
    EXPECT_FLOAT_EQ(coin.GetTransform().LocalScale().x, CoinDrop::BaseScale);
    // Called by hand to release the drop early, before any bounce has settled it. It must still
    // come to rest above the ground after two seconds of falling.
    coin.completeWay2(); // released while still in the air
    harness.StepSeconds(2);
    EXPECT_GT(coin.GetTransform().Position().y, 0);
    EXPECT_TRUE(coin.isComplete);
}

TEST_F(DropsTest, TheMedalComesToTheHeroByItselfAndPickupsLeapToIt) {
    // The medal starts 6 to the hero's right and the gem 5 to the left, so neither lies where the
    // hero stands and both have to cover the distance themselves.
    Ref<SceneObject> medal = Make(EnemyTuning::MedalDropTemplate, {HeroX() + 6, 1, 0}).GetObject();
    Ref<SceneObject> gem = Make(DropTemplates::Gem, {HeroX() - 5, 1, 0}).GetObject();
    const int medals = GameManager::medalDrop;
    const int gems = GameManager::gemDrop;
    harness.StepSeconds(5);
    EXPECT_FALSE(medal);
    EXPECT_FALSE(gem);
    EXPECT_EQ(GameManager::medalDrop, medals + HeroTuning::medalAmount);
    EXPECT_EQ(GameManager::gemDrop, gems + HeroTuning::gemAmount);
}

TEST_F(DropsTest, ADiamondPaysItsWavesBandOnceAndAtOnceWithNowhereToFly) {
    struct Case {
        int wave;
        int diamonds;
    };
    // The cases fit a band of three waves per diamond, up to 8: wave 2 gives 2 / 3 + 1 = 1, wave
    // 20 gives 6 + 1 = 7, wave 21 gives 7 + 1 = 8, and wave 500 stays at 8.
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{3, 2}, Case{20, 7}, Case{21, 8}, Case{500, 8}})
        EXPECT_EQ(CoinDrop::DiamondsFor(c.wave), c.diamonds) << c.wave;

    // Nothing in the yard carries the diamond target's tag yet, so this diamond pays its 2 on the
    // first step and is gone after the second.
    CoinDrop& lost = Make(EnemyTuning::DiamondDropTemplate, {0, 2, 0});
    lost.countWave = 3;
    Ref<SceneObject> lostObject = lost.GetObject();
    harness.Step();
    EXPECT_EQ(GameManager::totalDiamond, 2);
    harness.Step();
    EXPECT_FALSE(lostObject);

    harness.Build([](World& world) {
        SceneObject& counter = world.CreateObject("diamond counter");
        // The tag is how a diamond finds its target, so the object must exist before the next
        // diamond takes its first step.
        counter.SetTag(std::string(CoinDrop::DiamondTargetTag));
        counter.GetTransform().SetPosition({8, 5, 0});
    });
    CoinDrop& diamond = Make(EnemyTuning::DiamondDropTemplate, {0, 2, 0});
    diamond.countWave = 21;
    harness.Step();
    EXPECT_EQ(GameManager::totalDiamond, 2) << "it pays on arrival";
    harness.StepSeconds(CoinDrop::DiamondFlightSeconds / 2);
    // Two payments in mid-flight, with the arrival still to come, are three chances to pay. The 8
    // diamonds of wave 21 must be added to the earlier 2 just once, which makes 10.
    diamond.AddDiamond();
    diamond.AddDiamond();
    EXPECT_EQ(GameManager::totalDiamond, 10);
    harness.StepSeconds(CoinDrop::DiamondFlightSeconds);
    EXPECT_EQ(GameManager::totalDiamond, 10) << "paid once";
}

TEST_F(DropsTest, OnlyTheBoostsExpireBlinkingFirstAndEveryDropStaysInsideTheLevel) {
    // With nobody to reach for, the drops lie where they settle.
    Destroy(hero->GetObject());
    harness.Step();
    struct Case {
        std::string_view name;
        bool expires;
    };
    constexpr Case cases[] = {{DropTemplates::Coin, false},
                              {DropTemplates::Gem, false},
                              {EnemyTuning::MedalDropTemplate, false},
                              {EnemyTuning::DamageDropTemplate, true},
                              {EnemyTuning::DefenseDropTemplate, true}};
    struct Lying {
        Ref<SceneObject> object;
        const SpriteRenderer* sprite;
        Color own;
        bool blinked = false;
    };
    std::vector<Lying> drops;
    const double start = Time::time;
    // The row starts 5 beyond the right edge and moves left by 1.5 a drop, so the offsets are 5,
    // 3.5, 2, 0.5 and -1: four drops start outside the level.
    float x = CoinDrop::LevelRight + 5;
    for (const Case& c : cases) {
        CoinDrop& drop = Make(c.name, {x, 1, 0}, 3);
        x -= 1.5f;
        const auto* sprite = drop.GetComponent<SpriteRenderer>();
        drops.push_back({drop.GetObject(), sprite, sprite->GetColor()});
    }
    harness.Step();
    EXPECT_FLOAT_EQ(drops.front().object->GetTransform().Position().x, CoinDrop::LevelRight);
    // Stops just short of the first blink, when a boost must still look the same as a drop that
    // stays.
    harness.StepSeconds(DestroyItemController::BlinkFrom - 0.1f);
    for (const Lying& drop : drops)
        EXPECT_EQ(drop.sprite->GetColor(), drop.own);
    // The defence boost is last in cases, so the loop runs until it expires; the time limit inside
    // keeps the loop from running for ever.
    while (drops.back().object) {
        harness.Step();
        // Remembers a blink once seen, since the colour is back to normal between blinks. The
        // object is tested first because the sprite pointer is dead once the drop is gone.
        for (Lying& drop : drops)
            drop.blinked = drop.blinked || (drop.object && drop.sprite->GetColor().a < drop.own.a);
        ASSERT_LT(Time::time - start, DestroyItemController::Lifetime + 1) << "the defence boost expires";
    }
    // A further whole lifetime for the coin, gem and medal, which shows that they stay and are not
    // merely slower to expire.
    harness.StepSeconds(DestroyItemController::Lifetime);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(!drops[i].object, cases[i].expires) << cases[i].name;
        EXPECT_EQ(drops[i].blinked, cases[i].expires) << cases[i].name;
    }
}

TEST_F(DropsTest, ABoostLeftLyingEndsItsBlinkingBeforeItGoes) {
    Destroy(hero->GetObject());
    CoinDrop& boost = Make(EnemyTuning::DamageDropTemplate, {0, 1, 0});
    Ref<SceneObject> object = boost.GetObject();
    const auto& blinker = *boost.GetComponent<DestroyItemController>();
    const auto& sprite = *boost.GetComponent<SpriteRenderer>();
    const Color own = sprite.GetColor();
    int blinks = 0;
    bool dim = false;
    bool blinkPending = true;
    Color last = own;
    for (int frame = 0; frame < 1000 && object; ++frame) {
        harness.Step();
        if (!object) break;
        last = sprite.GetColor();
        // Counts the change from bright to dim and not the dim frames, so a blink that lasts
        // several frames counts once.
        if (last.a < own.a && !dim) ++blinks;
        dim = last.a < own.a;
        // Keeps the answer from the last frame in which the boost lived; the blinker cannot be
        // asked once its object is gone.
        blinkPending = blinker.IsInvoking(&DestroyItemController::ItemSapMat);
    }
    ASSERT_FALSE(object);
    // Every blink that ends before the boost goes, from the first on.
    using D = DestroyItemController;
    // For example, with a lifetime of 10, blinks of 0.2 from 7 on and a period of 0.5: (10 - 0.2 -
    // 7) / 0.5 = 5.6, cut to 5, plus the first makes 6. They start at 7 to 9.5, and the last ends
    // at 9.7.
    EXPECT_EQ(blinks, static_cast<int>((D::Lifetime - D::BlinkSeconds - D::BlinkFrom) / D::BlinkPeriod) + 1);
    EXPECT_FALSE(blinkPending) << "no blink is left to fall on the end";
    EXPECT_EQ(last, own) << "the last blink is over";
}

TEST_F(DropsTest, ABoostTakenInTheFrameOfABlinkGoesWithoutIt) {
    Destroy(hero->GetObject());
    // Boosts dropped together, taken one a frame, as the hero's pickup takes them, over a whole blink period.
    const int period = static_cast<int>(std::ceil(DestroyItemController::BlinkPeriod / World::HeadlessFrameSeconds));
    const int firstBlink = static_cast<int>(DestroyItemController::BlinkFrom / World::HeadlessFrameSeconds);
    std::vector<Ref<SceneObject>> boosts;
    // Makes period + 3 boosts with the same blink times. Taking one a frame from just before the
    // first blink covers more than a whole period, so some removal falls on the very frame of a
    // blink.
    for (int i = 0; i <= period + 2; ++i)
        boosts.push_back(Make(EnemyTuning::DefenseDropTemplate, {-8 + 0.5f * static_cast<float>(i), 1, 0}).GetObject());
    harness.Step(firstBlink - 1);
    for (Ref<SceneObject>& boost : boosts) {
        ASSERT_TRUE(boost);
        Destroy(*boost);
        harness.Step();
    }
    // The warning is the trace left when a blink is started on a boost that is already taken.
    EXPECT_FALSE(harness.Logged("routine not started", LogLevel::Warning));
}

} // namespace
} // namespace bg
