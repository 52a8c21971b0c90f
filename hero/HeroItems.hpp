#pragma once

#include "core/GameCounts.hpp"

#include <array>
#include <cstddef>
#include <iterator>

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

/// What a melee hit of a weapon may leave on the enemy, maxEff times in a hundred.
enum class WeaponEffect { None, Stun, Freeze, Slow, Burn };
/// The strikes of a weapon's combo: the standard five, the heavy weapons' three ending in the finisher (with an air
/// strike that does not hover), the whip's two lashes.
enum class WeaponCombo { Standard, Heavy, Whip };

/// What tells one melee weapon from another in the hero's code. The defaults are a plain weapon's.
struct WeaponRule {
    WeaponEffect effect = WeaponEffect::None;
    WeaponCombo combo = WeaponCombo::Standard;
    /// Its first strike is drawn at random from two.
    bool randomFirstStrike = false;
    /// Its skeleton carries a special effect object, and for one weapon it shows while the weapon strikes.
    bool special = false;
    bool specialWhileStriking = false;
    /// It has two skills: the third skill button is hidden.
    bool twoSkills = false;
    /// Its third skill goes on to a second stage.
    bool skill3SecondStage = true;
    /// The long sword: it floats at the hero's side, and its first skill has a window of several uses.
    bool longSword = false;
    /// At the top level its skeleton shows its full-power effects.
    bool fullPowerEffects = true;
};

/// Nine weapons in a row, from the long sword to the third special weapon, leave an effect: three stun, three
/// freeze, two slow and one burns. The starting sword and the mace leave none.
inline constexpr WeaponRule Weapons[] = {
    {.randomFirstStrike = true, .twoSkills = true, .fullPowerEffects = false}, // the starting sword
    {.effect = WeaponEffect::Freeze, .longSword = true},
    {.effect = WeaponEffect::Stun, .combo = WeaponCombo::Whip},
    {.effect = WeaponEffect::Slow, .combo = WeaponCombo::Heavy}, // the scythe
    {.effect = WeaponEffect::Slow},                              // the spinning blades
    {.effect = WeaponEffect::Stun, .combo = WeaponCombo::Heavy}, // the hammer
    {.effect = WeaponEffect::Freeze},                            // the cloud
    {.effect = WeaponEffect::Burn, .special = true, .specialWhileStriking = true},
    {.effect = WeaponEffect::Freeze, .special = true},
    {.effect = WeaponEffect::Stun, .special = true},
    {.skill3SecondStage = false}, // the mace
};
static_assert(std::size(Weapons) == WeaponCount, "one row per melee weapon");

inline constexpr WeaponRule PlainWeapon{};

/// The row of a weapon; an id outside the table reads a plain weapon's.
constexpr const WeaponRule& WeaponOf(int id) {
    return id >= 0 && id < WeaponCount ? Weapons[static_cast<std::size_t>(id)] : PlainWeapon;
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
/// What each zodiac sign's special does. The power and the lion last timeS seconds, from their row of
/// Constellation2; the power shortens the skills' cooldowns by its row of Constellation and the lion quickens the
/// attacks and strengthens the hits by its own. The shield holds its row of Constellation as a share of the
/// maximum health for its row of Constellation2 in seconds; the assassin fights for its row of Constellation in
/// seconds and strikes with its row of Constellation2 as a share of the melee damage.
inline constexpr int powerSign = 0;
inline constexpr int shieldSign = 1;
inline constexpr int lionSign = 2;
inline constexpr int assassinSign = 3;
/// Besides sign 0, the sign whose special lasts timeS seconds.
inline constexpr int timedZodiacSign = lionSign;
static_assert(powerSign == 0, "the set-up reads sign 0's length as the power special's");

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
