/*
 * Runs one table of byte strings through both the strict check and the strict decoder, which must
 * agree on each row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Utf8Text.h"

namespace tolvane {
namespace {

TEST(Utf8TextTest, StrictDecodeTakesWellFormedTextAndRefusesEveryBrokenSequence) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    };
    // The rows sit close to the limits: F4 8F BF BF is U+10FFFF and passes, while F4 90 80 80
    // would be U+110000 and is refused.
    const std::vector<Case> cases = {
        {"empty", "", true},
        {"ASCII", R"({"10OD":"5"})", true},
        {"two, three and four byte characters", "\xC3\xA9\xE4\xBE\xA0\xF0\x9F\x98\x80", true},
        {"the highest code point", "\xF4\x8F\xBF\xBF", true},
        {"truncated at the end", "ab\xE4\xBE", false},
        {"stray continuation byte", "a\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte form", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"0xFF", "\xFF", false},
        {"lead followed by ASCII", "\xC3(", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsStrictUtf8(c.bytes), c.ok);
        const std::vector<uint8_t> raw(c.bytes.begin(), c.bytes.end());
        const auto text = DecodeStrictUtf8(raw);
        EXPECT_EQ(text.has_value(), c.ok);
        if (text) {
            // Accepted text comes back byte for byte, with nothing replaced or normalized.
            EXPECT_EQ(*text, c.bytes);
        }
    }
}

}  // namespace
}  // namespace tolvane
