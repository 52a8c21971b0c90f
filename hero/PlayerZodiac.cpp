// The zodiac specials of the special button: each sign's own, with the aura that shows while one runs, and the
// shield's rise and end.
#include "hero/PlayerController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "hero/RewardTuning.hpp"
#include "hero/ShieldController.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "level/PetAttackController.hpp"
#include "level/PetTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"

#include <cmath>
#include <string>

namespace bg {

using namespace HeroTuning;
using HeroRules::LevelOf;

namespace {

/// A sign's value in a zodiac table, at the level the hero owns now.
float SignValue(const Table<float>& table, int sign) {
    return table.At(sign, LevelOf(GameManager::levelZodiac, sign));
}

/// The special is over before its own end: its object went, or was never whole.
void EndAtOnce(PlayerController& hero) {
    GameManager::isZodiac = false;
    hero.OffZodiacEff();
}

/// The component a special's object must carry; without it the object goes and the special ends at once.
template <class T>
T* PartOf(PlayerController& hero, SceneObject& made, std::string_view name) {
    if (auto* part = made.GetComponent<T>()) return part;
    Log::Warning("the template ", name, " lacks its component: the special ends");
    Destroy(made);
    EndAtOnce(hero);
    return nullptr;
}

} // namespace

void PlayerController::OnclickSpecial() {
    // The charged button's collider is not guard enough: a key, or a second press before the gauge redraws,
    // reaches here too.
    if (isDeath || GameManager::isZodiac || GameManager::ExpSpecial < LevelTuning::FullSpecialCharge) return;
    GameManager::ExpSpecial = 0;
    if (UIGamePlayController* director = _UIGamePlay.Get()) director->SetClipSpecial();
    SpecialAction(GameManager::idZodiac);
}

void PlayerController::SpecialAction(int sign) {
    GameManager::isZodiac = true;
    // A sign outside the four spends the gauge and starts nothing.
    switch (sign) {
    case HeroItems::shieldSign:
        ShowEffZodiac(sign);
        ShowShield();
        break;
    case HeroItems::assassinSign:
        ShowEffZodiac(sign);
        ShowAssassin();
        break;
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

void PlayerController::ShowShield() {
    // One shield at a time: a new one replaces one still standing, and only its own end is pending.
    if (SceneObject* standing = _shield.Get()) Destroy(*standing);
    CancelInvoke(&PlayerController::EndShield);
    healthShield = std::trunc(currentHealth * SignValue(Data::Constellation, HeroItems::shieldSign) / percentScale);
    Transform& self = GetTransform();
    SceneObject& made = Instantiate(RewardTuning::shieldTemplate, self.Position() + RewardTuning::shieldOffset);
    made.GetTransform().SetParent(&self, true);
    _shield = made;
    auto* shield = PartOf<ShieldController>(*this, made, RewardTuning::shieldTemplate);
    if (!shield) return;
    shield->maxhpShield = healthShield;
    shield->_Player = GetObject();
    isShield = true;
    Invoke(&PlayerController::EndShield, SignValue(Data::Constellation2, HeroItems::shieldSign));
}

void PlayerController::EndShield() {
    isShield = false;
    ShieldController* shield = _shield ? _shield->GetComponent<ShieldController>() : nullptr;
    if (!shield) {
        EndAtOnce(*this);
        return;
    }
    shield->hpShield = healthShield;
    shield->Explode();
}

void PlayerController::ShowAssassin() {
    SceneObject& made = Instantiate(PetTuning::AssassinTemplate, GetTransform().Position());
    auto* assassin = PartOf<PetAttackController>(*this, made, PetTuning::AssassinTemplate);
    if (!assassin) return;
    assassin->_Player = GetObject();
    assassin->damage = HeroRules::TruncToInt(SignValue(Data::Constellation2, HeroItems::assassinSign) *
                                             static_cast<float>(damagePlayerWp) / percentScale);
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
