/*
 * Answers lookups by stepping from stage to wave to slot through Element, whose null stops the
 * walk and becomes 0 or EnemyKinds::None.
 */
#include "core/WaveTable.hpp"

#include "core/EnemyKinds.hpp"

namespace bg {

namespace {
template <class T>
const T* Element(const std::vector<T>& list, int index) {
    // The sign test precedes the cast, which would turn -1 into a huge index; in a list of 3,
    // index 2 gives the last element and 3 gives null.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}
} // namespace

int WaveTable::StageCount() const {
    return static_cast<int>(Stages().size());
}

int WaveTable::WaveCount(int stage) const {
    const Stage* found = Element(Stages(), stage);
    return found ? static_cast<int>(found->size()) : 0;
}

int WaveTable::SlotCount(int stage, int wave) const {
    const Stage* found = Element(Stages(), stage);
    // Element takes a reference, so a missing stage must be caught before *found.
    const Wave* waveFound = found ? Element(*found, wave) : nullptr;
    return waveFound ? static_cast<int>(waveFound->size()) : 0;
}

int WaveTable::Kind(int stage, int wave, int slot) const {
    const Stage* found = Element(Stages(), stage);
    const Wave* waveFound = found ? Element(*found, wave) : nullptr;
    const int* kind = waveFound ? Element(*waveFound, slot) : nullptr;
    return kind ? *kind : EnemyKinds::None;
}

} // namespace bg
