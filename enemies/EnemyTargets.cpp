#include "enemies/EnemyTargets.hpp"

#include "platform/object/Time.hpp"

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
}

} // namespace bg
