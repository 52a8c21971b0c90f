/*
 * Prepares the hero when it awakes: equipped ids, stats, skeletons, then ammunition, cooldowns,
 * talents and the tutorial hand. The order matters, since StartOwner works from the magazine size
 * and health that StartBody has filled in through SetDataPlayer. The skeletons also come after the
 * stats, because their animation speed includes percentatkSpeed. Health regeneration then keeps
 * itself going by scheduling its own next tick.
 */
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

/// The name of a skeleton template: its prefix and the item id. Falls back to the starting item's skeleton, with
/// a warning, for an id that has none.
std::string SkeletonTemplate(std::string_view prefix, int id) {
    std::string name(prefix);
    name += std::to_string(id);
    // An id of 7 gives the prefix followed by 7. The fallback name is returned without this test,
    // so the starting item's template has to exist for both prefixes.
    if (Templates::Exists(name)) return name;
    Log::Warning("no skeleton template ", name, ": the hero holds item ", defaultItemId, "'s");
    name.assign(prefix);
    name += std::to_string(defaultItemId);
    return name;
}

} // namespace

void PlayerController::Awake() {
    // Both ids are copied before anything else, because the hidden skill slot, the stats and the
    // skeleton names all depend on them.
    idWp = GameManager::idWp;
    idGun = GameManager::idGun;
    StartBody();
    StartOwner();
}

void PlayerController::StartBody() {
    rigi = GetComponent<RigidBody2D>();
    ghostTrail_ = GetComponent<GhostTrail>();

    countSkillSword1 = 0;
    // Only the owner's buttons are touched; another player's hero must not hide a slot on this
    // screen.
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
    // An id outside the table takes the starting gun's refill time instead of reading past the
    // end.
    cdGun = idGun >= 0 && idGun < static_cast<int>(timeCdgun.size()) ? timeCdgun[static_cast<std::size_t>(idGun)]
                                                                     : gunRefillSeconds[defaultItemId];
    // Takes a percentage off the refill time. If percentScale is 100, a base of 4 seconds and a
    // talent value of 25 leave 3 seconds.
    cdGun -= cdGun * Data::TalentGun.At(gunCooldownTalent, gunCooldownLevel) / percentScale;
    const int killHealLevel = LevelOf(GameManager::levelTalentGun, killHealTalent);
    // The heal per kill is a share of full health, fixed here once, with the fraction cut off by
    // the cast.
    hpEnemyDie = static_cast<int>(currentHealth * Data::TalentGun.At(killHealTalent, killHealLevel) / percentScale);
    const int regenLevel = LevelOf(GameManager::levelTalentDef, regenTalent);
    if (regenLevel > 0) {
        // cdHP has to be set before the call below, which heals by it at once and then starts the
        // repeating ticks.
        cdHP = static_cast<int>(currentHealth * Data::TalentDef.At(regenTalent, regenLevel) / percentScale);
        cooldownHPtalent();
    }
    Invoke(&PlayerController::TinhBullet, firstAmmoTickDelay);
    if (!GameManager::isArena && !GameManager::isDefenseMultiplayer && GameManager::Tutorial == 0) tutorial1();

    // Signs other than 0 and the timed one leave timeS untouched.
    const int zodiac = GameManager::idZodiac;
    if (zodiac == 0 || zodiac == HeroItems::timedZodiacSign)
        timeS = Data::Constellation2.At(zodiac, LevelOf(GameManager::levelZodiac, zodiac));
}

PlayerController::Loadout PlayerController::SavedLoadout() const {
    return SavedItemLevels(idWp, idGun);
}

void PlayerController::SetDataPlayer() {
    // The equipped gun is owned: one at level 0 is raised to level 1.
    if (idGun >= 0 && idGun < static_cast<int>(GameManager::levelGun.size()) &&
        GameManager::levelGun[static_cast<std::size_t>(idGun)] == 0)
        GameManager::levelGun[static_cast<std::size_t>(idGun)] = 1;

    // The skin, the pet, the level and the talents: the same numbers as the shop's stat sheet.
    const Loadout items = ItemLevels();
    const HeroStats stats = HeroStatsOf(idWp, idGun, items);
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

    // Table columns count from 0 while levels count from 1, so level 5 reads column 4. Level 0 is
    // treated as level 1, which avoids column -1.
    maxBulletGun = static_cast<float>(Data::numberBulletGun.At(idGun, std::max(1, items.gunLevel) - 1));
    maxEff = Data::EffChanceWp.At(idWp, std::max(1, items.weaponLevel) - 1);
    const int speedLevel = LevelOf(GameManager::levelTalentDef, speedTalent);
    // Adds to speed in place, so running this method twice on one hero would apply the talent
    // twice. With a percentScale of 100 and a talent value of 10, a speed of 5 becomes 5.5, and a
    // second run would make it 6.05.
    if (speedLevel > 0) speed += speed * Data::TalentDef.At(speedTalent, speedLevel) / percentScale;

    // The hero starts at full health.
    HealthMaxPlayer = stats.maxHealth;
    // The two names read the wrong way round: currentHealth holds the maximum, and HealthMaxPlayer
    // holds the health that is left. BuffHealth heals fully by copying the first into the second.
    currentHealth = HealthMaxPlayer;
    currentSpeed = speed;
}

float PlayerController::MaxHealth() const {
    // Worked out afresh on each call from healthSkin and percentHp, so SetDataPlayer must have run
    // first. LevelUp stores the result in currentHealth.
    return HeroMaxHealth(healthSkin, percentHp);
}

void PlayerController::SetskeletonData() {
    Transform& self = GetTransform();
    // Slot 0 is the melee weapon's skeleton and slot 1 the gun's; the code below relies on that
    // order.
    playerchild[0] = Instantiate(SkeletonTemplate(weaponSkeletonPrefix, idWp), self.Position());
    playerchild[1] = Instantiate(SkeletonTemplate(gunSkeletonPrefix, idGun), self.Position());

    const Loadout items = ItemLevels();
    const int weaponRow = std::max(1, items.weaponLevel) - 1;
    // The bonus is added to the table value before scaling. If attackSpeedScale is 100, a table
    // value of 100 with a bonus of 20 plays the animation at 1.2 times its speed.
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
        // Position and scale are set after the parent, so that they are relative to the hero.
        Transform& transform = child->GetTransform();
        transform.SetParent(&self);
        transform.SetLocalPosition({});
        transform.SetLocalScale({1, 1, 1});
    }
    // The hero begins with the melee weapon in view; the gun's skeleton is fully set up before it
    // is hidden.
    playerchild[1]->SetActive(false);

    auto* weaponParts = playerchild[0]->GetComponent<SpecialPlayer>();
    const HeroItems::WeaponRule& weapon = HeroItems::WeaponOf(idWp);
    // Placed before the ownership check, so these effects show on other players' heroes too. The
    // level must equal the maximum exactly.
    if (weapon.fullPowerEffects && weaponParts && items.weaponLevel == weaponMaxLevel) {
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
    // Kept in tu so that the attack and gun buttons can move the hand and the first skill button
    // can remove it.
    tu = hand;
    hand.GetTransform().SetParent(buttons);
    hand.GetTransform().SetLocalPosition({});
    if (auto* controller = hand.GetComponent<TutorialController>()) controller->_target = GetObject();
}

void PlayerController::cooldownHPtalent() {
    const int level = LevelOf(GameManager::levelTalentDef, regenTalent);
    // At level 0 nothing more is scheduled, which ends the chain.
    if (level <= 0) return;
    // Below the share of the maximum that the talent's level gives, a tick heals more.
    const float low = currentHealth * Data::TalentDef.At(regenTalent, level) / percentScale;
    // With a percentScale of 100, a maximum of 1000 and a talent value of 5, the threshold is 50:
    // a hero with 40 left gets the larger heal, one with 50 the normal one.
    const int factor = HealthMaxPlayer < low ? regenLowHealthFactor : 1;
    buffHP(static_cast<float>(cdHP * factor));
    // Clearing the pending tick first keeps a single chain running, even if this is called from
    // elsewhere.
    CancelInvoke(&PlayerController::cooldownHPtalent);
    Invoke(&PlayerController::cooldownHPtalent, regenPeriod);
}

} // namespace bg
