/*
 * Pins down the text form of values in messages: WriteJasonParse turns a value into text, and
 * ReadJasonParse parses text into a variable passed by reference. Reading reports no error; text
 * that does not parse or does not fit the target type yields zero, false or the empty text. The
 * integer, bool and float reading tests run tables of cases through ExpectReads.
 */
#include "net/JasonMsgProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace tolvane {
namespace {

using J = JasonMsgProcess;

TEST(JasonMsgProcess, WritesDecimalAndFlagTexts) {
    EXPECT_EQ(J::WriteJasonParse(true), "1");
    EXPECT_EQ(J::WriteJasonParse(false), "0");
    EXPECT_EQ(J::WriteJasonParse(static_cast<int16_t>(-5)), "-5");
    // An eight-bit value is written as a number, not as the character with that code.
    EXPECT_EQ(J::WriteJasonParse(static_cast<uint8_t>(255)), "255");
    EXPECT_EQ(J::WriteJasonParse(static_cast<uint16_t>(65535)), "65535");
    EXPECT_EQ(J::WriteJasonParse(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(J::WriteJasonParse(std::numeric_limits<uint32_t>::max()), "4294967295");
    EXPECT_EQ(J::WriteJasonParse(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(J::WriteJasonParse(std::numeric_limits<int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(J::WriteJasonParse(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(J::WriteJasonParse(0), "0");
}

// Seven significant digits are kept, so 3.1415927 becomes 3.141593. The exponent form starts at
// 1e7 and below 0.0001: 1234567 stays plain while 1e7 becomes 1E+07, with a capital E, a sign and
// two digits.
TEST(JasonMsgProcess, WritesFloatsInTheGeneralFormat) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.5f, "1.5"},
        {2.0f, "2"},
        {-0.5f, "-0.5"},
        {0.1f, "0.1"},
        {1e7f, "1E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {123456.7f, "123456.7"},
        {1234567.0f, "1234567"},
        {3.1415927f, "3.141593"},
        {0.0f, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(J::WriteJasonParse(c.value), c.text) << c.text;
}

TEST(JasonMsgProcess, WritesTextsUnchanged) {
    // Quotes are not escaped here.
    EXPECT_EQ(J::WriteJasonParse("少林 \"x\""), "少林 \"x\"");
    EXPECT_EQ(J::WriteJasonParse(std::string("abc")), "abc");
    EXPECT_EQ(J::WriteJasonParse(std::string_view("")), "");
    EXPECT_EQ(J::WriteJasonParse(std::optional<std::string>()), std::nullopt) << "missing stays missing";
    EXPECT_EQ(J::WriteJasonParse(std::optional<std::string>("t")), "t");
}

template <class T>
struct ReadCase {
    const char* text;
    T value;
};

template <class T>
void ExpectReads(std::initializer_list<ReadCase<T>> cases) {
    for (const ReadCase<T>& c : cases) {
        // Starting from 99 shows that a failed read overwrites the target; a reader that left it
        // alone would fail the zero rows. For bool, 99 converts to true, so the false rows prove
        // the same.
        T v = static_cast<T>(99);
        J::ReadJasonParse(c.text, v);
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    }
}

TEST(JasonMsgProcess, ReadsIntegersStrictlyWithZeroOnFailure) {
    // Surrounding blanks and a leading sign are accepted, but a fraction, an exponent or trailing
    // characters fail the whole text. 2147483648 is one past the maximum and gives 0, not a
    // wrapped negative.
    ExpectReads<int32_t>({{"2147483648", 0},
                          {" 42 ", 42},
                          {"4x", 0},
                          {"", 0},
                          {"-7", -7},
                          {"+7", 7},
                          {"-2147483648", std::numeric_limits<int32_t>::min()},
                          {"1.0", 0},
                          {"1e3", 0}});
    // Range is checked against the target type: cutting 70000 down to 16 bits would give 4464, but
    // 0 is expected.
    ExpectReads<int16_t>({{"70000", 0}, {"-32768", -32768}, {"32767", 32767}, {"32768", 0}});
    ExpectReads<uint16_t>({{"65535", 65535}, {"-1", 0}, {"65536", 0}});
    ExpectReads<uint8_t>({{"255", 255}, {"256", 0}, {"-1", 0}});
    ExpectReads<uint32_t>({{"4294967295", 4294967295u}, {"4294967296", 0}});
    ExpectReads<int64_t>({{"-9223372036854775808", std::numeric_limits<int64_t>::min()},
                          {"9223372036854775807", std::numeric_limits<int64_t>::max()},
                          {"9223372036854775808", 0},
                          {"1234567890123456789", 1234567890123456789LL}});
    ExpectReads<uint64_t>({{"18446744073709551615", std::numeric_limits<uint64_t>::max()}, {"-1", 0}});
}

TEST(JasonMsgProcess, ReadsBoolAsAByte) {
    // The text has to be a number from 0 to 255, and any value but 0 is true. Hence 256 is false
    // for being out of range, and the word "true" is false for not being a number.
    ExpectReads<bool>({{"1", true},
                       {"2", true},
                       {"7", true},
                       {"255", true},
                       {" 1 ", true},
                       {"0", false},
                       {"true", false},
                       {"True", false},
                       {"-1", false},
                       {"256", false},
                       {"", false}});
}

TEST(JasonMsgProcess, ReadsFloats) {
    // Unlike the integers, floats accept an exponent and a thousands comma.
    ExpectReads<float>({{"1.5", 1.5f},
                        {"1E+07", 1e7f},
                        {"-2.5e-3", -2.5e-3f},
                        {" 2 ", 2.0f},
                        {"1,000.5", 1000.5f},
                        {"abc", 0.0f},
                        {"", 0.0f},
                        {"1.5x", 0.0f}});
    // What the writer sends, the reader takes back.
    for (float f : {0.1f, 123456.7f, 1e-5f, 3.4e38f}) {
        float back = 0;
        J::ReadJasonParse(J::WriteJasonParse(f), back);
        // Compares texts, not floats, because seven digits need not restore the exact bits of the
        // value.
        EXPECT_EQ(J::WriteJasonParse(back), J::WriteJasonParse(f));
    }
}

TEST(JasonMsgProcess, ReadsTexts) {
    std::string s = "old";
    // The old content must be replaced, not kept, when the text is missing.
    J::ReadJasonParse(std::optional<std::string>(), s);
    EXPECT_EQ(s, "") << "a missing text reads as the empty text";
    J::ReadJasonParse(std::optional<std::string>("x y"), s);
    EXPECT_EQ(s, "x y");
    int32_t n = 5;
    J::ReadJasonParse(std::optional<std::string>(), n);
    EXPECT_EQ(n, 0);
    J::ReadJasonParse(std::string("12"), n);
    EXPECT_EQ(n, 12);
}

}  // namespace
}  // namespace tolvane
