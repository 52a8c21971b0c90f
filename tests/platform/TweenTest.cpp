/*
 * Drives tweens frame by frame and checks what they do to their targets, when they complete and
 * how long they count as active. The tests share one object from the fixture and a counter that
 * OnComplete raises, so a callback that runs twice or after a kill shows up. Values in mid-flight
 * are held to loose ranges, since they depend on the ease and on the frame that is read; final
 * values are mostly compared exactly.
 */
#include "platform/tween/Tween.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Fadable.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bg {
namespace {

using test::EngineTest;

class TweenTest : public EngineTest {
protected:
    // Members are initialised in the order of their declaration, so `object` must stay above
    // `transform`, which is taken from it.
    SceneObject& object = CreateObject("moved");
    Transform& transform = object.GetTransform();
    int completions = 0;
};

TEST_F(TweenTest, MoveReachesItsTargetAndCompletesOnce) {
    Tweens::Move(transform, {3, 0, 0}, 0.5f).OnComplete([this] { ++completions; });
    harness.StepSeconds(0.25f);
    EXPECT_GT(transform.Position().x, 0.5f);
    EXPECT_LT(transform.Position().x, 2.5f);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(transform.Position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop ends at OutElastic, so an ease declared after it would go untested.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << "ease " << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << "ease " << e;
    }
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsObject) {
    Tween tween = Tweens::MoveX(transform, 5, 1).OnComplete([this] { ++completions; });
    harness.Step(3);
    Destroy(object);
    harness.StepSeconds(1.5f);
    // The handle stays usable after the object is gone and reports an inactive tween; the
    // completion callback is not called, although the tween's full second has passed.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    Tween stopped = Tweens::MoveY(transform, 4, 1).OnComplete([this] { ++completions; });
    harness.StepSeconds(0.5f);
    stopped.Kill();
    const float y = transform.Position().y;
    harness.StepSeconds(1);
    EXPECT_EQ(transform.Position().y, y);
    EXPECT_EQ(completions, 0);

    // Kill(true) puts the target at its end value and completes within the call, so no frame is
    // stepped before the checks. The plain Kill above left the object where it was and did not
    // complete.
    Tweens::Scale(transform, {2, 2, 1}, 1).OnComplete([this] { ++completions; }).Kill(true);
    EXPECT_EQ(transform.LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenMadeInTheFrameOneIsKilledRunsOnceAFrameAndIsCountedAtOnce) {
    Tween killed = Tweens::MoveX(transform, 5, 1);
    harness.Step();
    killed.Kill();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    float value = -1;
    Tween fresh = Tweens::Value(object, 0, 1, 0.4f, [&](float v) { value = v; }).OnComplete([this] { ++completions; });
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // The dead handle must not come back to life for the tween made after it.
    EXPECT_FALSE(killed.IsActive());
    harness.StepSeconds(0.2f);
    // Advanced twice a frame it would be done by now.
    EXPECT_GT(value, 0.25f);
    EXPECT_LT(value, 0.75f);
    harness.StepSeconds(0.4f);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayAndUnscaledTimeUnderPause) {
    float value = -1;
    // Delay and run take 0.5 s each. At 0.4 s the setter has not been called, so the value is
    // still -1; at 1.1 s it has ended at 10, though the time scale is 0 throughout.
    Tweens::Value(object, 0, 10, 0.5f, [&](float v) { value = v; }).SetDelay(0.5f).SetUnscaled();
    Tweens::MoveX(transform, 1, 0.1f);
    Time::timeScale = 0;
    harness.StepSeconds(0.4f);
    EXPECT_EQ(value, -1) << "still in its delay";
    harness.StepSeconds(0.7f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(transform.Position().x, 0) << "a scaled tween waits while paused";
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyStartedAndShakeRestores) {
    transform.SetLocalPosition({1, 1, 0});
    // Two loops of 0.2 s go out and back. At 0.25 s the object has just turned round and is still
    // beyond 1.2; by 0.55 s it is back at 1, with one completion for both loops together.
    Tweens::MoveLocal(transform, {2, 1, 0}, 0.2f).SetLoops(2, LoopMode::Yoyo).OnComplete([this] { ++completions; });
    harness.StepSeconds(0.25f);
    EXPECT_GT(transform.LocalPosition().x, 1.2f);
    harness.StepSeconds(0.3f);
    EXPECT_NEAR(transform.LocalPosition().x, 1, 1e-5f);
    EXPECT_EQ(completions, 1);

    Tweens::Shake(transform, 0.3f, 0.5f);
    harness.StepSeconds(0.1f);
    EXPECT_NE(transform.LocalPosition(), (Vector3{1, 1, 0}));
    harness.StepSeconds(0.3f);
    // The comparison is exact, because a shake must leave no drift behind.
    EXPECT_EQ(transform.LocalPosition(), (Vector3{1, 1, 0}));
}

/// A drawn thing with nothing but a colour.
class Swatch final : public Component, public Fadable {
public:
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

TEST_F(TweenTest, FadeMovesOnlyTheAlpha) {
    auto& swatch = object.AddComponent<Swatch>();
    swatch.color = Color::Hex(0xff0000);
    Tweens::Fade(swatch, 0, 0.2f);
    harness.StepSeconds(0.3f);
    EXPECT_EQ(swatch.color, (Color{1, 0, 0, 0}));
}

// A component that is not Fadable. Fading it compiles, so the mistake can only be caught when the
// call runs.
class Undrawn final : public Component {};

TEST_F(TweenTest, FadeOfSomethingWithoutColourIsAnErrorAtTheCall) {
    EXPECT_THROW(Tweens::Fade(object.AddComponent<Undrawn>(), 0, 1), std::invalid_argument);
}

TEST_F(TweenTest, RotateTurnsByTheNumbersAndLoopsForEver) {
    // A loop count of -1 repeats without end. The angle is run through as a number, since 360 and
    // 0 are the same direction and a shortest turn would not move at all.
    Tweens::Rotate(transform, 360, 1).SetLoops(-1);
    harness.StepSeconds(0.5f);
    EXPECT_NEAR(transform.LocalRotation(), 180, 4) << "half a full turn, not the short way round to 0";
    harness.StepSeconds(2);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "an endless spin never completes";
}

TEST_F(TweenTest, AJumpHopsOverTheWayAndLandsOnItsTarget) {
    transform.SetPosition({0, 1, 0});
    Tweens::Jump(transform, {4, 1, 0}, 2, 2, 1).OnComplete([this] { ++completions; });
    float highest = 0;
    // Starts above any height the jump reaches, so the first frame inside the window replaces it;
    // if no frame fell there, the check would fail on 10.
    float lowestBetween = 10;
    for (int frame = 0; frame < 70; ++frame) {
        harness.Step();
        const Vector3 at = transform.Position();
        highest = std::max(highest, at.y);
        // Two hops over four units meet at x = 2, so the window around it catches the touchdown at
        // height 1 between peaks of 1 + 2 = 3.
        if (at.x > 1.5f && at.x < 2.5f) lowestBetween = std::min(lowestBetween, at.y);
    }
    EXPECT_NEAR(highest, 3, 0.05f) << "each hop rises the power above the way";
    EXPECT_NEAR(lowestBetween, 1, 0.15f) << "two hops touch down halfway";
    EXPECT_EQ(transform.Position(), (Vector3{4, 1, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APathGoesThroughItsPointsAtAnEvenPaceFacingItsWay) {
    // From the origin along x to (1, 0), then up to (1, 3): four units, the first quarter along x.
    const Vector3 points[] = {{1, 0, 0}, {1, 3, 0}};
    // SetSpeedBased turns the 2 from seconds into units a second, so the four units take two
    // seconds. After 1 s the object has gone one unit along x and one up, to (1, 1).
    Tweens::Path(transform, points, 2, PathShape::Lines).SetSpeedBased().SetLookAhead(0.05f).OnComplete([this] {
        ++completions;
    });
    harness.StepSeconds(0.25f);
    EXPECT_NEAR(transform.Position().x, 0.5f, 0.05f) << "two units a second";
    EXPECT_NEAR(transform.Position().y, 0, 1e-4f);
    EXPECT_NEAR(transform.Rotation(), 0, 1) << "facing along x";
    harness.StepSeconds(0.75f);
    EXPECT_NEAR(transform.Position().x, 1, 1e-4f);
    EXPECT_NEAR(transform.Position().y, 1, 0.05f);
    EXPECT_NEAR(transform.Rotation(), 90, 1) << "facing up the second stretch";
    harness.StepSeconds(1.1f);
    EXPECT_EQ(transform.Position(), (Vector3{1, 3, 0}));
    EXPECT_EQ(completions, 1);

    // A curve passes through every point on its way.
    transform.SetPosition({});
    const Vector3 arc[] = {{2, 2, 0}, {4, 0, 0}};
    // Here the 1 is a duration, and the shape is the default one.
    Tweens::Path(transform, arc, 1);
    float nearest = 10;
    for (int frame = 0; frame < 70; ++frame) {
        harness.Step();
        // Frames sample the curve and seldom hit the point itself, so the closest approach is kept
        // and allowed 0.1 of slack.
        nearest = std::min(nearest, Vector3::Distance(transform.Position(), arc[0]));
    }
    EXPECT_LT(nearest, 0.1f);
    EXPECT_EQ(transform.Position(), arc[1]);
}

} // namespace
} // namespace bg
