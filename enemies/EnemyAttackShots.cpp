// The enemies' shots: along the facing, aimed, fanned, along the barrel, from several points, in arcs and in
// timed volleys; the poison arc and its blast, the bomb, the laser and the fire breath. Every shot carries the
// enemy's damage and the enemy as its shooter; the bullet resolves its own hits.
#include "enemies/EnemyController.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyLaser.hpp"
#include "level/BulletController.hpp"
#include "level/ShotPool.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/tween/Tween.hpp"

#include <cmath>

namespace bg {

using namespace EnemyAttackTuning;

namespace {

Vector2 Rotated(Vector2 v, float degrees) {
    const float c = std::cos(degrees * Mathf::Deg2Rad);
    const float s = std::sin(degrees * Mathf::Deg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// One push at once: on a body of unit mass, the shot's speed along `force`.
void Launch(SceneObject& shot, Vector2 force) {
    if (auto* body = shot.GetComponent<RigidBody2D>()) body->AddForce(force, ForceMode2D::Impulse);
}

Vector3 PositionOf(const SceneObject& object) {
    return object.GetTransform().Position();
}

/// An offset given for a right-facing enemy, mirrored for a left-facing one, from where the enemy stands.
Vector3 Ahead(Vector3 here, Vector3 offset, bool right) {
    return here + Vector3{right ? offset.x : -offset.x, offset.y, offset.z};
}

/// A shot carries its shooter's damage and the shooter itself.
SceneObject& Arm(SceneObject& shot, int damage, SceneObject& shooter) {
    if (auto* fields = shot.GetComponent<BulletController>()) {
        fields->damageBullet = damage;
        fields->_tar = shooter;
    }
    return shot;
}

float AngleTo(Vector3 from, Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg;
}

} // namespace

// --- common parts
// -----------------------------------------------------------------------------------------------------

Vector3 EnemyController::PointOf(const Ref<SceneObject>& point) const {
    const Vector3 here = GetTransform().Position();
    const SceneObject* object = point.Get();
    if (!object) return here;
    const Vector3 offset = object->GetTransform().Position() - here;
    return Ahead(here, offset, isRight);
}

SceneObject* EnemyController::Shoot(const TemplateRef& shot, Vector3 at, float rotation, Transform* parent) {
    if (!shot) return nullptr;
    return &Arm(Instantiate(shot, at, rotation, parent), damageEnemy, GetObject());
}

SceneObject* EnemyController::Fire(const TemplateRef& shot, Vector3 at, float rotation) {
    if (!shot) return nullptr;
    return &Arm(ShotPool::Of(GetWorld()).Spawn(shot, at, rotation), damageEnemy, GetObject());
}

void EnemyController::AimedShot(Vector3 from, Vector3 aim, float correction, float spriteCorrection, Vector3 scale,
                                float shotSpeed) {
    const SceneObject* hero = player.Get();
    if (!hero) return;
    const float theta = AngleTo(from, PositionOf(*hero) + aim);
    SceneObject* shot = Fire(bullet, from, theta + spriteCorrection);
    if (!shot) return;
    shot->GetTransform().SetLocalScale(scale);
    Launch(*shot, Rotated(BaseVector, theta - correction) * shotSpeed);
}

namespace {

/// The thrown shot's curve: it leaves the start, passes the high point halfway and comes down on the landing point,
/// looking along the way it goes.
void AlongCurve(Transform& moved, const BulletController::Flight& way, float t) {
    const float u = 1 - t;
    moved.SetPosition(way.start * (u * u) + way.control * (2 * u * t) + way.landing * (t * t));
    const Vector3 heading = (way.control - way.start) * (2 * u) + (way.landing - way.control) * (2 * t);
    moved.SetRotation(std::atan2(heading.y, heading.x) * Mathf::Rad2Deg);
}

/// The bomb's way: straight from the start to the landing point in hops.
void AlongHops(Transform& moved, const BulletController::Flight& way, float t) {
    const float hop = std::fabs(std::sin(Mathf::Pi * static_cast<float>(EnemyAttackTuning::BombJumps) * t));
    moved.SetPosition(Lerp(way.start, way.landing, t) + Vector3{0, EnemyAttackTuning::BombJumpPower * hop, 0});
}

} // namespace

void EnemyController::Arc(SceneObject& shot, Vector3 high, Vector3 landing, float seconds,
                          void (*landed)(SceneObject&)) {
    Transform& transform = shot.GetTransform();
    const Vector3 start = transform.Position();
    // A curve that leaves the start, passes the high point halfway and comes down on the landing point; the shot
    // turns to look along it. The tween belongs to the shot, so it ends with the shot, its landing included.
    const BulletController::Flight curve{start, high * 2 - (start + landing) / 2, landing};
    auto* bullet = shot.GetComponent<BulletController>();
    Tween tween =
        bullet
            ? Tweens::Value(shot, 0, 1, seconds,
                            [&transform, way = &(bullet->flight = curve)](float t) { AlongCurve(transform, *way, t); })
            : Tweens::Value(shot, 0, 1, seconds, [&transform, curve](float t) { AlongCurve(transform, curve, t); });
    if (landed) tween.OnComplete([&shot, landed] { landed(shot); });
}

// --- along the facing
// -------------------------------------------------------------------------------------------------

void EnemyController::ShowBullet(Vector3 posA, int typeB) {
    const Vector3 origin = typeB == WorldMode ? posA : Ahead(GetTransform().Position(), posA, isRight);
    SceneObject* shot = Fire(bullet, origin, 0);
    if (!shot) return;
    if (isRight) shot->GetTransform().SetLocalScale(RightShotScale);
    Launch(*shot, {isRight ? ShotSpeedRight : -ShotSpeedLeft, 0});
}

void EnemyController::ShowBullet2(Vector3 posA) {
    SceneObject* shot = Fire(bullet2, Ahead(GetTransform().Position(), posA, isRight), 0);
    if (!shot) return;
    if (isRight) shot->GetTransform().SetLocalScale(RightShotScale);
    Launch(*shot, {isRight ? Shot2SpeedRight : -Shot2SpeedLeft, 0});
}

void EnemyController::LoadBullet(Vector3 pos, Vector2 dir, float force) {
    SceneObject* shot = Fire(bullet, GetTransform().Position() + pos, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg);
    if (shot) Launch(*shot, dir * force);
}

void EnemyController::ShowBulletEnemy3() {
    for (const FanShot& fan : Fan) {
        if (isRight) {
            LoadBullet(fan.pos, fan.dir, fan.force);
        } else {
            LoadBullet({-fan.pos.x, fan.pos.y, fan.pos.z}, {-fan.dir.x, fan.dir.y}, fan.force);
        }
    }
}

// --- aimed
// ------------------------------------------------------------------------------------------------------------

void EnemyController::TinhAngle() {
    const SceneObject* aim = _target.Get();
    if (!aim) return;
    angle = AngleTo(GetTransform().Position(), PositionOf(*aim) + AimOffset) - AimCorrection;
    vecAngleFow = Rotated(BaseVector, angle);
}

void EnemyController::SetWayBullet(float speedBullet) {
    const Vector3 muzzle = Ahead(GetTransform().Position(), AimedMuzzle, isRight);
    SceneObject* shot = Fire(bullet, muzzle, angle + AimedSpriteCorrection);
    if (!shot) return;
    if (auto* body = shot->GetComponent<RigidBody2D>()) body->SetVelocity(vecAngleFow * speedBullet);
}

void EnemyController::ShowBulletEnemy13() {
    AimedShot(PointOf(pointAttack), HeroChest, BoltCorrection, BoltSpriteCorrection, BoltScale, BoltSpeed);
}

void EnemyController::SetWayBullet1Boss7() {
    AimedShot(PointOf(pointAttack), {}, StraightCorrection, StraightSpriteCorrection, {1, 1, 1}, StraightSpeed);
}

void EnemyController::ShowBulletBoss5() {
    // A count past the kind's launch points fires nothing rather than from nowhere.
    if (countBullet < 0 || countBullet >= static_cast<int>(pointAtkBoss5.size())) return;
    AimedShot(PointOf(pointAtkBoss5[static_cast<std::size_t>(countBullet)]), HeroChest, MultiShotCorrection,
              MultiShotSpriteCorrection, {1, 1, 1}, MultiShotSpeed);
}

void EnemyController::MultiShot() {
    ShowBulletBoss5();
    if (++countBullet >= MultiShotCount) countBullet = MultiShotStart;
}

void EnemyController::BarrelShot() {
    const Vector3 muzzle = PointOf(pointAttack);
    const float theta = AngleTo(PointOf(pointEnd), muzzle);
    SceneObject* shot = Fire(bullet, muzzle, theta - BarrelCorrection - BarrelSpriteCorrection);
    if (shot) Launch(*shot, Rotated(BaseVector, theta - BarrelCorrection) * BarrelSpeed);
}

// --- arcs
// -------------------------------------------------------------------------------------------------------------

void EnemyController::SetWayBulletBoss7() {
    const Vector3 here = GetTransform().Position();
    const float side = isRight ? 1.f : -1.f;
    const float out = ArcLandingBase + ArcLandingStep * static_cast<float>(countbulletBoss7);
    posAttack = {Vector3{here.x + side * ArcHighAhead, ArcHighY, 0}, here + Vector3{side * out, ArcLandingY, 0}};
    countbulletBoss7 += ArcStep;
    if (SceneObject* shot = Fire(bullet, PointOf(pointAttack), 0))
        Arc(*shot, posAttack[0], posAttack[1], ArcTime, nullptr);
}

void EnemyController::SetWayPoison() {
    const SceneObject* aim = DefendsTower() ? _target.Get() : player.Get();
    if (!aim) return;
    const Vector3 here = GetTransform().Position();
    const Vector3 landing = PositionOf(*aim) + Vector3{Random::Range(-PoisonSpreadX, PoisonSpreadX),
                                                       Random::Range(PoisonSpreadLowY, PoisonSpreadHighY), 0};
    // The further it is thrown, the higher it flies.
    const Vector3 high{(landing.x + here.x) / PoisonMidDivisor, here.y + Vector3::Distance(here, landing) * PoisonRise,
                       0};
    posAttack = {high, landing};
    SceneObject* shot = Fire(bullet, PointOf(pointAttack), 0);
    if (!shot) return;
    hm = shot;
    Arc(*shot, high, landing, PoisonTime, &EnemyController::ExplodeSlow);
}

void EnemyController::ExplodeSlow(SceneObject& poison) {
    SpawnEffect(poison.GetWorld(), SlowBlast, PositionOf(poison));
    RetireShot(poison);
}

Routine EnemyController::ShowBullet2Boss5() {
    for (int i = VolleyStart; i < VolleyCount; i += VolleyStep) {
        // A volley ends with its thrower and with the run.
        if (isdeath || GameManager::isStop) co_return;
        const Vector3 here = GetTransform().Position();
        const float step = static_cast<float>(i);
        for (const float out : {VolleyOutBase + VolleyOutStep * step, VolleyInBase - VolleyInStep * step}) {
            SceneObject* shot = Fire(bullet, PointOf(pointAttack), 0);
            if (!shot) co_return;
            Arc(*shot, {here.x, VolleyHighY, 0}, here + Vector3{out, VolleyLandingY, 0}, VolleyTime, nullptr);
        }
        co_await Wait{VolleyDelay};
    }
}

// --- the bomb, the laser, the breath
// ----------------------------------------------------------------------------------

void EnemyController::ThrowBomb() {
    const SceneObject* aim = DefendsTower() ? _target.Get() : player.Get();
    if (!aim) return;
    SceneObject* bomb = Fire(bullet, PointOf(pointAttack), 0);
    if (!bomb) return;
    Transform& transform = bomb->GetTransform();
    const BulletController::Flight hops{transform.Position(), {}, PositionOf(*aim)};
    auto* shot = bomb->GetComponent<BulletController>();
    if (shot) {
        Tweens::Value(*bomb, 0, 1, BombTime,
                      [&transform, way = &(shot->flight = hops)](float t) { AlongHops(transform, *way, t); });
    } else {
        Tweens::Value(*bomb, 0, 1, BombTime, [&transform, hops](float t) { AlongHops(transform, hops, t); });
    }
}

void EnemyController::ShootLaser() {
    const SceneObject* hero = player.Get();
    if (!hero) return;
    SceneObject* made = Fire(bullet2, GetTransform().Position(), 0);
    if (!made) return;
    SceneObject& laser = *made;
    lazeBoss = laser;
    const Vector3 muzzle = PointOf(pointAttack);
    const Vector3 heroAt = PositionOf(*hero);
    if (auto* line = laser.GetComponent<EnemyLaser>()) {
        line->SetPosition(0, {muzzle.x, muzzle.y, LaserDepth});
        line->SetPosition(1, {heroAt.x, heroAt.y + LaserLift, LaserDepth});
    }
    RetireShot(laser, LaserLifetime);
    // A beam does not miss: whatever stands between, the hero is struck as it is drawn.
    HitHero();
}

void EnemyController::FirePlayer() {
    // One breath at a time: a new one puts out the old.
    if (SceneObject* old = firee.Get()) GetWorld().Destroy(*old);
    SceneObject* breath = Shoot(bullet, GetTransform().Position(), 0, &GetTransform());
    if (!breath) return;
    breath->GetTransform().SetLocalPosition(isRight ? BreathOffsetRight : BreathOffsetLeft);
    breath->GetTransform().SetLocalRotation(isRight ? BreathTurnRight : BreathTurnLeft);
    firee = breath;
    isRay = true;
}

} // namespace bg
