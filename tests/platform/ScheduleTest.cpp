/*
 * Checks the two ways a component does something later: delayed calls of its methods and routines
 * that wait with co_await. Clock and Walker record what ran and in which frame, and the tests step
 * the harness at 60 frames a second and compare the records. The first step is frame 1, so
 * anything recorded before it carries frame 0. Both kinds of work belong to their object and end
 * when it is destroyed.
 */
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::EngineTest;

/// Counts the calls of its methods and the frames they came in.
class Clock final : public Component {
public:
    std::vector<int> tickFrames;
    int tocks = 0;
    void Tick() { tickFrames.push_back(Time::frameCount); }
    void Tock() { ++tocks; }
    void TickAndReschedule() {
        Tick();
        // Two calls book another and the third does not, so the chain ends by itself after three
        // ticks.
        if (tickFrames.size() < 3) Invoke(&Clock::TickAndReschedule, 0);
    }
};

class DelayedCallTest : public EngineTest {
protected:
    // Initialized after the EngineTest base, whose world must exist before an object can be
    // created in it.
    Clock& clock = CreateObject("clock").AddComponent<Clock>();
};

TEST_F(DelayedCallTest, FiresOnceAtTheFirstFrameAtOrPastItsTime) {
    clock.Invoke(&Clock::Tick, 0.1f); // 0.1 s at 60 frames a second: the 6th frame
    EXPECT_TRUE(clock.IsInvoking(&Clock::Tick));
    EXPECT_FALSE(clock.IsInvoking(&Clock::Tock));
    harness.Step(10);
    EXPECT_EQ(clock.tickFrames, (std::vector<int>{6}));
    EXPECT_FALSE(clock.IsInvoking());
}

TEST_F(DelayedCallTest, CancelByMethodLeavesTheOthers) {
    clock.Invoke(&Clock::Tick, 0.1f);
    clock.Invoke(&Clock::Tick, 0.2f);
    clock.Invoke(&Clock::Tock, 0.1f);
    // Drops both waiting Ticks, not just the next one; the Tock with the same delay still fires.
    clock.CancelInvoke(&Clock::Tick);
    harness.Step(20);
    EXPECT_TRUE(clock.tickFrames.empty());
    EXPECT_EQ(clock.tocks, 1);

    clock.Invoke(&Clock::Tick, 0.1f);
    clock.Invoke(&Clock::Tock, 0.1f);
    clock.CancelInvoke();
    harness.Step(20);
    EXPECT_TRUE(clock.tickFrames.empty());
    // Still 1 from the first half: CancelInvoke without a method dropped the second Tock too.
    EXPECT_EQ(clock.tocks, 1);
}

TEST_F(DelayedCallTest, RepeatsAtItsRateUntilCancelled) {
    clock.InvokeRepeating(&Clock::Tick, 0.05f, 0.1f);
    harness.StepSeconds(0.5f);
    // The first call comes after 0.05 s, frame 3, and then one each 0.1 s, 6 frames apart. The
    // next would be frame 33, past the 30 frames stepped.
    EXPECT_EQ(clock.tickFrames, (std::vector<int>{3, 9, 15, 21, 27}));
    clock.CancelInvoke(&Clock::Tick);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(clock.tickFrames.size(), 5u);
}

TEST_F(DelayedCallTest, ZeroDelayFromInsideACallWaitsForTheNextFrame) {
    clock.Invoke(&Clock::TickAndReschedule, 0);
    harness.Step(5);
    // A zero delay served in the same frame would give 1, 1, 1.
    EXPECT_EQ(clock.tickFrames, (std::vector<int>{1, 2, 3}));
}

TEST_F(DelayedCallTest, TimeScaleZeroHoldsCallsUntilTimeRunsAgain) {
    clock.Invoke(&Clock::Tick, 0.1f);
    harness.Step(3);
    Time::timeScale = 0;
    harness.Step(30);
    EXPECT_TRUE(clock.tickFrames.empty());
    Time::timeScale = 1;
    harness.Step(3);
    // Frames are counted during the pause but the delay is not: 3 frames before it, 30 in it and
    // the 3 still owed make 36.
    EXPECT_EQ(clock.tickFrames, (std::vector<int>{36}));
}

TEST_F(DelayedCallTest, CallsDieWithTheirObject) {
    // The plain reference must not be used once the object is gone, so the test asks this handle,
    // which turns false instead.
    Ref<Clock> handle = clock;
    clock.Invoke(&Clock::Tick, 0.1f);
    Destroy(clock.GetObject());
    harness.Step(10);
    EXPECT_FALSE(handle);
    EXPECT_EQ(World::Current().GetScheduler().PendingCount(), 0u);
}

/// Runs the routines under test and writes what they did.
class Walker final : public Component {
public:
    std::vector<std::string> steps;
    bool gate = false;
    RoutineHandle handle;

    Routine Waits() {
        steps.push_back("begin@" + std::to_string(Time::frameCount));
        co_await Wait(0.1f);
        steps.push_back("waited@" + std::to_string(Time::frameCount));
        co_await NextFrame();
        steps.push_back("next@" + std::to_string(Time::frameCount));
        // The condition reads the walker through this, so the routine must not outlive its
        // component.
        co_await WaitUntil([this] { return gate; });
        steps.push_back("gate@" + std::to_string(Time::frameCount));
    }
    Routine Inner() {
        steps.push_back("inner");
        co_await Wait(0.05f);
        steps.push_back("inner done");
    }
    Routine Outer() {
        co_await Inner();
        steps.push_back("outer done");
    }
    Routine Realtime() {
        co_await WaitRealtime(0.1f);
        steps.push_back("realtime@" + std::to_string(Time::frameCount));
    }
    // The body runs on after StopAllRoutines to its next wait and is not resumed from there.
    Routine StopsItself() {
        steps.push_back("stopping");
        StopAllRoutines();
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public EngineTest {
protected:
    Walker& walker = CreateObject("walker").AddComponent<Walker>();
    using Steps = std::vector<std::string>;
};

TEST_F(RoutineTest, WaitsNextFrameAndConditionResumeInTurn) {
    walker.handle = walker.StartRoutine(walker.Waits());
    EXPECT_EQ(walker.steps, (Steps{"begin@0"})) << "a routine runs at once to its first wait";
    harness.Step(10);
    walker.gate = true;
    harness.Step(2);
    // 0.1 s ends at frame 6 and NextFrame at 7. The gate opens after frame 10, so the condition is
    // first seen true in frame 11.
    EXPECT_EQ(walker.steps, (Steps{"begin@0", "waited@6", "next@7", "gate@11"}));
    EXPECT_FALSE(walker.IsRunning(walker.handle));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst) {
    walker.StartRoutine(walker.Outer());
    harness.Step(5);
    EXPECT_EQ(walker.steps, (Steps{"inner", "inner done", "outer done"}));
}

TEST_F(RoutineTest, RealtimeWaitRunsOnWhilePaused) {
    walker.StartRoutine(walker.Realtime());
    walker.StartRoutine(walker.Waits());
    Time::timeScale = 0;
    harness.Step(10);
    // With time scale 0 the real-time wait still ends at frame 6, while the scaled wait in Waits
    // does not move.
    EXPECT_EQ(walker.steps, (Steps{"begin@0", "realtime@6"}));
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInside) {
    RoutineHandle first = walker.StartRoutine(walker.Waits());
    walker.StartRoutine(walker.Outer());
    walker.StopRoutine(first);
    EXPECT_FALSE(walker.IsRunning(first));
    harness.Step(10);
    EXPECT_EQ(walker.steps, (Steps{"begin@0", "inner", "inner done", "outer done"}));

    walker.steps.clear();
    walker.StartRoutine(walker.Waits());
    walker.StartRoutine(walker.StopsItself());
    harness.Step(20);
    // StopsItself runs to its first wait inside StartRoutine, so it stops the Waits routine in the
    // same frame that one began.
    EXPECT_EQ(walker.steps, (Steps{"begin@10", "stopping"}));
    EXPECT_EQ(World::Current().GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
    walker.StartRoutine(walker.Waits());
    walker.GetObject().SetActive(false);
    // Switching the object on again does not revive the routine; a new one can be started on it,
    // though.
    walker.GetObject().SetActive(true);
    harness.Step(10);
    EXPECT_EQ(walker.steps, (Steps{"begin@0"}));

    walker.StartRoutine(walker.Outer());
    Destroy(walker.GetObject());
    harness.Step(10);
    EXPECT_EQ(World::Current().GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    walker.GetObject().SetActive(false);
    EXPECT_FALSE(walker.StartRoutine(walker.Waits()));
    // Calling Waits only makes the routine; its body starts in StartRoutine, which refuses here,
    // so not even "begin" is written.
    EXPECT_TRUE(walker.steps.empty());
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    walker.StartRoutine(walker.Fails());
    harness.Step(3);
    // Declares the one error this test causes on purpose.
    ExpectErrors(1);
    EXPECT_TRUE(harness.Logged("routine failed", LogLevel::Error));
    EXPECT_EQ(World::Current().GetRoutines().RunningCount(), 0u);
}

} // namespace
} // namespace bg
