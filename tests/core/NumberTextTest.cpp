/*
 * Checks number parsing and printing, whose accepted forms and digit counts are fixed here as
 * exact text. The TryParse functions return success and write through their second argument; the
 * OrZero forms turn failure into 0. Printing is checked separately, with 7 significant digits for
 * float and 15 for double.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolvane {
namespace {

TEST(NumberText, StrictInt32Parse) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Surrounding whitespace and one sign are accepted. A decimal point, an exponent, a hex prefix
    // or an inner space is not, and neither is a value one past either limit.
    const Case cases[] = {
        {"0", true, 0},
        {"  42 ", true, 42},
        {"+7", true, 7},
        {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"-", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"12a", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
        {"\t\n5\r", true, 5},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        // The value is compared only on success, so nothing is promised here about what a failed
        // parse leaves behind.
        int32_t v = -99;
        EXPECT_EQ(TryParseInt32(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(ParseInt32OrZero(c.text), c.ok ? c.value : 0) << c.text;
    }
}

TEST(NumberText, OtherIntegerWidths) {
    int64_t l;
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", l));
    EXPECT_EQ(l, INT64_MIN);
    EXPECT_FALSE(TryParseInt64("9223372036854775808", l));
    uint32_t u;
    EXPECT_TRUE(TryParseUInt32("4294967295", u));
    EXPECT_FALSE(TryParseUInt32("4294967296", u));
    // Unsigned types refuse negative values, not the minus sign itself: "-0" passes and gives 0.
    EXPECT_FALSE(TryParseUInt32("-1", u));
    EXPECT_TRUE(TryParseUInt32("-0", u));
    EXPECT_EQ(u, 0u);
    uint8_t b;
    EXPECT_TRUE(TryParseByte("255", b));
    EXPECT_FALSE(TryParseByte("256", b));
    int16_t s;
    EXPECT_TRUE(TryParseInt16("-32768", s));
    EXPECT_FALSE(TryParseInt16("32768", s));
    uint64_t ul;
    EXPECT_TRUE(TryParseUInt64("18446744073709551615", ul));
    EXPECT_FALSE(TryParseUInt64("18446744073709551616", ul));
}

TEST(NumberText, FloatParse) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Commas are skipped after a digit but refused at the start. A number too small for float
    // becomes 0 and succeeds, while one too large, such as 1e39, fails; the same text parses as a
    // double below.
    const Case cases[] = {
        {"1.5", true, 1.5f},   {" -0.25 ", true, -0.25f}, {"1e3", true, 1000.0f},     {"1E+07", true, 1e7f},
        {".5", true, 0.5f},    {"5.", true, 5.0f},        {"1,000.5", true, 1000.5f}, {"+3", true, 3.0f},
        {"1e-50", true, 0.0f}, {"1e39", false, 0},        {"abc", false, 0},          {"", false, 0},
        {".", false, 0},       {"1e", false, 0},          {"inf", false, 0},          {"1.2.3", false, 0},
        {",5", false, 0},      {"0x1p3", false, 0},
    };
    for (const Case& c : cases) {
        float v = -99;
        EXPECT_EQ(TryParseFloat(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    float v;
    // The full word is accepted although "inf" is refused above.
    EXPECT_TRUE(TryParseFloat("-Infinity", v));
    EXPECT_TRUE(std::isinf(v) && v < 0);
    EXPECT_TRUE(TryParseFloat("NaN", v));
    // NaN equals nothing, itself included, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(v));
    double d;
    EXPECT_TRUE(TryParseDouble("1e39", d));
    EXPECT_EQ(d, 1e39);
    EXPECT_EQ(ParseFloatOrZero("x"), 0.0f);
}

TEST(NumberText, GeneralFloatText) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation covers seven digits before the point and goes down to 0.0001; outside that an
    // exponent of at least two digits is used. 10000025 is 1.0000025E+07, a tie at the seventh
    // digit, so it prints 1.000003. Negative zero loses its sign.
    const Case cases[] = {
        {1.5f, "1.5"},
        {2.0f, "2"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.1f, "0.1"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.00001f, "1E-05"},
        {0.000015f, "1.5E-05"},
        {-3.25f, "-3.25"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {100.0f, "100"},
        {1234566.5f, "1234567"},  // half away from zero on the digits
        {3.4028235e38f, "3.402823E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {0.3f, "0.3"},
        {9999999.0f, "9999999"},
        {10000025.0f, "1.000003E+07"},  // an exact tie rounds away from zero
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToString(c.value), c.text) << c.text;
}

TEST(NumberText, GeneralDoubleAndIntegerText) {
    EXPECT_EQ(DoubleToString(0.1), "0.1");
    EXPECT_EQ(DoubleToString(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(DoubleToString(1e15), "1E+15");
    EXPECT_EQ(DoubleToString(123456789012345.0), "123456789012345");
    // Fifteen digits expose the error of the float 0.1, which seven digits hide.
    EXPECT_EQ(DoubleToString(static_cast<double>(0.1f)), "0.100000001490116");
    // The magnitude of INT64_MIN does not fit int64_t, so negating it first would overflow.
    EXPECT_EQ(IntToString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(UIntToString(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(BoolToString(true), "True");
    bool b;
    // Case and surrounding spaces are ignored, but digits are not booleans.
    EXPECT_TRUE(TryParseBool(" TRUE ", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(TryParseBool("1", b));
}

}  // namespace
}  // namespace tolvane
