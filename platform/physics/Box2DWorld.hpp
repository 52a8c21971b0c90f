#pragma once

#include "physics/ContactTracker.hpp"
#include "physics/Physics2D.hpp"

#include <box2d/box2d.h>

#include <cstdint>

namespace bg {

/// Physics2D's Box2D side, for the engine's own files only, so that no game file sees Box2D: the world in metres,
/// the records of its contacts, and the filter that keeps layers that do not meet apart.
struct Physics2D::Box2DWorld final : b2ContactFilter {
    explicit Box2DWorld(Physics2D& owner);
    Box2DWorld(const Box2DWorld&) = delete;
    Box2DWorld& operator=(const Box2DWorld&) = delete;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    Physics2D& physics;
    // The solver's scratch memory lies inside the world: started on a cache line, a step runs as fast as in a
    // world of its own (off one, the physics benchmark ran measurably slower).
    alignas(64) b2World world;
    ContactTracker contacts;
};

inline ContactTracker& Physics2D::Contacts() {
    return box2d_->contacts;
}

/// A fixture of ours carries its collider's layer number as its category, kept as the layer changes: the contact
/// filter reads it from the fixture Box2D hands it rather than through the collider and its object. The rest of the
/// filter is Box2D's default and unused (ours decides alone).
inline b2Filter LayerFilter(int layer) {
    b2Filter filter;
    filter.categoryBits = static_cast<std::uint16_t>(layer);
    return filter;
}
inline int LayerOf(const b2Fixture& fixture) {
    return fixture.GetFilterData().categoryBits;
}

/// The collider behind a Box2D fixture of ours.
Collider2D& ColliderOf(const b2Fixture& fixture);

} // namespace bg
