#include "hero/PlayerController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroRules.hpp"
#include "hero/RewardTuning.hpp"
#include "level/ComBoController.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/ClippedSprite.hpp"

namespace bg {

using namespace HeroTuning;
using HeroRules::LevelOf;

void PlayerController::InstanceCombo() {
    ComBoController* counter = combo.Get();
    if (!counter) return;
    counter->GetObject().SetActive(true);
    counter->ComBoIncrease();
}

void PlayerController::DmgAfterCrit() {
    GameManager::isCR = true;
    CancelInvoke(&PlayerController::EndCrit);
    Invoke(&PlayerController::EndCrit, critStateSeconds);
}

void PlayerController::EndCrit() {
    GameManager::isCR = false;
}

void PlayerController::AfterEnemyDie() {
    if (LevelOf(GameManager::levelTalentGun, killHealTalent) > 0) buffHP(static_cast<float>(hpEnemyDie));
    const int boost = LevelOf(GameManager::levelTalentGun, killSpeedTalent);
    if (boost <= 0) return;
    // Each kill adds to the live speed; the boost ends whole, once, after the last kill.
    speed += currentSpeed * Data::TalentGun.At(killSpeedTalent, boost) / percentScale;
    isGhost = true;
    CancelInvoke(&PlayerController::changeSpeed);
    Invoke(&PlayerController::changeSpeed, RewardTuning::killBoostSeconds);
}

void PlayerController::changeSpeed() {
    isGhost = false;
    // A shock or a slow holds the speed down; its own end puts the base speed back.
    if (!isSlow && !isSock) speed = currentSpeed;
}

void PlayerController::buffHP(float HP) {
    if (isDeath) return;
    HealthMaxPlayer += HP;
    ClippedSprite* bar = clipHealth.Get();
    if (HealthMaxPlayer < currentHealth) {
        if (bar && currentHealth > 0)
            bar->SetClipRect(bar->ClipRect().x + HP / currentHealth, barY, barExtent, barExtent);
    } else {
        HealthMaxPlayer = currentHealth;
        if (bar) bar->SetClipRect(0, barY, barExtent, barExtent);
    }
    if (HealthMaxPlayer >= currentHealth / rageDivisor) GameManager::isCrazy = false;
}

void PlayerController::ReturnDamage(int damage) {
    // No attacker: the share is not reflected again.
    getHit_Enemy(damage * thornShareNumerator / thornShareDenominator, nullptr);
}

} // namespace bg
