#include "hero/PlayerController.hpp"

#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "platform/object/Time.hpp"

namespace bg {

using namespace HeroTuning;

void PlayerController::TinhBullet() {
    if (static_cast<float>(countBullet) < maxBulletGun) countBullet += ammoRefillStep;
    Invoke(&PlayerController::TinhBullet, cdGun);
}

void PlayerController::TinhTime() {
    crrTime += Time::deltaTime;
}

void PlayerController::Gun6() {
    if (!isGun) return;
    if (idGun == HeroItems::chargeGunId && crrTime >= chargeReleaseTime) SetAnim(HeroAnimations::AnimAttackC, false);
    if (idGun == HeroItems::musicGunId) {
        count = 0;
        isFocus = false;
        crrTime = crrTimeStart;
        isAttack = false;
        return;
    }
    isFocus = false;
    // Quick releases keep the charge a while longer.
    CancelInvoke(&PlayerController::EndTime);
    Invoke(&PlayerController::EndTime, chargeResetDelay);
    if (idGun != HeroItems::electricGunId) return;
    crrTime = crrTimeStart;
    count = 0;
}

void PlayerController::EndTime() {
    crrTime = crrTimeStart;
}

} // namespace bg
