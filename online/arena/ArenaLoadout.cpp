/*
 * Turns a skin, a weapon and a gun into an arena hero's combat numbers, read from the Data tables.
 * Of sets the order: the skin comes first, because its damage, health and percent bonuses feed
 * both the maximum health and the weapon damage. HitCap then derives the largest accepted hit from
 * the finished stats, and the remaining functions check ids or map them to a firing interval or a
 * sprite.
 */
#include "online/arena/ArenaLoadout.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "hero/HeroTuning.hpp"

#include <algorithm>
#include <cmath>

namespace bg::ArenaLoadout {

namespace {

constexpr float PercentScale = 100;

} // namespace

bool Valid(int type, int id) {
    switch (type) {
    case WeaponCode:
        return id >= 0 && id < WeaponEnd;
    case GunCode:
        return id >= 0 && id < GunEnd;
    case SkinCode:
        return id >= 0 && id < SkinEnd;
    default:
        return false;
    }
}

float GunTick(int idGun) {
    // An id out of range falls back to the first gun's interval.
    return idGun >= 0 && idGun < GunEnd ? GunTickSeconds[static_cast<std::size_t>(idGun)] : GunTickSeconds[0];
}

void ApplySkin(int skin, Stats& stats) {
    // An unknown skin leaves the stats as they were, including the bonuses passed in.
    if (skin < 0 || skin >= SkinEnd) return;
    stats.damageSkin = Data::damageSkinArena.At(skin, Column);
    stats.healthSkin = Data::hpSkinArena.At(skin, Column);
    // One table value per skin; the skin's special decides which bonus it replaces. The other
    // bonuses keep what they had, and None ignores the value.
    const int value = Data::specialSkin.At(skin, Column);
    switch (HeroItems::SpecialOfSkin(skin)) {
    case HeroItems::SkinSpecial::AttackSpeed:
        stats.bonuses.percentatkSpeed = static_cast<float>(value);
        break;
    case HeroItems::SkinSpecial::Damage:
        stats.bonuses.percentDmg = value;
        break;
    case HeroItems::SkinSpecial::Health:
        stats.bonuses.percentHp = static_cast<float>(value);
        break;
    case HeroItems::SkinSpecial::None:
        break;
    }
}

float MaxHealth(float healthSkin, float percentHp) {
    const float health = healthSkin + BaseHealth;
    // Only the bonus is truncated: 250 health with 15 percent adds 37, not 37.5, giving 287.
    return health + std::trunc(health * percentHp / PercentScale);
}

// Needs damageSkin and percentDmg already set by ApplySkin, and ids that Valid accepts, as they
// are not checked here.
void ApplyWeapons(int idWp, int idGun, Stats& stats) {
    stats.damagePlayer = stats.damageSkin + BaseDamage;
    int gun = stats.damagePlayer + Data::damageGunArena.At(idGun, Column);
    // Multiplies before dividing, since 10 / 100 alone would be 0 in integers: 55 with 10 percent
    // gains 5 and becomes 60.
    gun += gun * stats.bonuses.percentDmg / static_cast<int>(PercentScale);
    // Applied after the percentage, so the factor scales the bonus too.
    if (idGun == HeroItems::secondBulletGunId) gun *= HeroItems::secondBulletFactor;
    stats.damagePlayerGun = gun;
    stats.maxBulletGun = static_cast<float>(Data::numberBulletGun.At(idGun, Column));
    int weapon = stats.damagePlayer + Data::damageWpArena.At(idWp, Column);
    weapon += weapon * stats.bonuses.percentDmg / static_cast<int>(PercentScale);
    stats.damagePlayerWp = weapon;
    stats.maxEff = Data::EffChanceWp.At(idWp, Column);
}

Stats Of(int idWp, int idGun, int skin, Bonuses before) {
    Stats stats;
    stats.bonuses = before;
    ApplySkin(skin, stats);
    stats.maxHealth = MaxHealth(stats.healthSkin, stats.bonuses.percentHp);
    ApplyWeapons(idWp, idGun, stats);
    return stats;
}

int HitCap(const Stats& stats) {
    const long long best = std::max({stats.damagePlayerWp, stats.damagePlayerGun, stats.damagePlayer, 1});
    // Worked out in long long because damage times magazine size can exceed an int; the final
    // bound makes the cast back fit. The 1 above keeps the base positive when all damages are
    // zero.
    const long long charged = static_cast<long long>(stats.damagePlayerGun) *
                              static_cast<long long>(stats.maxBulletGun) / HeroTuning::chargedShotDivisor;
    return static_cast<int>(std::min<long long>(std::max(best * HitCapFactor, charged), 1'000'000'000));
}

std::string_view BoxSprite(int type, int id) {
    if (type == WeaponCode)
        return id >= 0 && id < WeaponEnd ? GameManager::nameSpriteWeapon.At(id, Column) : EmptyBoxSprite;
    if (type == GunCode)
        return id >= 0 && id < static_cast<int>(GunSprites.size()) ? GunSprites[static_cast<std::size_t>(id)]
                                                                   : EmptyBoxSprite;
    // Any type other than weapon or gun is treated as a skin.
    return id >= 0 && id < SkinEnd ? SkinSprites[static_cast<std::size_t>(id)] : EmptyBoxSprite;
}

} // namespace bg::ArenaLoadout
