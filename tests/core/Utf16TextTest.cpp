/*
 * Checks lengths, cuts and conversions of UTF-8 text counted in UTF-16 units, where a character
 * beyond U+FFFF takes two.
 */
#include "core/Utf16Text.h"

#include <gtest/gtest.h>

#include "core/Errors.h"

namespace tolvane {
namespace {

TEST(Utf16Text, LengthsAndCuts) {
    struct Case {
        const char* text;
        int32_t units;
    };
    // The emoji counts two, so a😀b has four units; broken bytes count one each here.
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"中文名", 3}, {"a😀b", 4}, {"\xff", 1}, {"\xe4\xb8", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;

    EXPECT_EQ(Utf16Substring("中文名字", 1, 2), "文名");
    EXPECT_EQ(Utf16Substring("ab😀c", 2), "😀c");
    EXPECT_EQ(Utf16Substring("ab😀c", 3, 1), "");  // a cut through the pair drops it
    EXPECT_EQ(Utf16Substring("abc", 3, 0), "");
    // Start 2 plus length 2 reaches 4, past the three units. Utf16Left clamps instead of throwing.
    EXPECT_THROW(Utf16Substring("abc", 2, 2), ArgumentOutOfRangeError);
    EXPECT_THROW(Utf16Substring("abc", -1, 1), ArgumentOutOfRangeError);

    EXPECT_EQ(Utf16Left("中文名字", 2), "中文");
    EXPECT_EQ(Utf16Left("a😀", 2), "a");
    EXPECT_EQ(Utf16Left("ab", 10), "ab");
    EXPECT_EQ(Utf16Left("ab", 0), "");
}

TEST(Utf16Text, RoundTrip) {
    const std::string text = "名a😀";
    const std::u16string units = Utf8ToUtf16(text);
    EXPECT_EQ(units.size(), 4u);
    EXPECT_EQ(Utf16ToUtf8(units), text);
    // A lone surrogate has no UTF-8 form and becomes U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xd800')), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace tolvane
