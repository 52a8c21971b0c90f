#include "level/NormalGun.hpp"

#include "core/GameManager.hpp"
#include "level/BulletDefense.hpp"
#include "level/DefenceTargets.hpp"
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
    if (distance >= NormalRange) return;
    attack();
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
    const Vector2 aim = target->GetTransform().Position().XY() + AimOffset - muzzle.XY();
    SceneObject& shot = Instantiate(bullet, muzzle, DegreesOf(aim));
    if (auto* body = shot.GetComponent<RigidBody2D>()) body->SetVelocity(aim.Normalized() * NormalBulletSpeed);
    if (auto* fields = shot.GetComponent<BulletDefense>()) fields->damageBullet = damage;
    current_time = NormalRestart;
}

void NormalGun::LookAtPos(Vector2 posToLook) {
    const Vector2 d = posToLook - GetTransform().Position().XY();
    TurnTo(DegreesOf(d) + LookOffset);
}

void NormalGun::LookAtPos90(Vector3 posToLook) {
    const Vector2 d = posToLook.XY() - GetTransform().Position().XY();
    TurnTo(DegreesOf(-d) - LookOffset);
}

void NormalGun::TurnTo(float degrees) {
    Transform& barrel = GetTransform();
    const float current = barrel.Rotation();
    // The short way round.
    const float turn = std::remainder(degrees - current, 360.f);
    barrel.SetRotation(current + turn * Mathf::Clamp01(Time::deltaTime * TurnRate));
}

} // namespace bg
