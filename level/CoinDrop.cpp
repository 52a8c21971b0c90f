/*
 * Moves a dropped reward from where it appears to whoever collects it. Drops other than diamonds
 * bounce off the ground a set number of times and settle as sleeping triggers, while a timer
 * started in Start releases them even if they never settle. Once released they glide to the hero
 * while the game is stopped; homing drops glide from the start. Diamonds skip all of this: they
 * tween once to their target, pay and are destroyed.
 */
#include "level/CoinDrop.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>
#include <iterator>

namespace bg {

void CoinDrop::Start() {
    World& world = GetWorld();
    if (type == DiamondKind) {
        _Player = world.FindWithTag(DiamondTargetTag);
        return;
    }
    _Player = world.FindWithTag(Tags::Player);
    Invoke(&CoinDrop::completeWay2, ReleaseDelay);
    numberscale = BaseScale + ScalePerCoin * static_cast<float>(numberCoin);
    if (type == CoinKind) GetTransform().SetLocalScale({numberscale, numberscale, numberscale});
    // Drawn once per drop, so its bounces all push along the same vector and only their strength
    // varies.
    random = Random::Range(0, static_cast<int>(BounceVectors.size()));
}

void CoinDrop::Update() {
    if (sleepPending_) SleepOnceTrigger();
    if (type == DiamondKind) {
        // For a diamond this flag means the flight has begun, which keeps later frames from
        // starting a second tween and a second payment.
        if (isComplete) return;
        isComplete = true;
        const SceneObject* counter = _Player.Get();
        // With nowhere to fly to, it pays where it lies.
        if (!counter) {
            AddDiamond();
            return;
        }
        Tweens::Move(GetTransform(), counter->GetTransform().Position(), DiamondFlightSeconds)
            .SetEase(Ease::InQuad)
            .OnComplete([this] { AddDiamond(); });
        return;
    }
    if (type == HomingKind)
        FlyTo(CoinAim, CoinSpeed);
    else if (GameManager::isStop && isComplete)
        type == CoinKind ? FlyTo(CoinAim, CoinSpeed) : FlyTo(OtherAim, OtherSpeed);
    Transform& transform = GetTransform();
    Vector3 at = transform.Position();
    if (at.x < LevelLeft || at.x > LevelRight) {
        at.x = Mathf::Clamp(at.x, LevelLeft, LevelRight);
        transform.SetPosition(at);
    }
}

// Covers a share of the remaining gap each frame, so the drop slows as it nears the aim: at speed
// 5 and a 0.02 s frame it closes a tenth of the gap. The clamp stops a long frame from
// overshooting.
void CoinDrop::FlyTo(Vector3 aim, float speed) {
    const SceneObject* hero = _Player.Get();
    if (!hero) return;
    Transform& transform = GetTransform();
    const float share = Mathf::Clamp01(speed * Time::deltaTime);
    transform.SetPosition(Lerp(transform.Position(), hero->GetTransform().Position() + aim, share));
}

void CoinDrop::OnCollisionEnter2D(Collision2D& contact) {
    if (type == DiamondKind || settled_) return;
    SceneObject& ground = contact.GetObject();
    if (!ground.CompareTag(Tags::Ground)) return;
    Transform& transform = GetTransform();
    transform.SetParent(&ground.GetTransform(), true);
    const Vector3 at = transform.Position();
    // Only ground found just below counts, so touching the side of a ground object uses up no
    // bounce and does not settle the drop.
    if (!GetWorld().GetSystem<Physics2D>().BoxCast({at.x, at.y}, GroundProbe, 0, {0, -1}, GroundProbeDistance,
                                                   1u << Layers::Ground))
        return;
    if (count < Bounces) {
        if (auto* body = GetComponent<RigidBody2D>()) {
            const Vector2 push = BounceVectors[static_cast<std::size_t>(random) % BounceVectors.size()];
            body->AddForce(push * static_cast<float>(Random::Range(BounceStrengthLow, BounceStrengthHigh)),
                           ForceMode2D::Impulse);
        }
        ++count;
        return;
    }
    Settle();
}

void CoinDrop::Float() {
    if (auto* collider = GetComponent<Collider2D>()) collider->SetTrigger(true);
    if (auto* body = GetComponent<RigidBody2D>()) {
        body->SetGravityScale(SettledGravity);
        body->SetVelocity({0, 0});
        // At rest from now on: it sleeps at once rather than after physics has watched it lie still a while.
        body->Sleep();
        sleepPending_ = true;
    }
}

// Retried from Update until the collider is attached again; a drop without a collider sleeps at
// the first call.
void CoinDrop::SleepOnceTrigger() {
    // The trigger's new shape joins the body at the next physics step and wakes it; that step begins what the
    // trigger overlaps, and after it the drop may sleep again.
    const auto* collider = GetComponent<Collider2D>();
    if (collider && !collider->IsAttached()) return;
    sleepPending_ = false;
    if (auto* body = GetComponent<RigidBody2D>()) body->Sleep();
}

void CoinDrop::Settle() {
    settled_ = true;
    Float();
    if (type == CoinKind || type == HomingKind) {
        if (SceneObject* shine = Eff.Get()) shine->SetActive(true);
        return;
    }
    const SceneObject* hero = _Player.Get();
    if (!hero) return;
    Transform& transform = GetTransform();
    const Vector3 from = transform.Position();
    const Vector3 to = hero->GetTransform().Position() + LeapAim;
    Tweens::Value(GetObject(), 0, 1, LeapSeconds, [&transform, from, to](float t) {
        // The added height is a parabola, zero at both ends and exactly LeapPower at t = 0.5; at t
        // = 0.25 it is 0.75 of that. The end point was fixed at settling, so a hero who moves on
        // is not tracked.
        transform.SetPosition(Lerp(from, to, t) + Vector3{0, 4 * LeapPower * t * (1 - t), 0});
    }).OnComplete([this] { completeWay(); });
}

void CoinDrop::completeWay2() {
    // A trigger falls through the ground: a drop released before it has settled stays where it is.
    Float();
    isComplete = true;
}

void CoinDrop::completeWay() {
    isComplete = true;
}

// Picks the first bound greater than the wave, so a wave equal to a bound belongs to the next
// band. With bounds 10 and 20, wave 9 reads amount 0, wave 10 amount 1 and wave 20 amount 2. The
// bounds must ascend, and the amounts need one entry more than the bounds.
int CoinDrop::DiamondsFor(int wave) {
    const auto band = std::upper_bound(DiamondWaveBounds.begin(), DiamondWaveBounds.end(), wave);
    return DiamondAmounts[static_cast<std::size_t>(std::distance(DiamondWaveBounds.begin(), band))];
}

void CoinDrop::AddDiamond() {
    // Paid once, however its flight ends.
    if (paid_) return;
    paid_ = true;
    // A set callback takes the payment instead of the shared total, never both.
    if (pay)
        pay(DiamondsFor(countWave));
    else
        GameManager::totalDiamond += DiamondsFor(countWave);
    Destroy(GetObject());
}

} // namespace bg
