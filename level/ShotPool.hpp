#pragma once

#include "platform/assets/Templates.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/object/World.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace bg {

class PoolMember;
class SpawnPool;
class Transform;

/// The scene's enemy shots and blasts: a crowd fires several a frame, so their copies come from one pool and go back
/// to it when they are spent or their time is up, rather than being made and destroyed each time. A copy keeps the
/// timing of a made one: handed out again, it sets itself up on the next frame as a new one would on its first;
/// ended, it leaves at the end of the frame, as a destroyed one would. The pool's object is made on first use in
/// each scene.
class ShotPool final : public WorldSystem {
public:
    explicit ShotPool(World& world) : world_(world) {}

    static ShotPool& Of(World& world) { return world.GetSystem<ShotPool>(); }
    /// A copy of the shot at a world position, under `parent` if one is given.
    SceneObject& Spawn(const TemplateRef& shot, Vector3 at, float rotation = 0, Transform* parent = nullptr);
    /// Takes a copy of this pool back at the end of the frame `delay` seconds from now.
    void Retire(SceneObject& shot, float delay = 0);
    /// Whether the object is a copy of this pool.
    bool Holds(const SceneObject& object) const;
    SpawnPool& Pool();

    void BeginFrame() override;
    void AfterLateUpdate() override;
    void BeforeSceneUnload() override;

private:
    /// One hand-out of a copy: the copy, and which of its hand-outs it was.
    struct Handout {
        Ref<PoolMember> member;
        std::uint32_t spawnCount = 0;
        double due = 0;
        bool operator>(const Handout& other) const { return due > other.due; }
    };
    static PoolMember* Current(const Handout& handout);

    World& world_;
    Ref<SpawnPool> pool_;
    std::vector<Handout> toBegin_;
    std::vector<Handout> retiring_; // a heap on the due time
};

/// A copy of a blast or other short effect from the world's shot pool, at a world position.
SceneObject& SpawnEffect(World& world, std::string_view effect, Vector3 at);

/// Ends a shot now or after `delay` seconds: a copy of the scene's shot pool goes back to it, any other object is
/// destroyed.
void RetireShot(SceneObject& shot, float delay = 0);

} // namespace bg
