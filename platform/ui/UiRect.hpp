#pragma once

#include "object/Component.hpp"
#include "object/Math.hpp"
#include "render/Rect.hpp"

namespace bg {

/// Named points of a rectangle, for anchors and pivots.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The point of a rectangle's unit square (0 to 1 from its bottom-left) that an anchor names.
constexpr Vector2 AnchorPoint(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

/// The place of a screen-space element: the point `pivot` of its own rectangle sits at the point `anchor` of
/// its parent's rectangle (the screen for a root), moved by its object's local position in pixels. The size is
/// in pixels, times the object's local scale, so position and scale tweens move and pop UI as they do sprites.
class UiRect final : public Component {
public:
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100, 40};

    /// Anchors the rectangle and its pivot at the same named point, `position` pixels from it.
    void Place(Anchor at, Vector2 position, Vector2 newSize);

    /// Among its siblings (and among roots), a higher order draws later, over the others, and is touched first.
    int Order() const { return order_; }
    void SetOrder(int order);

    Rect ScreenRect() const;
    /// The nearest UiRect above it, or null for a root.
    UiRect* ParentRect() const;

private:
    int order_ = 0;
};

} // namespace bg
