#include "level/IceGun.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/DefenceTargets.hpp"
#include "platform/object/World.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>

namespace bg {

using namespace DefenceTuning;

void IceGun::Update() {
    if (GameManager::isStop) return;
    DefenceTargets::CastAlongSide(GetWorld(), DefenceTargets::PointOr(pointRay, GetTransform()), isRight, distance,
                                  hit);
    for (const RaycastHit2D& caught : hit) {
        if (EnemyController* enemy = DefenceTargets::Live(&caught.GetObject())) enemy->Slow();
    }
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
