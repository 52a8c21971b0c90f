#pragma once

#include <string>

namespace bg {

/// What the shop's stat sheet shows for the equipped items: the same damage, health and dodge as the hero in a
/// level (HeroStatsOf), with the weapon's or gun's crit and the shop's attack speed beside them.
struct StatSheet {
    int damageWp = 0;
    /// Percent.
    int crit = 0;
    float atkSpeed = 0;
    float Hp = 0;
    /// Percent.
    int dodge = 0;
    /// The last line: the weapon's effect chance, "none" for the first weapon, or the gun's bullets.
    std::string lastLine;
};

/// Weapon 0 has no hit effect; its last line says so.
inline constexpr const char* NoEffectText = "none";
inline constexpr const char* PercentSuffix = "%";
/// The attack-speed points every skin but skin 0 adds on the sheet.
inline constexpr float SheetBaseAtkSpeedBonus = 0;

/// The sheet of the equipped melee weapon (`isWp`) or gun, from the global state as it is now.
StatSheet SheetOf(bool isWp);

/// A float as the sheet and the dialogs write it: the shortest text that reads back the same value.
std::string FloatText(float value);

} // namespace bg
