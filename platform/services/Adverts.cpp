/*
 * Queues answers to advert requests and runs them from BeginFrame once real time reaches their due
 * time. Load adds a placement to the list Show takes it from, so a load must be answered before
 * Show can succeed. Delays are read when a request is made, its outcome when the answer runs.
 */
#include "services/Adverts.hpp"

#include "object/Time.hpp"

#include <algorithm>

namespace bg {

void Adverts::Later(float seconds, std::function<void()> call) {
    pending_.push_back({Time::unscaledTime + seconds, std::move(call)});
}

void Adverts::Initialize(std::string /*gameId*/, std::function<void(bool)> done) {
    Later(behaviour.initializeSeconds, [this, done = std::move(done)] {
        initialized_ = behaviour.available;
        if (done) done(initialized_);
    });
}

void Adverts::Load(std::string placement, std::function<void(bool)> done) {
    Later(behaviour.loadSeconds, [this, placement = std::move(placement), done = std::move(done)] {
        const bool loaded = behaviour.available;
        if (loaded && !IsLoaded(placement)) loaded_.push_back(placement);
        if (done) done(loaded);
    });
}

bool Adverts::IsLoaded(std::string_view placement) const {
    return std::find(loaded_.begin(), loaded_.end(), placement) != loaded_.end();
}

void Adverts::Show(std::string placement, std::function<void(Shown)> done) {
    const auto found = std::find(loaded_.begin(), loaded_.end(), placement);
    if (found == loaded_.end() || showing_) {
        // Even a refusal answers on a later frame, as a real service does.
        Later(0, [done = std::move(done)] {
            if (done) done(Shown::Failed);
        });
        return;
    }
    loaded_.erase(found);
    showing_ = true;
    Later(behaviour.showSeconds, [this, done = std::move(done)] {
        // Cleared before the callback, so a handler may show another loaded advert at once.
        showing_ = false;
        if (done) done(behaviour.available ? behaviour.ending : Shown::Failed);
    });
}

void Adverts::BeginFrame() {
    if (pending_.empty()) return;
    // Answers due now run in the order they were asked; one asked from inside an answer waits for a later frame.
    std::vector<Pending> due;
    const double now = Time::unscaledTime;
    // Due entries gather at the back in request order, whatever their delays: a 1 s load asked
    // before a refusal comes first if both fall due together. They leave pending_ before running
    // because a call may add to it.
    auto split =
        std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (Pending& answer : due)
        answer.call();
}

} // namespace bg
