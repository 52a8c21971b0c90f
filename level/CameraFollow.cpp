#include "level/CameraFollow.hpp"

#include "core/GameManager.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/Camera.hpp"

#include <algorithm>

namespace bg {

void CameraFollow::Awake() {
    camera_ = GetComponent<Camera>();
    // One mover at a time: the platform camera's own following and bounds would fight this one.
    if (camera_) {
        camera_->Follow(nullptr);
        camera_->ClearBounds();
    }
}

void CameraFollow::Start() {
    if (GameManager::isArena || GameManager::isDefenseMultiplayer) return; // the spawner sets Player later
    if (SceneObject* hero = Player.Get())
        GetTransform().SetPosition({hero->GetTransform().Position().x, StartY, StartZ});
}

void CameraFollow::LateUpdate() {
    SceneObject* hero = Player.Get();
    if (!hero || isShake) return;
    if (typeCamera < 0 || typeCamera >= static_cast<int>(Cases.size())) return;
    const Case& c = Cases[static_cast<std::size_t>(typeCamera)][GameManager::isArena ? 1 : 0];
    const float heroX = hero->GetTransform().Position().x;
    const float mapped = c.mapping == Mapping::Scaled ? heroX * c.factor : heroX - offset.x - c.factor;
    GetTransform().SetPosition({std::clamp(mapped, c.lo, c.hi), c.y, c.z});
}

void CameraFollow::ShakeCamera() {
    Shake(LightShake);
}

void CameraFollow::ShakeCamera1() {
    Shake(HeavyShake);
}

void CameraFollow::Finish() {
    isShake = false;
}

void CameraFollow::Shake(const ShakeTuning& tuning) {
    if (!camera_) return;
    // A new shake replaces a running one, which first puts the camera back: one shake moves the camera at a time.
    shake_.Kill(true);
    isShake = true;
    shake_ = camera_->Shake(tuning.seconds, tuning.strength, tuning.vibrato).SetEase(Ease::Linear).OnComplete([this] {
        Finish();
    });
}

} // namespace bg
