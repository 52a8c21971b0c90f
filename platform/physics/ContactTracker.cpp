/*
 * Turns what Box2D reports during a step into enter, stay and exit calls on components. Record and
 * Touch only append to events_; Dispatch later turns each enter into a slot in pairs_ and each
 * exit into a freed slot, and tells both sides as it goes. A live slot's number also stands in
 * contactSlots_ of both its colliders, and freed numbers wait in freePairs_ for reuse. The calls
 * depend on order: BeginStep, the Box2D step, the overlap pass with ReleaseUntouched, then
 * Dispatch. LeaveNow and Forget bypass the queue and end pairs at once, while LeaveLater goes
 * through it.
 */
#include "physics/ContactTracker.hpp"

#include "object/Guard.hpp"
#include "object/SceneObject.hpp"
#include "physics/Box2DWorld.hpp"
#include "physics/Collider2D.hpp"
#include "physics/Collision2D.hpp"
#include "physics/RigidBody2D.hpp"

#include <algorithm>

namespace bg {

namespace {
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

/// Runs `call` on every enabled component of the object that overrides the `needed` callbacks, each guarded; by
/// index, since a handler may add components.
template <class Fn>
void Deliver(SceneObject& object, const char* what, Fn&& call, std::uint8_t needed = 0) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        // The reference is to the component itself, not to its place in the list, so it holds even
        // when a handler makes the list grow.
        Component& component = *object.Components()[i];
        if (component.IsActiveAndEnabled() && component.Overrides(needed))
            Guarded(what, object.Name(), [&] { call(component); });
    }
}

// Fills the gap with the last entry, so order is not kept: taking 4 out of {4, 7, 9} leaves {9,
// 7}. The slot must be in the list, since the search result is used unchecked; Enter ensures that
// by listing each pair with both colliders.
void RemoveSlot(std::vector<int>& slots, int slot) {
    auto found = std::find(slots.begin(), slots.end(), slot);
    *found = slots.back();
    slots.pop_back();
}
} // namespace

// --- recording ---------------------------------------------------------------------------------------------------

void ContactTracker::BeginContact(b2Contact* contact) {
    if (recording_) Record(*contact, true);
}

void ContactTracker::EndContact(b2Contact* contact) {
    if (recording_) Record(*contact, false);
}

void ContactTracker::Record(b2Contact& contact, bool enter) {
    const b2Fixture& shapeA = *contact.GetFixtureA();
    const b2Fixture& shapeB = *contact.GetFixtureB();
    Event event;
    event.a = &ColliderOf(shapeA);
    event.b = &ColliderOf(shapeB);
    // The ids are noted now because delivery comes later: Enter compares them with the colliders'
    // ids at that time. Leave does not look at them.
    event.idA = event.a->attachId_;
    event.idB = event.b->attachId_;
    event.enter = enter;
    event.trigger = shapeA.IsSensor() || shapeB.IsSensor();
    // Sensors have no contact points in Box2D, so a trigger's event keeps its zero defaults.
    if (enter && !event.trigger) {
        // What the step saw as they met: the bodies' velocities before the solver separates them.
        const int count = contact.GetManifold()->pointCount;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // The event carries one point, the mean of the manifold's points: (0, 0) and (2, 0) give
        // (1, 0). The count check keeps the division away from zero.
        for (int i = 0; i < count; ++i)
            event.point += manifold.points[i];
        if (count > 0) event.point *= 1.0f / static_cast<float>(count);
        event.normal = manifold.normal;
        event.pointCount = static_cast<std::int8_t>(count);
        // Taken at the contact point, so the spin of both bodies counts too. With b at (-3, 0) and
        // a at (1, 0) the result is (-4, 0).
        event.relativeVelocity = shapeB.GetBody()->GetLinearVelocityFromWorldPoint(event.point) -
                                 shapeA.GetBody()->GetLinearVelocityFromWorldPoint(event.point);
    }
    events_.push_back(event);
}

void ContactTracker::Touch(Collider2D& a, Collider2D& b) {
    const int slot = FindPair(a, b);
    // A pair already known only gets its stamp renewed, which keeps ReleaseUntouched from ending
    // it. Before Dispatch has run, a new pair is not found here, so a second Touch in the same
    // step queues a second enter, which Enter drops.
    if (slot >= 0) {
        pairs_[static_cast<std::size_t>(slot)].seenStep = step_;
        return;
    }
    Event event;
    event.a = &a;
    event.b = &b;
    event.idA = a.attachId_;
    event.idB = b.attachId_;
    event.enter = true;
    event.trigger = true;
    event.overlapPass = true;
    events_.push_back(event);
}

// Must follow all Touch calls of the step: a pair last seen in step 7 gets its exit queued when
// step_ is 8. The pair itself stays until Dispatch handles that exit, so no handler runs in here.
void ContactTracker::ReleaseUntouched() {
    if (overlapPairs_ == 0) return;
    for (const Pair& pair : pairs_) {
        if (!pair.live || !pair.overlapPass || pair.seenStep == step_) continue;
        Event event;
        event.a = pair.a;
        event.b = pair.b;
        event.trigger = true;
        event.overlapPass = true;
        events_.push_back(event);
    }
}

// --- delivery ----------------------------------------------------------------------------------------------------

void ContactTracker::Dispatch() {
    // By index and by copy: handlers may queue more records (processed in this pass) or drop some.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event event = events_[i];
        // Events of a collider that has left are switched off but still in the list; their
        // pointers must not be followed.
        if (!event.live) continue;
        if (event.enter) {
            Enter(event);
        } else {
            Leave(event);
        }
    }
    events_.clear();
    // No pair begins in here, so the slots stay put; records queued by stay handlers wait for the next step.
    for (std::size_t slot = 0; slot < pairs_.size(); ++slot) {
        const Pair& pair = pairs_[slot];
        // A pair entered in step 5 gets its first stay in step 6, so enter and stay do not arrive
        // together.
        if (!pair.live || !pair.trigger || pair.enteredStep == step_) continue;
        for (bool aSide : {true, false}) {
            Collider2D& own = aSide ? *pair.a : *pair.b;
            Collider2D& other = aSide ? *pair.b : *pair.a;
            SceneObject* bodyObject = BodyObjectOf(own);
            Tell(Phase::Stay, true, own, other, own.GetObject(), nullptr, aSide);
            // The first Tell may have ended the pair, so it is looked up again before each further
            // call.
            if (bodyObject && pairs_[slot].live) Tell(Phase::Stay, true, own, other, *bodyObject, nullptr, aSide);
            if (!pairs_[slot].live) break;
        }
    }
}

void ContactTracker::Enter(const Event& event) {
    if (event.a->attachId_ != event.idA || event.b->attachId_ != event.idB) return; // a shape since replaced
    // The same two colliders can be queued twice; one pair holds them, whichever is a.
    if (FindPair(*event.a, *event.b) >= 0) return;
    int slot;
    if (freePairs_.empty()) {
        slot = static_cast<int>(pairs_.size());
        pairs_.emplace_back();
    } else {
        slot = freePairs_.back();
        freePairs_.pop_back();
    }
    Pair& pair = pairs_[static_cast<std::size_t>(slot)];
    pair.a = event.a;
    pair.b = event.b;
    pair.enteredStep = pair.seenStep = step_;
    pair.trigger = event.trigger;
    pair.overlapPass = event.overlapPass;
    pair.live = true;
    // Both lists must name the slot: FindPair searches only one of them, and ReleasePair removes
    // it from both.
    event.a->contactSlots_.push_back(slot);
    event.b->contactSlots_.push_back(slot);
    if (event.overlapPass) ++overlapPairs_;
    // A handler may end the pair at once; those not yet told then hear of neither its enter nor its exit.
    if (TellEnter(slot, true, event)) TellEnter(slot, false, event);
}

bool ContactTracker::TellEnter(int slot, bool aSide, const Event& event) {
    Collider2D& own = aSide ? *event.a : *event.b;
    Collider2D& other = aSide ? *event.b : *event.a;
    SceneObject* bodyObject = BodyObjectOf(own);
    // Marked before the call, not after: if a handler ends the pair right there, the exit is told
    // from these marks, and this object has then heard the enter. The body's object is still
    // unmarked at that point and hears neither.
    HeardOn(slot, aSide).objectHeard = true;
    Tell(Phase::Enter, event.trigger, own, other, own.GetObject(), &event, aSide);
    if (!pairs_[static_cast<std::size_t>(slot)].live) return false;
    if (bodyObject) {
        HeardOn(slot, aSide).bodyObject = bodyObject;
        Tell(Phase::Enter, event.trigger, own, other, *bodyObject, &event, aSide);
    }
    return pairs_[static_cast<std::size_t>(slot)].live;
}

void ContactTracker::Leave(const Event& event) {
    const int slot = FindPair(*event.a, *event.b);
    // The pair may have ended already, or its enter was dropped as stale; then there is nobody to
    // tell.
    if (slot < 0) return;
    // A copy, because ReleasePair resets the slot. Releasing first also means that a handler which
    // makes one of these colliders leave does not find the pair and tell its exit twice.
    const Pair pair = pairs_[static_cast<std::size_t>(slot)];
    ReleasePair(slot);
    TellExit(pair.trigger, *pair.a, *pair.b, pair.aHeard, false, true);
    TellExit(pair.trigger, *pair.b, *pair.a, pair.bHeard, false, false);
}

void ContactTracker::TellExit(bool trigger, Collider2D& own, Collider2D& other, const Listeners& heard,
                              bool ownIsLeaving, bool aSide) {
    // The side that leaves the world hears of it only where it stays active and is not being destroyed.
    auto listens = [&](const SceneObject& receiver) {
        return !ownIsLeaving || (receiver.ActiveInHierarchy() && !receiver.IsDestroying());
    };
    if (heard.objectHeard && listens(own.GetObject()))
        Tell(Phase::Exit, trigger, own, other, own.GetObject(), nullptr, aSide);
    // Resolved only now, after the object's own handlers have run. It is null where no separate
    // body object heard the enter.
    if (SceneObject* bodyObject = heard.bodyObject.Get(); bodyObject && listens(*bodyObject))
        Tell(Phase::Exit, trigger, own, other, *bodyObject, nullptr, aSide);
}

// Null when the body sits on the collider's own object, which would otherwise be told twice.
SceneObject* ContactTracker::BodyObjectOf(const Collider2D& collider) {
    SceneObject* bodyObject = collider.rigidBody_ ? &collider.rigidBody_->GetObject() : nullptr;
    return bodyObject == &collider.GetObject() ? nullptr : bodyObject;
}

void ContactTracker::Tell(Phase phase, bool trigger, Collider2D& own, Collider2D& other, SceneObject& receiver,
                          const Event* seen, bool aSide) {
    if (trigger) {
        const char* name = phase == Phase::Enter  ? "OnTriggerEnter2D"
                           : phase == Phase::Stay ? "OnTriggerStay2D"
                                                  : "OnTriggerExit2D";
        // Only a stay passes a mask, which limits the calls to components that report a stay
        // handler; enter and exit pass 0.
        Deliver(
            receiver, name,
            [&](Component& component) {
                switch (phase) {
                case Phase::Enter:
                    component.OnTriggerEnter2D(other);
                    break;
                case Phase::Stay:
                    component.OnTriggerStay2D(other);
                    break;
                case Phase::Exit:
                    component.OnTriggerExit2D(other);
                    break;
                }
            },
            phase == Phase::Stay ? Component::HasTriggerStay2D : 0);
        return;
    }
    Collision2D collision;
    collision.collider = &other;
    collision.rigidBody = other.rigidBody_;
    collision.ownCollider = &own;
    const float side = aSide ? 1.0f : -1.0f; // records are seen from a
    if (seen) {
        collision.point = FromB2(seen->point);
        // The stored normal points from a to b, but a receiver wants it from the other side
        // towards itself. For (1, 0), a gets (-1, 0) and b gets (1, 0).
        collision.normal = FromB2(-side * seen->normal);
        collision.contactCount = seen->pointCount;
        // Stored as b minus a, which is already "theirs minus ours" for a; b gets it negated. For
        // (-4, 0), a gets (-4, 0) and b gets (4, 0).
        collision.relativeVelocity = FromB2(side * seen->relativeVelocity);
    } else {
        // An exit has no recorded event, so the velocities are read at the time of telling, at the
        // centres of mass. A collider without a body counts as still.
        auto velocity = [](const Collider2D& collider) {
            const b2Body* body = collider.CurrentBody();
            return body ? body->GetLinearVelocity() : b2Vec2(0, 0);
        };
        collision.relativeVelocity = FromB2(velocity(other) - velocity(own));
    }
    // Collisions have no stay.
    const bool enter = phase == Phase::Enter;
    Deliver(receiver, enter ? "OnCollisionEnter2D" : "OnCollisionExit2D", [&](Component& component) {
        if (enter) {
            component.OnCollisionEnter2D(collision);
        } else {
            component.OnCollisionExit2D(collision);
        }
    });
}

// --- colliders leaving ---------------------------------------------------------------------------------------------

void ContactTracker::LeaveNow(Collider2D& collider) {
    std::vector<Exit> exits;
    exits.swap(exitScratch_); // handlers may make colliders leave in turn: they get a list of their own
    CollectExits(collider, exits);
    TellExits(exits);
}

void ContactTracker::LeaveNow(b2Body& body) {
    std::vector<Exit> exits;
    exits.swap(exitScratch_);
    // All exits are gathered before the first is told, since a handler could change the fixture
    // list being walked.
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        CollectExits(ColliderOf(*fixture), exits);
    TellExits(exits);
}

void ContactTracker::CollectExits(Collider2D& collider, std::vector<Exit>& exits) {
    DropEvents(collider);
    // ReleasePair takes the slot out of this list, so the loop ends when the last pair is gone.
    while (!collider.contactSlots_.empty()) {
        const int slot = collider.contactSlots_.back();
        const Pair& pair = pairs_[static_cast<std::size_t>(slot)];
        const bool leavingIsA = pair.a == &collider;
        // Listeners are copied out before the release clears them, and sorted by who leaves rather
        // than by a and b.
        exits.push_back({&collider, leavingIsA ? pair.b : pair.a, leavingIsA ? pair.aHeard : pair.bHeard,
                         leavingIsA ? pair.bHeard : pair.aHeard, pair.trigger});
        ReleasePair(slot);
    }
}

void ContactTracker::TellExits(std::vector<Exit>& exits) {
    for (const Exit& exit : exits) {
        // Asked on each round, as a handler may cause the quiet. The pairs are already released;
        // only the telling is skipped.
        if (quiet_) break;
        // Which side is a does not matter here: exits carry no contact points.
        TellExit(exit.trigger, *exit.leaving, *exit.other, exit.leavingHeard, true, true);
        TellExit(exit.trigger, *exit.other, *exit.leaving, exit.otherHeard, false, false);
    }
    exits.clear();
    // Hands the buffer back for reuse. A nested call may have left its own there, so the larger
    // one is kept.
    if (exits.capacity() > exitScratch_.capacity()) exitScratch_.swap(exits);
}

void ContactTracker::LeaveLater(Collider2D& collider) {
    DropEvents(collider); // enters not yet told are stale, and every pair gets its exit below
    // The pairs stay in place until Dispatch reaches these exits. Calling this twice still gives
    // one exit per pair, because DropEvents switches off the first set.
    for (int slot : collider.contactSlots_) {
        const Pair& pair = pairs_[static_cast<std::size_t>(slot)];
        Event event;
        event.a = pair.a;
        event.b = pair.b;
        event.trigger = pair.trigger;
        events_.push_back(event);
    }
}

void ContactTracker::Forget(Collider2D& collider) {
    DropEvents(collider);
    while (!collider.contactSlots_.empty())
        ReleasePair(collider.contactSlots_.back());
}

// --- records -------------------------------------------------------------------------------------------------------

int ContactTracker::FindPair(const Collider2D& a, const Collider2D& b) const {
    // A pair stands in both lists, so the shorter is enough: for a ball with 2 contacts on a floor
    // with 200, two slots are checked.
    const auto& slots = a.contactSlots_.size() <= b.contactSlots_.size() ? a.contactSlots_ : b.contactSlots_;
    for (int slot : slots) {
        const Pair& pair = pairs_[static_cast<std::size_t>(slot)];
        if ((pair.a == &a && pair.b == &b) || (pair.a == &b && pair.b == &a)) return slot;
    }
    return -1;
}

void ContactTracker::ReleasePair(int slot) {
    Pair& pair = pairs_[static_cast<std::size_t>(slot)];
    RemoveSlot(pair.a->contactSlots_, slot);
    RemoveSlot(pair.b->contactSlots_, slot);
    if (pair.overlapPass) --overlapPairs_;
    // The reset comes after the removals, which need a and b. It also clears live, which Dispatch
    // and TellEnter read to notice that a handler ended the pair.
    pair = Pair{};
    freePairs_.push_back(slot);
}

void ContactTracker::DropEvents(const Collider2D& collider) {
    // Marks events instead of erasing them, because Dispatch may be walking the list by index
    // further up the call stack.
    for (Event& event : events_) {
        if (event.a == &collider || event.b == &collider) event.live = false;
    }
}

} // namespace bg
