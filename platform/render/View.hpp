#pragma once

#include "object/Math.hpp"
#include "render/Screen.hpp"

namespace bg {

/// How a camera maps the world onto the screen: the world point at the middle of the screen and the scale.
struct View {
    Vector2 center;
    float pixelsPerUnit = 1;

    Vector2 ToScreen(Vector2 world) const { return (world - center) * pixelsPerUnit + ScreenCenter(); }
    Vector2 ToWorld(Vector2 screen) const { return (screen - ScreenCenter()) / pixelsPerUnit + center; }

    static constexpr Vector2 ScreenCenter() { return {Screen::Width / 2.f, Screen::Height / 2.f}; }
};

} // namespace bg
