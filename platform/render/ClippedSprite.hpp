#pragma once

#include "render/SpriteRenderer.hpp"

namespace bg {

/// A rectangular sprite that shows only the part inside its clip rectangle: bars and cooldown masks. The clip
/// rectangle is in the sprite's unit square, x and y from its bottom-left, width and height as fractions of its
/// size; the part outside the square is never drawn, so (0, -0.25, 1, 1) shows the lower three quarters.
class ClippedSprite final : public SpriteRenderer {
public:
    void SetClipRect(const Rect& clip) { clipRect_ = clip; }
    void SetClipRect(float x, float y, float width, float height) { clipRect_ = {x, y, width, height}; }
    const Rect& ClipRect() const { return clipRect_; }

    void Draw(Painter& painter, const View& view, const Ghost* ghost) const override;

private:
    Rect clipRect_{0, 0, 1, 1};
};

} // namespace bg
