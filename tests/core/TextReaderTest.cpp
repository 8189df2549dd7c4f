/*
 * Checks how raw bytes become UTF-8 text and how that text is cut into lines. Decode is driven by
 * a table of byte arrays, while ReadLine and ReadToEnd work on one reader and share its position,
 * so what one consumes the other no longer sees. FromStream joins both halves: the stream's
 * position decides which bytes are decoded, and the reader then holds the result.
 */
#include "core/TextReader.h"
#include "testsupport/Bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

TEST(TextReader, DecodesByMarkOrByTheEncodingAsked) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        TextEncoding encoding;
        std::string text;
    };
    // A mark beats the encoding asked for, which is why each marked row asks for a different one,
    // and the mark itself is dropped from the text. TextEncoding::Unicode means little-endian
    // UTF-16 here: 3D D8 00 DE are the units D83D DE00, a pair that becomes one four-byte
    // character.
    const Case cases[] = {
        {"UTF-8 mark", test::BytesOf({0xEF, 0xBB, 0xBF, 'a', 0xE4, 0xB8, 0xAD}), TextEncoding::Unicode, "a中"},
        {"UTF-16LE mark", test::BytesOf({0xFF, 0xFE, 'a', 0, 0x2D, 0x4E}), TextEncoding::UTF8, "a中"},
        {"UTF-16BE mark", test::BytesOf({0xFE, 0xFF, 0, 'a', 0x4E, 0x2D}), TextEncoding::UTF8, "a中"},
        {"UTF-16LE asked", test::BytesOf({'a', 0, 0x3D, 0xD8, 0x00, 0xDE}), TextEncoding::Unicode, "a😀"},
        {"UTF-16BE asked, odd last byte", test::BytesOf({0, 'a', 0}), TextEncoding::BigEndianUnicode, "a\xEF\xBF\xBD"},
        {"default is UTF-8, bad bytes replaced", test::BytesOf({'a', 0xFF, 'b'}), TextEncoding::Default,
         "a\xEF\xBF\xBD"
         "b"},
        {"lone surrogate replaced", test::BytesOf({0x00, 0xD8, 'x', 0}), TextEncoding::Unicode, "\xEF\xBF\xBDx"},
        // Long ASCII runs are checked eight bytes at a time: bad bytes and
        // characters that straddle or follow such a run.
        {"bad byte after a long ASCII run", test::BytesOf({'a',  'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j',
                                                           0xFF, 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's'}),
         TextEncoding::UTF8, "abcdefghij\xEF\xBF\xBDklmnopqrs"},
        {"three-byte characters: the surrogate and overlong forms replaced byte by byte, a cut one at once",
         test::BytesOf({0xE4, 0xB8, 0xAD, 0xED, 0xA0, 0x80, 0xE0, 0x80, 0x80, 0xEE, 0x80, 0x80, 0xEF, 0xBF}),
         TextEncoding::UTF8,
         "中\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEE\x80\x80\xEF\xBF\xBD"},
        {"character across an eight-byte boundary",
         test::BytesOf(
             {'a', 'b', 'c', 'd', 'e', 'f', 0xE4, 0xB8, 0xAD, 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 0xE4, 0xB8}),
         TextEncoding::UTF8, "abcdef中ghijklmn\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextReader::Decode(c.bytes, c.encoding), c.text);
    }
}

TEST(TextReader, LinesEndAtLfCrOrCrLf) {
    // The \r\n counts as one end, so no empty line appears between a and b, while \n\n yields one.
    // The last \r closes d and opens no further line.
    TextReader reader("a\r\nb\rc\n\nd\r");
    std::vector<std::string> lines;
    while (auto line = reader.ReadLine()) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(reader.ReadToEnd(), "");

    TextReader rest("x\ny\nz");
    // The result is dropped on purpose: the call is there to move the position past "x\n".
    rest.ReadLine();
    EXPECT_EQ(rest.ReadToEnd(), "y\nz");
}

TEST(TextReader, LinesOfEveryLengthAndAlignment) {
    // Line ends are searched eight bytes at a time: every length of line,
    // at every offset, with each kind of end, must split as a byte walk does.
    for (const std::string end : {"\n", "\r", "\r\n"}) {
        // Each extra lead byte shifts all later lines by one, so nine leads cover every offset
        // within an eight-byte step.
        for (std::size_t lead = 0; lead < 9; ++lead) {
            std::string text(lead, 'x');
            text += end;
            std::vector<std::string> want{std::string(lead, 'x')};
            for (std::size_t n = 0; n < 20; ++n) {
                std::string line;
                for (std::size_t i = 0; i < n; ++i) line += static_cast<char>('a' + i % 26);
                text += line + end;
                want.push_back(line);
            }
            // The tail has no line end and must still come back as a last line.
            text += "tail";
            want.push_back("tail");
            TextReader reader(text);
            std::vector<std::string> got;
            while (auto line = reader.ReadLine()) got.push_back(*line);
            EXPECT_EQ(got, want) << "lead " << lead << ", end " << end.size();
        }
    }
}

TEST(TextReader, FromStreamReadsTheRestAndMovesTheStreamToItsEnd) {
    std::vector<uint8_t> bytes = test::BytesOf({'a', '\n', 'b', 'c', '\n', 'd'});
    MemoryStream stream{std::span<uint8_t>(bytes)};
    // Position 2 skips 'a' and the line end; the four bytes left move the stream to 6.
    stream.SetPosition(2);
    TextReader reader = TextReader::FromStream(stream, TextEncoding::UTF8);
    EXPECT_EQ(reader.Text(), "bc\nd");
    EXPECT_EQ(stream.Position(), 6);
    EXPECT_EQ(TextReader::FromStream(stream, TextEncoding::UTF8).Text(), "");
    stream.SetPosition(40);
    EXPECT_EQ(TextReader::FromStream(stream, TextEncoding::UTF8).Text(), "");
    EXPECT_EQ(stream.Position(), 40) << "a position past the end stays where it is";

    MemoryStream owned;
    owned.Write(test::BytesOf({0xEF, 0xBB, 0xBF, 'x', 'y'}));
    // The rewind makes FromStream start at the mark.
    owned.SetPosition(0);
    EXPECT_EQ(TextReader::FromStream(owned, TextEncoding::Unicode).Text(), "xy") << "the mark still wins";
}

}  // namespace
}  // namespace tolvane
