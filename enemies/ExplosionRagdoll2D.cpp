/*
 * Moves a drawn figure under a new physics object and, when asked, bursts it away. Until Apply has
 * run, the other two methods find no body or root and do nothing.
 */
#include "enemies/ExplosionRagdoll2D.hpp"

#include "enemies/EnemyTuning.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"

namespace bg {

void ExplosionRagdoll2D::Apply() {
    SceneObject* drawn = figure.Get();
    // A missing figure leaves root_ unset, so a later call can still do the hand-over.
    if (root_ || !drawn) return;
    World& world = GetWorld();
    SceneObject& root = world.CreateObject(GetObject().Name() + " ragdoll");
    root.SetLayer(colliderLayer);
    root.GetTransform().SetPosition(drawn->GetTransform().Position());
    auto& body = root.AddComponent<RigidBody2D>();
    body.SetFreezeRotation(false);
    auto& collider = root.AddComponent<BoxCollider2D>();
    collider.SetSize(box);
    // Puts the box's bottom edge at the root's position: height 1.0 gives offset 0.5.
    collider.SetOffset({0, box.y / 2});
    drawn->GetTransform().SetParent(&root.GetTransform(), true);
    root_ = root;
    body_ = body;
    if (!explode) return;
    using namespace EnemyTuning;
    // With isLeft the push is (-4, 6) and the spin +540; otherwise (4, 6) and -540.
    body.AddForce({isLeft ? -ExplodePush.x : ExplodePush.x, ExplodePush.y}, ForceMode2D::Impulse);
    body.SetAngularVelocity(isLeft ? ExplodeSpin : -ExplodeSpin);
}

void ExplosionRagdoll2D::SetGravityScale(float scale) {
    if (RigidBody2D* body = body_.Get()) body->SetGravityScale(scale);
}

void ExplosionRagdoll2D::OnDestroy() {
    if (SceneObject* root = root_.Get()) GetWorld().Destroy(*root);
}

} // namespace bg
