#include "core/TextReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

TEST(TextReader, DecodesByMarkOrByTheEncodingAsked) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        TextEncoding encoding;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-8 mark", Bytes({0xEF, 0xBB, 0xBF, 'a', 0xE4, 0xB8, 0xAD}), TextEncoding::Unicode, "a中"},
        {"UTF-16LE mark", Bytes({0xFF, 0xFE, 'a', 0, 0x2D, 0x4E}), TextEncoding::UTF8, "a中"},
        {"UTF-16BE mark", Bytes({0xFE, 0xFF, 0, 'a', 0x4E, 0x2D}), TextEncoding::UTF8, "a中"},
        {"UTF-16LE asked", Bytes({'a', 0, 0x3D, 0xD8, 0x00, 0xDE}), TextEncoding::Unicode, "a😀"},
        {"UTF-16BE asked, odd last byte", Bytes({0, 'a', 0}), TextEncoding::BigEndianUnicode, "a\xEF\xBF\xBD"},
        {"default is UTF-8, bad bytes replaced", Bytes({'a', 0xFF, 'b'}), TextEncoding::Default,
         "a\xEF\xBF\xBD"
         "b"},
        {"lone surrogate replaced", Bytes({0x00, 0xD8, 'x', 0}), TextEncoding::Unicode, "\xEF\xBF\xBDx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextReader::Decode(c.bytes, c.encoding), c.text);
    }
}

TEST(TextReader, LinesEndAtLfCrOrCrLf) {
    TextReader reader("a\r\nb\rc\n\nd\r");
    std::vector<std::string> lines;
    while (auto line = reader.ReadLine()) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(reader.ReadToEnd(), "");

    TextReader rest("x\ny\nz");
    rest.ReadLine();
    EXPECT_EQ(rest.ReadToEnd(), "y\nz");
}

}  // namespace
}  // namespace tolvane
