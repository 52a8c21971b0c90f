/*
 * Runs the physics step around a Box2D world and keeps the layer rules and the lists of components
 * that take part. FixedStep attaches waiting colliders, steps Box2D while contacts are recorded,
 * copies the poses of awake bodies to their objects, adds the trigger pairs Box2D leaves out, and
 * only then lets handlers run. pending_ and movers_ hold plain pointers, and each component stores
 * its own index there, so removal needs no search. The layer table meets_ belongs to one
 * Physics2D, while the layer names are shared by all.
 */
#include "physics/Physics2D.hpp"

#include "object/Log.hpp"
#include "physics/Box2DWorld.hpp"
#include "physics/Collider2D.hpp"
#include "physics/RigidBody2D.hpp"
#include "physics/ShapeQuery.hpp"

namespace bg {

namespace {
// Built on first use. Layer 0 starts as "Default"; the others start with empty names.
std::array<std::string, Physics2D::LayerCount>& LayerNames() {
    static std::array<std::string, Physics2D::LayerCount> names{"Default"};
    return names;
}
bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics2D::LayerCount;
}
} // namespace

// Requires that the fixture's user data holds its Collider2D, as the value is cast without a
// check.
Collider2D& ColliderOf(const b2Fixture& fixture) {
    // Box2D only offers the user data of a mutable fixture; reading it changes nothing.
    return *reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

int LayerOf(const Collider2D& collider) {
    const int layer = collider.GetObject().Layer();
    // An out-of-range layer counts as layer 0, so callers can index and shift by the result: 40
    // gives 0.
    return ValidLayer(layer) ? layer : 0;
}

Physics2D::Box2DWorld::Box2DWorld(Physics2D& owner)
    : physics(owner), world(b2Vec2(DefaultGravity.x, DefaultGravity.y)) {
    // Box2D keeps only pointers to the listener and the filter; both are part of this object, next
    // to the world that uses them.
    world.SetContactListener(&contacts);
    world.SetContactFilter(this);
}

// Replaces Box2D's default filter, so the layer table decides and not the fixtures' own filter
// data.
bool Physics2D::Box2DWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return physics.MeetLayers(LayerOf(*a), LayerOf(*b));
}

Physics2D::Physics2D(World&) : box2d_(std::make_unique<Box2DWorld>(*this)) {
    meets_.fill(AllLayers);
}

Physics2D::~Physics2D() = default;

// --- layers ------------------------------------------------------------------------------------------------------

void Physics2D::SetLayerName(int layer, std::string name) {
    if (!ValidLayer(layer)) {
        Log::Error("layer ", layer, " is out of range 0..", LayerCount - 1, "; name '", name, "' not set");
        return;
    }
    LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

int Physics2D::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty names, so an empty search would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int layer = 0; layer < LayerCount; ++layer) {
        // When two layers share a name, the lowest wins.
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

const std::string& Physics2D::LayerToName(int layer) {
    // Static, so that a reference can be returned for a layer out of range.
    static const std::string none;
    return ValidLayer(layer) ? LayerNames()[static_cast<std::size_t>(layer)] : none;
}

std::uint32_t Physics2D::MaskOf(std::string_view layerName) {
    const int layer = NameToLayer(layerName);
    // Layer 3 gives 8. An unknown name gives 0, a mask with no layer in it.
    return layer < 0 ? 0u : 1u << layer;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers ", a, " and ", b, " must be in 0..", LayerCount - 1);
        return;
    }
    // The table is kept symmetric, since a lookup reads just one row: for layers 1 and 3, row 1
    // changes bit 3 and row 3 changes bit 1.
    auto set = [&](int row, int column) {
        std::uint32_t& bits = meets_[static_cast<std::size_t>(row)];
        bits = ignore ? bits & ~(1u << column) : bits | (1u << column);
    };
    set(a, b);
    set(b, a);
    // Contacts that already exist were allowed under the old rule, so shapes on both layers must
    // be tested again. For layers 1 and 3 the mask is 2 | 8 = 10.
    RefilterLayers((1u << a) | (1u << b));
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (meets_[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

void Physics2D::RefilterLayers(std::uint32_t layers) {
    // Rare, so a walk over every shape: Box2D re-tests their contacts and pairs in the next step.
    for (b2Body* body = box2d_->world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (layers & (1u << LayerOf(ColliderOf(*fixture)))) fixture->Refilter();
        }
    }
}

bool Physics2D::Meet(const Collider2D& a, const Collider2D& b) const {
    return MeetLayers(LayerOf(a), LayerOf(b));
}

Vector2 Physics2D::Gravity() const {
    const b2Vec2 g = box2d_->world.GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 gravity) {
    box2d_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

void Physics2D::SetSleepingAllowed(bool allowed) {
    box2d_->world.SetAllowSleeping(allowed);
}

bool Physics2D::SleepingAllowed() const {
    return box2d_->world.GetAllowSleeping();
}

std::size_t Physics2D::ContactCount() const {
    return box2d_->contacts.PairCount();
}

// --- the components' lists ---------------------------------------------------------------------------------------

void Physics2D::QueueAttach(Collider2D& collider) {
    if (collider.pendingSlot_ >= 0) return;
    collider.pendingSlot_ = static_cast<int>(pending_.size());
    pending_.push_back(&collider);
}

void Physics2D::CancelAttach(Collider2D& collider) {
    if (collider.pendingSlot_ < 0) return;
    // Emptied, not erased, so the indexes of the others stay right: cancelling B in {A, B, C}
    // leaves {A, null, C}, and C is still at 2. AttachPending skips the gap.
    pending_[static_cast<std::size_t>(collider.pendingSlot_)] = nullptr;
    collider.pendingSlot_ = -1;
}

void Physics2D::AttachPending() {
    // Attaching runs no game code, so the list cannot change under the loop.
    for (Collider2D* collider : pending_) {
        if (!collider) continue;
        collider->pendingSlot_ = -1;
        collider->Attach();
    }
    pending_.clear();
}

void Physics2D::AddMover(RigidBody2D& body) {
    if (body.moverSlot_ >= 0) return;
    body.moverSlot_ = static_cast<int>(movers_.size());
    movers_.push_back(&body);
}

void Physics2D::RemoveMover(RigidBody2D& body) {
    if (body.moverSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(body.moverSlot_);
    // The last mover takes the freed place and learns its new index. When the body is itself the
    // last, the next line writes its own slot, so the -1 must come after that.
    movers_[slot] = movers_.back();
    movers_[slot]->moverSlot_ = static_cast<int>(slot);
    movers_.pop_back();
    body.moverSlot_ = -1;
}

// --- the frame ---------------------------------------------------------------------------------------------------

// Exits are told again once the new scene stands: at the end of the frame that loaded it, or at the next frame
// for a scene loaded between frames.
void Physics2D::BeginFrame() {
    box2d_->contacts.SetQuiet(false);
}

void Physics2D::EndFrame() {
    box2d_->contacts.SetQuiet(false);
}

void Physics2D::BeforeSceneUnload() {
    box2d_->contacts.SetQuiet(true);
}

void Physics2D::FixedStep(float dt) {
    AttachPending();
    ContactTracker& contacts = box2d_->contacts;
    contacts.BeginStep();
    contacts.SetRecording(true);
    box2d_->world.Step(dt, VelocityIterations, PositionIterations);
    contacts.SetRecording(false);
    // Objects are moved before Dispatch, so handlers find them where this step has put them.
    MoveObjectsToBodies();
    FindKinematicTriggers();
    contacts.Dispatch();
}

void Physics2D::MoveObjectsToBodies() {
    for (RigidBody2D* mover : movers_) {
        const b2Body& body = *mover->body_;
        // A sleeping body has not been moved by the step, so its object needs no update.
        if (!body.IsAwake()) continue;
        Transform& transform = mover->GetTransform();
        syncing_ = &transform;
        const b2Vec2 position = body.GetPosition();
        const Vector3 now = transform.Position();
        // Written only on a difference, which spares a body that is awake but still from a
        // needless transform change. Box2D has no z, so the object keeps its own.
        if (now.x != position.x || now.y != position.y) transform.SetPosition({position.x, position.y, now.z});
        if (!mover->freezeRotation_) {
            // Box2D angles are in radians and the transform's in degrees: pi / 2 becomes 90.
            const float degrees = body.GetAngle() * Mathf::Rad2Deg;
            if (transform.Rotation() != degrees) transform.SetRotation(degrees);
        }
        syncing_ = nullptr;
    }
}

void Physics2D::FindKinematicTriggers() {
    // Box2D only pairs shapes when one body is dynamic. A trigger on a kinematic body, or a kinematic body in a
    // static or kinematic trigger, is paired here, through Box2D's broad phase.
    for (RigidBody2D* mover : movers_) {
        if (mover->type_ != BodyType2D::Kinematic) continue;
        for (const b2Fixture* fixture = mover->body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Collider2D& mine = ColliderOf(*fixture);
            // The query compares bounding boxes only, so its hits are candidates that
            // TouchIfKinematicTrigger tests exactly. Returning true keeps the query going.
            ShapeQuery query([&](const b2Fixture& other) {
                TouchIfKinematicTrigger(mine, ColliderOf(other));
                return true;
            });
            box2d_->world.QueryAABB(&query, fixture->GetAABB(0));
        }
    }
    // Must wait until every mover has been searched; earlier, pairs not yet reached would count as
    // ended.
    box2d_->contacts.ReleaseUntouched();
}

void Physics2D::TouchIfKinematicTrigger(Collider2D& mine, Collider2D& other) {
    const b2Fixture& myShape = *mine.fixture_;
    const b2Fixture& otherShape = *other.fixture_;
    const b2Body& body = *myShape.GetBody();
    const b2Body& otherBody = *otherShape.GetBody();
    if (&otherBody == &body || otherBody.GetType() == b2_dynamicBody) return; // Box2D's own contacts
    if (!myShape.IsSensor() && !otherShape.IsSensor()) return;
    // Two kinematic bodies find each other: the pair is taken from the side attached first.
    if (otherBody.GetType() == b2_kinematicBody && other.attachId_ < mine.attachId_) return;
    // An AABB query does not ask the contact filter, so the layers are checked here.
    if (!Meet(mine, other)) return;
    if (b2TestOverlap(myShape.GetShape(), 0, otherShape.GetShape(), 0, body.GetTransform(), otherBody.GetTransform()))
        box2d_->contacts.Touch(mine, other);
}

} // namespace bg
