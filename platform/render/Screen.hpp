#pragma once

#include "render/Rect.hpp"

namespace bg {

/// The fixed logical resolution that the game draws at; the window scales it to its own size, keeping the
/// shape. Screen positions are logical pixels from the bottom-left corner, y upwards, as world positions are.
struct Screen {
    static constexpr int Width = 1280;
    static constexpr int Height = 720;
    static constexpr Rect Bounds() { return {0, 0, static_cast<float>(Width), static_cast<float>(Height)}; }
};

} // namespace bg
