#pragma once

#include "platform/object/Math.hpp"

namespace bg {

class SceneObject;
class World;

/// The object whose enabled collider covers this world point, or null: what a touch on the world lands on.
SceneObject* PickWorldObject(World& world, Vector2 point);
/// Whether a touch can land on the object at all: it has an enabled collider.
bool CanBeTouched(const SceneObject& object);

} // namespace bg
