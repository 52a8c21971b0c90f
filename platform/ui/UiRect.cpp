/*
 * Computes screen rectangles on demand from the chain of UiRects above an object, storing no
 * result, so a moved or resized parent shows in its children at the next call.
 */
#include "ui/UiRect.hpp"

#include "object/SceneObject.hpp"
#include "object/World.hpp"
#include "render/Screen.hpp"
#include "ui/UiSystem.hpp"

#include <cmath>

namespace bg {

void UiRect::Place(Anchor at, Vector2 position, Vector2 newSize) {
    anchor = pivot = AnchorPoint(at);
    size = newSize;
    Transform& transform = GetTransform();
    transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
}

void UiRect::SetOrder(int order) {
    order_ = order;
    if (auto* system = GetWorld().FindSystem<UiSystem>()) system->MarkUnsorted();
}

UiRect* UiRect::ParentRect() const {
    for (const Transform* parent = GetTransform().Parent(); parent; parent = parent->Parent()) {
        if (auto* rect = parent->GetObject().GetComponent<UiRect>()) return rect;
    }
    return nullptr;
}

// On an 800 by 600 screen, a centred 100 by 40 root at scale 2 measures 200 by 80 and starts at
// (300, 260). Only the object's own scale enters its size; a parent's scale changes just the area
// anchored to. A negative scale still gives a positive size.
Rect UiRect::ScreenRect() const {
    const UiRect* parent = ParentRect();
    const Rect area = parent ? parent->ScreenRect() : Screen::Bounds();
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LocalScale();
    const Vector2 scaled{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    const Vector2 anchorAt{area.x + anchor.x * area.width, area.y + anchor.y * area.height};
    const Vector2 origin = anchorAt + transform.LocalPosition().XY() - Vector2{pivot.x * scaled.x, pivot.y * scaled.y};
    return {origin.x, origin.y, scaled.x, scaled.y};
}

} // namespace bg
