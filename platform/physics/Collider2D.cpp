#include "physics/Collider2D.hpp"

#include "object/SceneObject.hpp"
#include "object/World.hpp"
#include "physics/Box2DWorld.hpp"
#include "physics/Collision2D.hpp"
#include "physics/RaycastHit2D.hpp"
#include "physics/RigidBody2D.hpp"

#include <cmath>

namespace bg {

namespace {
constexpr float Friction = 0.4f;
constexpr float Density = 1; // bodies set their own mass; the density only spreads it over the shapes
constexpr float PlacementTolerance = 1e-5f;
// Room for the contacts a collider usually has at once, so that stepping allocates nothing once running.
constexpr std::size_t UsualContacts = 8;

bool Near(float a, float b) {
    return std::fabs(a - b) <= PlacementTolerance;
}
} // namespace

SceneObject& Collision2D::GetObject() const {
    return collider->GetObject();
}

SceneObject& RaycastHit2D::GetObject() const {
    return collider->GetObject();
}

Collider2D::~Collider2D() {
    // Normally out of the world since OnDisable; this covers a collider that dies without it.
    if (!physics_) return;
    physics_->CancelAttach(*this);
    Detach();
    physics_->Contacts().Forget(*this);
}

Physics2D& Collider2D::Physics() {
    if (!physics_) physics_ = &GetWorld().GetSystem<Physics2D>();
    return *physics_;
}

void Collider2D::OnEnable() {
    Physics().QueueAttach(*this);
}

void Collider2D::OnDisable() {
    Physics().CancelAttach(*this);
    Detach();
    Physics().Contacts().LeaveNow(*this);
}

void Collider2D::OnLayerChanged() {
    // Box2D re-tests the shape's contacts and pairs in the next step.
    if (fixture_) fixture_->SetFilterData(LayerFilter(LayerOf(*this)));
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    if (fixture_) Reattach(); // Box2D keeps a touching contact's kind: the shape must be made anew
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    Refit();
}

void Collider2D::Refit() {
    if (fixture_) FollowPlacement(true);
}

void Collider2D::Attach() {
    b2World& world = Physics().Box2D().world;
    RigidBody2D* rigidBody = GetObject().GetComponentInParent<RigidBody2D>();
    b2Body* body = nullptr;
    if (rigidBody) {
        body = &rigidBody->Body();
    } else {
        const Vector3 position = GetTransform().Position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(position.x, position.y);
        def.angle = GetTransform().Rotation() * Mathf::Deg2Rad;
        ownBody_ = body = world.CreateBody(&def);
    }
    placed_ = PlacementOn(rigidBody ? rigidBody->GetTransform() : GetTransform());
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape& shape = Kind() == ShapeKind::Polygon ? static_cast<b2Shape&>(polygon) : circle;
    FitShape(placed_, shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = Density;
    def.friction = Friction;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    def.filter = LayerFilter(LayerOf(*this));
    fixture_ = body->CreateFixture(&def);
    rigidBody_ = rigidBody;
    contactSlots_.reserve(UsualContacts);
    attachId_ = Physics().NextAttachId();
    attachedParent_ = GetTransform().Parent();
    GetTransform().AddWatcher(*this);
    if (rigidBody) rigidBody->ApplyMass();
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

void Collider2D::Detach() {
    if (!fixture_) return;
    GetTransform().RemoveWatcher(*this);
    if (ownBody_) {
        physics_->Box2D().world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else {
        b2Body& body = *fixture_->GetBody();
        body.DestroyFixture(fixture_);
        if (rigidBody_) rigidBody_->ApplyMass();
        if (body.GetType() != b2_staticBody) body.SetAwake(true);
    }
    fixture_ = nullptr;
    rigidBody_ = nullptr;
    attachedParent_ = nullptr;
    attachId_ = 0;
}

void Collider2D::Reattach() {
    Detach();
    Physics().Contacts().LeaveLater(*this);
    Physics().QueueAttach(*this);
}

b2Body* Collider2D::CurrentBody() const {
    return fixture_ ? fixture_->GetBody() : nullptr;
}

Collider2D::ShapePlacement Collider2D::PlacementOn(const Transform& bodyTransform) const {
    const Transform& transform = GetTransform();
    const Vector3 centre = transform.TransformPoint({offset_.x, offset_.y, 0});
    const Vector3 origin = bodyTransform.Position();
    const float bodyDegrees = bodyTransform.Rotation();
    const b2Rot unturn(-bodyDegrees * Mathf::Deg2Rad);
    const b2Vec2 local = b2Mul(unturn, b2Vec2(centre.x - origin.x, centre.y - origin.y));
    const Vector3 scale = transform.LossyScale();
    return {{local.x, local.y},
            (transform.Rotation() - bodyDegrees) * Mathf::Deg2Rad,
            {std::fabs(scale.x), std::fabs(scale.y)}};
}

void Collider2D::FollowPlacement(bool force) {
    const ShapePlacement now = PlacementOn(rigidBody_ ? rigidBody_->GetTransform() : GetTransform());
    if (!force && Near(now.centre.x, placed_.centre.x) && Near(now.centre.y, placed_.centre.y) &&
        Near(now.angle, placed_.angle) && Near(now.scale.x, placed_.scale.x) && Near(now.scale.y, placed_.scale.y))
        return;
    // Refitting in place keeps the shape's contacts, where a new shape would end and begin them again.
    placed_ = now;
    FitShape(placed_, *fixture_->GetShape());
    b2Body& body = *fixture_->GetBody();
    body.SetTransform(body.GetPosition(), body.GetAngle()); // moves the shape's broad-phase box
    if (rigidBody_) rigidBody_->ApplyMass();
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
}

void Collider2D::OnTransformMoved(Transform& moved) {
    if (!fixture_ || Physics().Syncing() == &moved) return;
    if (GetTransform().Parent() != attachedParent_) {
        Reattach(); // a new parent may bring a new body; the exits wait for the next step
        return;
    }
    if (ownBody_) {
        const Vector3 position = GetTransform().Position();
        ownBody_->SetTransform(b2Vec2(position.x, position.y), GetTransform().Rotation() * Mathf::Deg2Rad);
    }
    FollowPlacement(false);
}

} // namespace bg
