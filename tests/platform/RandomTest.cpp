/*
 * Pins down the random stream: the same seed repeats it, whole ranges leave out their top, and
 * float ranges may reach both ends.
 */
#include "platform/object/Random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace bg {
namespace {

// Reseeds first, so earlier draws by any test don't matter.
std::vector<int> Draws(std::uint64_t seed) {
    Random::InitState(seed);
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i)
        draws.push_back(Random::Range(0, 1000));
    return draws;
}

TEST(RandomTest, SameSeedSameStream) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
}

TEST(RandomTest, WholeRangesExcludeTheTopAndCoverTheRest) {
    Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, FloatRangesStayWithinBothEnds) {
    Random::InitState(4);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(1.5f, 2.5f);
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.5f);
    }
}

} // namespace
} // namespace bg
