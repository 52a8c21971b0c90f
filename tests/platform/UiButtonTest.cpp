/*
 * Checks how touches, keys and presses by name reach buttons, on the screen and in the world.
 * Pointer events are queued on the input system and take effect when the harness steps a frame;
 * the tests then read click counters and the objects that gestures carried. Two fixtures build the
 * scenes: a screen button found by its rectangle, and a world button found by its collider through
 * a camera. Later tests cover covering panels, shared controls and handlers that change the world
 * during a click.
 */
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Keys.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputSystem.hpp"
#include "platform/ui/Panel.hpp"
#include "tests/platform/TinyScene.hpp"
#include "tests/support/EngineHarness.hpp"

#include <vector>

namespace bg::test {
namespace {

/// A button over the screen's bottom-left corner, 100 to 300 across and 100 to 180 up, counting its clicks.
class ButtonTest : public EngineTest {
protected:
    void SetUp() override {
        harness.Build([&](World& world) {
            button = &ScreenButton(world, "ok", {Anchor::BottomLeft, {100, 100}, {200, 80}}, Color::White(), "Attack");
            button->onClick.Add([this] { ++clicks; });
        });
        harness.Step();
    }

    // Down and up fall in separate frames, so the button is held for one frame before the finger
    // lifts.
    void Touch(Vector2 down, Vector2 up) {
        harness.Input().QueuePointer(Window::MouseFinger, PointerPhase::Down, down);
        harness.Step();
        harness.Input().QueuePointer(Window::MouseFinger, PointerPhase::Up, up);
        harness.Step();
    }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, AFingerClicksByLiftingOverTheButton) {
    const Vector2 inside{150, 140};
    const Vector2 outside{350, 140};
    struct Case {
        const char* what;
        Vector2 down;
        Vector2 up;
        bool interactable;
        int clicks;
    };
    // The corner case goes down on one corner and lifts on the opposite one, so the edges
    // themselves count as inside. Outside is x = 350, past the right edge at 300.
    const std::vector<Case> cases{
        {"down and up inside", inside, inside, true, 1},       {"on the corner", {100, 100}, {300, 180}, true, 1},
        {"slid off before lifting", inside, outside, true, 0}, {"slid on from outside", outside, inside, true, 0},
        {"not interactable", inside, inside, false, 0},
    };
    // All cases use the same button, so the count and the interactable state must be set anew each
    // time.
    for (const Case& c : cases) {
        clicks = 0;
        button->SetInteractable(c.interactable);
        Touch(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ButtonTest, PressByNameAndByKeyClickOnThePress) {
    struct Case {
        const char* what;
        bool byKey;
        bool interactable;
        int clicks;
    };
    const std::vector<Case> cases{
        {"pressed by name", false, true, 1},
        {"pressed by name, not interactable", false, false, 0},
        {"its control's key", true, true, 1},
        {"its control's key, not interactable", true, false, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        button->SetInteractable(c.interactable);
        if (c.byKey) {
            harness.Key("J");
        } else {
            harness.Press("ok");
        }
        // Nothing is stepped between the press and this check, so the click has to come with the
        // press itself. A finger differs: it clicks when it lifts.
        EXPECT_EQ(clicks, c.clicks) << c.what << ": the click comes in the frame of the press";
        harness.Step();
        EXPECT_EQ(clicks, c.clicks) << c.what << ": lifting does not click again";
        EXPECT_FALSE(button->IsPressed()) << c.what;
    }
}

TEST_F(ButtonTest, APanelOverTheButtonTakesItsTouches) {
    Panel* panel = nullptr;
    harness.Build([&](World& world) {
        SceneObject& cover = ScreenObject(world, "dialog", {Anchor::Center, {}, {1280, 720}});
        // The dialog fills the 1280 by 720 screen, and order 1 lifts it above the button, so it
        // covers every point of it.
        cover.GetComponent<UiRect>()->SetOrder(1);
        panel = &cover.AddComponent<Panel>();
    });
    Touch({150, 140}, {150, 140});
    harness.Press("ok");
    EXPECT_EQ(clicks, 0) << "neither a finger nor a press reaches a covered button";
    panel->Hide();
    harness.Step();
    Touch({150, 140}, {150, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheButtonEnabledLastTakesItsControlsKeys) {
    Button* dialogButton = nullptr;
    int dialogClicks = 0;
    harness.Build([&](World& world) {
        dialogButton =
            &ScreenButton(world, "dialog ok", {Anchor::TopRight, {-50, -50}, {100, 50}}, Color::White(), "Attack");
        dialogButton->onClick.Add([&] { ++dialogClicks; });
    });
    harness.Key("J");
    EXPECT_EQ(dialogClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Both buttons carry the same control, and the one made later had taken the key. Deactivating
    // it must hand the key back before the next press.
    dialogButton->GetObject().SetActive(false);
    harness.Key("J");
    EXPECT_EQ(dialogClicks, 1);
    EXPECT_EQ(clicks, 1) << "the key goes back to the first button once the dialog's is gone";
}

TEST_F(ButtonTest, TouchDownRepeatsEveryFrameAFingerIsDownAndCarriesTheTouchedObject) {
    std::vector<SceneObject*> downs;
    std::vector<SceneObject*> ups;
    int pressed = 0;
    int released = 0;
    InputSystem& input = harness.Input();
    input.onTouchDown.Add([&](const Gesture& gesture) { downs.push_back(gesture.touchedObject); });
    input.onTouchUp.Add([&](const Gesture& gesture) { ups.push_back(gesture.touchedObject); });
    button->onDown.Add([&] { ++pressed; });
    button->onUp.Add([&] { ++released; });
    input.QueuePointer(Window::MouseFinger, PointerPhase::Down, {150, 140});
    harness.Step(3);
    input.QueuePointer(Window::MouseFinger, PointerPhase::Up, {150, 140});
    harness.Step(2);
    // Three frames with the finger held give three touch-downs but one touch-up. The button's own
    // onDown and onUp mark the changes, so each comes once.
    EXPECT_EQ(downs, std::vector<SceneObject*>(3, &button->GetObject()));
    EXPECT_EQ(ups, std::vector<SceneObject*>{&button->GetObject()});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);

    downs.clear();
    // Both events wait in the queue for the same frame. The touch-down must still be reported,
    // once, with nullptr because nothing lies at that point.
    input.QueuePointer(Window::MouseFinger, PointerPhase::Down, {700, 400});
    input.QueuePointer(Window::MouseFinger, PointerPhase::Up, {700, 400});
    harness.Step();
    EXPECT_EQ(downs, std::vector<SceneObject*>{nullptr}) << "a tap within one frame still touches down once";
}

TEST_F(ButtonTest, TapPutsAFingerOnAnyTouchableObject) {
    std::vector<SceneObject*> downs;
    harness.Input().onTouchDown.Add([&](const Gesture& gesture) { downs.push_back(gesture.touchedObject); });
    SceneObject* thing = nullptr;
    harness.Build([&](World& world) {
        thing = &world.CreateObject("thing");
        // A collider alone makes the object touchable; it needs neither a button nor a sprite.
        thing->AddComponent<BoxCollider2D>();
    });
    harness.Tap(*thing);
    harness.Step();
    EXPECT_EQ(downs, std::vector<SceneObject*>{thing});
    // The finger must be gone after the tap, or it would go on reporting touch-downs in later
    // frames.
    EXPECT_EQ(harness.Input().FingerCount(), 0);
}

/// A world button of one unit at (2, 1), over a wide ground, seen by a camera of 72 pixels a unit at the origin:
/// the button shows at (784, 432) on the screen.
class WorldButtonTest : public EngineTest {
protected:
    void SetUp() override {
        harness.Build([&](World& world) {
            // The camera looks at the origin, which shows at the middle of the screen, (640, 360).
            // The button is then at 640 + 2 * 72 = 784 and 360 + 1 * 72 = 432.
            world.CreateObject("camera").AddComponent<Camera>();
            ground = &RectSprite(world, "ground", {0, 0, 0}, {20, 4}, Color::White()).GetObject();
            ground->AddComponent<BoxCollider2D>().SetSize({20, 4});
            SceneObject& object = RectSprite(world, "gun", {2, 1, 0}, {1, 1}, Color::White()).GetObject();
            collider = &object.AddComponent<BoxCollider2D>();
            button = &object.AddComponent<Button>();
            button->SetControl("Gun");
            button->onClick.Add([this] { ++clicks; });
        });
        harness.Input().onTouchDown.Add([this](const Gesture& gesture) { touched.push_back(gesture.touchedObject); });
        harness.Step();
    }

    // The finger is down for exactly one frame. As a held finger reports a touch-down every frame,
    // a longer hold would add further entries to `touched`.
    void TouchAt(Vector2 at) {
        harness.Input().QueuePointer(Window::MouseFinger, PointerPhase::Down, at);
        harness.Step();
        harness.Input().QueuePointer(Window::MouseFinger, PointerPhase::Up, at);
        harness.Step();
    }

    SceneObject* ground = nullptr;
    BoxCollider2D* collider = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<SceneObject*> touched;
};

TEST_F(WorldButtonTest, ATouchLandsOnTheButtonsColliderBeforeTheGroundBehindIt) {
    TouchAt({784, 432});
    EXPECT_EQ(clicks, 1);
    // The ground reaches two units up and down, 216 to 504 on the screen. So 300 lands on it, away
    // from the button, while 700 is above it and touches nothing.
    TouchAt({640, 300});
    EXPECT_EQ(clicks, 1);
    TouchAt({640, 700});
    EXPECT_EQ(touched, (std::vector<SceneObject*>{&button->GetObject(), ground, nullptr}));
}

TEST_F(WorldButtonTest, ADisabledColliderStopsTouchesKeysAndPresses) {
    collider->SetEnabled(false);
    TouchAt({784, 432});
    harness.Key("K");
    // The key and the press each still raise a touch-down, which is why two nullptr entries follow
    // the ground's.
    harness.Press("gun");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(touched, (std::vector<SceneObject*>{ground, nullptr, nullptr}))
        << "the touch falls through to the ground; the key and the press touch nothing";
    // Enabling the collider again must be enough for the next key; the button itself was never
    // switched off.
    collider->SetEnabled(true);
    harness.Key("K");
    EXPECT_EQ(clicks, 1);
}

// Each N is a type of its own and therefore a system of its own, so one template gives as many new
// systems as a test asks for.
template <int N>
struct MadeOnFirstUse final : WorldSystem {
    explicit MadeOnFirstUse(World&) {}
};

TEST_F(ButtonTest, AClickHandlerMayMakeSystemsOnFirstUse) {
    // Clicks run inside the input system's part of the frame; making systems there must not upset the frame,
    // with systems after the input system still to begin theirs.
    harness.GetWorld().GetSystem<MadeOnFirstUse<0>>();
    button->onClick.Add([this] {
        World& world = harness.GetWorld();
        world.GetSystem<MadeOnFirstUse<1>>();
        world.GetSystem<MadeOnFirstUse<2>>();
        world.GetSystem<MadeOnFirstUse<3>>();
        world.GetSystem<MadeOnFirstUse<4>>();
        world.GetSystem<MadeOnFirstUse<5>>();
    });
    harness.Press("ok");
    EXPECT_EQ(clicks, 1);
    // FindSystem only looks and does not create, so a result shows that the handler ran to its end
    // and its last system was kept.
    EXPECT_NE(harness.GetWorld().FindSystem<MadeOnFirstUse<5>>(), nullptr);
}

TEST(ControlsTest, EveryControlsKeysAreRealKeys) {
    for (const Control& control : Controls) {
        for (std::string_view key : control.keys) {
            // Empty entries in a control's key list are skipped, as they name no key. A misspelt
            // name comes back as UnknownKey and fails with its control's name.
            if (!key.empty()) {
                EXPECT_NE(KeyFromName(key), UnknownKey) << control.name << ": " << key;
            }
        }
    }
    EXPECT_NE(ControlsHelpLine().find("J attack"), std::string::npos);
}

} // namespace
} // namespace bg::test
