#include "level/IceGun.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/DefenceTargets.hpp"
#include "level/TurretSight.hpp"
#include "platform/object/World.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>

namespace bg {

using namespace DefenceTuning;

void IceGun::Update() {
    if (GameManager::isStop) return;
    GetWorld().GetSystem<TurretSight>().All(DefenceTargets::PointOr(pointRay, GetTransform()), isRight, distance, hit);
    for (EnemyController* enemy : hit)
        enemy->Slow();
}

void IceGun::checkDistanceFollowLevel() {
    const float step = static_cast<float>(level);
    distance = std::min(IceReachBase + IceReachStep * step, IceReachMax);
    if (SpriteRenderer* spray = _par.Get()) {
        spray->size = {distance, std::min(SpraySizeBase + SpraySizeStep * step, SpraySizeMax)};
        // Forward from the muzzle; a turret that watches the left is drawn mirrored, its spray with it.
        spray->offset = {distance / 2, 0};
    }
    price = PriceOf(level);
    ShowLabels();
}

} // namespace bg
