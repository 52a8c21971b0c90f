#pragma once

#include "level/DefenceTurret.hpp"

namespace bg {

class EnemyController;
class EnemyLaser;
class ParticleEmitter;

/// The laser turret: it locks on the first live enemy within reach and holds it until it dies, drawing a beam
/// toward it every frame. The beam hurts whatever enemy stands first on its line, not only the one locked on, on
/// every frame it touches one; it ends at its full length when it meets none. Its level sets the damage, the price
/// and the beam's width.
class LazeGun final : public DefenceTurret {
public:
    /// The glows at the muzzle and at the beam's end, and the beam's line.
    Ref<SceneObject> beamStart;
    Ref<SceneObject> beamEnd;
    Ref<SceneObject> beam;
    Ref<SceneObject> _target;
    /// The line of beam, taken at set-up.
    Ref<EnemyLaser> line;
    /// The sparks at the muzzle, as large as the beam is wide; they fly while the beam does.
    Ref<ParticleEmitter> _hat;
    float distance = 0;

    LazeGun() : DefenceTurret(DefenceTuning::LazePricing) {}

    void Start() override;
    void Update() override;
    void SetLine();
    void Attack();
    /// A beam from `start` along `dir`; it hurts `given` when one is given, or else the first enemy on its line.
    void ShootBeamInDir(Vector2 start, Vector2 dir, EnemyController* given = nullptr);
    /// The decided beam at `enemy`, which becomes the target here too.
    void LinkedHit(SceneObject& enemy) override;

protected:
    void ApplyLevel() override;

private:
    void ShowBeam(bool shown);
    /// A decided beam was drawn this frame.
    bool beamDrawn_ = false;
};

} // namespace bg
