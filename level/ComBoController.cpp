#include "level/ComBoController.hpp"

#include "core/GameManager.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>
#include <string>

namespace bg {

void ComBoController::ComBoIncrease() {
    ++numberCombo;
    if (!isRun && textMeshNumberCombo) {
        // Out and back: two plays of a back-and-forth loop end at the starting scale.
        Tweens::Scale(textMeshNumberCombo->GetTransform(), PopScale, PopSeconds)
            .SetEase(Ease::OutQuad)
            .SetLoops(2, LoopMode::Yoyo)
            .OnComplete([this] { EndRun(); });
        isRun = true;
    }
    if (numberCombo > BonusTiers.front().above && textMeshIncreaseDmg) textMeshIncreaseDmg->GetObject().SetActive(true);
    SettextIncrease();
    if (textMeshNumberCombo) textMeshNumberCombo->text = std::to_string(numberCombo);
    // Every hit pushes the end back; one pending call watches for it rather than a new call per hit.
    endsAt_ = Time::time + static_cast<double>(ComboTimeOut);
    if (!IsInvoking(&ComBoController::CheckTimeOut)) Invoke(&ComBoController::CheckTimeOut, ComboTimeOut);
}

void ComBoController::CheckTimeOut() {
    const double left = endsAt_ - Time::time;
    if (left <= 0) {
        End();
        return;
    }
    // A little early rather than late: the check above ends it in the frame it is due.
    Invoke(&ComBoController::CheckTimeOut, std::max(0.f, static_cast<float>(left) - RecheckMargin));
}

void ComBoController::SettextIncrease() {
    const BonusTier* reached = nullptr;
    for (const BonusTier& tier : BonusTiers) {
        if (numberCombo > tier.above) reached = &tier;
    }
    if (!reached) return;
    if (textMeshIncreaseDmg) textMeshIncreaseDmg->text = reached->label;
    GameManager::numberDmgCombo = reached->bonus;
}

void ComBoController::EndRun() {
    isRun = false;
}

void ComBoController::End() {
    numberCombo = 0;
    GameManager::numberDmgCombo = 0;
    if (textMeshIncreaseDmg) textMeshIncreaseDmg->GetObject().SetActive(false);
    GetObject().SetActive(false);
}

} // namespace bg
