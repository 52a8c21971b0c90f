/*
 * Draws the band as a four-cornered polygon, worked out in world units and then converted to
 * screen coordinates, so its width scales with the view.
 */
#include "render/LineRenderer.hpp"

#include "render/Painter.hpp"

#include <cmath>

namespace bg {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount) return;
    points_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // An index out of range reads as the zero vector.
    return index >= 0 && index < PositionCount ? points_[static_cast<std::size_t>(index)] : Vector3{};
}

void LineRenderer::Draw(Painter& painter, const View& view, const Ghost* ghost) const {
    const Vector2 offset = ghost ? ghost->offset : Vector2{};
    const Vector2 from = points_[0].XY() + offset;
    const Vector2 to = points_[1].XY() + offset;
    const Vector2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Two ends in one place make no band, and no direction to draw it across.
    if (length <= 0 || width <= 0) return;
    // Perpendicular to the band and half its width long: from (0, 0) to (4, 0) with width 2 it is
    // (0, 4) * 0.25 = (0, 1).
    const Vector2 across = Vector2{-along.y, along.x} * (width / 2 / length);
    const std::array<Vector2, 4> corners{view.ToScreen(from - across), view.ToScreen(to - across),
                                         view.ToScreen(to + across), view.ToScreen(from + across)};
    painter.FillPolygon(corners, ghost ? ghost->color : GetColor());
}

} // namespace bg
