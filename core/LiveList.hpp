#pragma once

#include "platform/object/SceneObject.hpp"
#include "platform/object/Tracked.hpp"

#include <cstddef>
#include <deque>
#include <vector>

namespace bg {

/// Live objects of a level (enemies, columns) in the order they were added, held by checked handles: an object
/// destroyed elsewhere reads as gone and is never reached. Walk a snapshot to visit them, so that what a visit
/// does (a hit that kills, a death that spawns successors) may add to or take from the list safely:
///
///     for (SceneObject& enemy : GameManager::AllEnemy.Walk()) {
///         if (auto* controller = enemy.GetComponent<EnemyController>()) controller->Hit_Player(...);
///     }
///
/// The walk skips objects destroyed while it runs and leaves objects added meanwhile for the next walk. Walks may
/// nest; their snapshots reuse their buffers, so a walk allocates nothing once the game has warmed up.
class LiveList {
public:
    class Walker;

    void Add(SceneObject& object) { entries_.emplace_back(object); }
    /// Takes out the first entry of this object, if it has one.
    void Remove(const SceneObject& object);
    void Clear() { entries_.clear(); }
    bool Contains(const SceneObject& object) const;
    /// Objects still alive; entries whose object is gone are dropped on the way.
    int Count();
    /// Entries whose object was destroyed while still listed, until a count drops them. The game takes an object
    /// off before it destroys it: only the end of the scene that held the objects leaves such entries.
    int DestroyedCount() const;
    Walker Walk();

private:
    using Snapshot = std::vector<Ref<SceneObject>>;

    std::vector<Ref<SceneObject>> entries_;
    std::deque<Snapshot> snapshots_; // one per nesting depth; a deque keeps the outer walks' buffers in place
    std::size_t depth_ = 0;
};

/// One walk over a snapshot of a LiveList; see LiveList.
class LiveList::Walker {
public:
    class Iterator {
    public:
        Iterator(const Ref<SceneObject>* at, const Ref<SceneObject>* end) : at_(at), end_(end) { SkipGone(); }
        SceneObject& operator*() const { return *at_->Get(); }
        Iterator& operator++() {
            ++at_;
            SkipGone();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void SkipGone() {
            while (at_ != end_ && !*at_)
                ++at_;
        }
        const Ref<SceneObject>* at_;
        const Ref<SceneObject>* end_;
    };

    ~Walker();
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    Iterator begin() const { return {snapshot_.data(), snapshot_.data() + snapshot_.size()}; }
    Iterator end() const {
        const Ref<SceneObject>* last = snapshot_.data() + snapshot_.size();
        return {last, last};
    }

private:
    friend class LiveList;
    Walker(LiveList& list, Snapshot& snapshot) : list_(list), snapshot_(snapshot) {}
    LiveList& list_;
    Snapshot& snapshot_;
};

} // namespace bg
