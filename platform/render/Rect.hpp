#pragma once

#include "object/Math.hpp"

#include <algorithm>

namespace bg {

/// An axis-aligned rectangle: its bottom-left corner and its size. Screen rectangles are in logical pixels,
/// counted from the bottom-left of the screen; sprite clip rectangles are in the sprite's own unit square.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x);
        const float bottom = std::max(a.y, b.y);
        const float right = std::min(a.x + a.width, b.x + b.width);
        const float top = std::min(a.y + a.height, b.y + b.height);
        if (right <= left || top <= bottom) return {left, bottom, 0, 0};
        return {left, bottom, right - left, top - bottom};
    }
};

} // namespace bg
