#include "hero/PlayerController.hpp"

#include "core/GameManager.hpp"
#include "level/ComBoController.hpp"
#include "platform/object/SceneObject.hpp"

#include <algorithm>

namespace bg {

using namespace HeroTuning;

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
    if (isDeath) return;
    const auto& levels = GameManager::levelTalentGun;
    const bool learnt =
        killHealTalent < static_cast<int>(levels.size()) && levels[static_cast<std::size_t>(killHealTalent)] > 0;
    if (learnt) HealthMaxPlayer = std::min(HealthMaxPlayer + static_cast<float>(hpEnemyDie), currentHealth);
}

void PlayerController::ReturnDamage(int damage) {
    // No attacker: the share is not reflected again.
    getHit_Enemy(damage * thornShareNumerator / thornShareDenominator, nullptr);
}

} // namespace bg
