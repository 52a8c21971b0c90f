/*
 * Stateless lookups for choosing targets, with the range search passing the shared enemy list
 * through the same liveness test.
 */
#include "level/DefenceTargets.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"

#include <cmath>

namespace bg::DefenceTargets {

EnemyController* Live(SceneObject* object) {
    if (!object || object->IsDestroying()) return nullptr;
    auto* enemy = object->GetComponent<EnemyController>();
    return enemy && !enemy->isdeath ? enemy : nullptr;
}

SceneObject* FirstLiveWithin(float x, float range) {
    for (SceneObject& enemy : GameManager::AllEnemy.Walk()) {
        // The bound is strict and list order decides, not nearness: with x 0 and range 6.5, an
        // enemy at -6.4 listed first wins over one at 1.
        if (Live(&enemy) && std::fabs(enemy.GetTransform().Position().x - x) < range) return &enemy;
    }
    return nullptr;
}

std::uint32_t EnemyMask() {
    return 1u << Layers::Enemy;
}

Vector3 PointOr(const Ref<SceneObject>& point, const Transform& turret) {
    const SceneObject* found = point.Get();
    return found ? found->GetTransform().Position() : turret.Position();
}

} // namespace bg::DefenceTargets
