#include "ui/WorldPicking.hpp"

#include "object/SceneObject.hpp"
#include "object/World.hpp"
#include "physics/Collider2D.hpp"
#include "physics/Physics2D.hpp"
#include "physics/RaycastHit2D.hpp"
#include "render/Renderer.hpp"
#include "render/SortingLayers.hpp"
#include "ui/Button.hpp"

#include <tuple>
#include <vector>

namespace bg {

namespace {

/// The colliders under a touch; the game picks on one thread, so one list serves every touch.
std::vector<RaycastHit2D> under;

/// How strongly a touch wants an object: buttons first, then by the drawing order of its renderer.
std::tuple<bool, int, int> Preference(const SceneObject& object) {
    const bool button = object.GetComponentInParent<Button>() != nullptr;
    const Renderer* renderer = object.GetComponent<Renderer>();
    if (!renderer) return {button, -1, 0};
    return {button, SortingLayers::IndexOf(renderer->SortingLayerName()).value_or(0), renderer->SortingOrder()};
}

} // namespace

SceneObject* PickWorldObject(World& world, Vector2 point) {
    auto* physics = world.FindSystem<Physics2D>();
    if (!physics) return nullptr;
    // A cast of no length finds every collider that holds its starting point.
    physics->RaycastAll(point, {0, 1}, under, 0);
    SceneObject* best = nullptr;
    std::tuple<bool, int, int> bestPreference;
    for (const RaycastHit2D& hit : under) {
        SceneObject& object = hit.GetObject();
        const auto preference = Preference(object);
        if (!best || preference > bestPreference) {
            best = &object;
            bestPreference = preference;
        }
    }
    return best;
}

bool CanBeTouched(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<const Collider2D*>(component.get());
        if (collider && collider->IsActiveAndEnabled()) return true;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (CanBeTouched(child->GetObject())) return true;
    }
    return false;
}

} // namespace bg
