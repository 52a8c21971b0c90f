#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Event.hpp"
#include "platform/render/Keys.hpp"

#include <vector>

namespace bg {

/// One entry of a key map: the key to watch, and what to run when it goes down, while it is held, and when it
/// comes up. Any of the three may be left empty.
struct KeyInputEvent {
    KeyCode key = UnknownKey;
    Event<> onKeyDown;
    Event<> onKeyHold;
    Event<> onKeyUp;
};

/// Turns key presses into the events bound on its object, once per frame, entry by entry in order, as the
/// engine's input took them in at the start of the frame. In the frame a key goes down both its down and its hold
/// events run. The map is set on the template; the events it runs leave it as it is.
class KeyboardInputEvent final : public Component {
public:
    std::vector<KeyInputEvent> keyInputs;

    void Update() override;
};

} // namespace bg
