#pragma once

#include <cmath>
#include <limits>
#include <vector>

// Small rules the hero's files share: reading a level out of the global level lists, and turning the float
// results of its damage formulas into whole damage.
namespace bg::HeroRules {

/// The level of an item, talent or sign in one of the global level lists; 0 (not owned) for an id outside it.
inline int LevelOf(const std::vector<int>& levels, int id) {
    return id >= 0 && id < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(id)] : 0;
}

/// The upgrade tier of an item at `level`: a tier every `levelsPerTier` levels, kept within the `tiers` a look
/// table holds, so a level past the last tier's shows the last.
inline int TierOf(int level, int levelsPerTier, int tiers) {
    const int tier = levelsPerTier > 0 ? level / levelsPerTier : 0;
    return tier < 0 ? 0 : tier >= tiers ? tiers - 1 : tier;
}

/// (damage x k) / d in whole numbers, the product first, toward zero, saturating at the int range; 0 over a zero
/// divisor.
inline int ScaledDamage(int damage, int k, int d) {
    if (d == 0) return 0;
    const long long scaled = static_cast<long long>(damage) * k / d;
    if (scaled >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (scaled <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(scaled);
}

/// The whole part of a formula's result, toward zero. The formulas divide by tunable scales, so a result may be
/// infinite or not a number: it saturates at the int range, and NaN counts as 0, so no damage is ever undefined.
inline int TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace bg::HeroRules
