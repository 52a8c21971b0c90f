/*
 * Steps a world through the harness to check small scene components: key bindings, two rotating
 * behaviours, two setters of sorting layer and order, and a component lookup. The tests build
 * objects, let frames run, then read the state left on the transform or renderer. Timing matters
 * throughout: key changes are queued before the step that takes them in, and the setters' fields
 * are filled inside the build callback.
 */
#include "core/ComponentExtension.hpp"
#include "core/EndlessRotate.hpp"
#include "core/IndexController.hpp"
#include "core/KeyboardInputEvent.hpp"
#include "core/Rotate.hpp"
#include "core/SetLayerTextMesh.hpp"
#include "core/SetlayerTrail.hpp"
#include "platform/render/GhostTrail.hpp"
#include "platform/render/Keys.hpp"
#include "platform/render/TextMesh.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::WorldTest;

class KeyboardInputEventTest : public WorldTest {
protected:
    // Binds three handlers that append "name down", "name hold" or "name up" to the shared log, so
    // one comparison checks both which events fired and their order. The name is captured by copy
    // because the handlers run after this call has returned.
    KeyInputEvent& Watch(KeyboardInputEvent& map, const char* key, const std::string& name) {
        KeyInputEvent& entry = map.keyInputs.emplace_back();
        entry.key = KeyFromName(key);
        entry.onKeyDown.Add([this, name] { fired.push_back(name + " down"); });
        entry.onKeyHold.Add([this, name] { fired.push_back(name + " hold"); });
        entry.onKeyUp.Add([this, name] { fired.push_back(name + " up"); });
        return entry;
    }
    std::vector<std::string> fired;
};

TEST_F(KeyboardInputEventTest, EachEntryFiresItsEventsInOrderFromTheKeysTheGameTakesIn) {
    auto& map = CreateObject("keys").AddComponent<KeyboardInputEvent>();
    Watch(map, "Space", "first");
    map.keyInputs.emplace_back().key = KeyFromName("Space"); // no events bound: skipped
    Watch(map, "Space", "second");
    // This key is never queued, so a single "other" in the log would fail the exact comparison.
    Watch(map, "A", "other");
    CreateObject("empty").AddComponent<KeyboardInputEvent>();
    struct Frame {
        /// What happens to the space bar before the frame: nothing, down or up.
        int press;
        std::vector<std::string> fired;
    };
    // The key state carries over between frames: the second frame queues nothing, yet still
    // expects hold because the press of the first lasts. A press gives down and hold in the same
    // frame, while a release gives up without hold.
    const std::vector<Frame> frames = {
        {+1, {"first down", "first hold", "second down", "second hold"}},
        {0, {"first hold", "second hold"}},
        {-1, {"first up", "second up"}},
        {0, {}},
    };
    for (const Frame& frame : frames) {
        if (frame.press != 0) harness.Input().QueueKey(KeyFromName("Space"), frame.press > 0);
        // Emptied before the step, so the log holds the events of one frame.
        fired.clear();
        harness.Step();
        EXPECT_EQ(fired, frame.fired);
    }
}

using SceneUtilitiesTest = WorldTest;

TEST_F(SceneUtilitiesTest, RotateTurnsAboutYWithoutWrappingAndKeepsTheViewRotation) {
    SceneObject& coin = CreateObject("coin");
    coin.GetTransform().SetLocalRotation(30);
    coin.GetTransform().SetLocalScale({2, 1, 1});
    coin.AddComponent<Rotate>();
    // The turn shows as a change of the x scale: the start width 2 is multiplied by the cosine of
    // the angle, and the cosine of 450 degrees is 0. The z rotation of 30 and the y scale of 1
    // must stay as set.
    harness.StepSeconds(2.5f); // 450 degrees: the same look as 90
    EXPECT_NEAR(coin.GetTransform().LocalScale().x, 2 * std::cos(450 * 3.14159265f / 180), 0.02f);
    EXPECT_NEAR(coin.GetTransform().LocalScale().x, 0, 0.02f);
    EXPECT_FLOAT_EQ(coin.GetTransform().LocalRotation(), 30);
    EXPECT_FLOAT_EQ(coin.GetTransform().LocalScale().y, 1);
}

TEST_F(SceneUtilitiesTest, EndlessRotateKeepsSpinning) {
    SceneObject& wheel = CreateObject("wheel");
    wheel.AddComponent<EndlessRotate>();
    harness.StepSeconds(EndlessRotate::SpinSeconds / 4);
    EXPECT_NEAR(wheel.GetTransform().LocalRotation(), EndlessRotate::TurnDegrees / 4, 5);
    // Three whole spins more make 3.25 in total, which must read as the same quarter turn, within
    // 5 degrees.
    harness.StepSeconds(EndlessRotate::SpinSeconds * 3);
    EXPECT_NEAR(wheel.GetTransform().LocalRotation(), EndlessRotate::TurnDegrees / 4, 5);
}

TEST_F(SceneUtilitiesTest, TheSortingSettersPlaceTheirRendererOnceWhenTheObjectIsMade) {
    TextMesh* text = nullptr;
    GhostTrail* trail = nullptr;
    SetLayerTextMesh* textSetter = nullptr;
    // The text setter is added after its renderer and the trail setter before it, so both orders
    // are covered. The fields are assigned after AddComponent, still inside the callback, and must
    // take effect all the same.
    harness.Build([&](World& world) {
        SceneObject& label = world.CreateObject("label");
        text = &label.AddComponent<TextMesh>();
        textSetter = &label.AddComponent<SetLayerTextMesh>();
        textSetter->layer = "Effects";
        textSetter->order = 7;
        SceneObject& ghost = world.CreateObject("ghost");
        auto& trailSetter = ghost.AddComponent<SetlayerTrail>();
        trailSetter.nameLayer = "Characters";
        trailSetter.Orderlayer = -2;
        trail = &ghost.AddComponent<GhostTrail>();
        // Without a renderer of its kind a setter does nothing.
        world.CreateObject("bare").AddComponent<SetLayerTextMesh>().layer = "Effects";
    });
    EXPECT_EQ(text->SortingLayerName(), "Effects");
    EXPECT_EQ(text->SortingOrder(), 7);
    EXPECT_EQ(trail->SortingLayerName(), "Characters");
    EXPECT_EQ(trail->SortingOrder(), -2);
    textSetter->order = 1;
    harness.Step();
    EXPECT_EQ(text->SortingOrder(), 7) << "later changes of the fields have no effect";
}

// Covers a component that is present, one that is absent, and a null object, which must give
// false.
TEST_F(SceneUtilitiesTest, HasComponentLooksOnlyAtAnObjectThatExists) {
    SceneObject& button = CreateObject("button");
    button.AddComponent<IndexController>().index = 4;
    EXPECT_TRUE(ComponentExtension::HasComponent<IndexController>(&button));
    EXPECT_FALSE(ComponentExtension::HasComponent<Rotate>(&button));
    EXPECT_FALSE(ComponentExtension::HasComponent<IndexController>(nullptr));
}

} // namespace
} // namespace bg
