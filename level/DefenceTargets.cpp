#include "level/DefenceTargets.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "level/DefenceTuning.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Physics2D.hpp"

#include <cmath>

namespace bg::DefenceTargets {

EnemyController* Live(SceneObject* object) {
    if (!object || object->IsDestroying()) return nullptr;
    auto* enemy = object->GetComponent<EnemyController>();
    return enemy && !enemy->isdeath ? enemy : nullptr;
}

SceneObject* FirstLiveWithin(float x, float range) {
    for (SceneObject& enemy : GameManager::AllEnemy.Walk()) {
        if (Live(&enemy) && std::fabs(enemy.GetTransform().Position().x - x) < range) return &enemy;
    }
    return nullptr;
}

const RaycastHit2D* NearestLive(const std::vector<RaycastHit2D>& hits) {
    for (const RaycastHit2D& hit : hits) {
        if (Live(&hit.GetObject())) return &hit;
    }
    return nullptr;
}

std::uint32_t EnemyMask() {
    return 1u << Layers::Enemy;
}

void CastAlongSide(World& world, Vector3 origin, bool isRight, float length, std::vector<RaycastHit2D>& hits) {
    world.GetSystem<Physics2D>().BoxCastAll(origin.XY(), DefenceTuning::CastBox, DefenceTuning::CastAngle,
                                            {isRight ? 1.f : -1.f, 0}, hits, length, EnemyMask());
}

Vector3 PointOr(const Ref<SceneObject>& point, const Transform& turret) {
    const SceneObject* found = point.Get();
    return found ? found->GetTransform().Position() : turret.Position();
}

} // namespace bg::DefenceTargets
