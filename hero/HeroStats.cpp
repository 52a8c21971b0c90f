/*
 * Turns item levels and the global pet, hero level and talents into one HeroStats. The
 * two-argument HeroStatsOf gathers the saved levels and hands them to the three-argument one,
 * which does the sums. Skin and pet come first, because the damage and health steps read the
 * percents they add up. HeroMaxHealth reads the hero level and health talent from the global state
 * itself.
 */
#include "hero/HeroStats.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "hero/HeroTuning.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace HeroTuning;
using HeroRules::LevelOf;

namespace {

/// The row of an owned item's table entries. A weapon or gun at level 0 reads as level 1.
int RowOf(int level) {
    return std::max(1, level) - 1;
}

} // namespace

HeroLoadout SavedItemLevels(int idWp, int idGun) {
    // specialSkinEnd keeps its default here, far above the skin ids, so the saved skin keeps its
    // special.
    HeroLoadout items;
    items.skin = GameManager::idSkin;
    items.skinLevel = LevelOf(GameManager::levelSkin, items.skin);
    items.weaponLevel = LevelOf(GameManager::levelWeapon, idWp);
    items.gunLevel = LevelOf(GameManager::levelGun, idGun);
    items.dodgeTalentLevel = LevelOf(GameManager::levelTalentDef, dodgeTalent);
    return items;
}

HeroStats HeroStatsOf(int idWp, int idGun) {
    return HeroStatsOf(idWp, idGun, SavedItemLevels(idWp, idGun));
}

HeroStats HeroStatsOf(int idWp, int idGun, const HeroLoadout& items) {
    HeroStats stats;
    // The skin. One not owned (an id outside the skins, or level 0) gives nothing.
    const int skin = items.skin;
    const int skinLevel = items.skinLevel;
    const bool skinOwned = skin >= 0 && skin < SkinCount && skinLevel > 0;
    // This is -1 for a skin at level 0, so each table read by skinRow has to stay behind
    // skinOwned.
    const int skinRow = skinLevel - 1;
    if (skinOwned) {
        stats.damageSkin = Data::damageSkin.At(skin, skinRow);
        stats.healthSkin = Data::hpSkin.At(skin, skinRow);
    }
    if (skinOwned && skin < items.specialSkinEnd) {
        const int value = Data::specialSkin.At(skin, skinRow);
        switch (HeroItems::SpecialOfSkin(skin)) {
        case HeroItems::SkinSpecial::AttackSpeed:
            stats.percentatkSpeed = static_cast<float>(value);
            break;
        case HeroItems::SkinSpecial::Damage:
            stats.percentDmg = value;
            break;
        case HeroItems::SkinSpecial::Health:
            stats.percentHp = static_cast<float>(value);
            break;
        case HeroItems::SkinSpecial::None:
            // The crit skins: their special is a crit chance.
            stats.percentCrit = value;
            break;
        }
    }

    // The pet.
    if (GameManager::idPet == HeroItems::petIdA) stats.percentHp += petHealthBonus;
    // Added, not assigned: a damage skin may already have set the percent, and the two sum before
    // being applied once.
    if (GameManager::idPet == HeroItems::petIdB) stats.percentDmg += petDamageBonusA;
    if (GameManager::idPet == HeroItems::petIdC) stats.percentDmg += petDamageBonusB;

    // Base damage. A level below 1 counts as 1.
    const int level = std::max(1, GameManager::levelPlayer);
    stats.damagePlayer = damagePerLevel + level * damagePerLevel + stats.damageSkin;

    // Gun damage.
    const int gun = Data::damageGun.At(idGun, RowOf(items.gunLevel));
    const float gunTalent = Data::TalentGun.At(gunDamageTalent, LevelOf(GameManager::levelTalentGun, gunDamageTalent));
    // The talent raises the gun's own share only, fraction dropped: player damage 22, gun 30 and
    // talent 15 give 22 + 30 + 4 = 56.
    stats.damageGun = stats.damagePlayer + gun + static_cast<int>(gun * gunTalent / percentScale);
    // Whole-number arithmetic, so the product must come before the division: 56 at 8 percent gains
    // 448 / 100 = 4.
    stats.damageGun += stats.damageGun * stats.percentDmg / percentScale;
    if (idGun == HeroItems::secondBulletGunId) stats.damageGun *= HeroItems::secondBulletFactor;

    // Melee damage.
    const int weapon = Data::damageWp.At(idWp, RowOf(items.weaponLevel));
    const float weaponTalent =
        Data::TalentWp.At(weaponDamageTalent, LevelOf(GameManager::levelTalentWp, weaponDamageTalent));
    stats.damageWp = stats.damagePlayer + weapon + static_cast<int>(weaponTalent * weapon / percentScale);
    stats.damageWp += stats.damageWp * stats.percentDmg / percentScale;

    // Dodge.
    stats.dodge = skinOwned ? Data::dodgeSkin.At(skin, skinRow) : 0;
    const int dodgeLevel = items.dodgeTalentLevel;
    // The talent table is read at the level itself, while the skin tables are read at level - 1.
    if (dodgeLevel > 0) stats.dodge += static_cast<int>(Data::TalentDef.At(dodgeTalent, dodgeLevel));

    stats.maxHealth = HeroMaxHealth(stats.healthSkin, stats.percentHp);
    return stats;
}

float HeroMaxHealth(float healthSkin, float percentHp) {
    // A level below 1 counts as 1, so the logarithm is defined.
    const int level = std::max(1, GameManager::levelPlayer);
    // Change of base: level 1 gives 0 and so 140 health, level 2 gives 1 and so 320, before the
    // skin's share.
    const float logLevel = std::log(static_cast<float>(level)) / std::log(healthLogBase);
    float health = static_cast<float>(healthBase + static_cast<int>(healthGrowth * logLevel)) + healthSkin;
    // The percents compound, each truncated: 320 with 10 percent is 352, and a talent of 5 then
    // adds 17, not 17.6.
    health += std::trunc(health * percentHp / percentScale);
    const int healthLevel = LevelOf(GameManager::levelTalentDef, healthTalent);
    if (healthLevel > 0) health += std::trunc(health * Data::TalentDef.At(healthTalent, healthLevel) / percentScale);
    return health;
}

} // namespace bg
