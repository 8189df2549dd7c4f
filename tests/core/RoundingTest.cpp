/*
 * Checks the rounding helpers on ties, and the conversions and integer arithmetic at the edges of
 * their ranges.
 */
#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace tolvane {
namespace {

TEST(Rounding, Table) {
    struct Case {
        float v;
        float halfEven;
        int32_t plusHalf;
    };
    // The last column fits adding 0.5 and then truncating toward zero: -0.6 becomes -0.1 and gives
    // 0, where half-even rounding gives -1.
    const Case cases[] = {
        {2.5f, 2.0f, 3}, {3.5f, 4.0f, 4}, {-2.5f, -2.0f, -2}, {-0.6f, -1.0f, 0}, {1.49f, 1.0f, 1}, {0.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.v), c.halfEven) << c.v;
        EXPECT_EQ(RoundToIntPlusHalf(c.v), c.plusHalf) << c.v;
    }
    EXPECT_EQ(RoundHalfEvenToInt32(-3.5f), -4);
}

TEST(Rounding, SaturatingConversions) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(SaturatingFloatToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturatingFloatToInt32(inf), INT32_MAX);
    EXPECT_EQ(SaturatingFloatToInt32(-inf), INT32_MIN);
    EXPECT_EQ(SaturatingFloatToInt32(3e9), INT32_MAX);
    EXPECT_EQ(SaturatingFloatToInt32(-1.9), -1);
    EXPECT_EQ(SaturatingFloatToInt64(1e30), INT64_MAX);
    EXPECT_EQ(WrapAdd(INT32_MAX, 1), INT32_MIN);
    // 65536 * 65536 is 2^32, whose low 32 bits are zero.
    EXPECT_EQ(WrapMul(int32_t{65536}, int32_t{65536}), 0);
}

}  // namespace
}  // namespace tolvane
