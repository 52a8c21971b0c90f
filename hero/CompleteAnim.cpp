#include "hero/CompleteAnim.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "platform/object/World.hpp"

#include <cmath>

namespace bg {

void CompleteAnim::Start() {
    Invoke(&CompleteAnim::Hit, hitDelay);
    GetWorld().Destroy(GetObject(), life);
}

void CompleteAnim::Hit() {
    const float from = GetTransform().Position().x;
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        if (object.IsDestroying()) continue;
        auto* enemy = object.GetComponent<EnemyController>();
        if (!enemy || enemy->isdeath) continue;
        const float x = object.GetTransform().Position().x;
        const bool side = isR ? x >= from : x < from;
        if (side && reach > std::fabs(x - from)) enemy->Hit_Player(damage, HitWay::Plain, true, false);
    }
}

} // namespace bg
