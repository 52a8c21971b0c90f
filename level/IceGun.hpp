#pragma once

#include "level/DefenceTurret.hpp"

#include <vector>

namespace bg {

class EnemyController;
class ParticleEmitter;

/// The ice turret: a frost spray along its side that slows every enemy in it, every frame, and hurts none. Its
/// level sets the spray's reach and size and the next level's price.
class IceGun final : public DefenceTurret {
public:
    Ref<SceneObject> pointRay;
    bool isRight = true;
    /// The spray's reach.
    float distance = 0;
    /// What the spray caught this frame.
    std::vector<EnemyController*> hit;
    /// The frost spray, as fast as its level makes it.
    Ref<ParticleEmitter> _par;

    IceGun() : DefenceTurret(IcePricing) {}

    void Update() override;
    void checkDistanceFollowLevel();
    void LinkedHit(SceneObject& enemy) override;

protected:
    void ApplyLevel() override { checkDistanceFollowLevel(); }

private:
    /// Only the price comes from a level; the ice does no damage.
    static constexpr DefenceTuning::TurretPricing IcePricing{0, 0, 1, DefenceTuning::IcePrice};
};

} // namespace bg
