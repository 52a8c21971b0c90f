#pragma once

#include "object/Tracked.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace bg {

class Collider2D;
class SceneObject;

/// Which colliders touch, and telling both sides when that changes. Box2D's callbacks inside the step only
/// record; Dispatch delivers the records after the step, when handlers may do anything, destruction and
/// deactivation included. Records name colliders, never Box2D contacts, and a collider leaving the world takes
/// its records with it, so nothing a handler does can leave one dangling.
class ContactTracker final : public b2ContactListener {
public:
    // --- inside the Box2D step ---
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Box2D also calls the listener when we take a shape or body out between steps; those calls are ignored,
    /// since the leaving collider ends its own contacts.
    void SetRecording(bool recording) { recording_ = recording; }

    // --- between steps ---
    void BeginStep() { ++step_; }
    /// Physics2D's own overlap pass found a trigger pair that Box2D does not test (no dynamic body).
    void Touch(Collider2D& a, Collider2D& b);
    /// Ends the overlap-pass pairs that were not touched in this step.
    void ReleaseUntouched();
    /// Enters and exits recorded since the last dispatch, in order, then a stay for every trigger pair that
    /// touched before this step.
    void Dispatch();

    /// The collider leaves the world (disabled or destroyed): both sides hear of the exit now. Its own object
    /// hears only while it stays active and is not being destroyed.
    void LeaveNow(Collider2D& collider);
    /// The same for every collider on a body that leaves the world.
    void LeaveNow(b2Body& body);
    /// The collider's contacts end at the next dispatch: for changes made while a frame runs, so that handlers
    /// never run inside the caller.
    void LeaveLater(Collider2D& collider);
    /// Drops the collider's records without telling anyone: a collider that dies unannounced.
    void Forget(Collider2D& collider);
    /// Nobody is told of exits while the scene or the world closes.
    void SetQuiet(bool quiet) { quiet_ = quiet; }

    std::size_t PairCount() const { return pairs_.size() - freePairs_.size(); }

private:
    /// Who heard a pair's enter on one side: the collider's object, and the object of its body when that is
    /// another (a collider on a child). Only they hear the exit, even if the collider has left the body since.
    struct Listeners {
        bool objectHeard = false;
        Ref<SceneObject> bodyObject; // set once it has heard
    };
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        std::uint32_t enteredStep = 0;
        std::uint32_t seenStep = 0; // overlap-pass pairs: the last step that found them
        bool trigger = false;
        bool overlapPass = false;
        bool live = false;
        Listeners aHeard;
        Listeners bHeard;
    };
    struct Event {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        std::uint32_t idA = 0; // attachments the enter was seen for; a re-attached collider makes it stale
        std::uint32_t idB = 0;
        b2Vec2 point{0, 0};
        b2Vec2 normal{0, 0};           // from a to b
        b2Vec2 relativeVelocity{0, 0}; // b's velocity minus a's
        std::int8_t pointCount = 0;
        bool enter = false;
        bool trigger = false;
        bool overlapPass = false;
        bool live = true;
    };
    struct Exit {
        Collider2D* leaving;
        Collider2D* other;
        Listeners leavingHeard;
        Listeners otherHeard;
        bool trigger;
    };
    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    void Record(b2Contact& contact, bool enter);
    void Enter(const Event& event);
    void Leave(const Event& event);
    int FindPair(const Collider2D& a, const Collider2D& b) const;
    void ReleasePair(int slot);
    void DropEvents(const Collider2D& collider);
    /// Ends every record of the collider, noting the exits to tell; runs no game code.
    void CollectExits(Collider2D& collider, std::vector<Exit>& exits);
    void TellExits(std::vector<Exit>& exits);
    /// Tells the enabled components of `receiver` (the object of `own` or of its body) what `own` met.
    void Tell(Phase phase, bool trigger, Collider2D& own, Collider2D& other, SceneObject& receiver, const Event* seen,
              bool aSide);
    /// The enter for one side, to the collider's object and then its body's object, as long as the pair lasts.
    bool TellEnter(int slot, bool aSide, const Event& event);
    void TellExit(bool trigger, Collider2D& own, Collider2D& other, const Listeners& heard, bool ownIsLeaving,
                  bool aSide);
    static SceneObject* BodyObjectOf(const Collider2D& collider);
    Listeners& HeardOn(int slot, bool aSide) {
        Pair& pair = pairs_[static_cast<std::size_t>(slot)];
        return aSide ? pair.aHeard : pair.bHeard;
    }

    std::vector<Pair> pairs_;
    std::vector<int> freePairs_;
    std::vector<Event> events_;
    std::vector<Exit> exitScratch_;
    int overlapPairs_ = 0;
    std::uint32_t step_ = 0;
    bool recording_ = false;
    bool quiet_ = false;
};

} // namespace bg
