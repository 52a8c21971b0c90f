/*
 * Polls the input system for each mapped key and raises its down, hold and up events in that
 * order.
 */
#include "core/KeyboardInputEvent.hpp"

#include "platform/object/World.hpp"
#include "platform/ui/InputSystem.hpp"

namespace bg {

void KeyboardInputEvent::Update() {
    if (keyInputs.empty()) return;
    const InputSystem& input = GetWorld().GetSystem<InputSystem>();
    // Handlers must not add or remove entries, since that could invalidate the reference held
    // here.
    for (KeyInputEvent& entry : keyInputs) {
        if (input.GetKeyDown(entry.key)) entry.onKeyDown.Raise();
        if (input.GetKey(entry.key)) entry.onKeyHold.Raise();
        if (input.GetKeyUp(entry.key)) entry.onKeyUp.Raise();
    }
}

} // namespace bg
