/*
 * Keeps handles in the order they were added and matches objects by address. Walks iterate over
 * copies of that list, one per nesting level, so only Count and Remove shrink the list itself
 * here.
 */
#include "core/LiveList.hpp"

#include <algorithm>

namespace bg {

void LiveList::Remove(const SceneObject& object) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Ref<SceneObject>& entry) { return entry.Get() == &object; });
    if (it != entries_.end()) entries_.erase(it);
}

bool LiveList::Contains(const SceneObject& object) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Ref<SceneObject>& entry) { return entry.Get() == &object; });
}

int LiveList::Count() {
    std::erase_if(entries_, [](const Ref<SceneObject>& entry) { return !entry; });
    return static_cast<int>(entries_.size());
}

int LiveList::DestroyedCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Ref<SceneObject>& entry) { return !entry; }));
}

LiveList::Walker LiveList::Walk() {
    if (depth_ == snapshots_.size()) snapshots_.emplace_back();
    // The depth picks the buffer, so nested walks must end innermost first: a second walk inside
    // the first takes index 1.
    Snapshot& snapshot = snapshots_[depth_++];
    snapshot.assign(entries_.begin(), entries_.end());
    return {*this, snapshot};
}

LiveList::Walker::~Walker() {
    // Clearing drops the handles but keeps the capacity for the next walk at this depth.
    snapshot_.clear();
    --list_.depth_;
}

} // namespace bg
