#include "platform/ui/WorldPicking.hpp"

namespace bg {

// Until the physics layer is in, the world has no colliders to touch: touches land on screen elements only,
// and an object touched by a key or a script counts as touchable.
SceneObject* PickWorldObject(World& /*world*/, Vector2 /*point*/) {
    return nullptr;
}

bool CanBeTouched(const SceneObject& /*object*/) {
    return true;
}

} // namespace bg
