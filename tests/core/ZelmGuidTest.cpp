/*
 * Checks a 128-bit id kept as two 64-bit halves: parsing and printing its text, its 16-byte form
 * and its random creation. The round trips tie these together, since printed text and exported
 * bytes must both lead back to an equal id.
 */
#include "core/ZelmGuid.h"

#include <gtest/gtest.h>

#include "core/Errors.h"

namespace tolvane {
namespace {

TEST(ZelmGuid, TextFormsParseAndPrint) {
    // Letter case does not matter, dashes may stand between groups, and whatever follows the 32nd
    // digit is ignored, as XYZ is here.
    for (const char* text : {"0123456789abcdef0123456789ABCDEF", "0123-4567-89ab-cdef-0123456789abcdef",
                             "0123456789abcdef-0123456789abcdef", "0123456789abcdef0123456789abcdefXYZ"}) {
        const ZelmGuid g = ZelmGuid::Parse(text);
        EXPECT_EQ(g.High(), 0x0123456789abcdefULL) << text;
        EXPECT_EQ(g.Low(), 0x0123456789abcdefULL) << text;
    }
    EXPECT_EQ(ZelmGuid("0123-4567-89ab-cdef-0123456789abcdef").ToString(), "0123456789abcdef-0123456789abcdef");
    EXPECT_EQ(ZelmGuid(0, 0xFULL).ToString(), "0000000000000000-000000000000000f");
}

TEST(ZelmGuid, BadTextsFailWithTheirMessages) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The length is checked first and in characters: fewer than 32 gives the plain message. A text
    // of 32 characters that include dashes passes that check and then runs out of digits, hence
    // "too short".
    const Case cases[] = {
        {"0123456789abcdef0123456789abcde", "Invalid Guid format"},
        {"", "Invalid Guid format"},
        {"0123456789abcdeg0123456789abcdef", "Invalid Guid format : g is not a hexadecimal character"},
        {"0123456789abcdef 123456789abcdef", "Invalid Guid format :   is not a hexadecimal character"},
        {"0123456789abcdef-0123456789abcde", "Invalid Guid format. String too short"},
        {"01234567-89abcdef-0123-456789abc", "Invalid Guid format. String too short"},
        {"0123456789abcdef0123456789abcd名e", "Invalid Guid format : 名 is not a hexadecimal character"},
        // 30 characters, though 32 bytes.
        {"0123456789abcdef0123456789abc名", "Invalid Guid format"},
    };
    for (const Case& c : cases) {
        try {
            (void)ZelmGuid::Parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(ZelmGuid, BytesRoundTripLittleEndian) {
    const ZelmGuid g(0x0102030405060708ULL, 0x1112131415161718ULL);
    const auto bytes = g.ToByteArray();
    // Each half is stored lowest byte first, with the high half in front: byte 0 is 08, and the
    // low half starts at byte 8 with 18.
    EXPECT_EQ(bytes[0], 0x08);
    EXPECT_EQ(bytes[7], 0x01);
    EXPECT_EQ(bytes[8], 0x18);
    EXPECT_EQ(ZelmGuid(std::span<const uint8_t>(bytes)), g);
    EXPECT_EQ(ZelmGuid::Parse(g.ToString()), g);
    // The code is the lower 32 bits of the high half; the low half would give 15161718.
    EXPECT_EQ(g.GetUidCode(), 0x05060708u);
    EXPECT_EQ(g.GetHashCode(), 0x05060708);
    const uint8_t fifteen[15] = {};
    EXPECT_THROW(ZelmGuid(std::span<const uint8_t>(fifteen)), ArgumentError);
}

TEST(ZelmGuid, RandomIdsDiffer) {
    const ZelmGuid a = ZelmGuid::RandomGenerate();
    const ZelmGuid b = ZelmGuid::RandomGenerate();
    EXPECT_NE(a, b);
    EXPECT_EQ(ZelmGuid::Parse(a.ToString()), a);
}

}  // namespace
}  // namespace tolvane
