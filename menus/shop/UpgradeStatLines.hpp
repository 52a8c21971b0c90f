#pragma once

#include <array>
#include <string>

namespace bg {

/// The four stat lines of an item at one level, as the cards and the upgrade dialog write them: the bare table
/// values, with no talent, pet or level bonus. Lines by kind: weapon damage, crit, attack speed and effect chance
/// ("none" for weapon 0); gun damage, crit, attack speed and bullets; skin damage, health, dodge and special
/// (skin 0's attack-speed points as a plain number, with the percent sign only in the purchase layout).
struct StatLines {
    std::array<std::string, 4> values;
    std::array<std::string, 4> labels;
};

/// The lines of item `id` of `kind` at `level` (levels below 1 read level 1). `purchaseLayout`: the item is not
/// owned yet and the dialog shows what level 1 gives.
StatLines StatLinesOf(int kind, int id, int level, bool purchaseLayout = false);

} // namespace bg
