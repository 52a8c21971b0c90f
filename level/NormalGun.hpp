#pragma once

#include "level/DefenceTurret.hpp"
#include "platform/assets/Templates.hpp"

namespace bg {

/// The basic turret: it watches its side along a box, turns its barrel toward the nearest live enemy it sees
/// within range and fires aimed bullets at it; with nobody in sight the barrel turns back to rest. The turret's
/// object is the barrel; the box leaves from pointRay, the shots from the muzzle pointAttack.
class NormalGun final : public DefenceTurret {
public:
    /// Seconds since the last shot.
    float current_time = 0;
    float distance = 0;
    TemplateRef bullet;
    /// The enemy seen last.
    Ref<SceneObject> hit;
    Ref<SceneObject> pointRay;
    Ref<SceneObject> pointAttack;
    /// The side it watches.
    bool isRight = true;

    NormalGun() : DefenceTurret(DefenceTuning::NormalPricing) {}

    void Update() override;
    void attack();
    /// The decided shot along `aim`, its bullet taking the shot's view id.
    void LinkedShot(Vector3 aim, float angle, int viewId) override;
    void LookAtPos(Vector2 posToLook);
    /// LookAtPos for the turret that watches the left, whose barrel is drawn mirrored.
    void LookAtPos90(Vector3 posToLook);

private:
    void TurnTo(float degrees);
    void Fire(Vector2 aim, float angle, int viewId);
};

} // namespace bg
