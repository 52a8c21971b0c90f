/*
 * Draws the sprite through DrawPart, limited to the current clip rectangle.
 */
#include "render/ClippedSprite.hpp"

namespace bg {

void ClippedSprite::Draw(Painter& painter, const View& view, const Ghost* ghost) const {
    DrawPart(painter, view, ghost, clipRect_);
}

} // namespace bg
