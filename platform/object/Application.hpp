#pragma once

#include "object/Event.hpp"

namespace bg {

/// What happens to the application as a whole: it is paused when its window is minimised or the system sends it
/// to the background (not when it comes back).
struct Application {
    static inline Event<> onPause;
};

} // namespace bg
