#pragma once

#include "object/Math.hpp"

namespace bg {

class Collider2D;
class RigidBody2D;
class SceneObject;

/// What a collision handler learns about the other side, seen from the object that receives it.
struct Collision2D {
    /// The other side's collider and body (null for a collider without a body) and our own collider.
    Collider2D* collider = nullptr;
    RigidBody2D* rigidBody = nullptr;
    Collider2D* ownCollider = nullptr;
    /// Where the two touch and the surface normal there, pointing from them towards us. An exit has no points.
    Vector2 point;
    Vector2 normal;
    int contactCount = 0;
    /// Their velocity minus ours: how fast they come at us.
    Vector2 relativeVelocity;

    /// The other side's object: the object of `collider`.
    SceneObject& GetObject() const;
};

} // namespace bg
