#include "enemies/EnemyTargets.hpp"

#include "enemies/EnemyController.hpp"
#include "platform/object/Time.hpp"

#include <algorithm>

namespace bg {

SceneObject* EnemyTargets::Found(Lookup& lookup) {
    SceneObject* found = lookup.found.Get();
    if (found && found->ActiveInHierarchy()) return found;
    if (Time::unscaledTime < lookup.nextSearch) return nullptr;
    lookup.nextSearch = Time::unscaledTime + RetryInterval;
    lookup.found = world_.FindWithTag(lookup.tag);
    return lookup.found.Get();
}

void EnemyTargets::BeforeSceneUnload() {
    for (Lookup* lookup : {&hero_, &tower_, &director_}) {
        lookup->found = nullptr;
        lookup->nextSearch = 0;
    }
    wounded_.clear();
}

void EnemyTargets::NoteWounded(EnemyController& enemy) {
    if (enemy.woundListed_) return;
    // A full list is pruned before it grows, so that it stays as long as the wounded, not the fallen.
    if (wounded_.size() == wounded_.capacity()) PruneWounded();
    enemy.woundListed_ = true;
    wounded_.emplace_back(enemy);
}

void EnemyTargets::PruneWounded() {
    // One that may not be healed any more leaves the list, and is listed again at its next wound.
    std::erase_if(wounded_, [](const Ref<EnemyController>& entry) {
        EnemyController* enemy = entry.Get();
        if (!enemy) return true;
        const bool wounded =
            !enemy->isdeath && !enemy->GetObject().IsDestroying() && enemy->HealthMaxEnemy < enemy->currentHealthMax;
        if (!wounded) enemy->woundListed_ = false;
        return !wounded;
    });
}

EnemyController* EnemyTargets::FirstWounded() {
    PruneWounded();
    EnemyController* first = nullptr;
    for (const Ref<EnemyController>& entry : wounded_) {
        EnemyController* enemy = entry.Get();
        if (!first || enemy->arrival_ < first->arrival_) first = enemy;
    }
    return first;
}

} // namespace bg
