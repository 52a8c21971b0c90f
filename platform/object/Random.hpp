#pragma once

#include <cstdint>

namespace bg {

/// The game's one random stream. Seeded, and with its own generator and ranges, so one seed gives the same run
/// on every machine and standard library.
class Random {
public:
    static void InitState(std::uint64_t seed);
    /// A whole number from minInclusive up to, not including, maxExclusive; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A number from minInclusive to maxInclusive.
    static float Range(float minInclusive, float maxInclusive);
    /// A number from 0 to 1, both included.
    static float Value();

private:
    static std::uint64_t Next();
};

} // namespace bg
