#pragma once

#include "platform/object/Tracked.hpp"
#include "platform/object/World.hpp"

namespace bg {

class SpawnPool;

/// The scene's pool of short-lived feedback: damage numbers and blood splashes come and go by the hundred in a
/// fight, so their copies are handed out again rather than made anew. The pool's object is made on first use in
/// each scene.
class FeedbackPool final : public WorldSystem {
public:
    explicit FeedbackPool(World& world) : world_(world) {}

    static SpawnPool& Of(World& world) { return world.GetSystem<FeedbackPool>().Pool(); }
    SpawnPool& Pool();

private:
    World& world_;
    Ref<SpawnPool> pool_;
};

} // namespace bg
