#pragma once

#include "level/DefenceTurret.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/skeleton/AnimationState.hpp"

#include <array>

namespace bg {

class SkeletonAnimation;

/// The cannon: it watches its side like the basic turret, and when a live enemy is in range it plays its attack,
/// whose keyframe lobs a shell over a high point to where the enemy stood when the attack began. The shell bursts
/// on whatever it meets first, an enemy or the ground.
class CannonGun final : public DefenceTurret {
public:
    /// Seconds since the last attack ended.
    float current_time = 0;
    float distance = 0;
    TemplateRef bullet;
    /// The enemy seen last.
    Ref<SceneObject> hit;
    /// The shell's path: the high point, then the target point.
    std::array<Vector3, 2> posAttack{};
    /// Where the enemy stood as the attack began.
    Vector3 pos;
    Ref<SceneObject> pointRay;
    Ref<SceneObject> pointAttack;
    bool isRight = true;
    /// From the start of the attack animation to its end.
    bool isAttack = false;
    Ref<SkeletonAnimation> skeletonCannon;

    CannonGun() : DefenceTurret(DefenceTuning::CannonPricing) {}

    void Start() override;
    void Update() override;
    void attack();
    void SetWayBullet();
    /// The decided shell, lobbed to `aim`, taking the shot's view id.
    void LinkedShot(Vector3 aim, float angle, int viewId) override;
    void AnimComplete(TrackEntry entry);
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);

private:
    void SetWayBullet(int viewId);
};

} // namespace bg
