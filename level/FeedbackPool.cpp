#include "level/FeedbackPool.hpp"

#include "platform/assets/SpawnPool.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

SpawnPool& FeedbackPool::Pool() {
    SpawnPool* pool = pool_.Get();
    if (pool && !pool->GetObject().IsDestroying()) return *pool;
    SpawnPool& made = world_.CreateObject("feedback pool").AddComponent<SpawnPool>();
    pool_ = made;
    return made;
}

} // namespace bg
