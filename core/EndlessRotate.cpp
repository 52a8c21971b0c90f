/*
 * Each frame of the tween adds its angle to the rotation found at Awake, so an object placed at a
 * tilt keeps it.
 */
#include "core/EndlessRotate.hpp"

#include "platform/object/SceneObject.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

void EndlessRotate::Awake() {
    Transform& transform = GetTransform();
    const float start = transform.LocalRotation();
    // The restart from 360 to 0 doesn't show, as both are the same angle.
    Tweens::Value(GetObject(), 0, TurnDegrees, SpinSeconds, [&transform, start](float turned) {
        transform.SetLocalRotation(start + turned);
    }).SetLoops(-1, LoopMode::Restart);
}

} // namespace bg
