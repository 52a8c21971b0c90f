/*
 * Turns the collider's radius into a Box2D circle, refitted whenever the radius changes.
 */
#include "physics/CircleCollider2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace bg {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Refit();
}

void CircleCollider2D::FitShape(const ShapePlacement& placement, b2Shape& shape) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p.Set(placement.centre.x, placement.centre.y);
    // Radius 0.5 at scale (2, 3) gives 1.5; the result never drops below b2_linearSlop.
    circle.m_radius = std::max(std::fabs(radius_) * std::max(placement.scale.x, placement.scale.y), b2_linearSlop);
}

} // namespace bg
