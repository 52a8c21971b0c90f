#pragma once

#include "object/Component.hpp"
#include "object/Math.hpp"
#include "render/Rect.hpp"
#include "render/View.hpp"
#include "tween/Tween.hpp"

#include <optional>

namespace bg {

/// An orthographic camera at its object's position. The first enabled camera is the main one: the world is
/// drawn through it and touches find world objects through it. It can follow a target, keep its view inside
/// bounds, and shake.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x1b2230);

    /// The main camera of the current world, or null.
    static Camera* Main();

    View GetView() const;
    Vector2 WorldToScreen(Vector3 world) const { return GetView().ToScreen(world.XY()); }
    Vector3 ScreenToWorld(Vector2 screen) const;
    /// The part of the world in view.
    Rect ViewRect() const;

    /// Each frame, after LateUpdate, puts the camera at the target's position plus `offset` (z unchanged).
    /// Null stops following.
    void Follow(SceneObject* target, Vector2 offset = {});
    /// Keeps the view inside these world bounds as it follows; a view larger than the bounds is centred on them.
    void SetBounds(const Rect& bounds) { bounds_ = bounds; }
    void ClearBounds() { bounds_.reset(); }
    /// Shakes the camera's position, fading out, and puts it back; following waits until the shake ends.
    Tween Shake(float duration, float strength, int vibrato = 10);

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 Clamped(Vector2 center) const;

    Ref<SceneObject> target_;
    Vector2 followOffset_;
    std::optional<Rect> bounds_;
    Tween shake_;
};

} // namespace bg
