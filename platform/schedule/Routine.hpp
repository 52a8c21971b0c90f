#pragma once

#include "object/SlabAllocator.hpp"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace bg {

class Component;
class RoutineRunner;

/// A timed routine: a coroutine that a component starts with StartRoutine and that waits with co_await Wait(...),
/// WaitRealtime(...), NextFrame() or WaitUntil(...). A routine may co_await another routine to run it to its end.
/// Routines are lazy: nothing runs until StartRoutine (or a co_await) starts them.
class Routine {
public:
    struct promise_type {
        RoutineRunner* runner = nullptr;
        int slot = -1;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        // Frames come from the slab allocator, as components do: a routine started by a frame's event (a rest after
        // an attack, a cooldown) costs no heap allocation once the game has warmed up.
        static void* operator new(std::size_t size) { return SlabAllocator::Allocate(size); }
        static void operator delete(void* memory, std::size_t size) noexcept { SlabAllocator::Free(memory, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto next = h.promise().continuation) return next;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Awaiting a routine runs it inside the awaiting one; its error, if any, comes back out of the co_await.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().runner = parent.promise().runner;
                child.promise().slot = parent.promise().slot;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return Awaiter{handle_};
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Names one started routine, for StopRoutine. Reads as not running once the routine ends or is stopped.
struct RoutineHandle {
    int slot = -1;
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// How a suspended routine waits.
enum class RoutineWait { None, Scaled, Realtime, NextFrame, Until };

/// The world's routines: started, resumed when their wait ends, stopped with their owner.
class RoutineRunner {
public:
    ~RoutineRunner();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopOwner(Component& owner);
    bool IsRunning(const RoutineHandle& handle) const;
    /// Resumes the routines whose wait is over: scaled waits at `time`, realtime waits at `realtime`, every
    /// next-frame wait, and every predicate that now holds. Routines suspended while this runs wait a frame.
    void RunDue(double time, double realtime);
    std::size_t RunningCount() const { return runningCount_; }

    // Called by the awaiters.
    void Suspend(int slot, std::coroutine_handle<> leaf, RoutineWait wait, double seconds);
    void SuspendUntil(int slot, std::coroutine_handle<> leaf, std::function<bool()> predicate);

private:
    struct State {
        Routine::Handle top;
        Component* owner = nullptr;
        std::coroutine_handle<> leaf;
        std::uint64_t id = 0;
        RoutineWait wait = RoutineWait::None;
        double due = 0;
        std::uint64_t waitSeq = 0;
        std::function<bool()> until;
        int nextOfOwner = -1;
        bool running = false;
        bool stopRequested = false;
    };
    struct QueueItem {
        double due;
        std::uint64_t seq;
        int slot;
        bool operator>(const QueueItem& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };

    void Resume(int slot);
    void Finish(int slot);
    void Unlink(int slot);
    void RunQueue(std::vector<QueueItem>& queue, double now, std::uint64_t passSeq);
    bool IsCurrent(int slot, std::uint64_t waitSeq) const;

    std::vector<State> states_;
    std::vector<int> freeSlots_;
    std::vector<QueueItem> scaledQueue_;
    std::vector<QueueItem> realtimeQueue_;
    std::vector<QueueItem> polled_; // next-frame and predicate waits, checked every frame
    std::vector<QueueItem> batch_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextWaitSeq_ = 1;
    std::size_t runningCount_ = 0;
};

/// co_await Wait(s): resume after s seconds of scaled time (never earlier than the next frame).
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().runner->Suspend(h.promise().slot, h, RoutineWait::Scaled, seconds);
    }
    void await_resume() const noexcept {}
};

/// co_await WaitRealtime(s): as Wait, on unscaled time, so it runs on while the game is paused.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().runner->Suspend(h.promise().slot, h, RoutineWait::Realtime, seconds);
    }
    void await_resume() const noexcept {}
};

/// co_await NextFrame(): resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().runner->Suspend(h.promise().slot, h, RoutineWait::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

/// co_await WaitUntil(pred): resume on the first later frame where pred() holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().runner->SuspendUntil(h.promise().slot, h, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

} // namespace bg
