#pragma once

#include "core/Table.hpp"

namespace bg {

/// The balance tables, per item and level. Item tables (weapons, guns, skins) are read at [item id][level - 1],
/// talent tables at [talent slot][talent level], zodiac tables at [sign][sign level]; the arena reads entry 0
/// whatever the level. Every read goes through Table::At, so an id or level outside a table is a defined value.
struct Data {
    static const Table<int> damageWp;
    static const Table<int> damageWpArena;
    static const Table<float> atkSpeedWp;
    static const Table<float> atkSpeedWpShop;
    /// Weapon 0 never crits nor applies an effect: its rows are zeros.
    static const Table<int> critchanceWp;
    /// Percent.
    static const Table<int> EffChanceWp;
    static const Table<int> damageGun;
    static const Table<int> damageGunArena;
    static const Table<float> atkSpeedGun;
    static const Table<float> atkSpeedGunShop;
    static const Table<int> critchanceGun;
    static const Table<int> numberBulletGun;
    static const Table<int> damageSkin;
    static const Table<int> damageSkinArena;
    static const Table<float> hpSkin;
    static const Table<float> hpSkinArena;
    static const Table<int> dodgeSkin;
    /// Skin 0: attack-speed points; the crit skins: a crit chance; the others: a damage or health percent.
    static const Table<int> specialSkin;
    static const Table<float> TalentWp;
    static const Table<float> TalentGun;
    static const Table<float> TalentDef;
    static const Table<float> Constellation;
    static const Table<float> Constellation2;
};

} // namespace bg
