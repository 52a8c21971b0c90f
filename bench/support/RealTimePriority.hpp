#pragma once

#include <pthread.h>
#include <sched.h>
#include <sys/types.h>

namespace bg::bench {

/// The calling thread at the lowest real-time priority while it lives, where the system allows it: the machine's
/// other work then cannot take the processor from a measurement in the middle of it.
class RealTimePriority {
public:
    RealTimePriority() {
        sched_param realTime{};
        realTime.sched_priority = sched_get_priority_min(SCHED_FIFO);
        raised_ = pthread_getschedparam(pthread_self(), &policy_, &previous_) == 0 &&
                  pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) == 0;
    }
    ~RealTimePriority() {
        if (raised_) pthread_setschedparam(pthread_self(), policy_, &previous_);
    }
    RealTimePriority(const RealTimePriority&) = delete;
    RealTimePriority& operator=(const RealTimePriority&) = delete;
    bool Raised() const { return raised_; }

    /// Another process, for the rest of its life.
    static bool Raise(pid_t process) {
        sched_param realTime{};
        realTime.sched_priority = sched_get_priority_min(SCHED_FIFO);
        return sched_setscheduler(process, SCHED_FIFO, &realTime) == 0;
    }

private:
    int policy_ = SCHED_OTHER;
    sched_param previous_{};
    bool raised_ = false;
};

} // namespace bg::bench
