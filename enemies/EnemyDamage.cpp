/*
 * Turns one hit into whole-number damage by running the raw amount through a fixed chain of
 * bonuses and multipliers, each applied to the total the last one left. Gun and melee hits start
 * in separate branches, then share the later steps. Talent levels, buff flags and the combo are
 * read from GameManager and left unchanged, so the caller has to act on the returned firstHitPaid
 * flag itself.
 */
#include "enemies/EnemyDamage.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/HeroRules.hpp"

#include <cmath>
#include <vector>

namespace bg::EnemyDamage {

using namespace EnemyTuning;

namespace {

using HeroRules::LevelOf;
// A runaway product gives the largest hit, never undefined.
using HeroRules::TruncToInt;

float Talent(const Table<float>& table, const std::vector<int>& levels, int row) {
    const int level = LevelOf(levels, row);
    return level > UnlearnedTalentLevel ? table.At(row, level) : 0.f;
}

/// dmg plus a part made whole first.
int Add(int dmg, double part) {
    // The part is truncated before the sum, which matters for a negative one: 10 plus -0.5 stays
    // 10, where truncating the sum would give 9.
    return TruncToInt(static_cast<double>(dmg) + std::trunc(part));
}

/// dmg plus its share of a percentage.
int Bonus(int dmg, double percent) {
    return Add(dmg, static_cast<double>(dmg) * percent / PercentDivisor);
}

int Scaled(int dmg, int numerator, int denominator) {
    return TruncToInt(static_cast<double>(dmg) * numerator / denominator);
}

} // namespace

float WeaponTalent(int row) {
    return Talent(Data::TalentWp, GameManager::levelTalentWp, row);
}

float GunTalent(int row) {
    return Talent(Data::TalentGun, GameManager::levelTalentGun, row);
}

Result Apply(const Hit& hit) {
    Result result;
    int dmg = TruncToInt(static_cast<double>(hit.damage) * hit.spread);
    if (hit.gun) {
        if (GameManager::isCrazy) dmg = Bonus(dmg, GunTalent(RageTalent));
    } else {
        dmg = Bonus(dmg, WeaponTalent(MeleeBonusTalent));
        const float firstHit = WeaponTalent(FirstHitTalent);
        if (firstHit > 0 && hit.firstHit) {
            // Compounds on the melee bonus: 100 raised by a fifth is 120, and a further half makes
            // 180, not 170.
            dmg = Bonus(dmg, firstHit);
            result.firstHitPaid = true;
        }
        // Judged on health before this hit, and a hit exactly at the share still earns the bonus.
        if (hit.health <= hit.maxHealth * ExecuteShareNumerator / ExecuteShareDenominator)
            dmg = Bonus(dmg, WeaponTalent(ExecuteTalent));
    }
    if (GameManager::isCR) dmg = Bonus(dmg, WeaponTalent(AfterCritTalent));
    if (hit.crit) dmg = Scaled(dmg, CritNumerator, CritDenominator);
    if (hit.headShot) dmg = Scaled(dmg, HeadShotFactor, 1);
    if (GameManager::isDmg) dmg = Scaled(dmg, DamageBuffNumerator, DamageBuffDenominator);
    if (GameManager::isLion) {
        const int sign = LionSign;
        const auto& levels = GameManager::levelZodiac;
        dmg = Bonus(dmg, Data::Constellation.At(sign, LevelOf(levels, sign)));
    }
    // The gun tree's damage talent is a percentage like every other table value.
    if (hit.gun) dmg = Bonus(dmg, GunTalent(GunBonusTalent));
    if (GameManager::numberDmgCombo > 0) dmg = Bonus(dmg, GameManager::numberDmgCombo);
    result.damage = dmg;
    return result;
}

} // namespace bg::EnemyDamage
