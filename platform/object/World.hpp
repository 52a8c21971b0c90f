#pragma once

#include "object/Math.hpp"
#include "object/SceneObject.hpp"
#include "schedule/Routine.hpp"
#include "schedule/Scheduler.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// An engine facility with a part in the frame (input, physics, tweens, drawing). A system is made on first use
/// through World::GetSystem and lives as long as its world.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// Before anything else in the frame: input.
    virtual void BeginFrame() {}
    /// One fixed step, after the FixedUpdate calls of that step: physics and its contacts.
    virtual void FixedStep(float /*dt*/) {}
    /// After LateUpdate: tweens.
    virtual void AfterLateUpdate() {}
    /// Last in the frame, after destruction and scene loading: drawing.
    virtual void EndFrame() {}
    /// The scene's objects are about to go: a scene load, or the world closing.
    virtual void BeforeSceneUnload() {}
};

/// The scene and its frame loop. One world runs at a time; World::Current() reaches it from code that has no
/// component at hand. A frame is: BeginFrame of the systems, Start of new components, fixed steps at
/// Time::fixedDeltaTime (FixedUpdate, then the systems' FixedStep), Update, due delayed calls and routines,
/// LateUpdate, AfterLateUpdate, destruction, the scene load asked for, and EndFrame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // --- objects ---
    /// A new empty object at the origin, active; under `parent` when given.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Destroys the object and its children at the end of this frame, or once `delay` seconds have passed.
    /// Asking twice, or for an object already going, is harmless.
    void Destroy(SceneObject& object, float delay = 0);
    /// Keeps the object (a root) across scene loads.
    void DontDestroyOnLoad(SceneObject& object);
    /// Runs `build` with the lifecycle held back: objects made inside get Awake and OnEnable together once it
    /// returns, so a builder can add components and children in any order. A throw discards what was built.
    template <class Fn>
    void Build(Fn&& build) {
        BuildScope scope(*this);
        build();
        scope.Commit();
    }
    /// Runs `build` as Build does, then throws away everything it made without waking any of it, inside a Build or
    /// not: for loading what a builder reads (its files) before the first copy that counts is made.
    template <class Fn>
    void BuildAndDiscard(Fn&& build) {
        DiscardScope scope(*this);
        build();
    }

    /// The first active object with this name, tag or component.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (auto& object : objects_) {
            if (!object->ActiveInHierarchy()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    std::size_t ObjectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

    // --- scenes ---
    /// Replaces the scene at the end of this frame. An unknown name throws at once.
    void LoadScene(const std::string& name);
    /// Replaces the scene now: for start-up and tests, never from inside a frame.
    void LoadSceneNow(const std::string& name);
    const std::string& SceneName() const { return sceneName_; }

    // --- the frame ---
    /// Runs one frame that lasts `frameSeconds` of real time.
    void Step(float frameSeconds);
    /// The frame time of a headless world: fixed, so the same inputs give the same run.
    static constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;
    /// Longest scaled frame: a stall never turns into a burst of physics steps.
    static constexpr float MaximumDeltaTime = 0.1f;

    Scheduler& GetScheduler() { return scheduler_; }
    RoutineRunner& GetRoutines() { return routines_; }

    template <class T>
    T& GetSystem() {
        if (T* found = FindSystem<T>()) return *found;
        auto system = std::make_unique<T>(*this);
        T& made = *system;
        systems_.push_back({&SystemKey<T>, std::move(system)});
        return made;
    }
    template <class T>
    T* FindSystem() const {
        for (auto& entry : systems_) {
            if (entry.key == &SystemKey<T>) return static_cast<T*>(entry.system.get());
        }
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class Component;

    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        void Commit();

    private:
        World& world_;
        std::size_t firstBuilt_;
        bool committed_ = false;
    };
    class DiscardScope {
    public:
        explicit DiscardScope(World& world);
        ~DiscardScope();

    private:
        World& world_;
        std::size_t firstBuilt_;
    };

    struct SystemEntry {
        const void* key;
        std::unique_ptr<WorldSystem> system;
    };
    template <class T>
    static inline const char SystemKey = 0;

    enum class Phase { Update, FixedUpdate, LateUpdate };
    struct DelayedDestroy {
        double due;
        Ref<SceneObject> object;
        bool operator>(const DelayedDestroy& o) const { return due > o.due; }
    };

    // Lifecycle bookkeeping, called by SceneObject and Component.
    void Construct(SceneObject& object);
    void RefreshComponent(Component& component);
    void Enlist(Component& component);
    void Unlist(Component& component);
    void RunPhase(Phase phase);
    void RunStarts();
    void CompactLists();
    void FlushDestroys();
    void DestroyNow(SceneObject& object);
    void MarkDestroying(SceneObject& object);
    void ShutDownSubtree(SceneObject& object);
    void NotifyDestroyed(SceneObject& object);
    void Free(SceneObject& object);
    void UnloadScene();

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Ref<SceneObject>> building_;
    int buildDepth_ = 0;

    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> starters_;
    bool listsDirty_ = false;

    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<SceneObject>> destroying_;
    std::vector<DelayedDestroy> delayedDestroys_;

    Scheduler scheduler_;
    RoutineRunner routines_;
    std::vector<SystemEntry> systems_;

    std::string sceneName_;
    std::string pendingScene_;
    double fixedAccumulator_ = 0;
    bool shuttingDown_ = false;
    World* previous_ = nullptr;
};

/// Shorthands for World::Current().
inline SceneObject& CreateObject(std::string name, Transform* parent = nullptr) {
    return World::Current().CreateObject(std::move(name), parent);
}
inline void Destroy(SceneObject& object, float delay = 0) {
    object.GetWorld().Destroy(object, delay);
}

} // namespace bg
