/*
 * Ties one Box2D body to a scene object and keeps its settings here, so they can be set before
 * that body exists. Body() makes it disabled on first use; OnEnable places it at the transform and
 * enables it if simulated, OnDisable takes it out, and DestroyBody removes it. A change of type,
 * or switching simulation off, queues contact exits before Box2D drops the contacts. Moves of the
 * transform reach the body through the watcher, except those physics itself is writing.
 */
#include "physics/RigidBody2D.hpp"

#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "object/World.hpp"
#include "physics/Box2DWorld.hpp"
#include "physics/Collider2D.hpp"

namespace bg {

namespace {
b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
    case BodyType2D::Dynamic:
        return b2_dynamicBody;
    case BodyType2D::Kinematic:
        return b2_kinematicBody;
    case BodyType2D::Static:
        break;
    }
    return b2_staticBody;
}
} // namespace

RigidBody2D::~RigidBody2D() {
    // Normally gone in OnDestroy; this covers a body made for an object that was never built.
    DestroyBody();
}

Physics2D& RigidBody2D::Physics() {
    if (!physics_) physics_ = &GetWorld().GetSystem<Physics2D>();
    return *physics_;
}

// Setters called before OnEnable can land here, so the stored fields are copied into the
// definition. The watcher added here lasts until DestroyBody, so a move is only reported while
// body_ is set.
b2Body& RigidBody2D::Body() {
    if (body_) return *body_;
    const Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.position.Set(position.x, position.y);
    def.angle = transform.Rotation() * Mathf::Deg2Rad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.allowSleep = sleepingAllowed_;
    def.enabled = false; // OnEnable puts it in the world
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = Physics().Box2D().world.CreateBody(&def);
    GetTransform().AddWatcher(*this);
    ApplyMass();
    return *body_;
}

void RigidBody2D::Awake() {
    ClaimColliders(GetObject()); // a body added to a live object takes over the colliders below it
}

void RigidBody2D::ClaimColliders(SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider2D*>(component.get());
        if (collider && collider->IsAttached() && collider->rigidBody_ != this) collider->Reattach();
    }
    for (Transform* child : object.GetTransform().Children()) {
        SceneObject& below = child->GetObject();
        // A child with its own body keeps its whole subtree, so the walk stops there.
        if (!below.GetComponent<RigidBody2D>()) ClaimColliders(below);
    }
}

void RigidBody2D::OnEnable() {
    Body();
    // Placed before it is enabled, so its shapes enter the broad phase where the object is now.
    MoveToTransform();
    body_->SetEnabled(simulated_);
    UpdateMoverListing();
}

void RigidBody2D::OnDisable() {
    if (!body_) return;
    body_->SetEnabled(false);
    UpdateMoverListing();
    Physics().Contacts().LeaveNow(*body_);
}

void RigidBody2D::OnDestroy() {
    DestroyBody();
}

void RigidBody2D::DestroyBody() {
    if (!body_) return;
    // The colliders on the body have normally left already; any still on it lose their shape with it.
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture;) {
        // Read before Detach, after which the fixture may no longer be used.
        b2Fixture* next = fixture->GetNext();
        ColliderOf(*fixture).Detach();
        fixture = next;
    }
    GetTransform().RemoveWatcher(*this);
    // physics_ is set whenever body_ is, as Body() looks it up to create the body.
    physics_->RemoveMover(*this);
    physics_->Box2D().world.DestroyBody(body_);
    body_ = nullptr;
}

void RigidBody2D::SetBodyType(BodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    // Must come before SetType, which destroys the body's contacts. SetType also recomputes the
    // mass from the shapes, hence ApplyMass after it.
    LeaveContactsLater();
    body_->SetType(ToBox2D(type));
    ApplyMass();
    UpdateMoverListing();
}

void RigidBody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void RigidBody2D::SetMass(float mass) {
    // Written this way round so that NaN is refused too.
    if (!(mass > 0)) {
        Log::Warning("mass ", mass, " of ", GetObject().Name(), " is not above 0; kept at ", mass_);
        return;
    }
    mass_ = mass;
    if (body_) ApplyMass();
}

Vector2 RigidBody2D::Velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vector2 velocity) {
    Body().SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float RigidBody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation by it, leaving the object behind.
    if (freezeRotation_) return;
    Body().SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void RigidBody2D::AddForce(Vector2 force, ForceMode2D mode) {
    const b2Vec2 push(force.x, force.y);
    if (mode == ForceMode2D::Impulse) {
        Body().ApplyLinearImpulseToCenter(push, true);
    } else {
        Body().ApplyForceToCenter(push, true);
    }
}

void RigidBody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // Box2D resets the mass to that of the shapes when this flag changes, so ours is put back.
    ApplyMass();
}

void RigidBody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_) body_->SetSleepingAllowed(allowed);
}

void RigidBody2D::Sleep() {
    // A world that lets nothing sleep keeps this body awake too.
    if (body_ && sleepingAllowed_ && type_ != BodyType2D::Static && Physics().SleepingAllowed()) body_->SetAwake(false);
}

bool RigidBody2D::IsSleeping() const {
    return body_ && body_->IsEnabled() && !body_->IsAwake();
}

void RigidBody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    // Out of the world only the flag is kept; OnEnable applies it later.
    if (!body_ || !IsActiveAndEnabled()) return;
    if (!simulated) LeaveContactsLater();
    body_->SetEnabled(simulated);
    UpdateMoverListing();
}

void RigidBody2D::ApplyMass() {
    // Box2D gives mass to dynamic bodies only; SetBodyType calls this again once the body becomes
    // one.
    if (body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData(); // the shapes' own mass, centre and inertia
    b2MassData data;
    body_->GetMassData(&data);
    // With no fixtures the shapes count as massless, whatever figure Box2D reports.
    const float shapesMass = body_->GetFixtureList() ? data.mass : 0;
    if (shapesMass > 0) {
        // Inertia about the centre scales with the mass; Box2D's figure is about the body origin.
        const float centreInertia = data.I - data.mass * b2Dot(data.center, data.center);
        // Shapes of 2 kg centred at (1, 0) with inertia 5 about the origin have 5 - 2 = 3 about
        // their centre; for a mass of 4 that becomes 3 * 2 + 4 * 1 = 10.
        data.I = centreInertia * (mass_ / shapesMass) + mass_ * b2Dot(data.center, data.center);
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void RigidBody2D::MoveToTransform() {
    const Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    body_->SetTransform(b2Vec2(position.x, position.y), transform.Rotation() * Mathf::Deg2Rad);
    // SetTransform does not wake a body, and a sleeping one would stay unstepped at its new place.
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
}

void RigidBody2D::LeaveContactsLater() {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
        Physics().Contacts().LeaveLater(ColliderOf(*fixture));
}

void RigidBody2D::UpdateMoverListing() {
    // Reads type_ and simulated_, so callers change those first.
    if (InWorld() && type_ != BodyType2D::Static) {
        Physics().AddMover(*this);
    } else {
        Physics().RemoveMover(*this);
    }
}

void RigidBody2D::OnTransformMoved(Transform& moved) {
    // Without this, a position just copied from the body would be written back to it and keep it
    // awake.
    if (Physics().Syncing() == &moved) return;
    MoveToTransform();
}

} // namespace bg
