#pragma once

#include "object/Math.hpp"

namespace bg {

class Collider2D;
class SceneObject;

/// The result of a ray or box cast; false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    /// The surface normal at the hit, facing the caster.
    Vector2 normal;
    /// How far along the cast, in metres and as a share of the cast's length.
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    /// The object of the collider hit; only for a hit.
    SceneObject& GetObject() const;
};

} // namespace bg
