#pragma once

// The damage formula of a hit on an enemy: what the hero's talents, buffs, zodiac sign and combo make of a blow's
// raw damage. Integer arithmetic throughout; every conversion from float truncates toward zero.
namespace bg::EnemyDamage {

/// One hit as the enemy sees it.
struct Hit {
    int damage = 0;
    /// The random spread this hit drew.
    float spread = 1;
    bool gun = false;
    bool crit = false;
    bool headShot = false;
    /// No first-hit bonus has been paid on this enemy yet.
    bool firstHit = false;
    /// The enemy's hit points before the hit, and its maximum.
    float health = 0;
    float maxHealth = 0;
};

struct Result {
    int damage = 0;
    /// The first-hit bonus was paid: the enemy must not pay it again.
    bool firstHitPaid = false;
};

Result Apply(const Hit& hit);

/// A talent's value at the hero's level of it; an unlearnt talent gives nothing.
float WeaponTalent(int row);
float GunTalent(int row);

} // namespace bg::EnemyDamage
