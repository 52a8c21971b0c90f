#pragma once

#include <array>

// What each item id of the hero is: the weapons, guns, pets and zodiac signs whose ids the hero's code tells apart.
// The balance tables (core/Data.hpp) hold their numbers; this says which id is which kind.
namespace bg::HeroItems {

// --- melee weapons -------------------------------------------------------------------------------------------------
/// The starting sword: two skills, and a first strike drawn at random from two.
inline constexpr int swordWeaponId = 0;
inline constexpr int longSwordWeaponId = 1;
inline constexpr int whipWeaponId = 2;
inline constexpr int scytheWeaponId = 3;
inline constexpr int spinWeaponId = 4;
inline constexpr int hammerWeaponId = 5;
inline constexpr int cloudWeaponId = 6;
/// The three weapons whose skeletons carry a special effect object.
inline constexpr int specialWeaponIdA = 7;
inline constexpr int specialWeaponIdB = 8;
inline constexpr int specialWeaponIdC = 9;
/// The mace, whose third skill has no second stage.
inline constexpr int plainSkill3WeaponId = 10;
/// The weapon whose first strike is drawn at random.
inline constexpr int randomAttackWeaponId = swordWeaponId;
/// The weapon whose special effect shows while it strikes.
inline constexpr int specialEffectWeaponId = specialWeaponIdA;

constexpr bool IsSpecialWeapon(int id) {
    return id == specialWeaponIdA || id == specialWeaponIdB || id == specialWeaponIdC;
}
/// The heavy weapons: a three-step combo ending in the finisher, and an air strike without hovering.
constexpr bool IsHeavyWeapon(int id) {
    return id == hammerWeaponId || id == scytheWeaponId;
}

/// What a melee hit of each weapon may leave on the enemy, maxEff times in a hundred.
enum class WeaponEffect { None, Stun, Freeze, Slow, Burn, Lightning };

constexpr WeaponEffect EffectOfWeapon(int id) {
    switch (id) {
    case scytheWeaponId:
        return WeaponEffect::Slow;
    case hammerWeaponId:
        return WeaponEffect::Stun;
    case specialWeaponIdA:
        return WeaponEffect::Burn;
    case specialWeaponIdB:
        return WeaponEffect::Freeze;
    case specialWeaponIdC:
        return WeaponEffect::Lightning;
    default:
        return WeaponEffect::None;
    }
}

// --- guns ----------------------------------------------------------------------------------------------------------
inline constexpr int pistolGunId = 0;
inline constexpr int machineGunId = 1;
/// Its shots use the second bullet; its damage is multiplied by its own id.
inline constexpr int secondBulletGunId = 2;
inline constexpr int secondBulletFactor = secondBulletGunId;
inline constexpr int shotgunGunId = 3;
inline constexpr int laserGunId = 4;
inline constexpr int chargeGunId = 5;
inline constexpr int musicGunId = 6;
inline constexpr int electricGunId = 7;
inline constexpr int closeGunId = 8;
inline constexpr int pushGunId = 9;
/// The hold-to-fire guns: holding the gun button charges or streams, letting go releases.
inline constexpr std::array<int, 3> focusGunIds{chargeGunId, musicGunId, electricGunId};
/// The gun whose button also reaches what lies over it, and releases the charge from there.
inline constexpr int rayGunId = chargeGunId;
inline constexpr int releaseGunId = chargeGunId;

constexpr bool IsFocusGun(int id) {
    return id == focusGunIds[0] || id == focusGunIds[1] || id == focusGunIds[2];
}

// --- pets and zodiac signs -----------------------------------------------------------------------------------------
/// The pets that strengthen the hero: A adds health, B and C damage.
inline constexpr int petIdA = 0;
inline constexpr int petIdB = 1;
inline constexpr int petIdC = 2;
/// Besides sign 0, the sign whose special lasts timeS seconds.
inline constexpr int timedZodiacSign = 2;

// --- skins ---------------------------------------------------------------------------------------------------------
/// What a skin's special value means for the hero.
enum class SkinSpecial { None, AttackSpeed, Damage, Health };

constexpr SkinSpecial SpecialOfSkin(int id) {
    switch (id) {
    case 0:
        return SkinSpecial::AttackSpeed;
    case 2:
    case 5:
    case 7:
    case 9:
    case 11:
        return SkinSpecial::Damage;
    case 3:
    case 6:
    case 8:
    case 10:
    case 12:
    case 13:
        return SkinSpecial::Health;
    default: // 1 and 4 make enemies easier to crit instead
        return SkinSpecial::None;
    }
}

} // namespace bg::HeroItems
