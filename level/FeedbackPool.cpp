#include "level/FeedbackPool.hpp"

#include "platform/assets/SpawnPool.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"

namespace bg {

namespace {
/// Beside the pool on its object: the splashes' timers, read in the frame's update as the pool reads its own.
class SplashTimers final : public Component {
public:
    void Update() override { FeedbackPool::Of(GetWorld()).ExpireSplashes(); }
};

/// What the pool tells a copy and its children as it takes it back and hands it out.
void Tell(SceneObject& object, bool spawned) {
    for (const auto& component : object.Components())
        spawned ? component->OnSpawned() : component->OnDespawned();
    for (Transform* child : object.GetTransform().Children())
        Tell(child->GetObject(), spawned);
}
} // namespace

SpawnPool& FeedbackPool::Pool() {
    SpawnPool* pool = pool_.Get();
    if (pool && !pool->GetObject().IsDestroying()) return *pool;
    SceneObject& object = world_.CreateObject("feedback pool");
    SpawnPool& made = object.AddComponent<SpawnPool>();
    object.AddComponent<SplashTimers>();
    pool_ = made;
    return made;
}

SceneObject& FeedbackPool::Show(Shown& shown, const TemplateRef& source, Vector3 at) {
    SpawnPool& pool = Pool();
    Handout& slot = shown.copies[static_cast<std::size_t>(shown.next)];
    shown.next = (shown.next + 1) % MaxShown;
    // The oldest gives way, unless it has gone back already and been handed out anew since. Of the same
    // template, it is handed out again where it is: taken back and out again without leaving the scene.
    if (PoolMember* oldest = slot.member.Get(); oldest && oldest->spawned && oldest->spawnCount == slot.spawnCount) {
        if (oldest->source == source) {
            SceneObject& again = oldest->GetObject();
            Tell(again, false);
            ++oldest->spawnCount;
            again.GetTransform().SetPosition(at);
            Tell(again, true);
            slot.spawnCount = oldest->spawnCount;
            return again;
        }
        pool.Despawn(oldest->GetObject());
    }
    SceneObject& made = pool.Spawn(source, at);
    PoolMember* member = made.GetComponent<PoolMember>();
    slot.member = member;
    slot.spawnCount = member ? member->spawnCount : 0;
    return made;
}

SceneObject& FeedbackPool::ShowNumber(const TemplateRef& number, Vector3 at) {
    return Show(numbers_, number, at);
}

SceneObject& FeedbackPool::ShowSplash(const TemplateRef& splash, Vector3 at, float lifetime) {
    SceneObject& made = Show(splashes_, splash, at);
    // The slot Show just filled.
    splashes_.copies[static_cast<std::size_t>((splashes_.next + MaxShown - 1) % MaxShown)].due = Time::time + lifetime;
    return made;
}

void FeedbackPool::ExpireSplashes() {
    SpawnPool* pool = pool_.Get();
    if (!pool) return;
    for (Handout& slot : splashes_.copies) {
        PoolMember* member = slot.member.Get();
        if (!member || !member->spawned || member->spawnCount != slot.spawnCount || slot.due > Time::time) continue;
        slot.member = nullptr;
        pool->Despawn(member->GetObject());
    }
}

} // namespace bg
