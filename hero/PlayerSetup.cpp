#include "hero/PlayerController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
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
    idWp = GameManager::idWp;
    idGun = GameManager::idGun;
    StartBody();
    StartOwner();
}

void PlayerController::StartBody() {
    rigi = GetComponent<RigidBody2D>();
    ghostTrail_ = GetComponent<GhostTrail>();

    countSkillSword1 = 0;
    if (OwnsHero() && HeroItems::WeaponOf(idWp).twoSkills && allSkill[weaponZeroHiddenSlot])
        allSkill[weaponZeroHiddenSlot]->GetObject().SetActive(false);
    SetDataPlayer();
    SetskeletonData();
    OnPlayer();
}

void PlayerController::StartOwner() {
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
    if (!GameManager::isArena && !GameManager::isDefenseMultiplayer && GameManager::Tutorial == 0) tutorial1();

    const int zodiac = GameManager::idZodiac;
    if (zodiac == 0 || zodiac == HeroItems::timedZodiacSign)
        timeS = Data::Constellation2.At(zodiac, LevelOf(GameManager::levelZodiac, zodiac));
}

PlayerController::Loadout PlayerController::SavedLoadout() const {
    Loadout items;
    items.skin = GameManager::idSkin;
    items.skinLevel = LevelOf(GameManager::levelSkin, items.skin);
    items.weaponLevel = LevelOf(GameManager::levelWeapon, idWp);
    items.gunLevel = LevelOf(GameManager::levelGun, idGun);
    items.dodgeTalentLevel = LevelOf(GameManager::levelTalentDef, dodgeTalent);
    return items;
}

void PlayerController::SetDataPlayer() {
    // A. The skin. One not owned (id below 0, or level 0) gives nothing.
    if (idGun >= 0 && idGun < static_cast<int>(GameManager::levelGun.size()) &&
        GameManager::levelGun[static_cast<std::size_t>(idGun)] == 0)
        GameManager::levelGun[static_cast<std::size_t>(idGun)] = 1;
    const Loadout items = ItemLevels();
    const int skin = items.skin;
    const int skinLevel = items.skinLevel;
    const bool skinOwned = skin >= 0 && skinLevel > 0;
    const int skinRow = skinLevel - 1;
    damageSkin = skinOwned ? Data::damageSkin.At(skin, skinRow) : 0;
    healthSkin = skinOwned ? Data::hpSkin.At(skin, skinRow) : 0;
    if (skinOwned && skin < items.specialSkinEnd) {
        const int value = Data::specialSkin.At(skin, skinRow);
        switch (HeroItems::SpecialOfSkin(skin)) {
        case HeroItems::SkinSpecial::AttackSpeed:
            percentatkSpeed = static_cast<float>(value);
            break;
        case HeroItems::SkinSpecial::Damage:
            percentDmg = value;
            break;
        case HeroItems::SkinSpecial::Health:
            percentHp = static_cast<float>(value);
            break;
        case HeroItems::SkinSpecial::None:
            break;
        }
    }

    // B. The pet.
    if (GameManager::idPet == HeroItems::petIdA) percentHp += petHealthBonus;
    if (GameManager::idPet == HeroItems::petIdB) percentDmg += petDamageBonusA;
    if (GameManager::idPet == HeroItems::petIdC) percentDmg += petDamageBonusB;

    // C. Base damage. A level below 1 counts as 1.
    const int level = std::max(1, GameManager::levelPlayer);
    damagePlayer = damagePerLevel + level * damagePerLevel + damageSkin;

    // D. Gun damage.
    const int gunRow = std::max(1, items.gunLevel) - 1;
    const int gun = Data::damageGun.At(idGun, gunRow);
    const float gunTalent = Data::TalentGun.At(gunDamageTalent, LevelOf(GameManager::levelTalentGun, gunDamageTalent));
    damagePlayerGun = damagePlayer + gun + static_cast<int>(gun * gunTalent / percentScale);
    damagePlayerGun += damagePlayerGun * percentDmg / percentScale;
    if (idGun == HeroItems::secondBulletGunId) damagePlayerGun *= HeroItems::secondBulletFactor;

    // E. Melee damage and the weapon's values.
    const int weaponRow = std::max(1, items.weaponLevel) - 1;
    const int weapon = Data::damageWp.At(idWp, weaponRow);
    const float weaponTalent =
        Data::TalentWp.At(weaponDamageTalent, LevelOf(GameManager::levelTalentWp, weaponDamageTalent));
    damagePlayerWp = damagePlayer + weapon + static_cast<int>(weaponTalent * weapon / percentScale);
    damagePlayerWp += damagePlayerWp * percentDmg / percentScale;
    curDamagePlayerWp = damagePlayerWp;
    maxBulletGun = static_cast<float>(Data::numberBulletGun.At(idGun, gunRow));
    maxEff = Data::EffChanceWp.At(idWp, weaponRow);
    const int speedLevel = LevelOf(GameManager::levelTalentDef, speedTalent);
    if (speedLevel > 0) speed += speed * Data::TalentDef.At(speedTalent, speedLevel) / percentScale;

    // F. Dodge.
    dodge = skinOwned ? Data::dodgeSkin.At(skin, skinRow) : 0;
    const int dodgeLevel = items.dodgeTalentLevel;
    if (dodgeLevel > 0) dodge += static_cast<int>(Data::TalentDef.At(dodgeTalent, dodgeLevel));

    // G and H. The hero starts at full health.
    HealthMaxPlayer = MaxHealth();
    currentHealth = HealthMaxPlayer;
    currentSpeed = speed;
}

float PlayerController::MaxHealth() const {
    // A level below 1 counts as 1, so the logarithm is defined.
    const int level = std::max(1, GameManager::levelPlayer);
    const float logLevel = std::log(static_cast<float>(level)) / std::log(healthLogBase);
    float health = static_cast<float>(healthBase + static_cast<int>(healthGrowth * logLevel)) + healthSkin;
    health += std::trunc(health * percentHp / percentScale);
    const int healthLevel = LevelOf(GameManager::levelTalentDef, healthTalent);
    if (healthLevel > 0) health += std::trunc(health * Data::TalentDef.At(healthTalent, healthLevel) / percentScale);
    return health;
}

void PlayerController::SetskeletonData() {
    Transform& self = GetTransform();
    playerchild[0] = Instantiate(SkeletonTemplate(weaponSkeletonPrefix, idWp), self.Position());
    playerchild[1] = Instantiate(SkeletonTemplate(gunSkeletonPrefix, idGun), self.Position());

    const Loadout items = ItemLevels();
    const int weaponRow = std::max(1, items.weaponLevel) - 1;
    atkSpeedWp = (Data::atkSpeedWp.At(idWp, weaponRow) + percentatkSpeed) / attackSpeedScale;
    crrAtkSpeedWp = atkSpeedWp;
    const int gunRow = std::max(1, items.gunLevel) - 1;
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
    // The long sword and the special effect belong to the player's own hero.
    if (!OwnsHero()) return;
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
