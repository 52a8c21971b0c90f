/*
 * Derives integer and float draws from one generator state shared by the whole program. A static
 * object seeds it with 1 during start-up, and InitState restarts the sequence. A draw advances the
 * state, so the number and order of draws decide what later ones return.
 */
#include "object/Random.hpp"

namespace bg {

namespace {
__extension__ typedef unsigned __int128 Wide;

// xoshiro256** seeded through splitmix64: fast, small state, and well distributed.
std::uint64_t state[4];

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct Seeder {
    Seeder() { Random::InitState(1); }
} seeder;
} // namespace

void Random::InitState(std::uint64_t seed) {
    for (auto& word : state)
        word = SplitMix(seed);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, as the span from INT_MIN to INT_MAX overflows int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift keeps the draw unbiased enough for game rolls without a loop.
    auto scaled = static_cast<std::uint64_t>((static_cast<Wide>(Next()) * span) >> 64);
    // The high half of draw * span lies in 0 to span - 1: for Range(1, 7) the span is 6, and a
    // draw of 2^63 scales to 3 and returns 4.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(scaled));
}

float Random::Value() {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes the largest draw exactly
    // 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace bg
