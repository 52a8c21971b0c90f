// The zodiac specials of the special button: each sign's own, with the aura that shows while one runs.
#include "hero/PlayerController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "hero/RewardTuning.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/object/World.hpp"

#include <string>

namespace bg {

using namespace HeroTuning;
using HeroRules::LevelOf;

namespace {

/// A sign's value in a zodiac table, at the level the hero owns now.
float SignValue(const Table<float>& table, int sign) {
    return table.At(sign, LevelOf(GameManager::levelZodiac, sign));
}

} // namespace

void PlayerController::OnclickSpecial() {
    // The charged button's collider is not guard enough: a key, or a second press before the gauge redraws,
    // reaches here too.
    if (isDeath || GameManager::isZodiac || GameManager::ExpSpecial < LevelTuning::FullSpecialCharge) return;
    GameManager::ExpSpecial = 0;
    if (UIGamePlayController* director = _UIGamePlay.Get()) director->SetClipSpecial();
    GameManager::isZodiac = true;
    // A sign outside the four spends the gauge and starts nothing.
    switch (const int sign = GameManager::idZodiac) {
    case HeroItems::lionSign:
        ShowEffZodiac(sign);
        GameManager::isLion = true;
        SetCrrAtkSpeedWhenLion();
        StartRoutine(AfterLion());
        break;
    case HeroItems::powerSign:
        ShowEffZodiac(sign);
        isPower = true;
        for (const Ref<IconSkillController>& button : allSkill) {
            if (button) button->SetTimeCoolDown();
        }
        StartRoutine(AfterPower());
        break;
    default:
        break;
    }
}

void PlayerController::ShowEffZodiac(int a) {
    Show(zodiaceff, true);
    const std::string name = std::string(RewardTuning::zodiacEffectPrefix) + std::to_string(a);
    Destroy(Instantiate(name, GetTransform().Position() + RewardTuning::zodiacEffectAt),
            RewardTuning::zodiacEffectSeconds);
}

void PlayerController::OffZodiacEff() {
    Show(zodiaceff, false);
}

void PlayerController::SetCrrAtkSpeedWhenLion() {
    const float share = SignValue(Data::Constellation, HeroItems::lionSign) / percentScale;
    atkSpeedWp = crrAtkSpeedWp + crrAtkSpeedWp * share;
    atkSpeedGun = crrAtkSpeedGun + crrAtkSpeedGun * share;
    SetSkeletonTimeScale(0, atkSpeedWp);
    SetSkeletonTimeScale(1, atkSpeedGun);
}

void PlayerController::SetCrrAttackSpeed() {
    atkSpeedWp = crrAtkSpeedWp;
    atkSpeedGun = crrAtkSpeedGun;
    if (isSlow || isSock) return;
    SetSkeletonTimeScale(0, crrAtkSpeedWp);
    SetSkeletonTimeScale(1, crrAtkSpeedGun);
}

Routine PlayerController::AfterLion() {
    co_await Wait{timeS};
    GameManager::isZodiac = false;
    GameManager::isLion = false;
    SetCrrAttackSpeed();
    OffZodiacEff();
}

Routine PlayerController::AfterPower() {
    co_await Wait{timeS};
    isPower = false;
    GameManager::isZodiac = false;
    OffZodiacEff();
    for (const Ref<IconSkillController>& button : allSkill) {
        if (button) button->SetTimeCoolDownNormal();
    }
}

} // namespace bg
