#pragma once

#include "object/Component.hpp"
#include "object/Math.hpp"
#include "object/Transform.hpp"

#include <cstdint>

class b2Body;

namespace bg {

class Physics2D;

enum class BodyType2D : std::uint8_t {
    /// Moved by forces, gravity and contacts; it moves its object after each physics step.
    Dynamic,
    /// Moved only by its velocity or its transform; pushes dynamic bodies and is never pushed.
    Kinematic,
    /// Never moves by itself; its transform places it.
    Static,
};

enum class ForceMode2D : std::uint8_t {
    /// Applied over the next physics step: the change of velocity is force / mass x step time.
    Force,
    /// Applied at once: the change of velocity is impulse / mass.
    Impulse,
};

/// The 2D body of its object, shared by the colliders on the object and on children that have no nearer body.
/// The body is in the world while its object is active and the component enabled and simulated. Moving the
/// object's transform moves the body, whatever its type.
class RigidBody2D final : public Component, private TransformWatcher {
public:
    RigidBody2D() = default;
    ~RigidBody2D() override;

    BodyType2D BodyType() const { return type_; }
    /// Changing the type ends the body's contacts; those that still hold begin again in the next step.
    void SetBodyType(BodyType2D type);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Kilograms (above 0), whatever the size of the colliders; the spread of the mass follows their shapes.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    /// Metres per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, anticlockwise; a body whose rotation is frozen does not turn.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Pushes a dynamic body through its centre of mass; other bodies ignore forces.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// A body at rest sleeps, and meets nothing new until something wakes it; one that may not sleep never
    /// misses a trigger put down on it.
    bool SleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);
    /// Puts a body that is at rest and may sleep (in a world that lets bodies sleep) to sleep now, rather than once
    /// physics has watched it lie still a while; its velocity is dropped. Moving or pushing it, or a shape joining
    /// it, wakes it again.
    void Sleep();
    /// Asleep in the world now: neither stepped nor moved until something wakes it.
    bool IsSleeping() const;
    /// An unsimulated body stays out of the world, as if its object were inactive.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class Physics2D;

    Physics2D& Physics();
    /// The Box2D body, made on first use.
    b2Body& Body();
    bool InWorld() const { return IsActiveAndEnabled() && simulated_; }
    void DestroyBody();
    /// Sets Box2D's mass to ours, keeping the rotational inertia in step with it.
    void ApplyMass();
    void MoveToTransform();
    /// Queued exits for every contact of the body's colliders, for changes that Box2D makes by dropping contacts.
    void LeaveContactsLater();
    void UpdateMoverListing();
    /// Colliders of this subtree already attached elsewhere move to this body.
    void ClaimColliders(SceneObject& object);
    void OnTransformMoved(Transform& moved) override;

    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    BodyType2D type_ = BodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool freezeRotation_ = false;
    bool sleepingAllowed_ = true;
    bool simulated_ = true;
    int moverSlot_ = -1; // in Physics2D's list of bodies whose objects follow them
};

} // namespace bg
