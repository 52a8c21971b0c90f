/*
 * Turns a camera's position and size into a View, and moves the camera once a frame. GetView
 * builds the View afresh on each call, so ScreenToWorld and ViewRect follow a change of position
 * or size at once. OnEnable and OnDisable register the camera with the world's RenderSystem, which
 * is where Main looks for the main camera.
 */
#include "render/Camera.hpp"

#include "object/SceneObject.hpp"
#include "object/World.hpp"
#include "render/RenderSystem.hpp"
#include "render/Screen.hpp"

#include <algorithm>

namespace bg {

namespace {
/// A size of zero or less would divide by zero; the view never gets narrower than this.
constexpr float SmallestOrthographicSize = 0.01f;
constexpr float Aspect = static_cast<float>(Screen::Width) / Screen::Height;
} // namespace

Camera* Camera::Main() {
    World* world = World::CurrentOrNull();
    auto* system = world ? world->FindSystem<RenderSystem>() : nullptr;
    return system ? system->MainCamera() : nullptr;
}

View Camera::GetView() const {
    const float size = std::max(orthographicSize, SmallestOrthographicSize);
    // The view is two sizes high, so size 5 on a screen 1000 pixels high gives 1000 / 10 = 100
    // pixels per unit.
    return {GetTransform().Position().XY(), Screen::Height / (2 * size)};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    return Vector3(GetView().ToWorld(screen));
}

Rect Camera::ViewRect() const {
    const View view = GetView();
    const Vector2 min = view.ToWorld({0, 0});
    const Vector2 max = view.ToWorld({static_cast<float>(Screen::Width), static_cast<float>(Screen::Height)});
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Camera::Follow(SceneObject* target, Vector2 offset) {
    target_ = target;
    followOffset_ = offset;
}

Tween Camera::Shake(float duration, float strength, int vibrato) {
    shake_ = Tweens::Shake(GetTransform(), duration, strength, vibrato);
    return shake_;
}

Vector2 Camera::Clamped(Vector2 center) const {
    if (!bounds_) return center;
    const float halfHeight = std::max(orthographicSize, SmallestOrthographicSize);
    const Vector2 half{halfHeight * Aspect, halfHeight};
    auto clampAxis = [](float value, float low, float extent, float halfView) {
        // With low 0 and halfView 5, an extent of 20 lets the centre range over 5 to 15. An extent
        // of 8 would reverse the limits, which std::clamp does not allow, so the middle, 4, is
        // taken.
        if (extent <= 2 * halfView) return low + extent / 2;
        return std::clamp(value, low + halfView, low + extent - halfView);
    };
    return {clampAxis(center.x, bounds_->x, bounds_->width, half.x),
            clampAxis(center.y, bounds_->y, bounds_->height, half.y)};
}

void Camera::LateUpdate() {
    // The shake tween works on this same transform, so a position set here would fight with it.
    if (shake_.IsActive()) return;
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    Vector2 center = position.XY();
    // Without a target the camera's own position is still clamped to the bounds.
    if (SceneObject* target = target_.Get()) center = target->GetTransform().Position().XY() + followOffset_;
    center = Clamped(center);
    if (center != position.XY()) transform.SetPosition({center.x, center.y, position.z});
}

void Camera::OnEnable() {
    GetWorld().GetSystem<RenderSystem>().Add(*this);
}

void Camera::OnDisable() {
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Remove(*this);
}

} // namespace bg
