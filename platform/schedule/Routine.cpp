/*
 * Runs coroutines on behalf of components, each started one holding a slot in states_. Start links
 * the slot into its owner's list and resumes it at once; when the routine waits, its awaiter calls
 * Suspend, which files the wait in one of two time heaps or in the polled list. RunDue resumes
 * what is due, and Finish releases the slot and destroys the coroutine. Stopping leaves queue
 * items behind, so each item carries a wait number by which IsCurrent tells whether it still
 * counts.
 */
#include "schedule/Routine.hpp"

#include "object/Component.hpp"
#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "object/Time.hpp"

#include <algorithm>

namespace bg {

RoutineRunner::~RoutineRunner() {
    for (State& state : states_) {
        // Freed slots have a null top and are skipped. The owners' lists are left as they are,
        // since the owner pointers are not followed here.
        if (state.top) state.top.destroy();
    }
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle top = routine.Release();
    // An empty routine, such as one moved from, yields a handle that reads as not running.
    if (!top) return {};
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(states_.size());
        states_.emplace_back();
    }
    State& state = states_[static_cast<std::size_t>(slot)];
    state = State{};
    state.top = top;
    state.owner = &owner;
    state.leaf = top;
    state.id = nextId_++;
    state.nextOfOwner = owner.routineHead_;
    owner.routineHead_ = slot;
    // The awaiters find the runner and the slot through the promise, so both must be set before
    // the first resume.
    top.promise().runner = this;
    top.promise().slot = slot;
    ++runningCount_;
    // Built before Resume: the routine may end in there and clear its slot, or start others and
    // grow states_, which leaves `state` dangling.
    RoutineHandle handle{slot, state.id};
    Resume(slot); // a routine runs at once up to its first wait
    return handle;
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    if (handle.slot < 0 || static_cast<std::size_t>(handle.slot) >= states_.size()) return false;
    const State& state = states_[static_cast<std::size_t>(handle.slot)];
    // Slots are reused but ids are not. If a handle holds slot 3 and id 7 and slot 3 now runs id
    // 9, the old handle reads as not running and can't stop the newcomer.
    return state.top && state.id == handle.id && !state.stopRequested;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle)) return;
    State& state = states_[static_cast<std::size_t>(handle.slot)];
    if (state.running) {
        state.stopRequested = true; // it is on the stack: end it once it returns to us
        return;
    }
    Finish(handle.slot);
}

void RoutineRunner::StopOwner(Component& owner) {
    for (int slot = owner.routineHead_; slot >= 0;) {
        State& state = states_[static_cast<std::size_t>(slot)];
        // Read first, because Finish resets the state and its link with it.
        int next = state.nextOfOwner;
        if (state.running) {
            state.stopRequested = true;
        } else {
            Finish(slot);
        }
        slot = next;
    }
}

void RoutineRunner::Suspend(int slot, std::coroutine_handle<> leaf, RoutineWait wait, double seconds) {
    State& state = states_[static_cast<std::size_t>(slot)];
    // The leaf is the coroutine that waits, which may be a routine awaited by the top one;
    // children take over the parent's slot, so they all share this state.
    state.leaf = leaf;
    state.wait = wait;
    // A fresh number makes any older queue item of this slot stale.
    state.waitSeq = nextWaitSeq_++;
    switch (wait) {
    case RoutineWait::Scaled:
        state.due = Time::time + seconds;
        scaledQueue_.push_back({state.due, state.waitSeq, slot});
        // std::greater turns the heap round so that the earliest due time is in front; equal times
        // go by wait number, first suspended first.
        std::push_heap(scaledQueue_.begin(), scaledQueue_.end(), std::greater<>{});
        break;
    case RoutineWait::Realtime:
        state.due = Time::unscaledTime + seconds;
        realtimeQueue_.push_back({state.due, state.waitSeq, slot});
        std::push_heap(realtimeQueue_.begin(), realtimeQueue_.end(), std::greater<>{});
        break;
    default:
        polled_.push_back({0, state.waitSeq, slot});
        break;
    }
}

void RoutineRunner::SuspendUntil(int slot, std::coroutine_handle<> leaf, std::function<bool()> predicate) {
    Suspend(slot, leaf, RoutineWait::Until, 0);
    states_[static_cast<std::size_t>(slot)].until = std::move(predicate);
}

// Fails for an item whose routine has ended, was stopped or waits anew, and for a reused slot,
// since wait numbers are not repeated.
bool RoutineRunner::IsCurrent(int slot, std::uint64_t waitSeq) const {
    const State& state = states_[static_cast<std::size_t>(slot)];
    return state.top && state.waitSeq == waitSeq && !state.stopRequested;
}

// Pops the due items before resuming any, because a resumed routine can push onto this same queue.
// Each is checked just before its turn, as an earlier routine of the batch may have stopped it.
void RoutineRunner::RunQueue(std::vector<QueueItem>& queue, double now, std::uint64_t passSeq) {
    batch_.clear();
    while (!queue.empty() && queue.front().due <= now && queue.front().seq < passSeq) {
        std::pop_heap(queue.begin(), queue.end(), std::greater<>{});
        batch_.push_back(queue.back());
        queue.pop_back();
    }
    for (const QueueItem& item : batch_) {
        if (IsCurrent(item.slot, item.seq)) Resume(item.slot);
    }
}

void RoutineRunner::RunDue(double time, double realtime) {
    // Marks where this pass begins. If it is 40, a routine resumed from wait 12 that waits again
    // gets 40 or more and is left for the next call, even with a wait of zero seconds.
    const std::uint64_t passSeq = nextWaitSeq_;
    RunQueue(scaledQueue_, time, passSeq);
    RunQueue(realtimeQueue_, realtime, passSeq);

    // Polled waits: keep those still waiting, in order; those added during this pass wait for the next frame.
    std::size_t kept = 0;
    const std::size_t count = polled_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, since resuming a routine can append to polled_ and move its storage.
        QueueItem item = polled_[i];
        if (!IsCurrent(item.slot, item.seq)) continue;
        if (item.seq >= passSeq) { // suspended by a routine resumed above, in this same pass
            polled_[kept++] = item;
            continue;
        }
        State& state = states_[static_cast<std::size_t>(item.slot)];
        bool ready = state.wait == RoutineWait::NextFrame;
        if (!ready) {
            // A condition that throws a std::exception ends its routine, which is destroyed
            // without being resumed; the other waits go on.
            try {
                ready = state.until();
            } catch (const std::exception& e) {
                Log::Error("routine wait condition on ", state.owner->GetObject().Name(), ": ", e.what());
                state.stopRequested = true;
                Finish(item.slot);
                continue;
            }
        }
        if (ready) {
            Resume(item.slot);
        } else {
            polled_[kept++] = item;
        }
    }
    // Items appended while resuming sit after `count`; move them down behind the kept ones.
    for (std::size_t i = count; i < polled_.size(); ++i)
        polled_[kept++] = polled_[i];
    polled_.resize(kept);
}

void RoutineRunner::Resume(int slot) {
    State& state = states_[static_cast<std::size_t>(slot)];
    state.wait = RoutineWait::None;
    state.until = nullptr;
    // While this is set, Stop and StopOwner only leave a request, because a coroutine must not be
    // destroyed while it executes.
    state.running = true;
    // One resume can pass through several coroutines: a child that ends hands control straight to
    // its parent. It returns here at the next wait or at the end of the top routine.
    std::coroutine_handle<> leaf = state.leaf;
    leaf.resume(); // may grow states_: look the state up again afterwards
    State& after = states_[static_cast<std::size_t>(slot)];
    after.running = false;
    if (after.top.done()) {
        // An awaited routine's error is rethrown in its parent first, so only what the top routine
        // lets out arrives here.
        if (auto error = after.top.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("routine on ", after.owner->GetObject().Name(), ": ", e.what());
            } catch (...) {
                Log::Error("routine on ", after.owner->GetObject().Name(), ": unknown exception");
            }
        }
        Finish(slot);
    } else if (after.stopRequested) {
        Finish(slot);
    }
}

void RoutineRunner::Unlink(int slot) {
    State& state = states_[static_cast<std::size_t>(slot)];
    // `link` points at the number that leads to a slot, be it the owner's head or another state's
    // nextOfOwner, so the first needs no special case. With a list of 5, 3, 1, removing 3 writes 1
    // into the link of 5.
    for (int* link = &state.owner->routineHead_; *link >= 0;
         link = &states_[static_cast<std::size_t>(*link)].nextOfOwner) {
        if (*link == slot) {
            *link = state.nextOfOwner;
            return;
        }
    }
}

void RoutineRunner::Finish(int slot) {
    Unlink(slot);
    State& state = states_[static_cast<std::size_t>(slot)];
    // Unlink needed the owner, so the state is cleared only now. The destroy comes last, when the
    // slot is already free, because destructors of the routine's locals may call back into the
    // runner.
    Routine::Handle top = state.top;
    state = State{};
    freeSlots_.push_back(slot);
    --runningCount_;
    top.destroy(); // destroys any routine it was awaiting too, and their locals
}

} // namespace bg
