#pragma once

#include "physics/Collider2D.hpp"

namespace bg {

/// A rectangle of `Size` metres (before the object's scale), centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

private:
    ShapeKind Kind() const override { return ShapeKind::Polygon; }
    void FitShape(const ShapePlacement& placement, b2Shape& shape) const override;

    Vector2 size_{1, 1};
};

} // namespace bg
