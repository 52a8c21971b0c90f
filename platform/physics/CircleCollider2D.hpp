#pragma once

#include "physics/Collider2D.hpp"

namespace bg {

/// A circle of `Radius` metres (before the object's scale; the larger axis of the scale counts), centred on the
/// offset.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    ShapeKind Kind() const override { return ShapeKind::Circle; }
    void FitShape(const ShapePlacement& placement, b2Shape& shape) const override;

    float radius_ = 0.5f;
};

} // namespace bg
