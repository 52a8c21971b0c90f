/*
 * Builds a sprite's outline in the object's local space, carries its points to the screen and
 * fills the polygon. Draw makes circles itself and passes rectangles to DrawPart as the whole unit
 * square. Both use ToScreen, which adds a ghost's offset after the transform, so the object's
 * rotation and scale do not change it.
 */
#include "render/SpriteRenderer.hpp"

#include "object/SceneObject.hpp"
#include "render/Painter.hpp"

#include <array>
#include <cmath>

namespace bg {

namespace {
/// Corners of a circle being drawn; the game draws on one thread, so one buffer serves every sprite.
std::array<Vector2, Painter::CircleSides> circleCorners;
} // namespace

Vector2 SpriteRenderer::ToScreen(const View& view, Vector2 local, Vector2 worldOffset) const {
    // Mirrors about the object's origin and not the sprite's centre, so `offset` flips too: a
    // sprite 1 to the right moves 1 to the left.
    if (flipX) local.x = -local.x;
    if (flipY) local.y = -local.y;
    const Vector3 world = GetTransform().TransformPoint(Vector3(local));
    return view.ToScreen(world.XY() + worldOffset);
}

void SpriteRenderer::Draw(Painter& painter, const View& view, const Ghost* ghost) const {
    if (shape == Shape::Rect) {
        DrawPart(painter, view, ghost, {0, 0, 1, 1});
        return;
    }
    const Vector2 worldOffset = ghost ? ghost->offset : Vector2{};
    for (int i = 0; i < Painter::CircleSides; ++i) {
        const float angle = 2 * Mathf::Pi * static_cast<float>(i) / Painter::CircleSides;
        // `size` is the full width and height, hence the halving: size (4, 2) reaches 2 sideways
        // and 1 up.
        const Vector2 local = offset + Vector2{std::cos(angle) * size.x, std::sin(angle) * size.y} / 2;
        circleCorners[static_cast<std::size_t>(i)] = ToScreen(view, local, worldOffset);
    }
    painter.FillPolygon(circleCorners, ghost ? ghost->color : GetColor());
}

void SpriteRenderer::DrawPart(Painter& painter, const View& view, const Ghost* ghost, const Rect& part) const {
    const Vector2 worldOffset = ghost ? ghost->offset : Vector2{};
    // Cuts off what lies outside the sprite: a part from x = 0.5 with width 1 keeps a width of
    // 0.5.
    const Rect shown = Rect::Intersection(part, {0, 0, 1, 1});
    if (shown.width <= 0 || shown.height <= 0) return;
    // Maps the unit square around its centre: u = 0.25 at width 4 is -1, before the offset.
    auto local = [&](float u, float v) { return offset + Vector2{(u - 0.5f) * size.x, (v - 0.5f) * size.y}; };
    const std::array<Vector2, 4> corners{
        ToScreen(view, local(shown.x, shown.y), worldOffset),
        ToScreen(view, local(shown.x + shown.width, shown.y), worldOffset),
        ToScreen(view, local(shown.x + shown.width, shown.y + shown.height), worldOffset),
        ToScreen(view, local(shown.x, shown.y + shown.height), worldOffset),
    };
    painter.FillPolygon(corners, ghost ? ghost->color : GetColor());
}

} // namespace bg
