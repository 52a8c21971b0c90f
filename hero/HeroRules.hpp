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

/// The whole part of a formula's result, toward zero. The formulas divide by tunable scales, so a result may be
/// infinite or not a number: it saturates at the int range, and NaN counts as 0, so no damage is ever undefined.
inline int TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace bg::HeroRules
