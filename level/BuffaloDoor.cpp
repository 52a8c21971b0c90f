/*
 * Runs the gate's charge as a cycle of animation callbacks around one timer. Update picks a target
 * and, on later frames, asks Attack to start the attack animation; its keyframe reaches
 * ActiveSkill, which fires or sends the shot, and its end reaches AnimComplete, which reopens the
 * cycle. isAttack is held from the start to the end of that animation, so one charge can't begin
 * inside another.
 */
#include "level/BuffaloDoor.hpp"

#include "level/BulletDefense.hpp"
#include "level/DefenceTargets.hpp"
#include "level/TurretLink.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <cmath>

namespace bg {

using namespace DefenceTuning;

void BuffaloDoor::Start() {
    Hook(skeletonDoor, *this);
    DefenceTurret::Start();
}

void BuffaloDoor::Update() {
    curTime += Time::deltaTime;
    if (Follows()) return;
    // The target is kept whatever its distance, but a dying one, still listed while it fades, is let go.
    if (DefenceTargets::Live(_target.Get())) {
        Attack();
        return;
    }
    _target = nullptr;
    const float x = GetTransform().Position().x;
    if (SceneObject* found = DefenceTargets::FirstLiveWithin(x, SharedRange)) {
        _target = found;
        // Measured once, on finding the target; the first Attack call comes a frame later.
        distance = std::fabs(found->GetTransform().Position().x - x);
    }
}

void BuffaloDoor::Attack() {
    if (isAttack) return;
    if (curTime >= GateInterval) {
        isAttack = true;
        Play(skeletonDoor, GateAttack, false);
    } else {
        Play(skeletonDoor, GateIdle, true);
    }
}

void BuffaloDoor::ActiveSkill(TrackEntry /*entry*/, const KeyframeEvent& e) {
    if (e.name != GateAttack || !bullet) return;
    const SceneObject* target = _target.Get();
    // With the target gone by the keyframe, the charge still fires, to the right.
    const bool right = !target || GetTransform().Position().x < target->GetTransform().Position().x;
    if (link) return link->SendShot({right ? 1.0f : -1.0f, 0, 0}, 0);
    Fire(right, 0);
}

void BuffaloDoor::LinkedShot(Vector3 aim, float /*angle*/, int viewId) {
    // An x of exactly 0 counts as right.
    if (bullet) Fire(aim.x >= 0, viewId);
}

void BuffaloDoor::Fire(bool right, int viewId) {
    SceneObject& shot = Instantiate(bullet, GetTransform().Position());
    if (auto* body = shot.GetComponent<RigidBody2D>())
        body->SetVelocity({right ? GateBulletSpeed : -GateBulletSpeed, 0});
    if (!right) shot.GetTransform().SetLocalScale(GateMirroredScale);
    if (auto* fields = shot.GetComponent<BulletDefense>()) {
        fields->isRight = right;
        fields->damageBullet = damage;
        fields->viewId = viewId;
    }
}

void BuffaloDoor::AnimComplete(TrackEntry entry) {
    if (entry.AnimationName() != GateAttack) return;
    isAttack = false;
    // The next charge waits for GateInterval minus GateRestart seconds more.
    curTime = GateRestart;
    Play(skeletonDoor, GateIdle, true);
}

} // namespace bg
