#pragma once

#include "render/Rect.hpp"
#include "render/Renderer.hpp"

#include <string>

namespace bg {

enum class Shape { Rect, Circle };

/// A sprite, drawn as a coloured shape of its size: placeholder art that is clear enough to play by.
class SpriteRenderer : public Renderer {
public:
    Shape shape = Shape::Rect;
    /// World units before the object's scale.
    Vector2 size{1, 1};
    /// Of the shape's centre from the object, in the object's own units.
    Vector2 offset;
    /// Mirrors the shape, its offset included, about the object.
    bool flipX = false;
    bool flipY = false;
    /// The name of the picture the game asked for; the placeholder drawing shows the shape in its colour.
    std::string sprite;

    void Draw(Painter& painter, const View& view, const Ghost* ghost) const override;

protected:
    /// Draws the part of the sprite's rectangle that `part` covers of its unit square (0 to 1 from its
    /// bottom-left), through the object's transform.
    void DrawPart(Painter& painter, const View& view, const Ghost* ghost, const Rect& part) const;

private:
    Vector2 ToScreen(const View& view, Vector2 local, Vector2 worldOffset) const;
};

} // namespace bg
