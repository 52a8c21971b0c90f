/*
 * Numbers the component classes and remembers, for each pair of classes that meets, whether one is
 * a kind of the other.
 */
#include "object/ComponentTypes.hpp"

#include "object/Component.hpp"

namespace bg {

int ComponentTypes::Next() {
    static int count = 0;
    return count++;
}

std::vector<std::vector<ComponentTypes::Kinship>>& ComponentTypes::Table() {
    static std::vector<std::vector<Kinship>> table;
    return table;
}

bool ComponentTypes::Is(const Component& component, int wanted, KindTest test) {
    auto& table = Table();
    // The component needs its class number by now; the initial -1 is no row.
    const auto row = static_cast<std::size_t>(component.typeIndex_);
    const auto column = static_cast<std::size_t>(wanted);
    if (row >= table.size()) table.resize(row + 1);
    std::vector<Kinship>& kin = table[row];
    // Cells appear on demand: wanted number 4 in an empty row makes five, all Unknown until
    // tested.
    if (column >= kin.size()) kin.resize(column + 1, Kinship::Unknown);
    if (kin[column] == Kinship::Unknown) kin[column] = test(component) ? Kinship::Yes : Kinship::No;
    return kin[column] == Kinship::Yes;
}

} // namespace bg
