#include "level/CannonGun.hpp"

#include "core/GameManager.hpp"
#include "level/BulletDefense.hpp"
#include "level/DefenceTargets.hpp"
#include "level/TurretLink.hpp"
#include "level/TurretSight.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"

#include <cmath>

namespace bg {

using namespace DefenceTuning;

void CannonGun::Start() {
    Hook(skeletonCannon, *this);
    DefenceTurret::Start();
}

void CannonGun::Update() {
    current_time += Time::deltaTime;
    // The decider alone aims and plays the attack; the others lob the shells it sends.
    if (GameManager::isStop || Follows()) return;
    const Vector3 origin = DefenceTargets::PointOr(pointRay, GetTransform());
    SceneObject* seen = GetWorld().GetSystem<TurretSight>().Nearest(origin, isRight, CannonRange);
    if (!seen) return;
    hit = *seen;
    distance = std::fabs(hit->GetTransform().Position().x - origin.x);
    if (distance < CannonRange) attack();
}

void CannonGun::attack() {
    if (isAttack) return;
    if (current_time > CannonInterval) {
        isAttack = true;
        if (const SceneObject* target = hit.Get()) pos = target->GetTransform().Position();
        Play(skeletonCannon, CannonAttack, false);
    } else {
        Play(skeletonCannon, CannonIdle, true);
    }
}

void CannonGun::ActiveSkill(TrackEntry /*entry*/, const KeyframeEvent& e) {
    if (e.name != CannonAttack) return;
    if (link) {
        if (link->Decides()) link->SendShot(pos, 0);
        return;
    }
    SetWayBullet();
}

void CannonGun::LinkedShot(Vector3 aim, float /*angle*/, int viewId) {
    pos = aim;
    SetWayBullet(viewId);
}

void CannonGun::AnimComplete(TrackEntry entry) {
    if (entry.AnimationName() != CannonAttack) return;
    isAttack = false;
    current_time = CannonRestart;
    Play(skeletonCannon, CannonIdle, true);
}

void CannonGun::SetWayBullet() {
    SetWayBullet(0);
}

void CannonGun::SetWayBullet(int viewId) {
    if (!bullet) return;
    SceneObject& shell = Instantiate(bullet, DefenceTargets::PointOr(pointAttack, GetTransform()));
    Transform& flying = shell.GetTransform();
    const Vector3 start = flying.Position();
    const Vector3 here = GetTransform().Position();
    posAttack[1] = pos;
    // The further the shot, the higher it flies.
    posAttack[0] = {(pos.x + here.x) * ApexMidShare, start.y + ApexRise * Vector3::Distance(here, pos), start.z};
    // The shell looks along its way; the tween is its own, so it ends with the shell, which bursts on what it meets.
    Tweens::Path(flying, posAttack, ShellSeconds).SetLookAhead(ShellLookAhead);
    if (auto* fields = shell.GetComponent<BulletDefense>()) {
        fields->damageBullet = damage;
        fields->viewId = viewId;
    }
}

} // namespace bg
