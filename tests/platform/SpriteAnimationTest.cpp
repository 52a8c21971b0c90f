/*
 * Plays a three-frame flipbook on a sprite and checks its timing, its end and its self-removal.
 * The fixture builds sprite and animation on one object, and the tests step the harness by times
 * that fall well inside a frame's tenth of a second, so rounding at a frame's edge cannot tip the
 * result.
 */
#include "platform/render/SpriteAnimation.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

namespace bg::test {
namespace {

constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Green = Color::Hex(0x00ff00);
constexpr Color Blue = Color::Hex(0x0000ff);

class SpriteAnimationTest : public EngineTest {
protected:
    /// A flipbook of three frames at ten a second on a sprite.
    SpriteAnimation& Make(bool loop, bool destroyAtEnd) {
        SpriteAnimation* made = nullptr;
        harness.Build([&](World& world) {
            SceneObject& object = world.CreateObject("flipbook");
            object.AddComponent<SpriteRenderer>();
            made = &object.AddComponent<SpriteAnimation>();
            made->frames = {{"a", Red, {1, 1}}, {"b", Green, {2, 1}}, {"c", Blue, {3, 1}}};
            made->framesPerSecond = 10;
            made->loop = loop;
            made->destroyAtEnd = destroyAtEnd;
        });
        return *made;
    }
};

TEST_F(SpriteAnimationTest, FramesFollowAtTheirRateAndDressTheSprite) {
    SpriteAnimation& book = Make(false, false);
    const SpriteRenderer& sprite = *book.GetComponent<SpriteRenderer>();
    harness.Step();
    EXPECT_EQ(book.CurrentFrame(), 0);
    EXPECT_EQ(sprite.sprite, "a");
    // With the step before it a little over 0.12 s has passed, which lies between 0.1 and 0.2 and
    // so in the second frame.
    harness.StepSeconds(0.12f);
    EXPECT_EQ(book.CurrentFrame(), 1);
    EXPECT_EQ(sprite.sprite, "b");
    EXPECT_EQ(sprite.GetColor(), Green);
    EXPECT_EQ(sprite.size, (Vector2{2, 1}));
}

TEST_F(SpriteAnimationTest, APlayOnceHoldsItsLastFrameAndTellsItsEnd) {
    SpriteAnimation& book = Make(false, false);
    int finished = 0;
    book.Finished.Add([&](SpriteAnimation&) { ++finished; });
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(book.IsPlaying());
    EXPECT_EQ(book.CurrentFrame(), 2);
    EXPECT_EQ(finished, 1);
    book.Play();
    EXPECT_EQ(book.CurrentFrame(), 0);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(finished, 2);
}

TEST_F(SpriteAnimationTest, ALoopGoesRoundAndAnEffectRemovesItselfAtItsEnd) {
    SpriteAnimation& looping = Make(true, false);
    // One round lasts 0.3 s; 0.42 - 0.3 leaves 0.12 s, again the second frame.
    harness.StepSeconds(0.42f);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_EQ(looping.CurrentFrame(), 1) << "past the third frame it starts again";

    // A Ref turns false once its object is destroyed, where a plain reference would dangle. The
    // checks at 0.25 and 0.35 s straddle the end at 0.3.
    Ref<SceneObject> effect = Make(false, true).GetObject();
    harness.StepSeconds(0.25f);
    EXPECT_TRUE(effect);
    harness.StepSeconds(0.1f);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace bg::test
