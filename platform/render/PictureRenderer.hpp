#pragma once

#include "render/Picture.hpp"
#include "render/Renderer.hpp"

#include <memory>

namespace bg {

/// A picture drawn in the world, unrotated, at its object's position and scale: `pixelsPerUnit` of its pixels
/// make one world unit, and `pivot` (0 to 1 from its bottom-left) sits on the object.
class PictureRenderer final : public Renderer {
public:
    std::shared_ptr<const Picture> picture;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};

    /// The picture's size in world units before the object's scale.
    Vector2 Size() const;
    void Draw(Painter& painter, const View& view, const Ghost* ghost) const override;
    bool LeavesGhost() const override { return false; }
};

} // namespace bg
