#pragma once

#include "object/Component.hpp"
#include "object/Math.hpp"
#include "object/Transform.hpp"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace bg {

class Physics2D;
class RigidBody2D;

/// A 2D shape on its object, in the world while the collider is enabled on an active object. It joins the nearest
/// RigidBody2D on its object or a parent; without one it stands on a static body of its own. Its placement follows
/// the object's transform (position, rotation and scale) relative to that body. The object's layer filters what it
/// meets; a change of layer ends the contacts the new layer does not allow. A trigger reports overlaps to
/// OnTriggerEnter2D/Stay/Exit and pushes nothing; other contacts report to OnCollisionEnter2D/Exit. Two colliders meet
/// when at least one has a dynamic body, or when one is a trigger and one has a kinematic body.
class Collider2D : public Component, private TransformWatcher {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return trigger_; }
    /// Switching ends the collider's contacts; those that still hold begin again, of the new kind, next step.
    void SetTrigger(bool trigger);
    /// The shape's centre in the object's own space (scaled and rotated with it).
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    /// The body this collider moves with; null while out of the world or standing on a static body of its own.
    RigidBody2D* AttachedRigidBody() const { return rigidBody_; }
    /// In the physics world now (attachment waits for the next physics step or query after the collider is
    /// enabled).
    bool IsAttached() const { return fixture_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

protected:
    /// Where the shape sits in its body's frame.
    struct ShapePlacement {
        Vector2 centre;
        float angle = 0; // radians
        Vector2 scale{1, 1};
    };
    enum class ShapeKind : std::uint8_t { Polygon, Circle };

    virtual ShapeKind Kind() const = 0;
    /// Writes the shape, placed as given, into `shape`, which is of the collider's kind.
    virtual void FitShape(const ShapePlacement& placement, b2Shape& shape) const = 0;
    /// The size has changed: refits the shape in place, keeping its contacts.
    void Refit();

private:
    friend class Physics2D;
    friend class ContactTracker;
    friend class RigidBody2D;

    Physics2D& Physics();
    void Attach();
    /// Takes the shape out of Box2D; the contact records stay for the caller to end.
    void Detach();
    void Reattach();
    /// Re-reads the placement and refits the shape when it has moved on its body.
    void FollowPlacement(bool force);
    ShapePlacement PlacementOn(const Transform& bodyTransform) const;
    b2Body* CurrentBody() const;
    void OnTransformMoved(Transform& moved) override;

    Physics2D* physics_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr; // the static body of a collider that has no RigidBody2D above it
    RigidBody2D* rigidBody_ = nullptr;
    Transform* attachedParent_ = nullptr; // the parent when attached: a new parent may bring a new body
    ShapePlacement placed_;
    std::uint32_t attachId_ = 0;    // fresh for every attachment, so records of an earlier one read as stale
    int pendingSlot_ = -1;          // in Physics2D's list of colliders waiting to attach
    std::vector<int> contactSlots_; // ContactTracker's records of the contacts this collider is in
    Vector2 offset_;
    bool trigger_ = false;
};

} // namespace bg
