/*
 * Deals a blast's single pass of damage. Begin looks up the hero and, in defence, the tower, then
 * goes by type to KillEnemy or KillPlayer. The begun_ flag turns further calls of Begin away until
 * OnDespawned clears it. Distances are taken along x alone, so height plays no part.
 */
#include "level/Explode.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTargets.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletTuning.hpp"
#include "level/MyTowerController.hpp"
#include "platform/object/World.hpp"

#include <cmath>
#include <iterator>

namespace bg {

using namespace BulletTuning;

void Explode::Start() {
    Begin();
}

// The first call only notes the hand-out and keeps the fields as they stand. Later calls clear
// them, so dmg and _tar have to be set after this has run.
void Explode::OnSpawned() {
    if (!handedOut_) {
        handedOut_ = true;
        return;
    }
    Player = nullptr;
    Tower = nullptr;
    distance = 0;
    dmg = 0;
    _tar = nullptr;
}

void Explode::OnDespawned() {
    begun_ = false;
}

void Explode::Begin() {
    if (begun_) return;
    begun_ = true;
    Player = GetWorld().FindWithTag(Tags::Player);
    // The tower the enemies measure themselves against, held once found: a crowd of blasts costs no scene scans.
    if (GameManager::isDefense) Tower = GetWorld().GetSystem<EnemyTargets>().Tower();
    if (type == ExplodeKind::Turret) {
        KillEnemy();
        return;
    }
    // A kind past the list hurts as the last one does.
    const auto last = static_cast<int>(std::size(ExplodeReach)) - 1;
    // Negative kinds take the last reach too: with four entries, type 2 reads entry 2, while 3, 9
    // and -1 read entry 3.
    KillPlayer(ExplodeReach[static_cast<std::size_t>(type >= 0 && type < last ? type : last)]);
}

// A target exactly at distan is spared. The tower's distance is not kept in the distance field.
void Explode::KillPlayer(float distan) {
    const float x = GetTransform().Position().x;
    if (SceneObject* hero = Player.Get()) {
        distance = std::abs(x - hero->GetTransform().Position().x);
        auto* player = hero->GetComponent<PlayerController>();
        if (player && distance < distan) player->getHit_Enemy(dmg, _tar.Get());
    }
    if (!GameManager::isDefense) return;
    SceneObject* tower = Tower.Get();
    auto* target = tower ? tower->GetComponent<MyTowerController>() : nullptr;
    if (target && std::abs(x - tower->GetTransform().Position().x) < distan) target->GetHit(dmg);
}

void Explode::KillEnemy() {
    const float x = GetTransform().Position().x;
    for (SceneObject& enemy : GameManager::AllEnemy.Walk()) {
        auto* controller = enemy.GetComponent<EnemyController>();
        if (!controller || controller->isdeath) continue;
        // The field ends up holding the distance of the last live enemy walked, not of the
        // nearest.
        distance = std::abs(x - enemy.GetTransform().Position().x);
        if (distance < TurretBlastRadius) controller->Hit_Player(dmg, TurretBlastWay, false, false);
    }
}

} // namespace bg
