/*
 * Strikes on a timer: Update gathers time, then hits each live enemy whose x lies within
 * SharedRange, either directly or, when linked, through TurretLink, with LinkedHit dealing the
 * damage of a linked strike.
 */
#include "level/LightingGun.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/DefenceTargets.hpp"
#include "level/TurretLink.hpp"
#include "platform/object/Time.hpp"

#include <cmath>

namespace bg {

using namespace DefenceTuning;

void LightingGun::Update() {
    if (Follows()) return;
    curTime += Time::deltaTime;
    if (curTime < LightingInterval) return;
    const float x = GetTransform().Position().x;
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        EnemyController* enemy = DefenceTargets::Live(&object);
        if (!enemy) continue;
        distance = std::fabs(object.GetTransform().Position().x - x);
        if (distance >= SharedRange) continue;
        if (link) {
            // No health is taken on this path; a linked strike does its damage in LinkedHit.
            link->SendHit(object);
        } else {
            enemy->LightingHit(damage);
        }
    }
    curTime = LightingRestart;
}

void LightingGun::LinkedHit(SceneObject& enemy) {
    if (EnemyController* struck = DefenceTargets::Live(&enemy)) struck->LightingHit(damage);
}

} // namespace bg
