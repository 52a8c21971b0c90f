#include "level/Explode.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletTuning.hpp"
#include "platform/object/World.hpp"

#include <cmath>
#include <iterator>

namespace bg {

using namespace BulletTuning;

void Explode::Start() {
    Player = GetWorld().FindWithTag(Tags::Player);
    if (type == ExplodeKind::Turret) {
        KillEnemy();
        return;
    }
    // A kind past the list hurts as the last one does.
    const auto last = static_cast<int>(std::size(ExplodeReach)) - 1;
    KillPlayer(ExplodeReach[static_cast<std::size_t>(type >= 0 && type < last ? type : last)]);
}

void Explode::KillPlayer(float distan) {
    SceneObject* hero = Player.Get();
    if (!hero) return;
    distance = std::abs(GetTransform().Position().x - hero->GetTransform().Position().x);
    if (distance >= distan) return;
    if (auto* player = hero->GetComponent<PlayerController>()) player->getHit_Enemy(dmg, _tar.Get());
}

void Explode::KillEnemy() {
    const float x = GetTransform().Position().x;
    for (SceneObject& enemy : GameManager::AllEnemy.Walk()) {
        auto* controller = enemy.GetComponent<EnemyController>();
        if (!controller || controller->isdeath) continue;
        distance = std::abs(x - enemy.GetTransform().Position().x);
        if (distance < TurretBlastRadius) controller->Hit_Player(dmg, TurretBlastWay, false, false);
    }
}

} // namespace bg
