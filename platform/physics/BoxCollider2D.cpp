/*
 * Turns the collider's size into a Box2D polygon, refitting an attached shape whenever the size
 * changes.
 */
#include "physics/BoxCollider2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace bg {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    Refit();
}

void BoxCollider2D::FitShape(const ShapePlacement& placement, b2Shape& shape) const {
    // Below Box2D's slop a box is degenerate and has no mass.
    const float halfWidth = std::max(std::fabs(size_.x) * placement.scale.x / 2, b2_linearSlop);
    // SetAsBox takes half extents: a height of 2 at scale 1.5 gives 1.5. A negative size counts as
    // positive.
    const float halfHeight = std::max(std::fabs(size_.y) * placement.scale.y / 2, b2_linearSlop);
    static_cast<b2PolygonShape&>(shape).SetAsBox(halfWidth, halfHeight, b2Vec2(placement.centre.x, placement.centre.y),
                                                 placement.angle);
}

} // namespace bg
