#include "core/ComponentExtension.hpp"
#include "core/EndlessRotate.hpp"
#include "core/IndexController.hpp"
#include "core/KeyboardInputEvent.hpp"
#include "core/Rotate.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::WorldTest;

class KeyboardInputEventTest : public WorldTest {
protected:
    void SetUp() override {
        KeyboardInputEvent::SetKeyReader([this](std::string_view key) {
            auto found = keys.find(std::string(key));
            return found == keys.end() ? KeyboardInputEvent::KeyFrame{} : found->second;
        });
    }
    void TearDown() override {
        KeyboardInputEvent::SetKeyReader({});
        WorldTest::TearDown();
    }
    KeyInputEvent& Watch(KeyboardInputEvent& map, const std::string& key, const std::string& name) {
        KeyInputEvent& entry = map.keyInputs.emplace_back();
        entry.key = key;
        entry.onKeyDown.Add([this, name] { fired.push_back(name + " down"); });
        entry.onKeyHold.Add([this, name] { fired.push_back(name + " hold"); });
        entry.onKeyUp.Add([this, name] { fired.push_back(name + " up"); });
        return entry;
    }
    std::map<std::string, KeyboardInputEvent::KeyFrame> keys;
    std::vector<std::string> fired;
};

TEST_F(KeyboardInputEventTest, EachEntryFiresItsEventsInOrderFrameByFrame) {
    auto& map = CreateObject("keys").AddComponent<KeyboardInputEvent>();
    Watch(map, "Space", "first");
    map.keyInputs.emplace_back().key = "Space"; // no events bound: skipped
    Watch(map, "Space", "second");
    Watch(map, "A", "other");
    struct Frame {
        KeyboardInputEvent::KeyFrame space;
        std::vector<std::string> fired;
    };
    const std::vector<Frame> frames = {
        {{true, true, false}, {"first down", "first hold", "second down", "second hold"}},
        {{false, true, false}, {"first hold", "second hold"}},
        {{false, false, true}, {"first up", "second up"}},
        {{}, {}},
    };
    for (const Frame& frame : frames) {
        keys["Space"] = frame.space;
        fired.clear();
        harness.Step();
        EXPECT_EQ(fired, frame.fired);
    }
}

TEST_F(KeyboardInputEventTest, NoKeyIsPressedWithoutAKeyReader) {
    KeyboardInputEvent::SetKeyReader({});
    keys["Space"] = {true, true, true};
    Watch(CreateObject("keys").AddComponent<KeyboardInputEvent>(), "Space", "first");
    CreateObject("empty").AddComponent<KeyboardInputEvent>();
    harness.Step(2);
    EXPECT_TRUE(fired.empty());
}

using SceneUtilitiesTest = WorldTest;

TEST_F(SceneUtilitiesTest, RotateTurnsAboutYWithoutWrappingAndKeepsTheViewRotation) {
    SceneObject& coin = CreateObject("coin");
    coin.GetTransform().SetLocalRotation(30);
    coin.GetTransform().SetLocalScale({2, 1, 1});
    coin.AddComponent<Rotate>();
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
    harness.StepSeconds(EndlessRotate::SpinSeconds * 3);
    EXPECT_NEAR(wheel.GetTransform().LocalRotation(), EndlessRotate::TurnDegrees / 4, 5);
}

TEST_F(SceneUtilitiesTest, HasComponentLooksOnlyAtAnObjectThatExists) {
    SceneObject& button = CreateObject("button");
    button.AddComponent<IndexController>().index = 4;
    EXPECT_TRUE(ComponentExtension::HasComponent<IndexController>(&button));
    EXPECT_FALSE(ComponentExtension::HasComponent<Rotate>(&button));
    EXPECT_FALSE(ComponentExtension::HasComponent<IndexController>(nullptr));
}

} // namespace
} // namespace bg
