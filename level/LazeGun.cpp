/*
 * Keeps a beam on one enemy at a time. Without link, Update finds a target and Attack aims at it
 * on the frames after, through ShootBeamInDir, which casts the ray, deals the damage and places
 * the glows and the line. With link, Update only chooses and sends the target, while LinkedHit
 * draws the beam and strikes.
 */
#include "level/LazeGun.hpp"

#include "enemies/EnemyController.hpp"
#include "enemies/EnemyLaser.hpp"
#include "level/DefenceTargets.hpp"
#include "level/TurretLink.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace DefenceTuning;

void LazeGun::Start() {
    // SetLine passes over the line while it is empty, so it is looked up before the base set-up
    // runs.
    if (SceneObject* drawn = beam.Get()) line = drawn->GetComponent<EnemyLaser>();
    DefenceTurret::Start();
}

void LazeGun::ApplyLevel() {
    SetLine();
    SetDamageLevel();
}

void LazeGun::SetLine() {
    const float width = std::min(BeamWidthBase + BeamWidthStep * static_cast<float>(level), BeamWidthMax);
    if (EnemyLaser* drawn = line.Get()) drawn->width = width;
    if (ParticleEmitter* sparks = _hat.Get()) sparks->startSize = width;
}

void LazeGun::Update() {
    if (link) {
        // Every client draws the beams it is sent; the decider alone aims them.
        if (!beamDrawn_) ShowBeam(false);
        // Cleared on each frame, so the beam stays only while LinkedHit keeps setting the flag
        // between updates.
        beamDrawn_ = false;
        if (!link->Decides()) return;
        SceneObject* target = _target.Get();
        if (target && DefenceTargets::Live(target)) {
            link->SendHit(*target);
            return;
        }
        // A replacement found here is sent from the next frame on, as this one returns without a
        // hit.
        _target = nullptr;
        if (SceneObject* found = DefenceTargets::FirstLiveWithin(GetTransform().Position().x, SharedRange)) {
            _target = found;
            distance = std::fabs(found->GetTransform().Position().x - GetTransform().Position().x);
        }
        return;
    }
    if (_target) {
        Attack();
        return;
    }
    // The frame that finds a target shows no beam; Attack begins with the next Update.
    ShowBeam(false);
    SceneObject* found = DefenceTargets::FirstLiveWithin(GetTransform().Position().x, SharedRange);
    if (!found) return;
    _target = found;
    distance = std::fabs(found->GetTransform().Position().x - GetTransform().Position().x);
}

void LazeGun::Attack() {
    SceneObject* target = _target.Get();
    // Losing the target ends this frame's work; the next Update hides the beam and searches again.
    if (!DefenceTargets::Live(target)) {
        _target = nullptr;
        return;
    }
    ShowBeam(true);
    const Vector2 start = GetTransform().Position().XY();
    ShootBeamInDir(start, target->GetTransform().Position().XY() + AimOffset - start);
}

void LazeGun::LinkedHit(SceneObject& enemy) {
    EnemyController* struck = DefenceTargets::Live(&enemy);
    if (!struck) {
        _target = nullptr;
        return;
    }
    _target = enemy;
    beamDrawn_ = true;
    ShowBeam(true);
    const Vector2 start = GetTransform().Position().XY();
    ShootBeamInDir(start, enemy.GetTransform().Position().XY() + AimOffset - start, struck);
}

// The ray settles whether the beam hurts at all and where it ends. If given is set, it takes the
// damage even when another enemy stands first on the line. The length of dir does not matter.
void LazeGun::ShootBeamInDir(Vector2 start, Vector2 dir, EnemyController* given) {
    const Vector2 unit = dir.Normalized();
    // A target right on the muzzle gives no way to aim: no beam this frame.
    if (unit == Vector2{}) return;
    const RaycastHit2D struck =
        GetWorld().GetSystem<Physics2D>().Raycast(start, unit, BeamLength, DefenceTargets::EnemyMask());
    Vector2 end = start + unit * BeamLength;
    // A dying enemy has no body left to stop the beam; one leaving the scene this frame is passed over.
    if (EnemyController* enemy = struck ? DefenceTargets::Live(&struck.GetObject()) : nullptr) {
        // The beam is drawn a little past the point of contact, not up to its edge.
        end = struck.point + unit * BeamOvershoot;
        (given ? given : enemy)->Hit_Player(damage, BeamHitWay, false, false);
    }
    const float facing = std::atan2(unit.y, unit.x) * Mathf::Rad2Deg;
    if (SceneObject* glow = beamStart.Get()) {
        glow->GetTransform().SetPosition({start.x, start.y, BeamDepth});
        glow->GetTransform().SetRotation(facing);
    }
    if (SceneObject* glow = beamEnd.Get()) {
        glow->GetTransform().SetPosition({end.x, end.y, BeamDepth});
        // The end glow looks back along the beam: for a beam straight up, facing is 90 and this
        // glow is turned to 270.
        glow->GetTransform().SetRotation(facing + 180);
    }
    if (EnemyLaser* drawn = line.Get()) {
        drawn->SetPosition(0, {start.x, start.y, BeamDepth});
        drawn->SetPosition(1, {end.x, end.y, BeamDepth});
    }
}

// Parts already in the wanted state are left alone, so calling this on every frame switches
// nothing needlessly.
void LazeGun::ShowBeam(bool shown) {
    for (const Ref<SceneObject>* part : {&beamStart, &beamEnd, &beam}) {
        if (SceneObject* object = part->Get(); object && object->ActiveSelf() != shown) object->SetActive(shown);
    }
    if (ParticleEmitter* sparks = _hat.Get(); sparks && sparks->IsEmitting() != shown) sparks->SetEmitting(shown);
}

} // namespace bg
