#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <random>

namespace lq {
namespace {

// The draws are written out so that every platform's build makes the same
// ones; on the desktop they are the standard library's, so seeded runs
// (scenarios, goldens) play as they always did.
TEST(Random, DrawsWhatTheDesktopsStandardLibraryDrawsFromTheSameSeed) {
    for (std::uint64_t seed : {7u, 1234u}) {
        SCOPED_TRACE(seed);
        Random ours(seed);
        std::mt19937_64 theirs(seed);
        for (int i = 0; i < 2000; ++i) {
            const int n = 1 + i % 37;
            ASSERT_EQ(ours.below(n), std::uniform_int_distribution<int>(0, n - 1)(theirs));
            const int lo = -5 + i % 11, hi = lo + i % 23;
            ASSERT_EQ(ours.range_inclusive(lo, hi),
                      std::uniform_int_distribution<int>(lo, hi)(theirs));
            constexpr std::uint64_t steps = 1u << 24;
            const auto k = std::uniform_int_distribution<std::uint64_t>(0, steps)(theirs);
            ASSERT_EQ(ours.range(2, 4), 2 + 2 * static_cast<float>(static_cast<double>(k) / steps));
        }
    }
}

TEST(Random, EmptyRangesGiveTheirLowEndWithoutDrawing) {
    Random r(7), fresh(7);
    EXPECT_EQ(r.below(0), 0);
    EXPECT_EQ(r.range_inclusive(3, 2), 3);
    EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(r.below(1000), fresh.below(1000)) << "nothing was drawn";
}

TEST(Random, ReachesBothEndsOfItsRanges) {
    Random r(7);
    bool low = false, high = false;
    for (int i = 0; i < 200; ++i) {
        const int v = r.range_inclusive(-1, 1);
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 1);
        low = low || v == -1;
        high = high || v == 1;
    }
    EXPECT_TRUE(low && high);
}

}  // namespace
}  // namespace lq
