/*
 * Checks that two sources with the same seed stay in step, that Range excludes its upper bound,
 * and that a random source can be installed and removed again.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvane::platform {
namespace {

TEST(SeededRandomSource, SameSeedSameSequenceAndRangesHold) {
    SeededRandomSource a(7), b(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 1000; ++i) {
        const int v = a.Range(10, 15);
        ASSERT_EQ(v, b.Range(10, 15));
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 15);
        ++seen[v - 10];
        const float f = a.Value();
        ASSERT_EQ(f, b.Value());
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // A thousand draws over five values average 200 each, so 100 is a loose floor.
    for (int n : seen) EXPECT_GT(n, 100);
    // An empty range returns its lower bound.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(-5, -4), -5);
}

TEST(RandomSource, InstallAndRestore) {
    auto mine = std::make_shared<SeededRandomSource>(1);
    SetRandomSource(mine);
    EXPECT_EQ(&GetRandomSource(), mine.get());
    SetRandomSource(nullptr);
    EXPECT_NE(&GetRandomSource(), mine.get());
}

}  // namespace
}  // namespace tolvane::platform
