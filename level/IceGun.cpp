/*
 * Slows the enemies that the spray catches, anew on each frame, and fits the spray to the turret's
 * level. Update gathers them into hit, then slows them itself or, when link is set, sends them
 * over it; LinkedHit puts the same slow on an enemy handed to it.
 */
#include "level/IceGun.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/DefenceTargets.hpp"
#include "level/TurretLink.hpp"
#include "level/TurretSight.hpp"
#include "platform/object/World.hpp"
#include "platform/render/ParticleEmitter.hpp"

#include <algorithm>

namespace bg {

using namespace DefenceTuning;

void IceGun::Update() {
    if (GameManager::isStop || Follows()) return;
    GetWorld().GetSystem<TurretSight>().All(DefenceTargets::PointOr(pointRay, GetTransform()), isRight, distance, hit);
    for (EnemyController* enemy : hit) {
        if (link) {
            link->SendHit(enemy->GetObject());
        } else {
            enemy->Slow();
        }
    }
}

void IceGun::LinkedHit(SceneObject& enemy) {
    if (auto* slowed = enemy.GetComponent<EnemyController>()) slowed->Slow();
}

void IceGun::checkDistanceFollowLevel() {
    const float step = static_cast<float>(level);
    // Reach grows by an equal step per level until the cap takes over.
    distance = std::min(IceReachBase + IceReachStep * step, IceReachMax);
    if (ParticleEmitter* spray = _par.Get()) {
        // The emitter turns with its object but is not mirrored with it: a turret that watches the left sprays left.
        const float speed = std::min(SpraySpeedBase + SpraySpeedStep * step, SpraySpeedMax) * (isRight ? 1.f : -1.f);
        // SpraySpread scales one end of the range of x speeds and the other end is the full speed;
        // y drifts equally far up and down.
        spray->velocityMin = {speed * SpraySpread, -SprayDrift};
        spray->velocityMax = {speed, SprayDrift};
    }
    price = PriceOf(level);
    ShowLabels();
}

} // namespace bg
