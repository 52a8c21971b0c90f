/*
 * Calls component methods at their due time, once or repeatedly. Schedule fills an entry, links it
 * into its target's list and pushes a queue item; RunDue gathers the due items, calls their thunks
 * and pushes the repeating ones back. Cancel frees entries but leaves their queue items, which
 * IsCurrent rejects by their sequence number until RunDue or a compaction drops them.
 */
#include "schedule/Scheduler.hpp"

#include "object/Component.hpp"
#include "object/Guard.hpp"
#include "object/SceneObject.hpp"

#include <algorithm>
#include <functional>

namespace bg {

// The same key may be scheduled more than once, each with its own entry. A repeatRate of zero or
// less means a single call.
void Scheduler::Schedule(Component& target, const MethodKey& key, MethodThunk thunk, double due, float repeatRate) {
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    entry.target = &target;
    entry.key = key;
    entry.thunk = thunk;
    entry.due = due;
    entry.repeatRate = repeatRate;
    entry.live = true;
    entry.nextOfTarget = target.invokeHead_;
    target.invokeHead_ = slot;
    ++liveCount_;
    Push(slot);
}

void Scheduler::Push(int slot) {
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    // The new number makes earlier items of this slot stale and lets calls due at the same time
    // run in the order they were pushed.
    entry.seq = nextSeq_++;
    queue_.push_back({entry.due, entry.seq, slot});
    std::push_heap(queue_.begin(), queue_.end(), std::greater<>{});
}

// Removes every matching call of the target, or all of them when `key` is null.
void Scheduler::Cancel(Component& target, const MethodKey* key) {
    int* link = &target.invokeHead_;
    while (*link >= 0) {
        int slot = *link;
        Entry& entry = entries_[static_cast<std::size_t>(slot)];
        // The link is rewritten before Free resets nextOfTarget. `link` then stays where it is,
        // since it already names the following slot.
        if (!key || entry.key == *key) {
            *link = entry.nextOfTarget;
            Free(slot);
        } else {
            link = &entry.nextOfTarget;
        }
    }
    CompactQueueIfStale();
}

bool Scheduler::IsPending(const Component& target, const MethodKey* key) const {
    for (int slot = target.invokeHead_; slot >= 0;) {
        const Entry& entry = entries_[static_cast<std::size_t>(slot)];
        if (!key || entry.key == *key) return true;
        slot = entry.nextOfTarget;
    }
    return false;
}

void Scheduler::Unlink(int slot) {
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    for (int* link = &entry.target->invokeHead_; *link >= 0;
         link = &entries_[static_cast<std::size_t>(*link)].nextOfTarget) {
        if (*link == slot) {
            *link = entry.nextOfTarget;
            return;
        }
    }
}

void Scheduler::Free(int slot) {
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    entry.live = false;
    entry.target = nullptr;
    entry.nextOfTarget = -1;
    --liveCount_;
    freeSlots_.push_back(slot);
}

bool Scheduler::IsCurrent(const QueueItem& item) const {
    const Entry& entry = entries_[static_cast<std::size_t>(item.slot)];
    return entry.live && entry.seq == item.seq;
}

// With 70 items, 10 live calls lead to a rebuild (70 is at least 64 and 40), while 20 do not (70
// is below 80).
void Scheduler::CompactQueueIfStale() {
    // Cancelled calls leave their queue items behind; rebuild once they outnumber the live ones well.
    if (queue_.size() < 64 || queue_.size() < 4 * liveCount_) return;
    std::erase_if(queue_, [this](const QueueItem& item) { return !IsCurrent(item); });
    // Erasing from the middle breaks the heap order that the pops in RunDue depend on.
    std::make_heap(queue_.begin(), queue_.end(), std::greater<>{});
}

// Everything due is gathered before the first call, so a call scheduled from inside a thunk waits
// for the next RunDue even if it is due already.
void Scheduler::RunDue(double now) {
    const std::uint64_t passStart = nextSeq_;
    dueNow_.clear();
    while (!queue_.empty() && queue_.front().due <= now && queue_.front().seq < passStart) {
        std::pop_heap(queue_.begin(), queue_.end(), std::greater<>{});
        QueueItem item = queue_.back();
        queue_.pop_back();
        if (IsCurrent(item)) dueNow_.push_back(item);
    }
    for (std::size_t i = 0; i < dueNow_.size(); ++i) {
        const QueueItem item = dueNow_[i];
        if (!IsCurrent(item)) continue; // cancelled by an earlier call of this pass
        Entry& entry = entries_[static_cast<std::size_t>(item.slot)];
        Component& target = *entry.target;
        // Key and thunk are copied because the call may cancel this entry or grow entries_.
        const MethodKey key = entry.key;
        const MethodThunk thunk = entry.thunk;
        const bool repeats = entry.repeatRate > 0;
        // A single call gives up its entry first, so its method no longer finds it pending and can
        // schedule itself again. Unlink precedes Free, which clears the target it needs.
        if (!repeats) {
            Unlink(item.slot);
            Free(item.slot);
        }
        Guarded("delayed call", target.GetObject().Name(), [&] { thunk(target, key); });
        // The call may have cancelled its own repetition, and the slot may even hold another entry
        // by now.
        if (repeats && IsCurrent(item)) {
            Entry& again = entries_[static_cast<std::size_t>(item.slot)];
            // Stepping from the due time, not from now, keeps the rhythm: due 5 at rate 1, run at
            // 5.2, is next due at 6. Run at 9.5 instead, 6 is already past and becomes 9.5.
            again.due += again.repeatRate;
            if (again.due < now) again.due = now; // a long stall fires once, not a burst
            Push(item.slot);
        }
    }
    dueNow_.clear();
}

} // namespace bg
