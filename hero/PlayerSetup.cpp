#include "hero/PlayerController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "hero/HeroStats.hpp"
#include "hero/SpecialPlayer.hpp"
#include "level/IconSkillController.hpp"
#include "level/TutorialController.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/GhostTrail.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace bg {

using namespace HeroTuning;
using HeroRules::LevelOf;

namespace {

/// The row of an owned item's table entries. A weapon or gun at level 0 reads as level 1.
int RowOf(const std::vector<int>& levels, int id) {
    return std::max(1, LevelOf(levels, id)) - 1;
}

/// The name of a skeleton template: its prefix and the item id. Falls back to the starting item's skeleton, with
/// a warning, for an id that has none.
std::string SkeletonTemplate(std::string_view prefix, int id) {
    std::string name(prefix);
    name += std::to_string(id);
    if (Templates::Exists(name)) return name;
    Log::Warning("no skeleton template ", name, ": the hero holds item ", defaultItemId, "'s");
    name.assign(prefix);
    name += std::to_string(defaultItemId);
    return name;
}

} // namespace

void PlayerController::Awake() {
    rigi = GetComponent<RigidBody2D>();
    ghostTrail_ = GetComponent<GhostTrail>();

    countSkillSword1 = 0;
    idWp = GameManager::idWp;
    idGun = GameManager::idGun;
    if (HeroItems::WeaponOf(idWp).twoSkills && allSkill[weaponZeroHiddenSlot])
        allSkill[weaponZeroHiddenSlot]->GetObject().SetActive(false);
    SetDataPlayer();
    SetskeletonData();
    OnPlayer();
    SettextHP();
    SettextLevel();
    countBullet = static_cast<int>(maxBulletGun);

    const int gunCooldownLevel = LevelOf(GameManager::levelTalentGun, gunCooldownTalent);
    cdGun = idGun >= 0 && idGun < static_cast<int>(timeCdgun.size()) ? timeCdgun[static_cast<std::size_t>(idGun)]
                                                                     : gunRefillSeconds[defaultItemId];
    cdGun -= cdGun * Data::TalentGun.At(gunCooldownTalent, gunCooldownLevel) / percentScale;
    const int killHealLevel = LevelOf(GameManager::levelTalentGun, killHealTalent);
    hpEnemyDie = static_cast<int>(currentHealth * Data::TalentGun.At(killHealTalent, killHealLevel) / percentScale);
    const int regenLevel = LevelOf(GameManager::levelTalentDef, regenTalent);
    if (regenLevel > 0) {
        cdHP = static_cast<int>(currentHealth * Data::TalentDef.At(regenTalent, regenLevel) / percentScale);
        cooldownHPtalent();
    }
    Invoke(&PlayerController::TinhBullet, firstAmmoTickDelay);
    if (!GameManager::isArena && GameManager::Tutorial == 0) tutorial1();

    const int zodiac = GameManager::idZodiac;
    if (zodiac == 0 || zodiac == HeroItems::timedZodiacSign)
        timeS = Data::Constellation2.At(zodiac, LevelOf(GameManager::levelZodiac, zodiac));
}

void PlayerController::SetDataPlayer() {
    // The equipped gun is owned: one at level 0 is raised to level 1.
    if (idGun >= 0 && idGun < static_cast<int>(GameManager::levelGun.size()) &&
        GameManager::levelGun[static_cast<std::size_t>(idGun)] == 0)
        GameManager::levelGun[static_cast<std::size_t>(idGun)] = 1;

    // The skin, the pet, the level and the talents: the same numbers as the shop's stat sheet.
    const HeroStats stats = HeroStatsOf(idWp, idGun);
    damageSkin = stats.damageSkin;
    healthSkin = stats.healthSkin;
    percentatkSpeed = stats.percentatkSpeed;
    percentDmg = stats.percentDmg;
    percentHp = stats.percentHp;
    damagePlayer = stats.damagePlayer;
    damagePlayerGun = stats.damageGun;
    damagePlayerWp = stats.damageWp;
    curDamagePlayerWp = damagePlayerWp;
    dodge = stats.dodge;

    const int gunRow = RowOf(GameManager::levelGun, idGun);
    maxBulletGun = static_cast<float>(Data::numberBulletGun.At(idGun, gunRow));
    maxEff = Data::EffChanceWp.At(idWp, RowOf(GameManager::levelWeapon, idWp));
    const int speedLevel = LevelOf(GameManager::levelTalentDef, speedTalent);
    if (speedLevel > 0) speed += speed * Data::TalentDef.At(speedTalent, speedLevel) / percentScale;

    // The hero starts at full health.
    HealthMaxPlayer = stats.maxHealth;
    currentHealth = HealthMaxPlayer;
    currentSpeed = speed;
}

float PlayerController::MaxHealth() const {
    return HeroMaxHealth(healthSkin, percentHp);
}

void PlayerController::SetskeletonData() {
    Transform& self = GetTransform();
    playerchild[0] = Instantiate(SkeletonTemplate(weaponSkeletonPrefix, idWp), self.Position());
    playerchild[1] = Instantiate(SkeletonTemplate(gunSkeletonPrefix, idGun), self.Position());

    const int weaponRow = RowOf(GameManager::levelWeapon, idWp);
    atkSpeedWp = (Data::atkSpeedWp.At(idWp, weaponRow) + percentatkSpeed) / attackSpeedScale;
    crrAtkSpeedWp = atkSpeedWp;
    const int gunRow = RowOf(GameManager::levelGun, idGun);
    atkSpeedGun = (Data::atkSpeedGun.At(idGun, gunRow) + percentatkSpeed) / attackSpeedScale;
    crrAtkSpeedGun = atkSpeedGun;
    if (auto* melee = playerchild[0]->GetComponent<SkeletonAnimation>())
        melee->GetAnimationState().SetTimeScale(crrAtkSpeedWp);
    if (auto* gun = playerchild[1]->GetComponent<SkeletonAnimation>())
        gun->GetAnimationState().SetTimeScale(crrAtkSpeedGun);

    for (const Ref<SceneObject>& child : playerchild) {
        Transform& transform = child->GetTransform();
        transform.SetParent(&self);
        transform.SetLocalPosition({});
        transform.SetLocalScale({1, 1, 1});
    }
    playerchild[1]->SetActive(false);

    auto* weaponParts = playerchild[0]->GetComponent<SpecialPlayer>();
    const HeroItems::WeaponRule& weapon = HeroItems::WeaponOf(idWp);
    if (weapon.fullPowerEffects && weaponParts && LevelOf(GameManager::levelWeapon, idWp) == weaponMaxLevel) {
        Show(weaponParts->EffFullWeapon1, true);
        Show(weaponParts->EffFullWeapon2, true);
    }
    if (weapon.special) {
        if (weaponParts) special = weaponParts->special;
    } else if (weapon.longSword && lsword) {
        lsword->GetTransform().SetParent(&self);
        lsword->GetTransform().SetLocalPosition(longSwordOffset);
    }
}

void PlayerController::SettextLevel() {
    if (textMeshlevelPlayer) textMeshlevelPlayer->text = std::to_string(GameManager::levelPlayer);
}

void PlayerController::SettextHP() {
    if (textmeshHP) textmeshHP->text = std::to_string(GameManager::totalHP);
}

void PlayerController::tutorial1() {
    // The hand points at the attack button; without one there is nothing to point at.
    Transform* buttons = btnAtk ? btnAtk->GetTransform().Parent() : nullptr;
    if (!buttons) return;
    SceneObject& hand = Instantiate(tutorialHandResource, buttons->Position());
    tu = hand;
    hand.GetTransform().SetParent(buttons);
    hand.GetTransform().SetLocalPosition({});
    if (auto* controller = hand.GetComponent<TutorialController>()) controller->_target = GetObject();
}

void PlayerController::cooldownHPtalent() {
    const int level = LevelOf(GameManager::levelTalentDef, regenTalent);
    if (level <= 0) return;
    // Below the share of the maximum that the talent's level gives, a tick heals more.
    const float low = currentHealth * Data::TalentDef.At(regenTalent, level) / percentScale;
    const int factor = HealthMaxPlayer < low ? regenLowHealthFactor : 1;
    buffHP(static_cast<float>(cdHP * factor));
    CancelInvoke(&PlayerController::cooldownHPtalent);
    Invoke(&PlayerController::cooldownHPtalent, regenPeriod);
}

} // namespace bg
