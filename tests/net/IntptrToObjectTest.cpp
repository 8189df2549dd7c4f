/*
 * Checks the reading and writing of binary fields through a NativeCursor, which carries the
 * position, the room left and an ok flag. A successful call moves the position by the field's
 * width; one that does not fit changes nothing but the flag, and later calls on that cursor then
 * fail too. The bytes hold no type marks, so a reader must ask for the same types and widths in
 * the same order as the writer. Callers can make a run of calls and look at ok once at the end.
 */
#include "net/IntptrToObject.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace tolvane {
namespace {

using IO = IntptrToObject;

TEST(IntptrToObject, ValuesAreLittleEndianAndAdvanceByTheirWidth) {
    // The fields take 1+1+2+2+4+4+4+8+8+8 = 42 bytes. The 43rd is spare, so that the reading
    // cursor must end with exactly one byte remaining.
    std::array<uint8_t, 43> buf{};
    NativeCursor w(buf.data(), buf.size());
    IO::SetByte(w, 0xAB);
    IO::SetSByte(w, -2);
    IO::SetShort(w, -2);
    IO::SetUShort(w, 0x1234);
    IO::SetInt(w, -1);
    IO::SetUInt(w, 0x89ABCDEF);
    IO::SetFloat(w, 1.5f);
    IO::SetInt64(w, std::numeric_limits<int64_t>::min());
    IO::SetLong(w, 0x0102030405060708LL);
    IO::SetULong(w, 0xFFFFFFFFFFFFFFFFULL);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.pos, buf.data() + 42);

    // Comparing with fixed bytes pins the layout itself; reading back alone would miss an error
    // that the writer and the reader share. For example, 0x1234 must be stored as 34 12.
    const std::array<uint8_t, 42> golden = {
        0xAB, 0xFE, 0xFE, 0xFF, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD,
        0xAB, 0x89, 0x00, 0x00, 0xC0, 0x3F,  // 1.5f
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x08, 0x07, 0x06, 0x05,
        0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    };
    EXPECT_EQ(0, std::memcmp(buf.data(), golden.data(), golden.size()));

    NativeCursor r(buf.data(), buf.size());
    EXPECT_EQ(IO::GetByte(r), 0xAB);
    EXPECT_EQ(IO::GetSByte(r), -2);
    EXPECT_EQ(IO::GetShort(r), -2);
    EXPECT_EQ(IO::GetUShort(r), 0x1234);
    EXPECT_EQ(IO::GetInt(r), -1);
    EXPECT_EQ(IO::GetUInt(r), 0x89ABCDEFu);
    EXPECT_EQ(IO::GetFloat(r), 1.5f);
    EXPECT_EQ(IO::GetInt64(r), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(IO::GetLong(r), 0x0102030405060708LL);
    EXPECT_EQ(IO::GetUInt64(r), 0xFFFFFFFFFFFFFFFFULL);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.Remaining(), 1u);
}

TEST(IntptrToObject, FixedWidthTextFields) {
    // One text field: width counts bytes, not characters, bytes is the whole field as stored, and
    // readBack is the text a reader gets from it.
    struct Case {
        std::string text;
        int32_t width;
        std::vector<uint8_t> bytes;
        std::string readBack;
    };
    // The text with embedded zeros is built with an explicit length, since a plain literal would
    // end at the first zero. Width 3 cuts it to a, b and one zero, and reading drops that zero.
    const Case cases[] = {
        {"", 8, {0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"abcdef", 4, {'a', 'b', 'c', 'd'}, "abcd"},
        {"ab", 4, {'a', 'b', 0, 0}, "ab"},
        {std::string("ab\0\0", 4), 3, {'a', 'b', 0}, "ab"},
        // Cut inside the second character: its first byte stays, and reads back
        // as a replacement character.
        {"中文", 4, {0xE4, 0xB8, 0xAD, 0xE6}, "中\xEF\xBF\xBD"},
        {"中文", 6, {0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}, "中文"},
    };
    for (const Case& c : cases) {
        // The fill of 0xCC shows which bytes were written: padding zeros must come from SetString,
        // and the two extra bytes must stay as they are.
        std::vector<uint8_t> buf(c.bytes.size() + 2, 0xCC);
        NativeCursor w(buf.data(), buf.size());
        IO::SetString(w, c.width, c.text);
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(w.pos - buf.data(), c.width);
        EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + c.width), c.bytes) << c.text;
        EXPECT_EQ(buf[c.width], 0xCC) << "nothing written past the field";

        NativeCursor r(buf.data(), buf.size());
        EXPECT_EQ(IO::GetString(r, c.width), c.readBack);
        // The cursor passes the whole field even when the text is shorter: "ab" in a width of 4
        // moves it by 4, so the next field is found in its place.
        EXPECT_EQ(r.pos - buf.data(), c.width);

        // Read with room kept after it: the same text.
        NativeCursor roomy(buf.data(), buf.size());
        // The third argument asks for spare capacity in the returned string, so a caller can
        // append up to that many bytes without a new allocation.
        const std::string held = IO::GetString(roomy, c.width, 64);
        EXPECT_EQ(held, c.readBack);
        EXPECT_GE(held.capacity() - held.size(), 64u);
    }
}

// A zero or negative width counts as nothing to do and leaves ok set, unlike a negative step in
// IntPtrOffset, which fails the cursor.
TEST(IntptrToObject, ZeroWidthsLeaveTheCursorWhereItIs) {
    std::array<uint8_t, 4> buf{1, 2, 3, 4};
    NativeCursor p(buf.data(), buf.size());
    EXPECT_EQ(IO::GetString(p, 0), "");
    EXPECT_EQ(IO::GetString(p, -3), "");
    IO::SetString(p, 0, "abc");
    EXPECT_TRUE(IO::GetBytes(p, 0).empty());
    IO::SetBytes(p, -1, std::vector<uint8_t>{9});
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.pos, buf.data());
    EXPECT_EQ(buf, (std::array<uint8_t, 4>{1, 2, 3, 4}));
}

TEST(IntptrToObject, RawBytes) {
    std::array<uint8_t, 6> buf{0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC};
    NativeCursor w(buf.data(), buf.size());
    // Fewer bytes than the width: the rest of the width keeps what it held.
    IO::SetBytes(w, 4, std::vector<uint8_t>{1, 2});
    // With more bytes than the width, the surplus 8 and 9 are dropped and the cursor moves by 1.
    IO::SetBytes(w, 1, std::vector<uint8_t>{7, 8, 9});
    EXPECT_EQ(w.pos, buf.data() + 5);
    EXPECT_EQ(buf, (std::array<uint8_t, 6>{1, 2, 0xCC, 0xCC, 7, 0xCC}));
    NativeCursor r(buf.data(), buf.size());
    EXPECT_EQ(IO::GetBytes(r, 3), (std::vector<uint8_t>{1, 2, 0xCC}));
    // The offset counts from the current position: 3 bytes read plus 2 gives 5.
    EXPECT_EQ(IO::IntPtrOffset(r, 2), buf.data() + 5);
}

TEST(IntptrToObject, ReadsPastTheEndFailAndStayFailed) {
    std::array<uint8_t, 6> buf{1, 0, 0, 0, 2, 0};
    NativeCursor p(buf.data(), buf.size());
    EXPECT_EQ(IO::GetInt(p), 1);
    // A failed read returns 0, which looks the same as a stored zero; only ok tells them apart.
    // The position stays at 4.
    EXPECT_EQ(IO::GetInt(p), 0) << "only two bytes left";
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.pos, buf.data() + 4);
    // The two bytes that were left are not handed out after the failure.
    EXPECT_EQ(IO::GetShort(p), 0);
    EXPECT_EQ(IO::GetString(p, 1), "");
    EXPECT_TRUE(IO::GetBytes(p, 1).empty());
    EXPECT_EQ(p.Remaining(), 0u);

    NativeCursor q(buf.data(), buf.size());
    // A text field longer than the room left yields no partial text.
    EXPECT_EQ(IO::GetString(q, 7), "");
    EXPECT_FALSE(q.ok);

    NativeCursor none;
    EXPECT_EQ(IO::GetByte(none), 0);
    EXPECT_FALSE(none.ok);
}

TEST(IntptrToObject, WritesPastTheEndAreRefusedWhole) {
    std::array<uint8_t, 6> buf{};
    buf.fill(0xCC);
    NativeCursor p(buf.data(), 5);  // the last byte lies outside the cursor
    // The short leaves 3 of the 5 bytes. The int needs 4, so none of it is written, and the
    // one-byte writes that follow are refused although they would fit.
    IO::SetShort(p, 0x0102);
    IO::SetInt(p, -1);
    EXPECT_FALSE(p.ok);
    IO::SetByte(p, 7);
    IO::SetString(p, 1, "x");
    IO::SetBytes(p, 1, std::vector<uint8_t>{9});
    EXPECT_EQ(buf, (std::array<uint8_t, 6>{0x02, 0x01, 0xCC, 0xCC, 0xCC, 0xCC}));

    NativeCursor q(buf.data(), 5);
    // The width is what has to fit, not the text: "abc" has room in 5 bytes, but a field of 6 does
    // not.
    IO::SetString(q, 6, "abc");
    EXPECT_FALSE(q.ok);
    EXPECT_EQ(buf[0], 0x02) << "a text field that does not fit writes nothing, zeros included";

    NativeCursor r(buf.data(), 5);
    // A step beyond the end returns the unmoved position, so the pointer alone does not show the
    // failure.
    EXPECT_EQ(IO::IntPtrOffset(r, 6), buf.data());
    EXPECT_FALSE(r.ok);
    NativeCursor s(buf.data(), 5);
    IO::IntPtrOffset(s, -1);
    EXPECT_FALSE(s.ok);
}

}  // namespace
}  // namespace tolvane
