/*
 * Works out the shop sheet's figures from the equipped items' indices, their levels and the hero's
 * combined stats. SheetOf takes the hero stats once, fills damage, crit, attack speed and the last
 * line in the weapon or gun branch, then adds what both branches share. It reads the global state
 * at each call and keeps nothing, so a sheet is a snapshot to be rebuilt after a change.
 */
#include "menus/shop/StatSheet.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroRules.hpp"
#include "hero/HeroStats.hpp"
#include "hero/HeroTuning.hpp"

#include <algorithm>
#include <charconv>

namespace bg {

namespace {

/// The skill slots of the crit talents of the weapon and gun trees.
constexpr int WeaponCritTalent = 1;
constexpr int GunCritTalent = 1;

// Item tables hold level 1 in row 0, so level 3 reads row 2; levels 0 and 1 both read row 0.
int RowOf(const std::vector<int>& levels, int id) {
    return std::max(1, HeroRules::LevelOf(levels, id)) - 1;
}

// Unlike the item tables, a talent table is indexed by the level itself. An unlearnt talent adds
// nothing, and the cast drops a fraction: 7.5 counts as 7.
int CritTalent(const std::vector<int>& levels, const Table<float>& table, int slot) {
    const int level = HeroRules::LevelOf(levels, slot);
    return level > 0 ? static_cast<int>(table.At(slot, level)) : 0;
}

} // namespace

std::string FloatText(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is cut at the returned end pointer.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

StatSheet SheetOf(bool isWp) {
    const int w = GameManager::idWp;
    const int g = GameManager::idGun;
    const HeroStats stats = HeroStatsOf(w, g);
    // The skin's attack-speed points are the hero's, on the scale of its in-play tables: the shop's tables show
    // them over the same divisor.
    const float speedBonus =
        stats.percentatkSpeed != 0 ? stats.percentatkSpeed / HeroTuning::attackSpeedScale : SheetBaseAtkSpeedBonus;
    StatSheet sheet;
    if (isWp) {
        const int row = RowOf(GameManager::levelWeapon, w);
        sheet.damageWp = stats.damageWp;
        sheet.crit =
            Data::critchanceWp.At(w, row) + CritTalent(GameManager::levelTalentWp, Data::TalentWp, WeaponCritTalent);
        sheet.atkSpeed = Data::atkSpeedWpShop.At(w, row) + speedBonus;
        sheet.lastLine = w == 0 ? NoEffectText : std::to_string(Data::EffChanceWp.At(w, row)) + PercentSuffix;
    } else {
        const int row = RowOf(GameManager::levelGun, g);
        sheet.damageWp = stats.damageGun;
        sheet.crit =
            Data::critchanceGun.At(g, row) + CritTalent(GameManager::levelTalentGun, Data::TalentGun, GunCritTalent);
        sheet.atkSpeed = Data::atkSpeedGunShop.At(g, row) + speedBonus;
        sheet.lastLine = std::to_string(Data::numberBulletGun.At(g, row));
    }
    // Adds to the item and talent crit already set by the branch, so it has to follow both.
    sheet.crit += stats.percentCrit;
    sheet.Hp = stats.maxHealth;
    sheet.dodge = stats.dodge;
    return sheet;
}

} // namespace bg
