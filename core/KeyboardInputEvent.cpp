#include "core/KeyboardInputEvent.hpp"

namespace bg {

void KeyboardInputEvent::Update() {
    if (!keyReader) return;
    // By index: a handler may add entries to the map.
    for (std::size_t i = 0; i < keyInputs.size(); ++i) {
        const KeyFrame frame = keyReader(keyInputs[i].key);
        if (frame.down) keyInputs[i].onKeyDown.Raise();
        if (frame.held) keyInputs[i].onKeyHold.Raise();
        if (frame.up) keyInputs[i].onKeyUp.Raise();
    }
}

} // namespace bg
