#pragma once

#include "object/Event.hpp"
#include "object/World.hpp"
#include "render/Keys.hpp"
#include "render/Window.hpp"
#include "ui/Controls.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

class Button;
class Joystick;
class RenderSystem;
class UiElement;
class UiSystem;

/// One finger on the screen in one frame, and what it touches: the frontmost screen element that takes
/// touches under it, or else the world object whose collider lies under it through the main camera.
struct Gesture {
    int finger = 0;
    /// Screen position (logical pixels from the bottom-left).
    Vector2 position;
    /// The same point in the world, through the main camera.
    Vector3 worldPosition;
    /// Null when the finger touches nothing. Valid during the handler only.
    SceneObject* touchedObject = nullptr;
    /// The finger's first frame.
    bool began = false;
};

/// The player's input, taken in at the start of each frame: the window's mouse, touches and keys, and what
/// tests and scripts queue. The mouse and touch-screen fingers are fingers; a key bound to a button, or a
/// script touching an object, puts a finger on it too. Fingers press screen elements and world buttons, and
/// raise the touch gestures every frame they are down.
class InputSystem final : public WorldSystem {
public:
    explicit InputSystem(World& world);

    /// Raised in every frame a finger is down, its first frame included (even if it lifts in that frame), so
    /// a touch button held down repeats its press.
    Event<const Gesture&> onTouchDown;
    /// Raised once, in the frame the finger lifts.
    Event<const Gesture&> onTouchUp;

    /// Held now; went down this frame; went up this frame.
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    /// The same for a control of the Controls table, by name: any of its keys.
    bool GetControl(std::string_view control) const;
    bool GetControlDown(std::string_view control) const;
    bool GetControlUp(std::string_view control) const;
    /// Where the mouse or the last finger was last seen.
    Vector2 PointerPosition() const { return pointer_; }
    int FingerCount() const { return static_cast<int>(fingers_.size()); }

    // --- input from outside, taken in at the start of the next frame in the order it came ---
    void QueueKey(KeyCode key, bool down);
    /// Text typed on the keyboard (UTF-8), as the window reports it.
    void QueueText(std::string typed);
    /// What was typed this frame, in order (UTF-8).
    const std::string& TypedText() const { return typed_; }
    void QueuePointer(int finger, PointerPhase phase, Vector2 screen);
    /// Puts a finger on the object's hit area, as a key bound to it does: the middle of its UiRect on the
    /// screen (landing on whatever is frontmost there), or a world object itself when it can be touched. It
    /// presses on the way down. Returns the finger, for LiftFinger.
    int TouchObject(SceneObject& object);
    void LiftFinger(int finger);

    // --- what components tell the system ---
    void Bind(Button& button);
    void Unbind(Button& button);
    void Add(Joystick& joystick);
    void Remove(Joystick& joystick);

    void BeginFrame() override;

private:
    enum class Mode { Screen, WorldPointer, WorldObject };
    struct Finger {
        int id = 0;
        Vector2 position;
        Mode mode = Mode::Screen;
        bool virtualFinger = false;
        Ref<UiElement> target;
        Ref<SceneObject> object;
        bool began = true;
        bool ended = false;
    };
    /// What the window reported (or a test in its place), or a script's finger put on an object or lifted.
    struct Queued {
        enum class Kind { Window, TouchObject, Lift };
        Kind kind = Kind::Window;
        WindowEvent event;
        int finger = 0;
        Ref<SceneObject> object;
    };
    struct KeyState {
        KeyCode key;
        bool held = false;
        bool down = false;
        bool up = false;
    };
    std::string typed_;
    static constexpr int ScriptFingerBase = 1 << 22;
    static constexpr int ControlFingerBase = 1 << 23;

    void Take(const Queued& input);
    /// Queues a script's finger put on `object` or lifted.
    void QueueScripted(Queued::Kind kind, int finger, Ref<SceneObject> object);
    void Take(const WindowEvent& event);
    void ApplyKey(KeyCode key, bool down);
    void ApplyPointer(int finger, PointerPhase phase, Vector2 position);
    void PutFingerOn(int finger, SceneObject& object);
    void Lift(Finger& finger, bool inside);
    void ReleaseEverything();
    void RaiseGestures();
    void TickJoysticks();

    Finger* FindFinger(int id);
    const KeyState* FindKey(KeyCode key) const;
    SceneObject* PickAt(Vector2 screen) const;
    SceneObject* TouchedNow(const Finger& finger) const;
    bool LiftsInside(const Finger& finger) const;
    void Press(const Finger& finger);

    UiSystem& ui_;
    RenderSystem& render_;
    std::vector<Queued> queue_;
    std::vector<Queued> taking_;
    std::vector<KeyState> keys_;
    std::vector<Finger> fingers_;
    std::array<std::array<KeyCode, 2>, Controls.size()> controlKeys_{};
    std::array<int, Controls.size()> controlHeldKeys_{};
    std::array<bool, Controls.size()> controlDown_{};
    std::array<bool, Controls.size()> controlUp_{};
    std::array<std::vector<Button*>, Controls.size()> bound_;
    std::vector<Joystick*> joysticks_;
    std::vector<Joystick*> ticking_;
    Vector2 pointer_;
    int nextScriptFinger_ = ScriptFingerBase;
};

} // namespace bg
