/*
 * Recycles copies of templates. Spawn reuses a copy from the idle list kept under the template's
 * name, or instantiates one and tags it with a PoolMember. Despawn returns a copy at once through
 * DespawnNow, or queues it in pending_, a heap with the earliest due time in front, which Update
 * drains. The spawned flag and spawnCount on the PoolMember decide whether a return still applies.
 */
#include "assets/SpawnPool.hpp"

#include "object/Guard.hpp"
#include "object/Time.hpp"
#include "object/World.hpp"

#include <algorithm>
#include <functional>

namespace bg {

SceneObject& SpawnPool::Spawn(const TemplateRef& source, Vector3 position, float rotation, Transform* parent) {
    auto& idle = idle_[source.Name()];
    while (!idle.empty()) {
        Ref<SceneObject> copy = std::move(idle.back());
        idle.pop_back();
        SceneObject* object = copy.Get();
        // A copy destroyed while it waited (by a scene change or by its owner) is dropped, never handed out.
        if (!object || object->IsDestroying()) continue;
        auto* member = object->GetComponent<PoolMember>();
        member->spawned = true;
        ++member->spawnCount;
        Transform& transform = object->GetTransform();
        transform.SetParent(parent, false);
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // The copy is active before OnSpawned runs, and DespawnNow mirrors this by calling
        // OnDespawned before it deactivates the copy.
        object->SetActive(true);
        Notify(*object, true);
        return *object;
    }
    SceneObject& object = Instantiate(source, position, rotation, parent);
    auto& member = object.AddComponent<PoolMember>();
    member.pool = this;
    member.source = source;
    member.spawned = true;
    member.spawnCount = 1;
    Notify(object, true);
    return object;
}

void SpawnPool::Despawn(SceneObject& object, float delay) {
    auto* member = object.GetComponent<PoolMember>();
    if (!member || member->pool.Get() != this) {
        World::Current().Destroy(object, delay);
        return;
    }
    if (!member->spawned) return;
    if (delay > 0) {
        // The entry remembers which hand-out it was meant for. A copy on hand-out 3 told at time
        // 10 to return after 2 seconds is due at 12; if it comes back at 11 and goes out again as
        // hand-out 4, the entry finds 4 instead of 3 and does nothing.
        pending_.push_back({Time::time + delay, Ref<SceneObject>(object), member->spawnCount});
        std::push_heap(pending_.begin(), pending_.end(), std::greater<>{});
        return;
    }
    DespawnNow(object, *member);
}

void SpawnPool::DespawnNow(SceneObject& object, PoolMember& member) {
    // Cleared before the callbacks, so a Despawn called from OnDespawned returns early instead of
    // listing the copy as idle twice. The copy joins the idle list last, so a Spawn made in a
    // callback cannot receive it half returned.
    member.spawned = false;
    Notify(object, false);
    object.SetActive(false);
    object.GetTransform().SetParent(&GetTransform(), true);
    idle_[member.source.Name()].emplace_back(object);
}

bool SpawnPool::IsSpawned(const SceneObject& object) const {
    auto* member = object.GetComponent<PoolMember>();
    return member && member->pool.Get() == this && member->spawned;
}

int SpawnPool::IdleCount(const TemplateRef& source) const {
    auto found = idle_.find(source.Name());
    if (found == idle_.end()) return 0;
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](const Ref<SceneObject>& copy) { return copy && !copy->IsDestroying(); }));
}

void SpawnPool::Update() {
    while (!pending_.empty() && pending_.front().due <= Time::time) {
        // pop_heap moves the earliest entry to the back. It is taken out before DespawnNow runs,
        // because the callbacks may queue further despawns and so change pending_.
        std::pop_heap(pending_.begin(), pending_.end(), std::greater<>{});
        PendingDespawn due = std::move(pending_.back());
        pending_.pop_back();
        SceneObject* object = due.object.Get();
        if (!object || object->IsDestroying()) continue;
        auto* member = object->GetComponent<PoolMember>();
        if (member->spawned && member->spawnCount == due.spawnCount) DespawnNow(*object, *member);
    }
}

void SpawnPool::Notify(SceneObject& object, bool spawned) {
    // Indexed, with the size read again on each pass, because a callback may add components or
    // children and that would invalidate iterators.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        Guarded(spawned ? "OnSpawned" : "OnDespawned", object.Name(),
                [&] { spawned ? component.OnSpawned() : component.OnDespawned(); });
    }
    for (std::size_t i = 0; i < object.GetTransform().Children().size(); ++i) {
        Notify(object.GetTransform().Children()[i]->GetObject(), spawned);
    }
}

} // namespace bg
