#pragma once

#include "level/DefenceTurret.hpp"

namespace bg {

/// The lightning turret: every few seconds, a strike on every live enemy within reach, whether or not one is
/// there.
class LightingGun final : public DefenceTurret {
public:
    float distance = 0;
    /// Seconds since the last strike.
    float curTime = 0;

    LightingGun() : DefenceTurret(DefenceTuning::LightingPricing) {}

    void Update() override;
    void LinkedHit(SceneObject& enemy) override;
};

} // namespace bg
