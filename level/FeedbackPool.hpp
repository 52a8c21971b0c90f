#pragma once

#include "platform/assets/Templates.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/object/World.hpp"

#include <array>
#include <cstdint>

namespace bg {

class PoolMember;
class SpawnPool;

/// The scene's short-lived feedback: damage numbers and blood splashes come and go by the hundred in a fight, so
/// their copies come from one pool and are handed out again rather than made anew. The screen shows at most
/// MaxShown of each at once: past that the oldest gives way to the newest, so a crowd struck all at once costs
/// no more than a screenful. A splash's time is kept in its place in the shown list and read each frame, so a
/// fight that hands the same copies out again and again leaves no pile of spent timers. The pool's object is
/// made on first use in each scene.
class FeedbackPool final : public WorldSystem {
public:
    static constexpr int MaxShown = 128;

    explicit FeedbackPool(World& world) : world_(world) {}

    static FeedbackPool& Of(World& world) { return world.GetSystem<FeedbackPool>(); }
    /// A floating number; it takes itself back when its rise ends.
    SceneObject& ShowNumber(const TemplateRef& number, Vector3 at);
    /// A splash, taken back after `lifetime` seconds.
    SceneObject& ShowSplash(const TemplateRef& splash, Vector3 at, float lifetime);
    SpawnPool& Pool();
    /// Takes back the splashes whose time is up: each frame, from the pool's object.
    void ExpireSplashes();

private:
    /// One hand-out of a copy: the copy, which of its hand-outs it was, and for a splash when it goes.
    struct Handout {
        Ref<PoolMember> member;
        std::uint32_t spawnCount = 0;
        double due = 0;
    };
    struct Shown {
        std::array<Handout, MaxShown> copies;
        int next = 0;
    };
    /// Makes room in `shown` and records the new copy there.
    SceneObject& Show(Shown& shown, const TemplateRef& source, Vector3 at);

    World& world_;
    Ref<SpawnPool> pool_;
    Shown numbers_;
    Shown splashes_;
};

} // namespace bg
