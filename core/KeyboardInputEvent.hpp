#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Event.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// One entry of a key map: the key to watch, by the engine's key name ("Space", "A", "Left"), and what to run
/// when it goes down, while it is held, and when it comes up. Any of the three may be left empty.
struct KeyInputEvent {
    std::string key;
    Event<> onKeyDown;
    Event<> onKeyHold;
    Event<> onKeyUp;
};

/// Turns key presses into the events bound on its object, once per frame, entry by entry in order. In the frame
/// a key goes down both its down and its hold events run.
class KeyboardInputEvent final : public Component {
public:
    /// What the key input layer says of one key in the current frame.
    struct KeyFrame {
        bool down = false;
        bool held = false;
        bool up = false;
    };
    using KeyReader = std::function<KeyFrame(std::string_view key)>;
    /// The key input layer installs its reader here; with none installed no key is ever pressed.
    static void SetKeyReader(KeyReader reader) { keyReader = std::move(reader); }

    std::vector<KeyInputEvent> keyInputs;

    void Update() override;

private:
    static inline KeyReader keyReader;
};

} // namespace bg
