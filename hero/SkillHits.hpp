#pragma once

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg::SkillHits {

/// The enemy behind an object of the level's list, if it can still be struck: not dead, and not on its way out.
inline EnemyController* Strikable(SceneObject& object) {
    if (object.IsDestroying()) return nullptr;
    auto* enemy = object.GetComponent<EnemyController>();
    return enemy && !enemy->isdeath ? enemy : nullptr;
}

/// Calls `visit(enemy, x)` for every enemy of the level that can still be struck, with its x. The walk is over a
/// snapshot and asks again of each enemy as it reaches it, so a strike that kills, a death that brings successors
/// or takes others away, leaves it sound.
template <class Visit>
void ForEachEnemy(Visit visit) {
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        if (EnemyController* enemy = Strikable(object)) visit(*enemy, object.GetTransform().Position().x);
    }
}

} // namespace bg::SkillHits
