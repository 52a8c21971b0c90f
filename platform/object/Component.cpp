/*
 * Passes a component's requests on to the scheduler and routine runner of the world its object
 * lives in, naming itself as the owner. Apart from SetEnabled, these methods use object_ without a
 * test, so the component must already be attached.
 */
#include "object/Component.hpp"

#include "object/Log.hpp"
#include "object/Time.hpp"
#include "object/World.hpp"

#include <algorithm>

namespace bg {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

World& Component::GetWorld() const {
    return object_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is set first so that the refresh sees the new state. Before attachment only the
    // flag changes.
    if (object_) object_->GetWorld().RefreshComponent(*this);
}

void Component::ScheduleCall(const MethodKey& key, MethodThunk thunk, float seconds, float repeatRate) {
    // -1 is the mark Invoke passes for a single call, so it goes through without an error; 0 or -5
    // is logged and becomes -1.
    if (repeatRate <= 0 && repeatRate != -1) {
        Log::Error("InvokeRepeating on ", object_->Name(), " needs a rate above 0; calling once");
        repeatRate = -1;
    }
    // A negative delay counts as 0: at time 10, a delay of -2 is due at 10, not 8.
    GetWorld().GetScheduler().Schedule(*this, key, thunk, Time::time + std::max(0.f, seconds), repeatRate);
}

void Component::CancelCalls(const MethodKey* key) {
    GetWorld().GetScheduler().Cancel(*this, key);
}

bool Component::HasCalls(const MethodKey* key) const {
    return GetWorld().GetScheduler().IsPending(*this, key);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's state is tested, not this component's enabled flag.
    if (!object_->ActiveInHierarchy() || object_->IsDestroying()) {
        Log::Warning("routine not started: ", object_->Name(), " is inactive or being destroyed");
        return {};
    }
    return GetWorld().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    GetWorld().GetRoutines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetWorld().GetRoutines().StopOwner(*this);
}

bool Component::IsRunning(const RoutineHandle& handle) const {
    return GetWorld().GetRoutines().IsRunning(handle);
}

} // namespace bg
