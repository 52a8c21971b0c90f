#pragma once

#include "core/GameCounts.hpp"

#include <array>
#include <string_view>

namespace bg {

/// What an arena hero fights with, and the numbers it gives. Every arena hero reads the arena's tables at one fixed
/// level column, so two heroes with the same weapon, gun and skin are alike whatever their players have upgraded;
/// only the skill buttons' cooldowns still follow the player's own weapon talent.
namespace ArenaLoadout {

/// What a loadout change applies to: the melee weapon, the gun or the skin.
inline constexpr int WeaponCode = 0;
inline constexpr int GunCode = 1;
inline constexpr int SkinCode = 2;

/// Every hero enters the match, and comes back from a death, with these.
inline constexpr int StartWeapon = 0;
inline constexpr int StartGun = 0;
inline constexpr int StartSkin = 0;

/// The level column each table is read at.
inline constexpr int Column = 0;
/// The items the arena knows: a change to anything else is refused.
inline constexpr int SkinEnd = 9;
inline constexpr int GunEnd = ArenaGunCount;
inline constexpr int WeaponEnd = WeaponCount;
/// Whether (`type`, `id`) names an item of the arena.
bool Valid(int type, int id);

/// The base health and damage every hero has before its skin, weapon and gun.
inline constexpr float BaseHealth = 1000;
inline constexpr int BaseDamage = 20;
/// Seconds between two ammunition ticks, by arena gun.
inline constexpr std::array<float, GunEnd> GunTickSeconds{0.5f, 0.25f, 0.6f, 0.8f, 0.7f, 0.5f, 0.6f, 0.9f, 0.6f};
float GunTick(int idGun);

/// A hit takes at most this many times the attacker's best single damage: the skills' multiples stay below it. The
/// charge gun's fullest shot is allowed for on its own.
inline constexpr int HitCapFactor = 3;

/// The skin's part, kept across changes: a skin without a special bonus leaves the bonus of the one before.
struct Bonuses {
    int percentDmg = 0;
    float percentHp = 0;
    float percentatkSpeed = 0;
};

struct Stats {
    int damageSkin = 0;
    float healthSkin = 0;
    Bonuses bonuses;
    int damagePlayer = 0;
    int damagePlayerGun = 0;
    int damagePlayerWp = 0;
    int maxEff = 0;
    float maxBulletGun = 0;
    float maxHealth = 0;
};

/// The skin's damage, health and special bonus; a skin without a bonus leaves the one `stats` holds.
void ApplySkin(int skin, Stats& stats);
/// The maximum health of the skin's health and health bonus.
float MaxHealth(float healthSkin, float percentHp);
/// The damages, magazine and effect chance of weapon `idWp` and gun `idGun` with the skin's part in `stats`.
void ApplyWeapons(int idWp, int idGun, Stats& stats);
/// All of it, from `before`'s bonuses.
Stats Of(int idWp, int idGun, int skin, Bonuses before = {});
/// The most one hit of a hero with these numbers can take.
int HitCap(const Stats& stats);

/// The box icons of the guns and skins a weapon box can hold, by id.
inline constexpr std::array<std::string_view, 7> GunSprites{"boxGun0", "boxGun1", "boxGun2", "boxGun3",
                                                            "boxGun4", "boxGun5", "boxGun6"};
inline constexpr std::array<std::string_view, SkinEnd> SkinSprites{
    "boxSkin0", "boxSkin1", "boxSkin2", "boxSkin3", "boxSkin4", "boxSkin5", "boxSkin6", "boxSkin7", "boxSkin8"};
/// The icon of a box holding (`type`, `id`): a code other than the weapon's and the gun's reads as a skin; an id
/// out of range shows the empty box.
std::string_view BoxSprite(int type, int id);
inline constexpr std::string_view EmptyBoxSprite = "boxEmpty";

} // namespace ArenaLoadout

} // namespace bg
