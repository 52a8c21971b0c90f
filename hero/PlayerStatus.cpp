// Burning, shock and slow: what enemies, their bullets and the boss's fire field put on the hero.
#include "hero/PlayerController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroRules.hpp"
#include "platform/object/World.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg {

using namespace HeroTuning;

namespace {

/// The resist talent's share (0 to 1); 0 while the talent is not learned.
float ResistShare(int talent) {
    const int level = HeroRules::LevelOf(GameManager::levelTalentDef, talent);
    return level > 0 ? Data::TalentDef.At(talent, level) / percentScale : 0;
}

} // namespace

Ref<SceneObject> PlayerController::AttachEffect(std::string_view resource, Vector3 at) {
    Transform& self = GetTransform();
    SceneObject& effect = Instantiate(resource, self.Position() + at, 0, &self);
    effect.GetTransform().SetLocalPosition(at);
    return effect;
}

void PlayerController::DropEffect(Ref<SceneObject>& effect) {
    if (SceneObject* object = effect.Get()) Destroy(*object);
    // Destruction waits for the end of the frame; the handle reads as none from now on.
    effect = nullptr;
}

void PlayerController::BurnTick(float divisor, int resistTalent) {
    int damage = static_cast<int>(currentHealth / divisor);
    damage -= static_cast<int>(ResistShare(resistTalent) * static_cast<float>(damage));
    getHit_Enemy(damage, nullptr);
}

float PlayerController::ResistedSeconds(float seconds, int resistTalent) {
    return seconds - std::trunc(seconds * ResistShare(resistTalent));
}

void PlayerController::SetSkeletonTimeScale(int child, float scale) {
    SceneObject* skeleton = playerchild[static_cast<std::size_t>(child)].Get();
    if (auto* animation = skeleton ? skeleton->GetComponent<SkeletonAnimation>() : nullptr)
        animation->GetAnimationState().SetTimeScale(scale);
}

// --- burning --------------------------------------------------------------------------------------------------------

void PlayerController::Fire() {
    // A burn is never refreshed.
    if (isFire || isDeath) return;
    isFire = true;
    countFire = 0;
    // The fire field may have left its visual: one visual at a time.
    DropEffect(effFire);
    effFire = AttachEffect(burnEffectResource, burnEffectAt);
    // A chain of an earlier burn that the fire field ended may still be pending: only this burn ticks.
    CancelInvoke(&PlayerController::Firerun);
    Firerun();
}

void PlayerController::Firerun() {
    ++countFire;
    BurnTick(burnDivisor, burnResistTalent);
    if (countFire < burnTicks) {
        Invoke(&PlayerController::Firerun, burnTickSeconds);
    } else {
        End();
        CancelInvoke(&PlayerController::Firerun);
    }
}

void PlayerController::FireBurn() {
    CancelInvoke(&PlayerController::FireBurnRun);
    // The visual comes before the tick, so that a tick which ends the burn takes it away and none lingers.
    if (!effFire) effFire = AttachEffect(burnEffectResource, burnEffectAt);
    FireBurnRun();
}

void PlayerController::FireBurnRun() {
    // countF keeps counting over the hero's life: once the field has dealt its ticks, each period deals one.
    ++countF;
    BurnTick(fieldBurnDivisor, fieldBurnResistTalent);
    if (countF < fieldBurnTicks) {
        Invoke(&PlayerController::FireBurnRun, fieldBurnTickSeconds);
    } else {
        End();
        CancelInvoke(&PlayerController::FireBurnRun);
    }
}

void PlayerController::End() {
    isFire = false;
    DropEffect(effFire);
}

// --- shock ----------------------------------------------------------------------------------------------------------

void PlayerController::Sock() {
    if (isDeath || isSock || isSkill1 || isSkill2 || isSkill3 || isFocus1 || isNga) return;
    const float seconds = ResistedSeconds(shockSeconds, shockResistTalent);
    CheckFinish();
    isSock = true;
    DropEffect(effSock);
    effSock = AttachEffect(shockEffectResource, shockEffectAt);
    if (skeletonAnimationHead) skeletonAnimationHead->GetAnimationState().SetTimeScale(shockTimeScale);
    speed = shockSpeed;
    Invoke(&PlayerController::EndSock, seconds);
}

void PlayerController::EndSock() {
    // A shock that came during a slow ends at full speed, though the slow still holds until its own end.
    speed = currentSpeed;
    isSock = false;
    SetCrrAttackSpeedafterEff();
    DropEffect(effSock);
}

// --- slow -----------------------------------------------------------------------------------------------------------

void PlayerController::Slow() {
    if (isDeath || isSlow || isSock || isSkill1 || isSkill2 || isSkill3 || isFocus1 || isNga) return;
    const float seconds = ResistedSeconds(slowSeconds, slowResistTalent);
    isSlow = true;
    DropEffect(effSlow);
    effSlow = AttachEffect(slowEffectResource, slowEffectAt);
    if (skeletonAnimationHead)
        skeletonAnimationHead->GetAnimationState().SetTimeScale(atkSpeedWp / slowAnimationDivisor);
    speed = currentSpeed / slowSpeedDivisor;
    Invoke(&PlayerController::EndSlow, seconds);
}

void PlayerController::EndSlow() {
    isSlow = false;
    speed = currentSpeed;
    SetCrrAttackSpeedafterEff();
    DropEffect(effSlow);
}

// --- the ends -------------------------------------------------------------------------------------------------------

void PlayerController::CheckEndDead() {
    speed = currentSpeed;
    SetCrrAttackSpeedafterEff();
    DropEffect(effSock);
    DropEffect(effSlow);
}

void PlayerController::SetCrrAttackSpeedafterEff() {
    SetSkeletonTimeScale(0, atkSpeedWp);
    SetSkeletonTimeScale(1, atkSpeedGun);
}

} // namespace bg
