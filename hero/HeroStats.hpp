#pragma once

namespace bg {

/// The hero's numbers as the equipped skin, the pet, the hero level and the talents make them: what the hero
/// sets itself up with at the start of a level, and what the shop's stat sheet shows. One computation for both,
/// so the sheet never promises what the level does not give.
struct HeroStats {
    int damageSkin = 0;
    float healthSkin = 0;
    /// Attack-speed points, damage percent, health percent and crit points of the skin's special and the pet.
    float percentatkSpeed = 0;
    int percentDmg = 0;
    float percentHp = 0;
    int percentCrit = 0;
    /// Damage of the hero level and the skin, before the weapon or the gun.
    int damagePlayer = 0;
    int damageGun = 0;
    int damageWp = 0;
    /// Percent.
    int dodge = 0;
    float maxHealth = 0;
};

/// The levels of the items a hero carries: its player's saved ones, or, for another player's copy online, the ones
/// that player sent.
struct HeroLoadout {
    int skin = -1;
    /// Saved levels (0: not owned); a weapon or gun at level 0 reads as level 1.
    int skinLevel = 0;
    int weaponLevel = 0;
    int gunLevel = 0;
    int dodgeTalentLevel = 0;
    /// Skins from this id on carry no special bonus.
    int specialSkinEnd = 1 << 30;
};

/// This client's player's saved levels of the skin, weapon `idWp`, gun `idGun` and the dodge talent.
HeroLoadout SavedItemLevels(int idWp, int idGun);

/// The numbers of the hero holding weapon `idWp` and gun `idGun` at the levels of `items`, with the pet, hero
/// level and talents of the global state as it is now. A skin or pet id outside its table, or a skin not owned,
/// counts as none; a weapon or gun at level 0 reads as level 1.
HeroStats HeroStatsOf(int idWp, int idGun, const HeroLoadout& items);
/// The same with the saved levels: what the shop's sheet shows.
HeroStats HeroStatsOf(int idWp, int idGun);

/// The maximum health at the current hero level with the skin's health and the health percent given: the level's
/// share, then the percent, then the defence health talent's percent.
float HeroMaxHealth(float healthSkin, float percentHp);

} // namespace bg
