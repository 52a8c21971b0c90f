#include "enemies/EnemyDamage.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyTuning.hpp"

#include <cmath>
#include <limits>
#include <vector>

namespace bg::EnemyDamage {

using namespace EnemyTuning;

namespace {

int LevelOf(const std::vector<int>& levels, int row) {
    return row >= 0 && row < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(row)] : 0;
}

float Talent(const Table<float>& table, const std::vector<int>& levels, int row) {
    const int level = LevelOf(levels, row);
    return level > UnlearnedTalentLevel ? table.At(row, level) : 0.f;
}

/// A float made whole toward zero, kept inside int: a runaway product gives the largest hit, never undefined.
int Whole(double value) {
    if (std::isnan(value)) return 0;
    constexpr double top = std::numeric_limits<int>::max();
    constexpr double bottom = std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(std::fmin(std::fmax(value, bottom), top)));
}

/// dmg plus a part made whole first.
int Add(int dmg, double part) {
    return Whole(static_cast<double>(dmg) + std::trunc(part));
}

/// dmg plus its share of a percentage.
int Bonus(int dmg, double percent) {
    return Add(dmg, static_cast<double>(dmg) * percent / PercentDivisor);
}

int Scaled(int dmg, int numerator, int denominator) {
    return Whole(static_cast<double>(dmg) * numerator / denominator);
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
    int dmg = Whole(static_cast<double>(hit.damage) * hit.spread);
    if (hit.gun) {
        if (GameManager::isCrazy) dmg = Bonus(dmg, GunTalent(RageTalent));
    } else {
        dmg = Bonus(dmg, WeaponTalent(MeleeBonusTalent));
        const float firstHit = WeaponTalent(FirstHitTalent);
        if (firstHit > 0 && hit.firstHit) {
            dmg = Bonus(dmg, firstHit);
            result.firstHitPaid = true;
        }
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
