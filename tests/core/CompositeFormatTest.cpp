/*
 * Checks composite formatting from both sides: well-formed items give the expected text, while
 * malformed or oversized formats come back unchanged with a line in the log. The oversized cases
 * also measure heap use, so that a refusal has to come without first building the huge text.
 */
#include "core/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "testsupport/CapturedLog.h"
#include "testsupport/PeakHeap.h"

namespace tolvane {
namespace {

TEST(CompositeFormat, FillsItems) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // Doubled braces stand for one literal brace, so {{{0}}} with 5 gives {5}. The case of 1.005f
    // matters because the float is stored as about 1.00499999523: rounding that value directly
    // would give 1.00, while going through seven digits gives 1.01.
    const Case cases[] = {
        {"3 of 7", FormatComposite("{0} of {1}", {3, 7})},
        {"05:09", FormatComposite("{0:d2}:{1:D2}", {5, 9})},
        {"-05", FormatComposite("{0:d2}", {-5})},
        {"123", FormatComposite("{0:d2}", {123})},
        {"{x}", FormatComposite("{{x}}", {})},
        {"{5}", FormatComposite("{{{0}}}", {5})},
        {"a b a", FormatComposite("{0} {1} {0}", {"a", "b"})},
        {"1.5", FormatComposite("{0}", {1.5f})},
        {"2", FormatComposite("{0}", {2.0f})},
        {"1E+07", FormatComposite("{0}", {1e7f})},
        {"0.1", FormatComposite("{0}", {0.1f})},
        {"3.14", FormatComposite("{0:F2}", {3.14159f})},
        {"1.01", FormatComposite("{0:F2}", {1.005f})},  // rounded from 7 digits, half away from zero
        {"2.5", FormatComposite("{0:F1}", {2.45f})},
        {"-0.5", FormatComposite("{0:f1}", {-0.45})},
        {"12", FormatComposite("{0:F0}", {11.5})},
        {"1,234,567.89", FormatComposite("{0:N}", {1234567.891})},
        {"1,235", FormatComposite("{0:N0}", {1234.5})},
        {"12.50 %", FormatComposite("{0:P}", {0.125})},
        {"ff FF 0A", FormatComposite("{0:x} {0:X} {1:X2}", {255, 10})},
        {"ffffffff", FormatComposite("{0:x}", {-1})},
        {"8000000000000000", FormatComposite("{0:x}", {INT64_MIN})},
        {"7FFFFFFFFFFFFFFF", FormatComposite("{0:X}", {INT64_MAX})},
        {"   ab|cd   ", FormatComposite("{0,5}|{1,-5}", {"ab", "cd"})},
        {"True", FormatComposite("{0}", {true})},
        {"1.234560E+003", FormatComposite("{0:E}", {1234.56})},
        {"0.50", FormatComposite("{0:0.00}", {0.5f})},
        {"1,234.5", FormatComposite("{0:#,##0.#}", {1234.5})},
        {"7%", FormatComposite("{0:0}%", {7})},
        {"007", FormatComposite("{0:000}", {7})},
        {"", FormatComposite("", {1})},
        {"no items", FormatComposite("no items", {1})},
        {"中文3", FormatComposite("中文{0}", {3})},
    };
    // A failed expectation does not stop the loop, so one run reports each wrong case.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(CompositeFormat, BadFormatsComeBackUnchangedWithALogLine) {
    // An alignment of a million or more (either side) would pad the value
    // to that many characters: it is a bad format, not a huge text.
    const char* bad[] = {"{0",
                         "{1}",
                         "x}",
                         "{a}",
                         "{-1}",
                         "{0:Q}",
                         "{0,x}",
                         "{0:d2}",
                         "{0,1000000}",
                         "{0,-1000000}",
                         "{0,2000000000:D2}",
                         "{0,-2147483648}"};
    for (const char* format : bad) {
        // A new capture for each format keeps the count of one line separate from the formats
        // before it.
        test::CapturedLog log;
        // This format is valid for an integer, as the table above shows, and is bad only for a
        // fractional argument, so it gets 1.5.
        const bool isFloatD = std::string(format) == "{0:d2}";
        const std::string out = isFloatD ? FormatComposite(format, {1.5f}) : FormatComposite(format, {5});
        EXPECT_EQ(out, format);
        EXPECT_EQ(log.Lines().size(), 1u) << format;
    }
}

TEST(CompositeFormat, AFormatThatWouldFillTooLongATextIsABadFormat) {
    // Wide items, or one text argument repeated, add up past the limit of
    // one filled text; within it they fill as usual.
    const std::string word(1000, 'w');
    std::string wide, repeated;
    // The padding would add up to 1000 times 99,999, nearly 100 million characters, though each
    // item alone is below the alignment bound of a million.
    for (int i = 0; i < 1000; ++i) wide += "{0,99999}";
    // Seventy copies of the 1000-character word make 70,000 characters without any padding.
    for (int i = 0; i < 70; ++i) repeated += "{1}";
    for (const std::string& format : {wide, repeated}) {
        test::CapturedLog log;
        test::PeakHeap heap;
        EXPECT_EQ(FormatComposite(format, {5, word}), format);
        if (test::PeakHeap::Available()) {
            EXPECT_LE(heap.Peak(), test::PeakHeap::Budget(format.size() + word.size()));
        }
        EXPECT_TRUE(log.Contains("the text would be too long")) << format.substr(0, 20);
    }
    // One item of 60,000 characters still fills, so the limit is not reached here, unlike the
    // 70,000 above.
    EXPECT_EQ(FormatComposite("{0,60000}", {7}).size(), 60000u);
    EXPECT_EQ(FormatComposite("<{0}>", {std::string(2 * kFormatOutputLimit, 'a')}).size(), 2 * kFormatOutputLimit + 2)
        << "a text argument longer than the limit still appears whole";
}

}  // namespace
}  // namespace tolvane
