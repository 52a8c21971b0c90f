/*
 * Works out a picture's rectangle in the world, turns it into a screen rectangle and hands it to
 * the painter with the renderer's colour.
 */
#include "render/PictureRenderer.hpp"

#include "object/SceneObject.hpp"
#include "render/Painter.hpp"

namespace bg {

Vector2 PictureRenderer::Size() const {
    // Also keeps the division below from dividing by zero.
    if (!picture || pixelsPerUnit <= 0) return {};
    return Vector2{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())} / pixelsPerUnit;
}

void PictureRenderer::Draw(Painter& painter, const View& view, const Ghost* ghost) const {
    if (!picture || ghost) return;
    const Vector3 scale = GetTransform().LossyScale();
    const Vector2 size{Size().x * scale.x, Size().y * scale.y};
    const Vector2 at = GetTransform().Position().XY();
    // The pivot stays on the object: a 4 by 2 picture with pivot (0.5, 0.5) starts 2 units left of
    // it and 1 below.
    const Vector2 bottomLeft = view.ToScreen(at - Vector2{size.x * pivot.x, size.y * pivot.y});
    painter.DrawPicture(
        *picture, {bottomLeft.x, bottomLeft.y, size.x * view.pixelsPerUnit, size.y * view.pixelsPerUnit}, GetColor());
}

} // namespace bg
