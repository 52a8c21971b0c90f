#pragma once

#include "assets/Templates.hpp"
#include "object/Component.hpp"
#include "object/Math.hpp"

#include <unordered_map>
#include <vector>

namespace bg {

class SpawnPool;

/// Marks an object as a copy owned by a pool: which template it is, and whether it is out.
class PoolMember final : public Component {
public:
    Ref<SpawnPool> pool;
    TemplateRef source;
    bool spawned = false;
    /// Counts hand-outs, so a delayed despawn never takes back a later hand-out of the same copy.
    std::uint32_t spawnCount = 0;
};

/// Hands out copies of templates and takes them back, reusing the copies it took back before making new ones.
/// Spawning and despawning call OnSpawned and OnDespawned on every component of the copy and its children.
class SpawnPool final : public Component {
public:
    /// A copy at a world position: a despawned one when there is one, else a fresh Instantiate.
    SceneObject& Spawn(const TemplateRef& source, Vector3 position, float rotation = 0, Transform* parent = nullptr);
    /// Takes a copy back now, or after `delay` seconds. An object that this pool did not make is destroyed;
    /// a copy already back is left alone.
    void Despawn(SceneObject& object, float delay = 0);
    bool IsSpawned(const SceneObject& object) const;
    /// Copies of the template waiting in the pool.
    int IdleCount(const TemplateRef& source) const;

    void Update() override;

private:
    struct PendingDespawn {
        double due;
        Ref<SceneObject> object;
        std::uint32_t spawnCount;
        bool operator>(const PendingDespawn& o) const { return due > o.due; }
    };
    void DespawnNow(SceneObject& object, PoolMember& member);
    static void Notify(SceneObject& object, bool spawned);

    std::unordered_map<std::string, std::vector<Ref<SceneObject>>> idle_;
    std::vector<PendingDespawn> pending_;
};

} // namespace bg
