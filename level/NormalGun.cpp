/*
 * Sights, fires and turns in each Update. The enemy found by TurretSight is stored in hit, which
 * attack reads, so it must be set first; a shot then goes to Fire directly, or through the link
 * and LinkedShot. LookAtPos and LookAtPos90 turn the barrel, both by way of TurnTo.
 */
#include "level/NormalGun.hpp"

#include "core/GameManager.hpp"
#include "level/BulletDefense.hpp"
#include "level/DefenceTargets.hpp"
#include "level/TurretLink.hpp"
#include "level/TurretSight.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <cmath>

namespace bg {

using namespace DefenceTuning;

namespace {

float DegreesOf(Vector2 v) {
    return std::atan2(v.y, v.x) * Mathf::Rad2Deg;
}

} // namespace

void NormalGun::Update() {
    current_time += Time::deltaTime;
    // The cooldown has already advanced by here, so it runs on while the game is stopped.
    if (GameManager::isStop) return;
    const Vector3 origin = DefenceTargets::PointOr(pointRay, GetTransform());
    SceneObject* seen = GetWorld().GetSystem<TurretSight>().Nearest(origin, isRight, NormalCastLength);
    if (!seen) {
        TurnTo(RestRotation);
        return;
    }
    hit = *seen;
    const Vector3 at = hit->GetTransform().Position();
    distance = std::fabs(at.x - origin.x);
    // Seen but out of range: the barrel holds its angle, neither aiming nor going to rest.
    if (distance >= NormalRange) return;
    // Every client sights and aims; the decider alone fires.
    if (!Follows()) attack();
    const Vector2 aim = at.XY() + AimOffset;
    if (isRight) {
        LookAtPos(aim);
    } else {
        LookAtPos90({aim.x, aim.y, 0});
    }
}

void NormalGun::attack() {
    const SceneObject* target = hit.Get();
    if (current_time <= NormalInterval || !target || !bullet) return;
    const Vector3 muzzle = DefenceTargets::PointOr(pointAttack, GetTransform());
    // Measured from the muzzle to the target, so the shot does not depend on how far the barrel
    // has turned.
    const Vector2 aim = target->GetTransform().Position().XY() + AimOffset - muzzle.XY();
    current_time = NormalRestart;
    if (link) {
        link->SendShot({aim.x, aim.y, 0}, DegreesOf(aim));
        return;
    }
    Fire(aim, DegreesOf(aim), 0);
}

void NormalGun::LinkedShot(Vector3 aim, float angle, int viewId) {
    if (bullet) Fire(aim.XY(), angle, viewId);
}

void NormalGun::Fire(Vector2 aim, float angle, int viewId) {
    const Vector3 muzzle = DefenceTargets::PointOr(pointAttack, GetTransform());
    SceneObject& shot = Instantiate(bullet, muzzle, angle);
    if (auto* body = shot.GetComponent<RigidBody2D>()) body->SetVelocity(aim.Normalized() * NormalBulletSpeed);
    if (auto* fields = shot.GetComponent<BulletDefense>()) {
        fields->damageBullet = damage;
        fields->viewId = viewId;
    }
}

void NormalGun::LookAtPos(Vector2 posToLook) {
    const Vector2 d = posToLook - GetTransform().Position().XY();
    TurnTo(DegreesOf(d) + LookOffset);
}

void NormalGun::LookAtPos90(Vector3 posToLook) {
    const Vector2 d = posToLook.XY() - GetTransform().Position().XY();
    // An enemy straight to the left gives d = (-1, 0); negated, that reads as 0 degrees instead of
    // 180, to suit the mirrored barrel.
    TurnTo(DegreesOf(-d) - LookOffset);
}

// From 170 to -170 degrees the difference is -340, which the remainder folds to 20, so the barrel
// turns 20 onward rather than 340 back.
void NormalGun::TurnTo(float degrees) {
    Transform& barrel = GetTransform();
    const float current = barrel.Rotation();
    // The short way round.
    const float turn = std::remainder(degrees - current, 360.f);
    // The clamp stops a long frame from swinging past the wanted angle.
    barrel.SetRotation(current + turn * Mathf::Clamp01(Time::deltaTime * TurnRate));
}

} // namespace bg
