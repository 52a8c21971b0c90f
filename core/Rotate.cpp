/*
 * Awake captures the starting scale and rotation, and Update derives each frame's pose from them,
 * so the folding never accumulates in the scale.
 */
#include "core/Rotate.hpp"

#include "platform/object/Time.hpp"
#include "platform/object/Transform.hpp"

#include <cmath>
#include <numbers>

namespace bg {

void Rotate::Awake() {
    angle = {0, 0, GetTransform().LocalRotation()};
    baseScale_ = GetTransform().LocalScale();
}

void Rotate::Update() {
    angle.y += Time::deltaTime * TurnDegreesPerSecond;
    // At 60 degrees the width is half; at 180 the factor is -1, which mirrors the object.
    const float fold = std::cos(angle.y * std::numbers::pi_v<float> / 180);
    GetTransform().SetLocalScale({baseScale_.x * fold, baseScale_.y, baseScale_.z});
    GetTransform().SetLocalRotation(angle.z);
}

} // namespace bg
