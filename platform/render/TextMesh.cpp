/*
 * Draws a text at its object's screen position, with a font size that follows the object's
 * vertical scale and the view's zoom.
 */
#include "render/TextMesh.hpp"

#include "object/SceneObject.hpp"

#include <cmath>

namespace bg {

void TextMesh::Draw(Painter& painter, const View& view, const Ghost* /*ghost*/) const {
    const Transform& transform = GetTransform();
    // The absolute value keeps a negative scale from giving a negative font size.
    const float scale = std::fabs(transform.LossyScale().y);
    painter.DrawText(text, characterSize * scale * view.pixelsPerUnit, view.ToScreen(transform.Position().XY()), anchor,
                     GetColor());
}

} // namespace bg
