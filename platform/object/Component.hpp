#pragma once

#include "object/ComponentTypes.hpp"
#include "object/SlabAllocator.hpp"
#include "object/Tracked.hpp"
#include "schedule/Routine.hpp"
#include "schedule/Scheduler.hpp"

#include <cstdint>
#include <type_traits>

namespace bg {

class SceneObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;

/// A behaviour attached to a scene object. The engine calls the lifecycle methods a class overrides:
/// Awake once when its object is first active, OnEnable and OnDisable as it becomes active-and-enabled or stops
/// being so, Start before its first Update, Update, FixedUpdate and LateUpdate each frame or physics step while
/// active and enabled, and OnDestroy when its object is destroyed (only if Awake ran).
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    // Components come from the slab allocator; the virtual destructor hands the true size back on delete.
    static void* operator new(std::size_t size) { return SlabAllocator::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { SlabAllocator::Free(memory, size); }

    SceneObject& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabledState_; }

    template <class T>
    T* GetComponent() const;

    // --- lifecycle; public so the engine can tell at compile time which ones a class overrides ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*contact*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*contact*/) {}
    /// The spawn pool hands this object out (again) or takes it back.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    /// Its object has moved to another layer.
    virtual void OnLayerChanged() {}

    // --- delayed calls, keyed by the method: scheduling a pending method adds a second call ---
    template <class C>
    void Invoke(void (C::*method)(), float seconds) {
        ScheduleCall(MethodKey::Of(method), &CallMethod<C>, seconds, -1);
    }
    template <class C>
    void InvokeRepeating(void (C::*method)(), float seconds, float repeatRate) {
        ScheduleCall(MethodKey::Of(method), &CallMethod<C>, seconds, repeatRate);
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        MethodKey key = MethodKey::Of(method);
        CancelCalls(&key);
    }
    void CancelInvoke() { CancelCalls(nullptr); }
    template <class C>
    bool IsInvoking(void (C::*method)()) const {
        MethodKey key = MethodKey::Of(method);
        return HasCalls(&key);
    }
    bool IsInvoking() const { return HasCalls(nullptr); }

    // --- timed routines: they stop when the object is deactivated or destroyed ---
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(const RoutineHandle& handle) const;

    /// Which lifecycle methods the concrete class overrides, worked out when it is added.
    enum Callback : std::uint8_t { HasUpdate = 1, HasFixedUpdate = 2, HasLateUpdate = 4, HasTriggerStay2D = 8 };
    template <class T>
    static constexpr std::uint8_t CallbacksOf() {
        std::uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= HasUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= HasFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= HasLateUpdate;
        // Told every step for every trigger overlap, so the many that ignore it are skipped.
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>)
            mask |= HasTriggerStay2D;
        return mask;
    }
    /// Whether the concrete class overrides all of these callbacks.
    bool Overrides(std::uint8_t callbacks) const { return (callbacks_ & callbacks) == callbacks; }

private:
    friend class SceneObject;
    friend class World;
    friend class Scheduler;
    friend class RoutineRunner;
    friend class ComponentTypes;

    void ScheduleCall(const MethodKey& key, MethodThunk thunk, float seconds, float repeatRate);
    void CancelCalls(const MethodKey* key);
    bool HasCalls(const MethodKey* key) const;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false; // OnEnable ran and OnDisable has not
    std::uint8_t callbacks_ = 0;
    int typeIndex_ = -1; // its class's number in ComponentTypes
    int updateSlot_ = -1;
    int fixedSlot_ = -1;
    int lateSlot_ = -1;
    int startSlot_ = -1;
    int invokeHead_ = -1;
    int routineHead_ = -1;
};

} // namespace bg
