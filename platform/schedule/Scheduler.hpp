#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace bg {

class Component;

/// A member function pointer as a comparable key: the method's "name" for delayed calls.
struct MethodKey {
    alignas(8) unsigned char bytes[16]{};

    template <class M>
    requires std::is_member_function_pointer_v<M>
    static MethodKey Of(M method) {
        static_assert(sizeof(method) <= sizeof(bytes));
        MethodKey key;
        std::memcpy(key.bytes, &method, sizeof(method));
        return key;
    }
    bool operator==(const MethodKey& other) const { return std::memcmp(bytes, other.bytes, sizeof(bytes)) == 0; }
};

/// Calls the method named by a key on a component of the class it belongs to.
using MethodThunk = void (*)(Component&, const MethodKey&);

template <class C>
void CallMethod(Component& target, const MethodKey& key) {
    void (C::*method)();
    std::memcpy(&method, key.bytes, sizeof(method));
    (static_cast<C&>(target).*method)();
}

/// The world's delayed calls: a timer queue on scaled time, so pending calls cost nothing until they fall due.
/// Each component keeps its pending calls on an intrusive list for cancelling by name.
class Scheduler {
public:
    void Schedule(Component& target, const MethodKey& key, MethodThunk thunk, double due, float repeatRate);
    /// Cancels the component's pending calls of one method, or all of them when key is null.
    void Cancel(Component& target, const MethodKey* key);
    bool IsPending(const Component& target, const MethodKey* key) const;
    /// Runs every call due at `now`. Calls scheduled while this runs wait for the next frame, even at delay 0.
    void RunDue(double now);
    std::size_t PendingCount() const { return liveCount_; }

private:
    struct Entry {
        Component* target = nullptr;
        MethodKey key;
        MethodThunk thunk = nullptr;
        double due = 0;
        float repeatRate = -1;
        std::uint64_t seq = 0;
        int nextOfTarget = -1;
        bool live = false;
    };
    struct QueueItem {
        double due;
        std::uint64_t seq;
        int slot;
        bool operator>(const QueueItem& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };

    void Push(int slot);
    void Unlink(int slot);
    void Free(int slot);
    bool IsCurrent(const QueueItem& item) const;
    void CompactQueueIfStale();

    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    std::vector<QueueItem> queue_;
    std::vector<QueueItem> dueNow_;
    std::uint64_t nextSeq_ = 1;
    std::size_t liveCount_ = 0;
};

} // namespace bg
