#pragma once

#include "level/DefenceTurret.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/skeleton/AnimationState.hpp"

namespace bg {

class SkeletonAnimation;

/// The tower's gate: the first live enemy to come within reach becomes its target, and it keeps charging at it,
/// however near others come, until that enemy dies or goes. Each charge is its attack animation, whose keyframe
/// sends a bullet along the ground toward the target that pushes back every enemy it passes. A linked gate that
/// does not decide neither aims nor charges: it fires the shots it is sent, each the way the deciding gate chose.
class BuffaloDoor final : public DefenceTurret {
public:
    Ref<SkeletonAnimation> skeletonDoor;
    /// Seconds since the last attack ended.
    float curTime = 0;
    float distance = 0;
    bool isAttack = false;
    TemplateRef bullet;
    Ref<SceneObject> _target;

    BuffaloDoor() : DefenceTurret(DefenceTuning::GatePricing) {}

    void Start() override;
    void Update() override;
    void Attack();
    void AnimComplete(TrackEntry entry);
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);
    /// A decided shot: `aim`'s x gives the way it goes.
    void LinkedShot(Vector3 aim, float angle, int viewId) override;

private:
    void Fire(bool right, int viewId);
};

} // namespace bg
