#pragma once

#include "object/Math.hpp"

namespace bg {

class SceneObject;
class World;

/// What a touch on the world lands on: among the objects whose enabled colliders cover the world point, one
/// with a button first, then the one drawn in front; null over empty world.
SceneObject* PickWorldObject(World& world, Vector2 point);
/// Whether a touch can land on the object at all: it, or a child of it, has an enabled collider.
bool CanBeTouched(const SceneObject& object);

} // namespace bg
