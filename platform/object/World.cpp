/*
 * Owns the scene's objects, drives their lifecycle and runs the frame. A created object goes
 * through Construct to RefreshComponent, which wakes and enables its components and puts them in
 * starters_; RunStarts then moves them to the update lists that RunPhase walks. Destroy only marks
 * and queues, and FlushDestroys, near the end of Step, shuts down, notifies and frees. The lists
 * hold raw pointers and each component remembers its slots, so removal leaves a null that
 * CompactLists closes when no list is being walked.
 */
#include "object/World.hpp"

#include "assets/Scenes.hpp"
#include "object/Guard.hpp"
#include "object/Time.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace bg {

namespace {
// Worlds nest like a stack: each remembers the one it replaced and puts it back when it dies, so
// they must be destroyed in reverse order of creation.
World* currentWorld = nullptr;
constexpr int MaxFixedStepsPerFrame = 5;
} // namespace

// Time is shared static state, so a new world restarts the clock for all code that reads it.
World::World() : previous_(currentWorld) {
    currentWorld = this;
    Time::deltaTime = 0;
    Time::unscaledDeltaTime = 0;
    Time::time = 0;
    Time::unscaledTime = 0;
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
    Time::frameCount = 0;
}

World::~World() {
    for (auto& entry : systems_)
        entry.system->BeforeSceneUnload();
    // Every object gets its OnDisable and OnDestroy while the systems they talk to still exist.
    while (!objects_.empty()) {
        SceneObject* root = nullptr;
        for (auto& object : objects_) {
            if (!object->GetTransform().Parent()) {
                root = object.get();
                break;
            }
        }
        // DestroyNow changes objects_, so the search for a root starts over each round. Taking
        // roots first shuts a whole tree down together; the front object is the fallback if no
        // root is found.
        DestroyNow(root ? *root : *objects_.front());
    }
    shuttingDown_ = true;
    systems_.clear();
    // Restored last, so handlers and system destructors above can still reach this world through
    // Current().
    currentWorld = previous_;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("no world is running");
    return *currentWorld;
}

World* World::CurrentOrNull() {
    return currentWorld;
}

// --- objects -------------------------------------------------------------------------------------------------

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    auto made = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *made;
    // The index into objects_ lets Free remove the object without a search; it must be kept right
    // whenever an object moves.
    object.worldSlot_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(made));
    if (parent) object.transform_.SetParent(parent, false);
    object.RefreshActive();
    // Inside a build the object only waits in building_, and the outermost BuildScope constructs
    // it.
    if (buildDepth_ > 0) {
        building_.emplace_back(object);
    } else {
        Construct(object);
    }
    return object;
}

void World::Construct(SceneObject& object) {
    // Set first, because RefreshComponent ignores objects that are not constructed. The loop goes
    // by index since an Awake may add components.
    object.constructed_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        RefreshComponent(*object.components_[i]);
}

World::BuildScope::BuildScope(World& world) : world_(world), firstBuilt_(world.building_.size()) {
    ++world_.buildDepth_;
}

void World::BuildScope::Commit() {
    committed_ = true;
}

World::BuildScope::~BuildScope() {
    // An inner scope leaves its objects in building_, so nothing wakes until the outermost build
    // ends.
    if (--world_.buildDepth_ > 0) return;
    // The list is moved out first: an Awake below may start a build of its own, which fills
    // building_ again.
    auto built = std::move(world_.building_);
    world_.building_.clear();
    for (std::size_t i = firstBuilt_; i < built.size(); ++i) {
        SceneObject* object = built[i].Get();
        if (!object) continue;
        if (!committed_) {
            // Freeing a parent frees its children too; their later entries then come back null and
            // are skipped above.
            world_.Free(*object); // never awoken: no lifecycle to run
        } else if (!object->destroying_) {
            world_.Construct(*object);
        }
    }
}

World::DiscardScope::DiscardScope(World& world) : world_(world), firstBuilt_(world.building_.size()) {
    ++world_.buildDepth_;
}

// Only entries past firstBuilt_ are dropped, so objects of an enclosing Build stay queued for
// their Awake.
World::DiscardScope::~DiscardScope() {
    --world_.buildDepth_;
    // Newest first: each is then the last of the world's objects, so freeing it moves none of the others.
    for (std::size_t i = world_.building_.size(); i > firstBuilt_; --i) {
        if (SceneObject* object = world_.building_[i - 1].Get()) world_.Free(*object);
    }
    world_.building_.resize(firstBuilt_);
}

void World::Destroy(SceneObject& object, float delay) {
    if (object.destroying_ || shuttingDown_) return;
    if (delay > 0) {
        // Due in scaled game time: a delay of 2 asked at time 10 falls due in the first flush at
        // 12 or later, and never while timeScale is 0. The object is not marked until then, so it
        // lives on normally and may be destroyed sooner.
        delayedDestroys_.push_back({Time::time + delay, Ref<SceneObject>(object)});
        // The standard heap keeps its largest element in front; std::greater turns that round, so
        // front() is the earliest due.
        std::push_heap(delayedDestroys_.begin(), delayedDestroys_.end(), std::greater<>{});
        return;
    }
    MarkDestroying(object);
    destroyQueue_.emplace_back(object);
}

// Marks the whole subtree at once, though the objects live until the flush: from here
// RefreshComponent ignores them, so nothing in the tree is newly woken or enabled.
void World::MarkDestroying(SceneObject& object) {
    object.destroying_ = true;
    for (Transform* child : object.transform_.Children())
        MarkDestroying(child->GetObject());
}

void World::DontDestroyOnLoad(SceneObject& object) {
    // UnloadScene checks the persistent flag on roots only; left under a parent, the object would
    // go with it.
    if (object.transform_.Parent()) object.transform_.SetParent(nullptr);
    object.persistent_ = true;
}

// Searches in objects_ order, which is not always creation order: Free fills a gap with the last
// object, so freeing A from A, B, C leaves C, B.
SceneObject* World::Find(std::string_view name) const {
    for (auto& object : objects_) {
        if (object->ActiveInHierarchy() && object->Name() == name) return object.get();
    }
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (auto& object : objects_) {
        if (object->ActiveInHierarchy() && object->CompareTag(tag)) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (auto& object : objects_) {
        if (object->ActiveInHierarchy() && object->CompareTag(tag)) found.push_back(object.get());
    }
    return found;
}

// --- lifecycle -------------------------------------------------------------------------------------------------

void World::RefreshComponent(Component& component) {
    SceneObject& object = *component.object_;
    if (!object.constructed_ || object.destroying_ || shuttingDown_) return;
    if (object.activeInHierarchy_ && !component.awoken_) {
        // Set before the call, so a refresh made from inside Awake does not wake the component
        // twice.
        component.awoken_ = true;
        Guarded("Awake", object.name_, [&] { component.Awake(); });
    }
    // Worked out after Awake, which may have disabled the component or destroyed its object;
    // OnEnable is then skipped.
    const bool wanted = object.activeInHierarchy_ && component.enabled_ && component.awoken_ && !object.destroying_;
    if (wanted && !component.enabledState_) {
        component.enabledState_ = true;
        Enlist(component);
        Guarded("OnEnable", object.name_, [&] { component.OnEnable(); });
    } else if (!wanted && component.enabledState_) {
        component.enabledState_ = false;
        Unlist(component);
        Guarded("OnDisable", object.name_, [&] { component.OnDisable(); });
    }
    // Routines stop when the object goes inactive, but not when only the component is disabled.
    if (!object.activeInHierarchy_) routines_.StopOwner(component);
}

namespace {
// A slot of -1 means not listed, so adding twice is harmless.
void AddTo(std::vector<Component*>& list, int& slot, Component& component) {
    if (slot >= 0) return;
    slot = static_cast<int>(list.size());
    list.push_back(&component);
}
bool RemoveFrom(std::vector<Component*>& list, int& slot) {
    if (slot < 0) return false;
    // Leaves a hole rather than erasing: a pass may be walking this list by index, and the other
    // components' slots must stay valid.
    list[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    return true;
}
} // namespace

void World::Enlist(Component& component) {
    // Until its Start has run a component sits in starters_ alone, so no update call can come
    // before Start.
    if (!component.started_) {
        AddTo(starters_, component.startSlot_, component);
        return;
    }
    if (component.callbacks_ & Component::HasUpdate) AddTo(updaters_, component.updateSlot_, component);
    if (component.callbacks_ & Component::HasFixedUpdate) AddTo(fixedUpdaters_, component.fixedSlot_, component);
    if (component.callbacks_ & Component::HasLateUpdate) AddTo(lateUpdaters_, component.lateSlot_, component);
}

void World::Unlist(Component& component) {
    // Each removal must run, as a component can be in several lists; |= does not short-circuit as
    // || would.
    bool removed = RemoveFrom(starters_, component.startSlot_);
    removed |= RemoveFrom(updaters_, component.updateSlot_);
    removed |= RemoveFrom(fixedUpdaters_, component.fixedSlot_);
    removed |= RemoveFrom(lateUpdaters_, component.lateSlot_);
    listsDirty_ |= removed;
}

void World::RunStarts() {
    // New components enabled by a Start are started in the same pass.
    for (std::size_t i = 0; i < starters_.size(); ++i) {
        Component* component = starters_[i];
        if (!component) continue;
        // Slot and flag are settled before the call, so a Start that disables or re-enables its
        // own component finds the lists consistent.
        starters_[i] = nullptr;
        component->startSlot_ = -1;
        component->started_ = true;
        Guarded("Start", component->object_->name_, [&] { component->Start(); });
        // False if Start disabled the component. If it was already enlisted again during Start,
        // the slot check in AddTo makes this a no-op.
        if (component->enabledState_) Enlist(*component);
    }
    starters_.clear();
}

namespace {
/// Calls one lifecycle method on every component of a list. The guard sits around the loop, not each call, to
/// keep the per-component step to a load and a virtual call; after a throw the loop resumes past the thrower.
template <void (Component::*Method)()>
void RunList(const std::vector<Component*>& list, const char* what) {
    // Components enlisted during the pass wait for the next one.
    const std::size_t count = list.size();
    std::size_t i = 0;
    while (i < count) {
        Component* current = nullptr;
        try {
            for (; i < count; ++i) {
                // Read afresh by index, since a callback may grow the list and move its storage. A
                // component unlisted earlier in the pass reads as null and is skipped.
                current = list[i];
                if (current) (current->*Method)();
            }
        } catch (const std::exception& e) {
            Log::Error(what, " on ", current->GetObject().Name(), ": ", e.what());
            ++i;
        } catch (...) {
            Log::Error(what, " on ", current->GetObject().Name(), ": unknown exception");
            ++i;
        }
    }
}
} // namespace

void World::RunPhase(Phase phase) {
    switch (phase) {
    case Phase::Update:
        RunList<&Component::Update>(updaters_, "Update");
        break;
    case Phase::FixedUpdate:
        RunList<&Component::FixedUpdate>(fixedUpdaters_, "FixedUpdate");
        break;
    case Phase::LateUpdate:
        RunList<&Component::LateUpdate>(lateUpdaters_, "LateUpdate");
        break;
    }
}

void World::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    // Closes the holes in place, keeping the order: A, null, C becomes A, C and C's slot goes from
    // 2 to 1. starters_ is left out because RunStarts empties it.
    auto compact = [](std::vector<Component*>& list, int Component::*slot) {
        std::size_t kept = 0;
        for (Component* component : list) {
            if (!component) continue;
            component->*slot = static_cast<int>(kept);
            list[kept++] = component;
        }
        list.resize(kept);
    };
    compact(updaters_, &Component::updateSlot_);
    compact(fixedUpdaters_, &Component::fixedSlot_);
    compact(lateUpdaters_, &Component::lateSlot_);
}

// --- destruction -----------------------------------------------------------------------------------------------

void World::FlushDestroys() {
    while (!delayedDestroys_.empty() && delayedDestroys_.front().due <= Time::time) {
        std::pop_heap(delayedDestroys_.begin(), delayedDestroys_.end(), std::greater<>{});
        Ref<SceneObject> object = std::move(delayedDestroys_.back().object);
        delayedDestroys_.pop_back();
        if (object) Destroy(*object);
    }
    // OnDestroy handlers may destroy more: go round until nothing is left.
    while (!destroyQueue_.empty()) {
        // Handlers append to destroyQueue_ while the other list is walked, so the loop's iterators
        // stay valid.
        std::swap(destroyQueue_, destroying_);
        for (auto& object : destroying_) {
            // The reference is empty if the object already went with its parent.
            if (object) DestroyNow(*object);
        }
        destroying_.clear();
    }
}

void World::ShutDownSubtree(SceneObject& object) {
    // Also set here because UnloadScene and the destructor come straight to DestroyNow, without
    // MarkDestroying.
    object.destroying_ = true;
    for (auto& component : object.components_) {
        if (component->enabledState_) {
            component->enabledState_ = false;
            Unlist(*component);
            Guarded("OnDisable", object.name_, [&] { component->OnDisable(); });
        }
        Unlist(*component);
        routines_.StopOwner(*component);
        scheduler_.Cancel(*component, nullptr);
    }
    for (std::size_t i = 0; i < object.transform_.Children().size(); ++i) {
        ShutDownSubtree(object.transform_.Children()[i]->GetObject());
    }
}

// Three passes over the subtree: all OnDisable calls, then all OnDestroy calls, then the memory. A
// handler can thus still reach its parent, children and sibling components.
void World::DestroyNow(SceneObject& object) {
    ShutDownSubtree(object);
    NotifyDestroyed(object);
    Free(object);
}

void World::NotifyDestroyed(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // A component that never had Awake gets no OnDestroy either.
        if (component.awoken_) Guarded("OnDestroy", object.name_, [&] { component.OnDestroy(); });
        // Anything the handler scheduled on this component dies with it.
        routines_.StopOwner(component);
        scheduler_.Cancel(component, nullptr);
    }
    for (std::size_t i = 0; i < object.transform_.Children().size(); ++i) {
        NotifyDestroyed(object.transform_.Children()[i]->GetObject());
    }
}

void World::Free(SceneObject& object) {
    // Each child erases itself from children_ below, which ends this loop; taking the last one
    // keeps that erase short.
    while (!object.transform_.Children().empty())
        Free(object.transform_.Children().back()->GetObject());
    if (Transform* parent = object.transform_.parent_) {
        std::erase(parent->children_, &object.transform_);
        object.transform_.parent_ = nullptr;
    }
    for (auto& component : object.components_) {
        Unlist(*component);
        component->EndLife();
    }
    object.EndLife();
    const auto slot = static_cast<std::size_t>(object.worldSlot_);
    // Held until the function returns, so the object's destructors run when objects_ and the slots
    // are consistent again.
    std::unique_ptr<SceneObject> doomed = std::move(objects_[slot]);
    if (slot + 1 != objects_.size()) {
        // The last object fills the gap: freeing slot 1 of 4 moves the object from slot 3 to slot
        // 1.
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->worldSlot_ = static_cast<int>(slot);
    }
    objects_.pop_back();
}

// --- scenes ----------------------------------------------------------------------------------------------------

void World::LoadScene(const std::string& name) {
    Scenes::Find(name); // an unknown name fails here, at the call that names it
    // A later call in the same frame replaces this one; an empty string means no load is pending.
    pendingScene_ = name;
}

void World::LoadSceneNow(const std::string& name) {
    // Looked up before unloading, so an unknown name leaves the current scene as it was.
    const SceneBuilder& builder = Scenes::Find(name);
    UnloadScene();
    sceneName_ = name;
    Build([&] { builder(*this); });
}

void World::UnloadScene() {
    for (auto& entry : systems_)
        entry.system->BeforeSceneUnload();
    FlushDestroys();
    // The search restarts after each object because freeing reorders objects_ and handlers may
    // create or destroy others. Children are skipped here, as they go with their root.
    for (;;) {
        SceneObject* doomed = nullptr;
        for (auto& object : objects_) {
            if (!object->persistent_ && !object->transform_.Parent()) {
                doomed = object.get();
                break;
            }
        }
        if (!doomed) break;
        DestroyNow(*doomed);
        FlushDestroys();
    }
    delayedDestroys_.clear();
    CompactLists();
}

// --- the frame -------------------------------------------------------------------------------------------------

void World::Step(float frameSeconds) {
    Time::unscaledDeltaTime = frameSeconds;
    Time::unscaledTime += frameSeconds;
    ++Time::frameCount;
    const float scale = Time::timeScale > 0 ? Time::timeScale : 0;
    // The cap applies before the scale: a 0.25 s frame at timeScale 2 gives 0.1 * 2 = 0.2, while
    // the unscaled clock still advances by 0.25.
    const float frameDelta = std::min(frameSeconds, MaximumDeltaTime) * scale;
    Time::deltaTime = frameDelta;
    Time::time += frameDelta;

    // By index, as in the other phases: input handlers may make a system on first use.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].system->BeginFrame();
    RunStarts();

    fixedAccumulator_ += frameDelta;
    const float fixedStep = Time::fixedDeltaTime;
    // With a step of 0.02, a 1/60 s frame runs none and the next runs one, carrying about 0.013
    // over. The small tolerance keeps rounding from putting off a step that is due.
    for (int steps = 0; fixedAccumulator_ >= fixedStep - 1e-7; ++steps) {
        if (steps == MaxFixedStepsPerFrame) {
            // Drops the time that is left rather than carrying it over: a frame delta of 0.2 runs
            // five steps of 0.02 and forgets the other 0.1.
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= fixedStep;
        // FixedUpdate code reads the fixed step as deltaTime; the frame's own value is put back
        // after each step for the phases that follow.
        Time::deltaTime = fixedStep;
        RunPhase(Phase::FixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i].system->FixedStep(fixedStep);
        Time::deltaTime = frameDelta;
    }

    RunPhase(Phase::Update);
    scheduler_.RunDue(Time::time);
    routines_.RunDue(Time::time, Time::unscaledTime);
    RunPhase(Phase::LateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].system->AfterLateUpdate();

    FlushDestroys();
    if (!pendingScene_.empty()) {
        // Taken out before loading, so a LoadScene called while the new scene is built stays
        // pending for the next frame.
        std::string scene = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(scene);
    }
    // Runs after every phase and the scene load, when no pass relies on the slots staying put.
    CompactLists();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].system->EndFrame();
}

} // namespace bg
