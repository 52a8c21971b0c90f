/*
 * Turns queued and window input into key states, finger presses and gestures once per frame.
 * BeginFrame clears the last frame's edges, applies each input in order, ticks the joysticks and
 * then raises the gestures. Keys of bound controls, scripts and pointers all become entries in one
 * finger list, told apart by id, so they share Press and Lift. A lifted finger stays in the list,
 * marked as ended, until its gestures have been raised. Buttons and joysticks are kept as plain
 * pointers, so they must be unbound or removed before they are destroyed.
 */
#include "ui/InputSystem.hpp"

#include "object/Application.hpp"
#include "object/Guard.hpp"
#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "render/Camera.hpp"
#include "render/RenderSystem.hpp"
#include "ui/Button.hpp"
#include "ui/Joystick.hpp"
#include "ui/UiElement.hpp"
#include "ui/UiRect.hpp"
#include "ui/UiSystem.hpp"
#include "ui/WorldPicking.hpp"

#include <algorithm>

namespace bg {

InputSystem::InputSystem(World& world) : ui_(world.GetSystem<UiSystem>()), render_(world.GetSystem<RenderSystem>()) {
    // The key names are turned into codes once, so ApplyKey compares codes only; an empty name
    // leaves its slot at the default code.
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        for (std::size_t k = 0; k < Controls[i].keys.size(); ++k) {
            if (!Controls[i].keys[k].empty()) controlKeys_[i][k] = KeyFromName(Controls[i].keys[k]);
        }
    }
}

// --- reading ---------------------------------------------------------------------------------------------------

const InputSystem::KeyState* InputSystem::FindKey(KeyCode key) const {
    for (const KeyState& state : keys_) {
        if (state.key == key) return &state;
    }
    return nullptr;
}

bool InputSystem::GetKey(KeyCode key) const {
    const KeyState* state = FindKey(key);
    return state && state->held;
}

bool InputSystem::GetKeyDown(KeyCode key) const {
    const KeyState* state = FindKey(key);
    return state && state->down;
}

bool InputSystem::GetKeyUp(KeyCode key) const {
    const KeyState* state = FindKey(key);
    return state && state->up;
}

bool InputSystem::GetControl(std::string_view control) const {
    auto index = ControlIndex(control);
    return index && controlHeldKeys_[static_cast<std::size_t>(*index)] > 0;
}

bool InputSystem::GetControlDown(std::string_view control) const {
    auto index = ControlIndex(control);
    return index && controlDown_[static_cast<std::size_t>(*index)];
}

bool InputSystem::GetControlUp(std::string_view control) const {
    auto index = ControlIndex(control);
    return index && controlUp_[static_cast<std::size_t>(*index)];
}

// --- queueing --------------------------------------------------------------------------------------------------

void InputSystem::QueueKey(KeyCode key, bool down) {
    queue_.push_back({Queued::Kind::Window, WindowEvent::Key(key, down), 0, {}});
}

void InputSystem::QueueText(std::string typed) {
    queue_.push_back({Queued::Kind::Window, WindowEvent::Text(std::move(typed)), 0, {}});
}

void InputSystem::QueuePointer(int finger, PointerPhase phase, Vector2 screen) {
    queue_.push_back({Queued::Kind::Window, WindowEvent::Pointer(finger, phase, screen), 0, {}});
}

// The id is handed out at once, but the finger lands in the next BeginFrame to run. Ids count up
// from 1 << 22, so the first two are 4194304 and 4194305, and a LiftFinger queued right after
// still finds its finger.
int InputSystem::TouchObject(SceneObject& object) {
    const int finger = nextScriptFinger_++;
    QueueScripted(Queued::Kind::TouchObject, finger, Ref<SceneObject>(object));
    return finger;
}

void InputSystem::LiftFinger(int finger) {
    QueueScripted(Queued::Kind::Lift, finger, {});
}

void InputSystem::QueueScripted(Queued::Kind kind, int finger, Ref<SceneObject> object) {
    // Filled member by member: GCC 12 takes the empty window event of a braced one for uninitialised (-O3).
    Queued& queued = queue_.emplace_back();
    queued.kind = kind;
    queued.finger = finger;
    queued.object = object;
}

// --- registration ----------------------------------------------------------------------------------------------

void InputSystem::Bind(Button& button) {
    if (button.Control().empty()) return;
    auto index = ControlIndex(button.Control());
    if (!index) {
        Log::Warning(button.GetObject().Name(), ": no control named '", button.Control(), "'; no key presses it");
        return;
    }
    // The newest first: a dialog opened over the screen takes the keys of its controls, and gives them back
    // when it closes.
    auto& bound = bound_[static_cast<std::size_t>(*index)];
    // Binding a button again moves it to the front and never lists it twice.
    std::erase(bound, &button);
    bound.insert(bound.begin(), &button);
}

void InputSystem::Unbind(Button& button) {
    for (auto& bound : bound_)
        std::erase(bound, &button);
}

void InputSystem::Add(Joystick& joystick) {
    if (std::find(joysticks_.begin(), joysticks_.end(), &joystick) == joysticks_.end()) joysticks_.push_back(&joystick);
}

void InputSystem::Remove(Joystick& joystick) {
    std::erase(joysticks_, &joystick);
}

// --- the frame -------------------------------------------------------------------------------------------------

void InputSystem::BeginFrame() {
    // A released key stays for the rest of its frame so that GetKeyUp can see it, and is dropped
    // here in the next.
    std::erase_if(keys_, [](const KeyState& state) { return !state.held; });
    for (KeyState& state : keys_)
        state.down = state.up = false;
    controlDown_.fill(false);
    controlUp_.fill(false);
    typed_.clear();

    if (Window* window = Window::Current()) {
        for (const WindowEvent& event : window->PollEvents())
            queue_.push_back({Queued::Kind::Window, event, 0, {}});
    }
    // Input queued by a handler during the loop goes into queue_ and waits for the next frame;
    // without the swap it would grow the vector being walked.
    std::swap(queue_, taking_);
    for (const Queued& input : taking_)
        Take(input);
    taking_.clear();

    // The sticks read control states, so they tick after all input is applied; the gestures come
    // last because they drop the ended fingers.
    TickJoysticks();
    RaiseGestures();
}

void InputSystem::Take(const Queued& input) {
    switch (input.kind) {
    case Queued::Kind::Window:
        Take(input.event);
        break;
    case Queued::Kind::TouchObject:
        // An object gone since the call gets no finger, and the later lift then finds nothing to
        // do.
        if (SceneObject* object = input.object.Get()) PutFingerOn(input.finger, *object);
        break;
    case Queued::Kind::Lift:
        if (Finger* finger = FindFinger(input.finger); finger && !finger->ended) Lift(*finger, true);
        break;
    }
}

void InputSystem::Take(const WindowEvent& event) {
    switch (event.kind) {
    case WindowEvent::Kind::Key:
        ApplyKey(event.key, event.down);
        break;
    case WindowEvent::Kind::Pointer:
        ApplyPointer(event.finger, event.phase, event.position);
        break;
    case WindowEvent::Kind::FocusLost:
        ReleaseEverything();
        break;
    case WindowEvent::Kind::Paused:
        // Everything is let go first, so pause listeners find no key held.
        ReleaseEverything();
        Application::onPause.Raise();
        break;
    case WindowEvent::Kind::Text:
        typed_ += event.text;
        break;
    }
}

void InputSystem::ApplyKey(KeyCode key, bool down) {
    if (key == UnknownKey) return;
    KeyState* state = nullptr;
    for (KeyState& s : keys_) {
        if (s.key == key) state = &s;
    }
    if (!state) state = &keys_.emplace_back(KeyState{key});
    // A repeated report of the same state changes nothing; a second down would otherwise raise the
    // key count of its controls and leave them held after the release.
    if (state->held == down) return;
    state->held = down;
    (down ? state->down : state->up) = true;

    // Counts the keys held per control. With Left and A both down, MoveLeft stands at 2; letting
    // one go makes it 1 and raises nothing, and only the last one to lift, at 0, sets controlUp_
    // and lifts the finger.
    for (std::size_t c = 0; c < Controls.size(); ++c) {
        const auto& keys = controlKeys_[c];
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        int& held = controlHeldKeys_[c];
        const int finger = ControlFingerBase + static_cast<int>(c);
        if (down && held++ == 0) {
            controlDown_[c] = true;
            if (!bound_[c].empty()) PutFingerOn(finger, bound_[c].front()->GetObject());
        } else if (!down && --held == 0) {
            controlUp_[c] = true;
            if (Finger* pressing = FindFinger(finger); pressing && !pressing->ended) Lift(*pressing, true);
        }
    }
}

void InputSystem::ApplyPointer(int id, PointerPhase phase, Vector2 position) {
    pointer_ = position;
    Finger* finger = FindFinger(id);
    if (finger && finger->ended) finger = nullptr;
    // A second Down for a finger already on the screen is no new press; it falls through and is
    // handled as a move.
    if (phase == PointerPhase::Down && !finger) {
        Finger made;
        made.id = id;
        made.position = position;
        // The target is chosen once, at the press: later drags and the lift go to it even when the
        // finger has slid off.
        if (UiElement* hit = ui_.HitTest(position)) {
            made.target = hit;
            made.object = &hit->GetObject();
        } else {
            made.mode = Mode::WorldPointer;
            if (SceneObject* touched = PickAt(position)) made.target = touched->GetComponentInParent<Button>();
        }
        fingers_.push_back(std::move(made));
        Press(fingers_.back());
        return;
    }
    if (!finger) return;
    finger->position = position;
    if (phase == PointerPhase::Up) {
        Lift(*finger, LiftsInside(*finger));
    } else if (UiElement* target = finger->target.Get(); target && target->IsActiveAndEnabled()) {
        const PointerEvent event{finger->id, position, false};
        Guarded("pointer drag", target->GetObject().Name(), [&] { target->OnPointerDrag(event); });
    }
}

// If no element takes the hit at the rectangle's middle, or the world object cannot be touched,
// the finger is still added without a target: it presses nothing but raises gestures until lifted.
void InputSystem::PutFingerOn(int id, SceneObject& object) {
    Finger made;
    made.id = id;
    made.virtualFinger = true;
    if (auto* rect = object.GetComponent<UiRect>()) {
        made.position = rect->ScreenRect().Center();
        if (UiElement* hit = ui_.HitTest(made.position)) {
            made.target = hit;
            made.object = &hit->GetObject();
        }
    } else {
        made.mode = Mode::WorldObject;
        made.object = object;
        const Vector3 at = object.GetTransform().Position();
        Camera* camera = render_.MainCamera();
        made.position = camera ? camera->WorldToScreen(at) : at.XY();
        if (object.ActiveInHierarchy() && CanBeTouched(object)) made.target = object.GetComponentInParent<Button>();
    }
    fingers_.push_back(std::move(made));
    Press(fingers_.back());
}

void InputSystem::Press(const Finger& finger) {
    UiElement* target = finger.target.Get();
    if (!target || !target->IsActiveAndEnabled()) return;
    const PointerEvent event{finger.id, finger.position, finger.virtualFinger};
    Guarded("pointer down", target->GetObject().Name(), [&] { target->OnPointerDown(event); });
}

void InputSystem::Lift(Finger& finger, bool inside) {
    // Marked before the handler runs, so FindFinger no longer returns it. A Down with the same id
    // later in this frame starts a new finger beside it.
    finger.ended = true;
    UiElement* target = finger.target.Get();
    if (!target || !target->IsActiveAndEnabled()) return;
    const PointerEvent event{finger.id, finger.position, finger.virtualFinger};
    Guarded("pointer up", target->GetObject().Name(), [&] { target->OnPointerUp(event, inside); });
}

void InputSystem::ReleaseEverything() {
    // Keys go first, since releasing them also lifts the fingers they put on buttons; the fingers
    // left over are lifted as outside their targets.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].held) ApplyKey(keys_[i].key, false);
    }
    for (Finger& finger : fingers_) {
        if (!finger.ended) Lift(finger, false);
    }
}

void InputSystem::TickJoysticks() {
    // Works on a copy, because a handler may add or remove sticks during the loop.
    ticking_.assign(joysticks_.begin(), joysticks_.end());
    for (Joystick* joystick : ticking_) {
        // A handler of an earlier stick may have switched this one off; it is still in memory until frame end.
        if (std::find(joysticks_.begin(), joysticks_.end(), joystick) == joysticks_.end()) continue;
        Guarded("joystick", joystick->GetObject().Name(), [&] { joystick->Tick(*this); });
    }
}

void InputSystem::RaiseGestures() {
    Camera* camera = render_.MainCamera();
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        Finger& finger = fingers_[i];
        Gesture gesture;
        gesture.finger = finger.id;
        gesture.position = finger.position;
        gesture.worldPosition = camera ? camera->ScreenToWorld(finger.position) : Vector3(finger.position);
        gesture.touchedObject = TouchedNow(finger);
        gesture.began = finger.began;
        static const std::string nothing = "nothing";
        const std::string& who = gesture.touchedObject ? gesture.touchedObject->Name() : nothing;
        // A tap that starts and ends between two frames is both began and ended, so it raises down
        // and then up; a finger that lifts in a later frame raises up alone.
        if (!finger.ended || finger.began) Guarded("touch down", who, [&] { onTouchDown.Raise(gesture); });
        if (finger.ended) Guarded("touch up", who, [&] { onTouchUp.Raise(gesture); });
        finger.began = false;
    }
    std::erase_if(fingers_, [](const Finger& finger) { return finger.ended; });
}

// --- what a finger touches -------------------------------------------------------------------------------------

InputSystem::Finger* InputSystem::FindFinger(int id) {
    for (Finger& finger : fingers_) {
        if (finger.id == id && !finger.ended) return &finger;
    }
    return nullptr;
}

SceneObject* InputSystem::PickAt(Vector2 screen) const {
    Camera* camera = render_.MainCamera();
    if (!camera) return nullptr;
    return PickWorldObject(camera->GetWorld(), camera->ScreenToWorld(screen).XY());
}

// A finger on the screen keeps the object it landed on, a world pointer is picked afresh each
// frame, and a finger put on a world object holds to it while it can be touched.
SceneObject* InputSystem::TouchedNow(const Finger& finger) const {
    switch (finger.mode) {
    case Mode::Screen:
        return finger.object.Get();
    case Mode::WorldPointer:
        return PickAt(finger.position);
    case Mode::WorldObject: {
        SceneObject* object = finger.object.Get();
        return object && object->ActiveInHierarchy() && CanBeTouched(*object) ? object : nullptr;
    }
    }
    return nullptr;
}

bool InputSystem::LiftsInside(const Finger& finger) const {
    const UiElement* target = finger.target.Get();
    if (!target) return false;
    // Only the rectangle counts here, so an element in front of the target does not make the lift
    // an outside one.
    if (finger.mode == Mode::Screen) return target->ScreenRect().Contains(finger.position);
    // Any object under the same button counts, so a press on one child and a lift over another is
    // still inside.
    SceneObject* under = PickAt(finger.position);
    return under && under->GetComponentInParent<Button>() == target;
}

} // namespace bg
