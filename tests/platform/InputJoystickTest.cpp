/*
 * Drives an on-screen stick through queued pointers, queued keys and the harness's own joystick
 * call, and checks the vectors and releases it reports. SetUp hooks both events to the fixture,
 * input is queued and then takes effect as a frame is stepped, and ExpectMoves compares the moves
 * gathered since its last call. While the stick is held it reports once a frame, so the number of
 * frames in a test decides how many moves to expect.
 */
#include "platform/render/Keys.hpp"
#include "platform/ui/InputSystem.hpp"
#include "platform/ui/Joystick.hpp"
#include "tests/platform/TinyScene.hpp"
#include "tests/support/EngineHarness.hpp"

#include <vector>

namespace bg::test {
namespace {

/// A stick of 200 pixels at the screen's bottom-left, centred on (150, 150), recording what it reports.
class JoystickTest : public EngineTest {
protected:
    void SetUp() override {
        harness.Build([&](World& world) {
            stick = &ScreenObject(world, "stick", {Anchor::BottomLeft, {50, 50}, {200, 200}}).AddComponent<Joystick>();
            stick->onMove.Add([this](Vector2 v) { moves.push_back(v); });
            stick->onRelease.Add([this] { ++releases; });
        });
        harness.Step();
    }

    void Finger(PointerPhase phase, Vector2 at) {
        harness.Input().QueuePointer(1, phase, at);
        harness.Step();
    }

    // A wrong count returns before the loop indexes either list; otherwise moves is emptied, so
    // that the next call sees fresh ones.
    void ExpectMoves(const std::vector<Vector2>& expected) {
        ASSERT_EQ(moves.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(moves[i].x, expected[i].x, 1e-4f) << "move " << i;
            EXPECT_NEAR(moves[i].y, expected[i].y, 1e-4f) << "move " << i;
        }
        moves.clear();
    }

    Joystick* stick = nullptr;
    std::vector<Vector2> moves;
    int releases = 0;
};

TEST_F(JoystickTest, HeldItReportsItsVectorEveryFrameAndItsReleaseOnce) {
    harness.Joystick({-1, 0});
    harness.Step(2);
    // Joystick runs a frame itself, hence three reports from it and the two steps.
    ExpectMoves({{-1, 0}, {-1, 0}, {-1, 0}});
    harness.Joystick({3, 4});
    ExpectMoves({{0.6f, 0.8f}}); // no longer than 1
    harness.Release();
    harness.Step(2);
    EXPECT_EQ(releases, 1);
    ExpectMoves({});
    EXPECT_EQ(stick->Value(), Vector2{});
}

TEST_F(JoystickTest, AFingerDragsTheThumb) {
    const float travel = 100 * (1 - 0.45f); // the base's radius less the thumb's
    // travel is 55 pixels: 27.5 right of the centre gives 0.5, 13.75 below it gives -0.25, and 165
    // to the left is cut to -1.
    Finger(PointerPhase::Down, {150 + travel / 2, 150});
    Finger(PointerPhase::Move, {150, 150 - travel / 4});
    Finger(PointerPhase::Move, {150 - 3 * travel, 150});
    ExpectMoves({{0.5f, 0}, {0, -0.25f}, {-1, 0}});
    Finger(PointerPhase::Move, {600, 600}); // off the stick, still dragging it
    ExpectMoves({{0.7071f, 0.7071f}});
    Finger(PointerPhase::Up, {600, 600});
    EXPECT_EQ(releases, 1);
    ExpectMoves({});
}

TEST_F(JoystickTest, TheMoveKeysPushItWhenNoFingerDoes) {
    InputSystem& input = harness.Input();
    const KeyCode left = KeyFromName("A");
    const KeyCode right = KeyFromName("Right");
    input.QueueKey(left, true);
    harness.Step(2);
    ExpectMoves({{-1, 0}, {-1, 0}});
    input.QueueKey(right, true);
    harness.Step();
    EXPECT_EQ(releases, 1) << "both ways at once is no push";
    // Letting go of A leaves Right still held, so the stick is pushed again and a second release
    // must follow later.
    input.QueueKey(left, false);
    harness.Step();
    ExpectMoves({{1, 0}});
    input.QueueKey(right, false);
    harness.Step(2);
    EXPECT_EQ(releases, 2);
    ExpectMoves({});

    Finger(PointerPhase::Down, {150, 150});
    input.QueueKey(left, true);
    harness.Step();
    ExpectMoves({{0, 0}, {0, 0}}); // a finger on the stick outranks the keys
    input.QueueKey(left, false);
    Finger(PointerPhase::Up, {150, 150});
}

TEST_F(JoystickTest, HiddenWhileHeldItReportsItsRelease) {
    harness.Joystick({1, 0});
    stick->GetObject().SetActive(false);
    // Hiding reports the release inside SetActive, before a frame runs; the step below must not
    // add a second one.
    EXPECT_EQ(releases, 1);
    harness.Step();
    EXPECT_EQ(releases, 1);
}

} // namespace
} // namespace bg::test
