#include "core/StringHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "testsupport/Bytes.h"

namespace tolvane {
namespace {

TEST(StringHelper, StringFormatJoinsAndTreatsMissingAsEmpty) {
    const char* none = nullptr;
    const std::optional<std::string> missing;
    EXPECT_EQ(StringHelper::StringFormat("a", none), "a");
    EXPECT_EQ(StringHelper::StringFormat(missing, std::string("b")), "b");
    EXPECT_EQ(StringHelper::StringFormat("x", "y", "z"), "xyz");
    EXPECT_EQ(StringHelper::StringFormat("{0}", nullptr, std::string_view("1}"), "w"), "{0}1}w");
}

TEST(StringHelper, ComparisonsGiveMinusOneForEmptyAndCompareOrdinally) {
    struct Case {
        const char* a;
        const char* b;
        int strcmpSign;   // sign of EngineFunc_Strcmp
        int strncmpSign;  // sign of EngineFunc_Strncmp
    };
    const Case cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "ABC", 1, 0},
        {"ABC", "abd", -1, -1},
        {"ab", "abc", -1, -1},
        {"abc", "ab", 1, 1},
        {"_", "a", -1, 1},  // case-insensitive order upper-cases: '_' (5F) > 'A' (41)
        {"", "abc", -1, -1},
        {"abc", "", -1, -1},
        {"", "", -1, -1},
        // U+FF21 sorts after U+1F600 in UTF-16 unit order, though before it by code point.
        {"\xEF\xBC\xA1", "\xF0\x9F\x98\x80", 1, 1},
        {"\xC3\xA9", "\xC3\xA8", 1, 1},
        // Beyond ASCII, letters compare by their upper-case units.
        {"été", "ÉTÉ", 1, 0},
        {"Straße", "STRASSE", 1, 1},  // no simple mapping turns ß into SS: 'ß' (DF) > 'S'
        {"ſ", "s", 1, 0},             // the long s upper-cases to S
        {"ǆ", "ǅ", 1, 0},             // title case folds with both
        {"ä", "B", 1, 1},             // folding keeps the unit order: 'Ä' (C4) > 'B'
        {"Ωmega", "ωMEGA", -1, 0},
        {"𐐨", "𐐀", 1, 1},  // a character beyond the basic plane keeps its case
    };
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int s = StringHelper::EngineFunc_Strcmp(c.a, c.b);
        const int n = StringHelper::EngineFunc_Strncmp(c.a, c.b);
        EXPECT_EQ(sign(s), c.strcmpSign);
        EXPECT_EQ(sign(n), c.strncmpSign);
        if (!*c.a || !*c.b) {
            EXPECT_EQ(s, -1);
            EXPECT_EQ(n, -1);
        }
    }
    const char* none = nullptr;
    EXPECT_EQ(StringHelper::EngineFunc_Strcmp(none, "a"), -1);
}

TEST(StringHelper, FileNamesAndPathKeys) {
    EXPECT_EQ(StringHelper::ConvFileName("Data\\UI\\Main.XML"), "data/ui/main.xml");
    EXPECT_EQ(StringHelper::ConvFileName("UI\\Écran.XML"), "ui/écran.xml");
    EXPECT_EQ(StringHelper::ConvFileName("Карта\\ΣΤΟΆ\\İ.png"), "карта/στοά/i.png");
    EXPECT_EQ(StringHelper::ConvFileName("界面\\ＡＢ.xml"), "界面/ａｂ.xml");  // fullwidth letters fold too
    EXPECT_EQ(StringHelper::ConvFileName("A\xFF\xC3"
                                         "B"),
              "a\xFF\xC3"
              "b");  // bytes that are no UTF-8 stay

    // A name is known as converted only where the conversion gives it back.
    for (const char* name : {"data/ui/main.xml", "effect/fx_poison_01.unity3d", "", "a b-c_1.png"}) {
        EXPECT_TRUE(StringHelper::IsConvertedFileName(name)) << name;
        EXPECT_EQ(StringHelper::ConvFileName(name), name);
    }
    for (const char* name : {"Data/ui.xml", "data\\ui.xml", "ui/écran.xml", "Z"})
        EXPECT_FALSE(StringHelper::IsConvertedFileName(name)) << name;

    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"Res//Sub/File", "res\\sub\\file\\"},
        {"Res/a.txt", "res\\a.txt"},
        {"Res/Sub/", "res\\sub\\"},
        {".hidden", ".hidden\\"},  // a dot only at index 0 does not count
        {"a///b", "a\\\\b\\"},     // "//" is replaced left to right first
        {"", "\\"},
        {"Scènes/Écran", "scènes\\écran\\"},
    };
    for (const Case& c : cases) {
        std::string path = c.in;
        StringHelper::StandardPath(path);
        EXPECT_EQ(path, c.out) << c.in;
    }
}

TEST(StringHelper, StripRemovesOnlyFlaggedCharacters) {
    std::string text = "a b c";
    StringHelper::Strip(text, false, false, true, false, false, false, false);
    EXPECT_EQ(text, "abc");

    text = "\r\t <x>\"\n";
    StringHelper::Strip(text, true, true, false, true, true, false, true);
    EXPECT_EQ(text, " x>");
}

TEST(StringHelper, BytesAndText) {
    const auto ab0c = test::BytesOf({0x41, 0x42, 0x00, 0x43});
    EXPECT_EQ(StringHelper::Strlen(ab0c), 2);
    EXPECT_EQ(StringHelper::Strlen(test::BytesOf({0x41, 0x42})), 2);
    EXPECT_EQ(StringHelper::getUTF8StringByBytes(ab0c), "AB");
    EXPECT_EQ(StringHelper::getUTF8StringByBytes(test::BytesOf({0x41, 0x42})), "AB");

    EXPECT_EQ(StringHelper::getUnicodeStringByBytes(test::BytesOf({0x41, 0x00, 0x42, 0x00, 0x00, 0x00, 0x43, 0x00})),
              "AB");
    // Surrogate pair, a lone surrogate, and an odd trailing byte.
    EXPECT_EQ(
        StringHelper::getUnicodeStringByBytes(test::BytesOf({0x3D, 0xD8, 0x00, 0xDE, 0x00, 0xDC, 0x2D, 0x4E, 0x41})),
        "\xF0\x9F\x98\x80\xEF\xBF\xBD\xE4\xB8\xAD");

    EXPECT_EQ(StringHelper::StringToBytes("\xE4\xB8\xAD"), test::BytesOf({0xE4, 0xB8, 0xAD}));
    EXPECT_TRUE(StringHelper::StringToBytes("").empty());
    EXPECT_EQ(StringHelper::GetString(test::BytesOf({0x61, 0x62, 0x63, 0x64}), 1, 2), "bc");
    EXPECT_THROW(StringHelper::GetString(test::BytesOf({0x61}), 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(StringHelper::GetString(test::BytesOf({0x61}), -1, 1), ArgumentOutOfRangeError);
}

TEST(StringHelper, MalformedUtf8BecomesReplacementCharacters) {
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::vector<uint8_t> in;
        std::string out;
    };
    const Case cases[] = {
        {test::BytesOf({0x61, 0xFF, 0x62}), "a" + R + "b"},
        {test::BytesOf({0xE4, 0xB8}), R},                          // truncated sequence: one replacement
        {test::BytesOf({0xE4, 0xB8, 0x41}), R + "A"},              // the breaking byte is kept
        {test::BytesOf({0xC0, 0xAF}), R + R},                      // overlong form
        {test::BytesOf({0xED, 0xA0, 0x80}), R + R + R},            // encoded surrogate
        {test::BytesOf({0xF4, 0x90, 0x80, 0x80}), R + R + R + R},  // above U+10FFFF
        {test::BytesOf({0xF0, 0x9F, 0x98, 0x80}), "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringHelper::BytesToString(c.in), c.out);
        EXPECT_EQ(StringHelper::GBKToUTF8String(c.in), c.out);
    }
    EXPECT_EQ(StringHelper::UTF8ToGBK(std::string_view("ok\xFF")), StringHelper::StringToBytes("ok" + R));
}

TEST(StringHelper, LongTextsKeepEveryCharacterWhereverTheFaultSits) {
    // A stray byte or a Chinese character at every place of a long ASCII
    // text, so that it meets the scan at every offset of its blocks.
    const std::string R = "\xEF\xBF\xBD";
    const std::string ascii = "abcdefghijklmnopqrstuvwxyz0123456789,\"ABCDEFGHIJ";
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        const std::string head = ascii.substr(0, at);
        const std::string tail = ascii.substr(at);
        const std::string stray = head + "\xFF" + tail;
        EXPECT_EQ(StringHelper::BytesToString(StringHelper::StringToBytes(stray)), head + R + tail) << at;
        const std::string chinese = head + "名字" + tail;
        EXPECT_EQ(StringHelper::BytesToString(StringHelper::StringToBytes(chinese)), chinese) << at;
        const std::string cut = head + "\xE5\x90" + tail;
        EXPECT_EQ(StringHelper::BytesToString(StringHelper::StringToBytes(cut)), head + R + tail) << at;
    }
}

}  // namespace
}  // namespace tolvane
