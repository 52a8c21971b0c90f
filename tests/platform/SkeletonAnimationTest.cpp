/*
 * Steps a headless engine frame by frame and compares the callbacks an animation state raises with
 * written-out lists. The fixture puts a humanoid skeleton on one object and a logging component on
 * another, and subscribes the log before a test starts anything. Tests then set or queue
 * animations, step, and read the log's lines, whose expected text follows from the clips' lengths
 * and key times. Hooks on the log let a test change the state, or destroy the skeleton's object,
 * from inside a callback.
 */
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::EngineTest;
using Lines = std::vector<std::string>;

// With the state's time scale at this value one headless frame covers 1.3 seconds of animation: more than two
// passes of "run" (0.6 s) and of "attack" (0.5 s).
constexpr float LongFrameScale = 78;

/// Writes down every callback of a skeleton's state, in the order they come, as "start run", "step@0.3".
class AnimationLog final : public Component {
public:
    Lines lines;
    // Optional hooks, run after the callback's own line is written, so that what a hook causes is
    // logged below its cause: a SetAnimation made in onComplete gives "complete run" and then
    // "interrupt run".
    std::function<void(TrackEntry, const KeyframeEvent&)> onKeyframe;
    std::function<void(TrackEntry)> onComplete;
    std::function<void(TrackEntry)> onEnd;

    void Watch(AnimationState& state) {
        state.Start.Add(*this, &AnimationLog::Started);
        state.Interrupt.Add(*this, &AnimationLog::Interrupted);
        state.End.Add(*this, &AnimationLog::Ended);
        state.Complete.Add(*this, &AnimationLog::Completed);
        state.Keyframe.Add(*this, &AnimationLog::Keyframe);
    }
    void Started(TrackEntry entry) { lines.push_back("start " + entry.AnimationName()); }
    void Interrupted(TrackEntry entry) { lines.push_back("interrupt " + entry.AnimationName()); }
    void Ended(TrackEntry entry) {
        lines.push_back("end " + entry.AnimationName());
        if (onEnd) onEnd(entry);
    }
    void Completed(TrackEntry entry) {
        lines.push_back("complete " + entry.AnimationName());
        if (onComplete) onComplete(entry);
    }
    // The event's time is the key's time within one pass, so a second pass of "run" logs "step@0"
    // again. The stream prints 0.3 where std::to_string would print 0.300000, and the expected
    // lines rely on that.
    void Keyframe(TrackEntry entry, const KeyframeEvent& event) {
        std::ostringstream line;
        line << event.name << "@" << event.time;
        lines.push_back(line.str());
        if (onKeyframe) onKeyframe(entry, event);
    }
};

// Members are initialised in the order they are declared, and state is taken from figure, so
// figure has to stay above it. The log sits on an object of its own, which keeps its lines
// readable after a test destroys the figure.
class SkeletonAnimationTest : public EngineTest {
protected:
    SkeletonAnimationTest()
        : figure(CreateObject("figure").AddComponent<SkeletonAnimation>("skeletons/humanoid.json")),
          log(CreateObject("observer").AddComponent<AnimationLog>()), state(figure.GetAnimationState()) {
        log.Watch(state);
    }
    SkeletonAnimation& figure;
    AnimationLog& log;
    AnimationState& state;
};

// One row plays one animation on track 0. A frame is 1/60 s and the scales multiply, so the time
// played is frames / 60 * stateScale * entryScale: 40 frames at 1 and 0.5 give 0.33 s.
struct TimingCase {
    const char* name;
    const char* animation;
    bool loop;
    float stateScale;
    float entryScale;
    int frames;
    Lines expected;
};
void PrintTo(const TimingCase& row, std::ostream* out) {
    *out << row.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SkeletonTiming : public SkeletonAnimationTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SkeletonTiming, EventsAndCompletesFireOncePerPassInTimeOrder) {
    const TimingCase& row = GetParam();
    state.SetTimeScale(row.stateScale);
    TrackEntry entry = state.SetAnimation(0, row.animation, row.loop).SetTimeScale(row.entryScale);
    harness.Step(row.frames);
    EXPECT_EQ(log.lines, row.expected);
    // A finished one-shot stays the track's current animation, so this holds even 3.9 s into the
    // 0.5 s "attack".
    EXPECT_EQ(state.CurrentAnimationName(0), row.animation);
    EXPECT_EQ(entry.Completions(),
              std::count(row.expected.begin(), row.expected.end(), "complete " + std::string(row.animation)))
        << "the entry counts each completion it raised";
}

// Forty frames are 0.67 s, past the 0.6 s end of "run", so its key at 0 comes again but the one at
// 0.3 does not. One long frame of 1.3 s holds two passes and 0.1 s of a third, hence three
// "step@0". Twenty frames, or forty at half speed, leave "attack" at 0.33 s, after "hit" and
// before its end. At scale zero start is raised, but not even a key at time 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SkeletonTiming,
    ::testing::Values(
        TimingCase{"LoopAcrossItsBoundary",
                   "run",
                   true,
                   1,
                   1,
                   40,
                   {"start run", "step@0", "step@0.3", "complete run", "step@0"}},
        TimingCase{"FrameLongerThanTwoPasses",
                   "run",
                   true,
                   LongFrameScale,
                   1,
                   1,
                   {"start run", "step@0", "step@0.3", "complete run", "step@0", "step@0.3", "complete run", "step@0"}},
        TimingCase{"OneShotCompletesOnceAndHolds",
                   "attack",
                   false,
                   LongFrameScale,
                   1,
                   3,
                   {"start attack", "swing@0.1", "hit@0.3", "complete attack"}},
        TimingCase{"OneShotPartWay", "attack", false, 1, 1, 20, {"start attack", "swing@0.1", "hit@0.3"}},
        TimingCase{"EntryAtHalfSpeed", "attack", false, 1, 0.5f, 40, {"start attack", "swing@0.1", "hit@0.3"}},
        TimingCase{"StateTimeScaleZeroPauses", "run", true, 0, 1, 30, {"start run"}},
        TimingCase{"EntryTimeScaleZeroPauses", "idle", true, 1, 0, 30, {"start idle"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SkeletonAnimationTest, WorldPauseStopsAnimations) {
    state.SetAnimation(0, "run", true);
    // The scale is a static that every object shares, so it is put back to 1 by hand before the
    // checks.
    Time::timeScale = 0;
    harness.Step(30);
    Time::timeScale = 1;
    EXPECT_EQ(log.lines, (Lines{"start run"}));
    EXPECT_EQ(state.GetCurrent(0).TrackTime(), 0);
}

struct OrderCase {
    const char* name;
    std::function<void(AnimationState&, test::EngineHarness&)> script;
    Lines expected;
};
void PrintTo(const OrderCase& row, std::ostream* out) {
    *out << row.name;
}

class SkeletonOrder : public SkeletonAnimationTest, public ::testing::WithParamInterface<OrderCase> {};

// Some rows step no frame at all: setting, discarding and clearing raise their callbacks inside
// the call itself.
TEST_P(SkeletonOrder, ReplacingAndQueueingRaiseInterruptEndAndStartInOrder) {
    GetParam().script(state, harness);
    EXPECT_EQ(log.lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkeletonOrder,
    ::testing::Values(
        OrderCase{"SetReplacesPlaying",
                  [](AnimationState& s, test::EngineHarness& h) {
                      s.SetAnimation(0, "run", true);
                      h.Step(10);
                      s.SetAnimation(0, "attack", false);
                  },
                  {"start run", "step@0", "interrupt run", "end run", "start attack"}},
        OrderCase{"QueuedFollowsOneShot",
                  [](AnimationState& s, test::EngineHarness& h) {
                      s.SetAnimation(0, "attack", false);
                      // A delay of 0 waits for the playing entry to complete. "attack" ends at 0.5
                      // s of the 0.67 s stepped, and "idle" gets the rest, enough for its key at
                      // 0. The entry that makes way gets an end but no interrupt.
                      s.AddAnimation(0, "idle", true, 0);
                      h.Step(40);
                  },
                  {"start attack", "swing@0.1", "hit@0.3", "complete attack", "end attack", "start idle", "breath@0"}},
        OrderCase{"QueuedAfterDelayCutsLoopMidPass",
                  [](AnimationState& s, test::EngineHarness& h) {
                      s.SetAnimation(0, "run", true);
                      // A delay above 0 does not wait for the pass to finish. "run" is cut at 0.2
                      // s, before its key at 0.3, and the 0.13 s left of the 20 frames carry
                      // "attack" past its key at 0.1.
                      s.AddAnimation(0, "attack", false, 0.2f);
                      h.Step(20);
                  },
                  {"start run", "step@0", "end run", "start attack", "swing@0.1"}},
        OrderCase{"SetDiscardsQueue",
                  [](AnimationState& s, test::EngineHarness&) {
                      s.SetAnimation(0, "run", true);
                      s.AddAnimation(0, "attack", false, 0);
                      s.AddAnimation(0, "idle", true, 0);
                      // Queued entries that never started still get an end, in queue order, but no
                      // interrupt.
                      s.SetAnimation(0, "hurt", false);
                  },
                  {"start run", "interrupt run", "end run", "end attack", "end idle", "start hurt"}},
        OrderCase{"AddOnEmptyTrackWaitsItsDelay",
                  [](AnimationState& s, test::EngineHarness& h) {
                      s.AddAnimation(0, "attack", false, 0.25f);
                      // Fourteen frames are 0.233 s, short of the 0.25 s delay, so the track still
                      // names nothing. After 30 frames "attack" has played 0.25 s: past "swing" at
                      // 0.1, short of "hit" at 0.3.
                      h.Step(14);
                      EXPECT_EQ(s.CurrentAnimationName(0), "");
                      h.Step(16);
                  },
                  {"start attack", "swing@0.1"}},
        OrderCase{"ClearEndsEverything",
                  [](AnimationState& s, test::EngineHarness&) {
                      s.SetAnimation(0, "run", true);
                      s.SetAnimation(1, "attack", false);
                      s.ClearTracks();
                      EXPECT_EQ(s.CurrentAnimationName(0), "");
                  },
                  {"start run", "start attack", "interrupt run", "end run", "interrupt attack", "end attack"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SkeletonAnimationTest, CompleteHandlerSettingAnAnimationStopsTheOldOneInALongFrame) {
    log.onComplete = [&](TrackEntry entry) {
        if (entry.AnimationName() == "run") state.SetAnimation(0, "idle", true);
    };
    state.SetTimeScale(LongFrameScale);
    state.SetAnimation(0, "run", true);
    harness.Step();
    // The frame covers 1.3 s, yet the 0.7 s after the first pass goes neither to a second pass of
    // "run" nor to "idle", whose key at 0 waits for the next frame.
    EXPECT_EQ(log.lines,
              (Lines{"start run", "step@0", "step@0.3", "complete run", "interrupt run", "end run", "start idle"}));
    EXPECT_EQ(state.CurrentAnimationName(0), "idle");
    harness.Step();
    EXPECT_EQ(log.lines.at(7), "breath@0");
}

TEST_F(SkeletonAnimationTest, KeyframeHandlerDestroyingItsObjectEndsDelivery) {
    log.onKeyframe = [&](TrackEntry, const KeyframeEvent& event) {
        // The key at 0 is let through, so the object goes at 0.3, while a completion and more keys
        // are still due in the same frame.
        if (event.time > 0) Destroy(figure.GetObject());
    };
    state.SetTimeScale(LongFrameScale);
    state.SetAnimation(0, "run", true);
    harness.Step();
    EXPECT_EQ(log.lines, (Lines{"start run", "step@0", "step@0.3"}));
    EXPECT_EQ(harness.Find("figure"), nullptr);
    // Later frames have to run without the figure. The fixture's figure and state refer to a
    // destroyed component by now and must not be used.
    harness.Step(3);
}

TEST_F(SkeletonAnimationTest, EntryCallbacksComeBeforeTheStatesAndTheHandleOutlivesTheEntry) {
    TrackEntry attack = state.SetAnimation(0, "attack", false);
    attack.Complete().Add([&](TrackEntry entry) { log.lines.push_back("entry complete " + entry.AnimationName()); });
    attack.End().Add([&](TrackEntry entry) { log.lines.push_back("entry end " + entry.AnimationName()); });
    state.AddAnimation(0, "idle", true, 0);
    // Thirty frames bring "attack" to its end at 0.5 s; one more gives "idle" time to raise its
    // key at 0.
    harness.Step(31);
    EXPECT_EQ(log.lines, (Lines{"start attack", "swing@0.1", "hit@0.3", "entry complete attack", "complete attack",
                                "entry end attack", "end attack", "start idle", "breath@0"}));
    EXPECT_FALSE(attack.IsActive());
    harness.Step();
    EXPECT_EQ(attack.AnimationName(), "");
    // Setters on the stale handle must do nothing: "idle" now plays on the same track, and a scale
    // of 3 reaching it would show below.
    attack.SetTimeScale(3).SetLoop(true);
    EXPECT_EQ(state.GetCurrent(0).AnimationName(), "idle");
    EXPECT_FLOAT_EQ(state.GetCurrent(0).TimeScale(), 1);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationLogsOnceAndKeepsWhatPlays) {
    // One error is for the five tries at "sprint", reported once; the other is for the track index
    // MaxTracks, which is already out of range.
    ExpectErrors(2);
    state.SetAnimation(0, "run", true);
    for (int frame = 0; frame < 5; ++frame) {
        TrackEntry missing = state.SetAnimation(0, "sprint", true);
        EXPECT_FALSE(missing.IsActive());
        missing.Complete().Add([&](TrackEntry) { ADD_FAILURE() << "an empty entry raised a callback"; });
        harness.Step();
    }
    EXPECT_EQ(state.CurrentAnimationName(0), "run");
    EXPECT_TRUE(harness.Logged("no animation 'sprint'", LogLevel::Error));
    EXPECT_FALSE(state.SetAnimation(AnimationState::MaxTracks, "run", true).IsActive());
}

TEST_F(SkeletonAnimationTest, EndHandlersThatAlwaysSetAnimationsAreStopped) {
    ExpectErrors(1);
    // Setting "attack" ends "run", the handler answers with "idle", and each further set can end
    // something again. The state breaks the chain with one error and leaves "idle" current, not
    // "attack".
    log.onEnd = [&](TrackEntry) { state.SetAnimation(0, "idle", true); };
    state.SetAnimation(0, "run", true);
    state.SetAnimation(0, "attack", false);
    EXPECT_EQ(state.CurrentAnimationName(0), "idle");
    EXPECT_TRUE(harness.Logged("keep setting animations", LogLevel::Error));
    // Cleared before stepping on, so that a later end cannot start the chain again and log a
    // second error.
    log.onEnd = nullptr;
    harness.Step(5);
}

TEST_F(SkeletonAnimationTest, DisabledComponentHoldsItsAnimation) {
    state.SetAnimation(0, "run", true);
    harness.Step(5);
    const double played = state.GetCurrent(0).TrackTime();
    figure.SetEnabled(false);
    harness.Step(20);
    EXPECT_EQ(state.GetCurrent(0).TrackTime(), played);
}

} // namespace
} // namespace bg
