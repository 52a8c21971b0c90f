/*
 * Hands out shots and effects from one SpawnPool and takes them back through two queues: copies
 * waiting to begin are worked off in BeginFrame, copies waiting to leave in AfterLateUpdate. An
 * entry in either queue remembers which hand-out it was made for, so it lapses once its copy has
 * gone back or been handed out again. SpawnEffect and RetireShot are the ways in that also cope
 * with objects the pool does not hold.
 */
#include "level/ShotPool.hpp"

#include "level/BlastFade.hpp"
#include "level/BulletController.hpp"
#include "level/Explode.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"

#include <algorithm>
#include <functional>

namespace bg {

SpawnPool& ShotPool::Pool() {
    SpawnPool* pool = pool_.Get();
    // A pool object already being destroyed counts as gone, and a new one takes its place.
    if (pool && !pool->GetObject().IsDestroying()) return *pool;
    SpawnPool& made = world_.CreateObject("shot pool").AddComponent<SpawnPool>();
    pool_ = made;
    return made;
}

SceneObject& ShotPool::Spawn(const TemplateRef& shot, Vector3 at, float rotation, Transform* parent) {
    SceneObject& made = Pool().Spawn(shot, at, rotation, parent);
    // A made copy starts on its first frame by itself; one handed out again is started here on the next.
    if (auto* member = made.GetComponent<PoolMember>(); member && member->spawnCount > 1)
        toBegin_.push_back({Ref<PoolMember>(*member), member->spawnCount, 0});
    return made;
}

bool ShotPool::Holds(const SceneObject& object) const {
    const auto* member = object.GetComponent<PoolMember>();
    return member && pool_ && member->pool.Get() == pool_.Get();
}

void ShotPool::Retire(SceneObject& shot, float delay) {
    auto* member = shot.GetComponent<PoolMember>();
    if (!member || !member->spawned) return;
    // A copy may be queued twice: the earlier entry sends it back, and the later one then fails
    // the test in Current.
    retiring_.push_back({Ref<PoolMember>(*member), member->spawnCount, Time::time + std::max(delay, 0.f)});
    std::push_heap(retiring_.begin(), retiring_.end(), std::greater<>{});
}

PoolMember* ShotPool::Current(const Handout& handout) {
    PoolMember* member = handout.member.Get();
    // An entry made at spawnCount 3 no longer matches once the copy is out again at 4, so an old
    // retirement cannot cut the new shot short.
    if (!member || !member->spawned || member->spawnCount != handout.spawnCount) return nullptr;
    return member->GetObject().IsDestroying() ? nullptr : member;
}

void ShotPool::BeginFrame() {
    if (toBegin_.empty()) return;
    // By index: a shot's start may fire another.
    for (std::size_t i = 0; i < toBegin_.size(); ++i) {
        // Taken by value: a Begin that fires another shot can grow toBegin_ and move its elements.
        const Handout handout = toBegin_[i];
        PoolMember* member = Current(handout);
        if (!member) continue;
        // In the order a new copy's components start in.
        if (auto* bullet = member->GetComponent<BulletController>()) bullet->Begin();
        if (auto* blast = member->GetComponent<Explode>()) blast->Begin();
        if (auto* fade = member->GetComponent<BlastFade>()) fade->Begin();
    }
    toBegin_.clear();
}

void ShotPool::AfterLateUpdate() {
    SpawnPool* pool = pool_.Get();
    // The heap keeps the earliest due time in front, so the loop can stop at the first entry not
    // yet due. A delay of 0 is due already in the frame it was asked for.
    while (!retiring_.empty() && retiring_.front().due <= Time::time) {
        std::pop_heap(retiring_.begin(), retiring_.end(), std::greater<>{});
        const Handout handout = retiring_.back();
        retiring_.pop_back();
        PoolMember* member = Current(handout);
        if (member && pool) pool->Despawn(member->GetObject());
    }
}

void ShotPool::BeforeSceneUnload() {
    toBegin_.clear();
    retiring_.clear();
}

SceneObject& SpawnEffect(World& world, std::string_view effect, Vector3 at) {
    if (const TemplateRef made = Templates::Find(effect)) return ShotPool::Of(world).Spawn(made, at);
    return Instantiate(effect, at); // as a missing template always went: said and made empty
}

void RetireShot(SceneObject& shot, float delay) {
    ShotPool* shots = shot.GetWorld().FindSystem<ShotPool>();
    if (shots && shots->Holds(shot)) {
        // Spent from now on: it may meet more before it leaves, and must hit nothing.
        if (auto* bullet = shot.GetComponent<BulletController>(); bullet && delay <= 0) bullet->isTrigger = true;
        shots->Retire(shot, delay);
        return;
    }
    shot.GetWorld().Destroy(shot, delay);
}

} // namespace bg
