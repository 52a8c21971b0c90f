/*
 * Keeps a gun's ammunition gauge and its hold-to-charge state. TinhBullet refills and redraws on a
 * repeating timer, while TinhTime adds charge each frame that ChargeHeldGun finds the hold active.
 * Gun6 ends the hold, and crrTime, the charge so far, is then reset by EndHold at once or by
 * EndTime after a delay.
 */
#include "hero/PlayerController.hpp"

#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/ParticleEmitter.hpp"

#include <algorithm>

namespace bg {

using namespace HeroTuning;

namespace {

void SetBar(ClippedSprite* bar, const std::array<float, 4>& rect) {
    if (bar) bar->SetClipRect(rect[0], rect[1], rect[2], rect[3]);
}

void StopEmitting(SceneObject& object) {
    if (auto* particles = object.GetComponent<ParticleEmitter>()) particles->SetEmitting(false);
}

} // namespace

// Schedules itself again after cdGun, so one call keeps it going. The gauge is redrawn on each
// pass, even when refillsAmmo_ is off.
void PlayerController::TinhBullet() {
    if (refillsAmmo_ && static_cast<float>(countBullet) < maxBulletGun) countBullet += ammoRefillStep;
    Checkbangdan();
    Invoke(&PlayerController::TinhBullet, cdGun);
}

void PlayerController::Checkbangdan() {
    const float r = static_cast<float>(countBullet) / maxBulletGun;
    std::size_t band = 0;
    // The first threshold includes its own value, while the later ones must be exceeded: a ratio
    // equal to gaugeThresholds[1] falls through to band 2. The negated tests also send 0 / 0,
    // which is not a number, to the last band. gaugeBandSegments therefore needs one entry more
    // than there are thresholds.
    if (!(r >= gaugeThresholds[0])) {
        band = 1;
        // No threshold held: the last band, one past the thresholds.
        while (band < gaugeThresholds.size() && !(r > gaugeThresholds[band]))
            ++band;
    }
    const int lit = gaugeBandSegments[band];
    const int segments = std::min(gaugeSegmentCount, static_cast<int>(bulletGunAll.size()));
    for (int i = 0; i < segments; ++i)
        Show(bulletGunAll[static_cast<std::size_t>(i)], i < lit);
}

void PlayerController::TinhTime() {
    crrTime += Time::deltaTime;
    // The time counts for whichever gun is held, but only the charge gun has a bar to move.
    if (idGun != HeroItems::chargeGunId) return;
    if (crrTime < chargeBarFullTime) {
        if (ClippedSprite* bar = clipPowerGun6.Get())
            bar->SetClipRect(chargeBarOrigin + crrTime / chargeBarScale, chargeBarRect[0], chargeBarRect[1],
                             chargeBarRect[2]);
    } else {
        SetBar(clipPowerGun6.Get(), chargeBarFullRect);
    }
}

void PlayerController::Gun6() {
    if (!isGun) return;
    // Tested before anything below resets crrTime, since the charged shot depends on it.
    if (idGun == HeroItems::chargeGunId && crrTime >= chargeReleaseTime) SetAnim(HeroAnimations::AnimAttackC, false);
    if (idGun == HeroItems::musicGunId) {
        EndHold();
        isAttack = false;
        return;
    }
    isFocus = false;
    // Quick releases keep the charge a while longer.
    CancelInvoke(&PlayerController::EndTime);
    // Replacing the pending reset restarts the delay, so another release within chargeResetDelay
    // puts the loss of charge off again.
    Invoke(&PlayerController::EndTime, chargeResetDelay);
    if (idGun == HeroItems::electricGunId) EndHold();
}

void PlayerController::EndHold() {
    if (SceneObject* stream = music.Get()) {
        // The stream stops spraying notes, and the notes already out fade; its head goes at once.
        StopEmitting(*stream);
        for (Transform* child : stream->GetTransform().Children())
            StopEmitting(child->GetObject());
        // Done after the loop, so the walk over the children is finished before one is removed;
        // the count guards front() against an empty list.
        if (stream->GetTransform().ChildCount() > 0) Destroy(stream->GetTransform().Children().front()->GetObject());
        Destroy(*stream, musicFadeTime);
    }
    if (SceneObject* beam = electric.Get()) Destroy(*beam, electricFadeTime);
    count = 0;
    isFocus = false;
    crrTime = crrTimeStart;
}

void PlayerController::EndTime() {
    crrTime = crrTimeStart;
    SetBar(clipPowerGun6.Get(), chargeBarRestRect);
}

} // namespace bg
