#include "platform/render/ClippedSprite.hpp"

namespace bg {

void ClippedSprite::Draw(Painter& painter, const View& view, Vector2 worldOffset, Color color) const {
    DrawPart(painter, view, worldOffset, color, clipRect_);
}

} // namespace bg
