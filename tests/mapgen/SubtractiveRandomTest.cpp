/*
 * Checks the random generator three ways: its raw sequence, the ranged draws scaled from that
 * sequence, and the hash that turns seed text into a number.
 */
#include "mapgen/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tolvane {
namespace {

// Knuth's subtractive generator is fixed; these values pin our hand-written
// copy of it (seed 0 and a negative seed, which counts by its magnitude).
TEST(SubtractiveRandom, RawSequenceIsFrozen) {
    SubtractiveRandom zero(0);
    std::vector<int32_t> first;
    for (int i = 0; i < 3; ++i) first.push_back(zero.NextRaw());
    EXPECT_EQ(first, (std::vector<int32_t>{1559595546, 1755192844, 1649316166}));

    SubtractiveRandom positive(12345);
    SubtractiveRandom negative(-12345);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(positive.NextRaw(), negative.NextRaw());

    // The magnitude of INT32_MIN does not fit in int32_t; it counts as INT32_MAX, so both seeds
    // give one sequence.
    SubtractiveRandom lowest(INT32_MIN);
    SubtractiveRandom highest(INT32_MAX);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(lowest.NextRaw(), highest.NextRaw());
}

TEST(SubtractiveRandom, DrawsScaleTheRawValue) {
    SubtractiveRandom a(42);
    SubtractiveRandom b(42);
    for (int i = 0; i < 1000; ++i) {
        const int32_t raw = b.NextRaw();
        const int32_t draw = a.Next(0, 100);
        // Each ranged draw takes exactly one raw value, so a and b stay in step. The product is
        // cut down, not rounded: a raw 1559595546 is about 0.726 of the span and gives 72.
        ASSERT_EQ(draw, static_cast<int32_t>(raw * (1.0 / 2147483647) * 100));
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 100);
    }
    SubtractiveRandom c(7);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = c.Next(-100000, 100000);
        ASSERT_GE(v, -100000);
        ASSERT_LT(v, 100000);
    }
    // An empty or reversed range gives back the first argument.
    EXPECT_EQ(c.Next(5, 5), 5);
    EXPECT_EQ(c.Next(5, 1), 5);
}

TEST(SubtractiveRandom, SeedTextHashIsFnv1aOverUtf8) {
    EXPECT_EQ(static_cast<uint32_t>(SubtractiveRandom::HashSeedText("")), 0x811c9dc5u);
    EXPECT_EQ(static_cast<uint32_t>(SubtractiveRandom::HashSeedText("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<uint32_t>(SubtractiveRandom::HashSeedText("foobar")), 0xbf9cf968u);
    // Non-ASCII text hashes its UTF-8 bytes.
    EXPECT_EQ(SubtractiveRandom::HashSeedText("洞"), SubtractiveRandom::HashSeedText("\xe6\xb4\x9e"));
}

}  // namespace
}  // namespace tolvane
