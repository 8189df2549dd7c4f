/*
 * Checks a wrapper that reads and writes binary values at one shared position in a stream. The
 * byte layout is pinned first, then values are written, the position is set back and they are read
 * in the same order, since the data carries no type tags. Further tests run the wrapper over a
 * fixed byte array, a file and no stream at all. Short input, bad text counts and a missing stream
 * each have their own results, which callers must tell apart.
 */
#include "core/StreamWrapper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/FileStream.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

using Bytes = std::vector<uint8_t>;

// Takes ints so that the tables can list plain literals; the cast keeps just the low eight bits of
// each.
Bytes B(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// What a write sequence emits into a growing memory stream.
Bytes Emit(const std::function<void(StreamWrapper&)>& write) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    write(sw);
    // Taken while the wrapper is still open, so the bytes must reach the stream without a close.
    return stream.ToArray();
}

TEST(StreamWrapper, PrimitivesAreLittleEndian) {
    struct Case {
        const char* name;
        std::function<void(StreamWrapper&)> write;
        Bytes bytes;
    };
    // Low byte first: 4660 is 0x1234 and gives 34 12, and 1.0f is 0x3F800000 and gives 00 00 80
    // 3F. Text is a four-byte count followed by its bytes, with no terminator.
    const Case cases[] = {
        {"byte", [](StreamWrapper& s) { s.WriteByte(0xAB); }, B({0xAB})},
        {"bool",
         [](StreamWrapper& s) {
             s.WriteBool(true);
             s.WriteBool(false);
         },
         B({1, 0})},
        {"short", [](StreamWrapper& s) { s.WriteShort(-2); }, B({0xFE, 0xFF})},
        {"ushort", [](StreamWrapper& s) { s.WriteUShort(4660); }, B({0x34, 0x12})},
        {"int", [](StreamWrapper& s) { s.WriteInt(-2); }, B({0xFE, 0xFF, 0xFF, 0xFF})},
        {"uint", [](StreamWrapper& s) { s.WriteUInt(0x12345678u); }, B({0x78, 0x56, 0x34, 0x12})},
        {"long", [](StreamWrapper& s) { s.WriteLong(-2); }, B({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"ulong", [](StreamWrapper& s) { s.WriteULong(0x0102030405060708ull); }, B({8, 7, 6, 5, 4, 3, 2, 1})},
        {"float", [](StreamWrapper& s) { s.WriteFloat(1.0f); }, B({0x00, 0x00, 0x80, 0x3F})},
        {"double", [](StreamWrapper& s) { s.WriteDouble(1.0); }, B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"float4", [](StreamWrapper& s) { s.WriteFloat4(1, 2, 3, -2); },
         B({0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40, 0, 0, 0, 0xC0})},
        {"vector2",
         [](StreamWrapper& s) {
             s.WriteVector2(platform::Vector2{1, 2});
         },
         B({0, 0, 0x80, 0x3F, 0, 0, 0, 0x40})},
        {"vector3",
         [](StreamWrapper& s) {
             s.WriteVector3(platform::Vector3{1, 2, 3});
         },
         B({0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40})},
        {"vector3 floats", [](StreamWrapper& s) { s.WriteVector3(1, 2, 3); },
         B({0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40})},
        {"quaternion",
         [](StreamWrapper& s) {
             s.WriteVector4(platform::Quaternion{0, 0, 0, 1});
         },
         B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F})},
        {"colour",
         [](StreamWrapper& s) {
             // The 2 comes out as 00 00 00 40, so components above 1 are written without clamping.
             s.WriteColor(platform::Color{1, 0, 0, 2});
         },
         B({0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40})},
        {"string", [](StreamWrapper& s) { s.WriteString("abc"); }, B({3, 0, 0, 0, 0x61, 0x62, 0x63})},
        {"empty string", [](StreamWrapper& s) { s.WriteString(""); }, B({0, 0, 0, 0})},
    };
    for (const Case& c : cases) EXPECT_EQ(Emit(c.write), c.bytes) << c.name;
}

TEST(StreamWrapper, ValuesReadBackAsWritten) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    sw.WriteByte(200);
    sw.WriteBool(true);
    sw.WriteShort(-12345);
    sw.WriteUShort(65535);
    sw.WriteInt(-2147483647 - 1);
    sw.WriteUInt(4294967295u);
    sw.WriteLong(-9000000000000000000LL);
    sw.WriteULong(18000000000000000000ULL);
    sw.WriteFloat(-0.1f);
    sw.WriteDouble(3.141592653589793);
    // Two characters in six UTF-8 bytes, which tells a byte count from a character count.
    sw.WriteString("\xE4\xB8\xAD\xE6\x96\x87");
    sw.WriteFloat4(1.5f, -2.5f, 0.0f, 1e30f);
    sw.WriteFloat(NAN);

    sw.Seek(0);
    EXPECT_EQ(sw.ReadByte(), 200);
    EXPECT_TRUE(sw.ReadBool());
    EXPECT_EQ(sw.ReadShort(), -12345);
    EXPECT_EQ(sw.ReadUShort(), 65535);
    EXPECT_EQ(sw.ReadInt(), -2147483647 - 1);
    EXPECT_EQ(sw.ReadUInt(), 4294967295u);
    EXPECT_EQ(sw.ReadLong(), -9000000000000000000LL);
    EXPECT_EQ(sw.ReadULong(), 18000000000000000000ULL);
    EXPECT_EQ(sw.ReadFloat(), -0.1f);
    double d = 0;
    // The overloads that take a reference return the number of bytes read and put the value in the
    // argument.
    EXPECT_EQ(sw.ReadDouble(d), 8);
    EXPECT_EQ(d, 3.141592653589793);
    std::optional<std::string> text;
    EXPECT_TRUE(sw.ReadString(text));
    EXPECT_EQ(text, "\xE4\xB8\xAD\xE6\x96\x87");
    float x, y, z, w;
    // Four floats take 16 bytes, but the result is 4, the count of the last float alone.
    EXPECT_EQ(sw.ReadFloat4(x, y, z, w), 4);
    EXPECT_EQ((std::vector<float>{x, y, z, w}), (std::vector<float>{1.5f, -2.5f, 0.0f, 1e30f}));
    // NaN is unequal to itself, so an equality check would fail here even for a correct read.
    EXPECT_TRUE(std::isnan(sw.ReadFloat()));
    // Nothing is left over, so the reads together took as many bytes as the writes produced.
    EXPECT_EQ(sw.GetRest(), 0);
}

TEST(StreamWrapper, CompoundValuesReadBack) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    sw.WriteVector2(1.5f, -1);
    sw.WriteVector3(platform::Vector3{1, 2, 3});
    sw.WriteVector4(platform::Vector4{4, 5, 6, 7});
    sw.WriteVector4(platform::Quaternion{0.5f, 0.5f, 0.5f, 0.5f});
    sw.WriteColor(platform::Color{0.25f, 0.5f, 0.75f, 1});
    sw.WriteFloat(9);  // the last value is cut short below

    sw.Seek(0);
    platform::Vector2 v2;
    EXPECT_EQ(sw.ReadVector2(v2), 4);
    EXPECT_TRUE(v2.Equals(platform::Vector2{1.5f, -1}));
    platform::Vector3 v3;
    EXPECT_EQ(sw.ReadVector3(v3), 4);
    EXPECT_TRUE(v3.Equals(platform::Vector3{1, 2, 3}));
    platform::Vector4 v4;
    sw.ReadVector4(v4);
    EXPECT_TRUE(v4.Equals(platform::Vector4{4, 5, 6, 7}));
    platform::Quaternion q;
    sw.ReadVector4(q);
    EXPECT_TRUE(q.Equals(platform::Quaternion{0.5f, 0.5f, 0.5f, 0.5f}));
    platform::Color c;
    sw.ReadColor(c);
    EXPECT_TRUE(c.Equals(platform::Color{0.25f, 0.5f, 0.75f, 1}));

    // Three floats wanted, one left: the result is the last float's count.
    platform::Vector3 cut{7, 7, 7};
    // The 9 fills x; y and z find no bytes and become 0. The old 7s are gone, so a result of 0
    // does not mean that the target was left alone.
    EXPECT_EQ(sw.ReadVector3(cut), 0);
    EXPECT_TRUE(cut.Equals(platform::Vector3{9, 0, 0}));
}

TEST(StreamWrapper, EmptyTextReadsBackAsNull) {
    Bytes data = Emit([](StreamWrapper& s) {
        s.WriteString("");
        s.WriteString(nullptr);
        s.WriteString(std::optional<std::string>());
    });
    // Empty, null and absent text all store a count of 0, so a reader cannot tell them apart.
    EXPECT_EQ(data, B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    StreamWrapper sw{std::span<uint8_t>(data)};
    std::optional<std::string> text = "stale";
    // True with no value is a successful read of a null text; the stale content must be cleared as
    // well.
    EXPECT_TRUE(sw.ReadString(text));
    EXPECT_FALSE(text.has_value());

    EXPECT_EQ(StreamWrapper::StringInFileSize(""), 4u);
    EXPECT_EQ(StreamWrapper::StringInFileSize(nullptr), 4u);
    EXPECT_EQ(StreamWrapper::StringInFileSize("abc"), 7u);
    // Four bytes of count plus six of UTF-8.
    EXPECT_EQ(StreamWrapper::StringInFileSize("\xE4\xB8\xAD\xE6\x96\x87"), 10u);
}

TEST(StreamWrapper, BoolReadsAnyNonZeroByteAsTrue) {
    Bytes data = B({0x02, 0x00});
    StreamWrapper sw{std::span<uint8_t>(data)};
    bool value = false;
    EXPECT_EQ(sw.ReadBool(value), 1);
    EXPECT_TRUE(value);
    EXPECT_FALSE(sw.ReadBool());
}

TEST(StreamWrapper, ReadsAtTheEndKeepWhatArrived) {
    Bytes data = B({0x34, 0x12});
    StreamWrapper sw{std::span<uint8_t>(data)};
    int32_t value = -1;
    // Two of four bytes arrive. They fill the low half and the rest becomes zero, giving
    // 0x00001234; nothing of the earlier -1 remains.
    EXPECT_EQ(sw.ReadInt(value), 2);
    EXPECT_EQ(value, 0x1234);

    value = -1;
    EXPECT_EQ(sw.ReadInt(value), 0);
    EXPECT_EQ(value, 0);
    // The forms that return the value give 0 at the end, which looks the same as a stored zero.
    // The returned byte count is what tells them apart.
    EXPECT_EQ(sw.ReadLong(), 0);
    EXPECT_EQ(sw.ReadFloat(), 0.0f);
}

TEST(StreamWrapper, TextCountsAreChecked) {
    {
        // Count 5 with two bytes left: refused, logged, nothing allocated.
        Bytes data = B({5, 0, 0, 0, 0x61, 0x62});
        StreamWrapper sw{std::span<uint8_t>(data)};
        test::CapturedLog log;
        std::optional<std::string> text = "stale";
        EXPECT_FALSE(sw.ReadString(text));
        EXPECT_FALSE(text.has_value());
        EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
        // The refusal does not step back to the count: the two bytes after it are used up too.
        EXPECT_EQ(sw.GetRest(), 0);
    }
    {
        Bytes data = B({0xFF, 0xFF, 0xFF, 0x7F});  // int32 max
        StreamWrapper sw{std::span<uint8_t>(data)};
        test::CapturedLog log;
        std::optional<std::string> text;
        EXPECT_FALSE(sw.ReadString(text));
        // The log entry names the refused count.
        EXPECT_TRUE(log.Contains("2147483647"));
    }
    {
        // A negative count is a null text; only the count is consumed.
        Bytes data = B({0xFE, 0xFF, 0xFF, 0xFF, 0x61});
        StreamWrapper sw{std::span<uint8_t>(data)};
        std::optional<std::string> text = "stale";
        // The count here is -2. Unlike a count that is too large, it reads as success, and the
        // 0x61 behind it stays for the next read.
        EXPECT_TRUE(sw.ReadString(text));
        EXPECT_FALSE(text.has_value());
        EXPECT_EQ(sw.GetOffset(), 4);
    }
    {
        // The count covers raw bytes before decoding. The invalid 0xFF turns into the three-byte
        // replacement character, so three stored bytes become five.
        Bytes data = B({3, 0, 0, 0, 0x61, 0xFF, 0x62});
        StreamWrapper sw{std::span<uint8_t>(data)};
        std::optional<std::string> text;
        EXPECT_TRUE(sw.ReadString(text));
        // The literal is split because a b directly after \xBD would be taken as another hex
        // digit.
        EXPECT_EQ(text,
                  "a\xEF\xBF\xBD"
                  "b");
    }
}

TEST(StreamWrapper, FixedWidthUtf16Field) {
    struct Case {
        Bytes data;
        int32_t size;
        std::string text;
        int32_t offsetAfter;
    };
    // The size is in bytes, two per unit. Text stops at a zero unit, yet the whole field is
    // consumed: AB ends after four bytes and the offset is still 6. A size of zero or less reads
    // nothing and gives an empty text, not a null one. A size far beyond the data is cut to what
    // is there.
    const Case cases[] = {
        {B({0x41, 0, 0x42, 0, 0, 0}), 6, "AB", 6},
        {B({0x41, 0, 0x42, 0, 0x43, 0, 0x44, 0}), 6, "ABC", 6},  // no terminator within the field
        {B({0x41, 0, 0x42, 0, 0x43}), 6, "ABC", 5},              // cut short: the missing byte is zero
        {B({0x41, 0}), 0, "", 0},
        {B({0x41, 0}), -4, "", 0},
        {B({0x41, 0}), 1 << 30, "A", 2},
    };
    for (const Case& c : cases) {
        // The cases are const, while the wrapper needs a span of writable bytes.
        Bytes data = c.data;
        StreamWrapper sw{std::span<uint8_t>(data)};
        std::optional<std::string> text;
        EXPECT_TRUE(sw.ReadString(text, c.size));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(sw.GetOffset(), c.offsetAfter);
    }
}

TEST(StreamWrapper, SeekOffsetAndBytes) {
    Bytes data = B({1, 2, 3, 4});
    StreamWrapper sw{std::span<uint8_t>(data)};
    EXPECT_EQ(sw.Length(), 4);

    sw.Seek(3);
    EXPECT_EQ(sw.GetOffset(), 3);
    EXPECT_EQ(sw.GetRest(), 1);
    // Valid targets run from 0 to Length() - 1. Others are ignored without an error, so a caller
    // has to check GetOffset to notice.
    sw.Seek(4);  // the end itself cannot be sought
    EXPECT_EQ(sw.GetOffset(), 3);
    sw.Seek(-1);
    EXPECT_EQ(sw.GetOffset(), 3);
    sw.Offset(1);  // would land on the end
    EXPECT_EQ(sw.GetOffset(), 3);
    sw.Offset(-2);
    EXPECT_EQ(sw.GetOffset(), 1);
    // 1 - 5 is below zero, so the move is dropped whole and not clamped to the start.
    sw.Offset(-5);
    EXPECT_EQ(sw.GetOffset(), 1);

    EXPECT_EQ(sw.GetBytes(0, 4), data);
    // Reading can leave the position at the end, although Seek refuses to go there.
    EXPECT_EQ(sw.GetOffset(), 4);
    // The start is absolute: the position was 4 before the call, and it ends just behind the
    // copied range, at 3.
    EXPECT_EQ(sw.GetBytes(1, 2), B({2, 3}));
    EXPECT_EQ(sw.GetOffset(), 3);
    EXPECT_FALSE(sw.GetBytes(3, 2).has_value());
    // A count of zero gives no value rather than an empty array, even at a valid start.
    EXPECT_FALSE(sw.GetBytes(3, 0).has_value());
    EXPECT_FALSE(sw.GetBytes(-1, 2).has_value());
}

TEST(StreamWrapper, RawBytes) {
    Bytes data = B({1, 2, 3, 4, 5});
    StreamWrapper sw{std::span<uint8_t>(data)};
    Bytes out(3, 0);
    EXPECT_EQ(sw.Read(out, 2), 2);
    // The third element keeps its old 0, as the array is filled only up to the count.
    EXPECT_EQ(out, B({1, 2, 0}));
    EXPECT_EQ(sw.Read(out, 0), 3);  // 0: the whole array
    EXPECT_EQ(out, B({3, 4, 5}));
    EXPECT_EQ(sw.Read(out, 0), 0);
    // A count larger than the array is an error by the caller and throws, whereas reaching the end
    // just returns 0.
    EXPECT_THROW(sw.Read(out, 4), ArgumentError);

    EXPECT_EQ(Emit([](StreamWrapper& s) {
                  s.Write(B({9, 8, 7}));
                  s.Write(B({6, 5, 4}), 2);
              }),
              B({9, 8, 7, 6, 5}));
    EXPECT_THROW(Emit([](StreamWrapper& s) { s.Write(B({1}), 2); }), ArgumentError);
}

TEST(StreamWrapper, ArrayBackedWrapperWritesInPlaceAndCannotGrow) {
    // The 0xEE filler shows which bytes a write has touched.
    Bytes data(6, 0xEE);
    StreamWrapper sw{std::span<uint8_t>(data)};
    sw.WriteInt(-2);
    EXPECT_EQ(data, B({0xFE, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE}));
    // The position is 4 of 6, so two bytes are free where four are needed.
    EXPECT_THROW(sw.WriteInt(7), StreamError);
    EXPECT_EQ(data, B({0xFE, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE}));  // earlier bytes stay, the failed write left none
    // The buffer is the caller's own array, not a copy, so the array must outlive the wrapper.
    EXPECT_EQ(sw.GetBuffer().data(), data.data());

    sw.Reset();
    EXPECT_EQ(sw.GetOffset(), 0);
    // Reset does more than rewind: it zeroes the whole array, including the two bytes never
    // written.
    EXPECT_EQ(data, Bytes(6, 0));
}

TEST(StreamWrapper, WithoutAStream) {
    StreamWrapper sw(static_cast<IByteStream*>(nullptr));
    EXPECT_EQ(sw.Length(), 0);
    EXPECT_EQ(sw.GetOffset(), 0);
    // -1 means no stream, while 0 means the end of one, so a loop over the remaining bytes should
    // test for more than zero.
    EXPECT_EQ(sw.GetRest(), -1);
    // These calls do nothing and report nothing; of the writes here, WriteString alone returns a
    // failure.
    sw.Seek(0);
    sw.Offset(1);
    sw.Reset();
    sw.WriteInt(5);
    sw.Close();
    EXPECT_FALSE(sw.WriteString("a"));

    uint8_t b = 7;
    // 255 is -1 in an unsigned byte, so the result alone cannot be told from a byte count of 255.
    EXPECT_EQ(sw.ReadByte(b), 255);
    EXPECT_EQ(b, 7);
    int32_t i = 7;
    EXPECT_EQ(sw.ReadInt(i), -1);
    // Without a stream the target keeps its value, unlike at the end of a stream, where it is
    // overwritten with zero.
    EXPECT_EQ(i, 7);
    double d = 7;
    EXPECT_EQ(sw.ReadDouble(d), -1);
    EXPECT_EQ(d, 7);

    EXPECT_FALSE(sw.ReadBool());
    EXPECT_EQ(sw.ReadShort(), 0);
    EXPECT_EQ(sw.ReadUShort(), 0);
    EXPECT_EQ(sw.ReadUInt(), 0u);
    EXPECT_EQ(sw.ReadLong(), -1);
    // This is 2^32 - 1, a -1 in 32 unsigned bits, and not the 64-bit maximum. The fallback values
    // differ by type, so they cannot serve as one common error mark.
    EXPECT_EQ(sw.ReadULong(), 4294967295ull);
    EXPECT_EQ(sw.ReadFloat(), -1.0f);
    EXPECT_THROW(sw.ReadInt(), InvalidOperationError);
    EXPECT_THROW(sw.ReadByte(), InvalidOperationError);

    Bytes out(2);
    EXPECT_EQ(sw.Read(out, 0), -1);
    EXPECT_FALSE(sw.GetBytes(0, 1).has_value());
    std::optional<std::string> text = "stale";
    // A missing stream returns false, which sets it apart from a null text, though both clear the
    // argument.
    EXPECT_FALSE(sw.ReadString(text));
    EXPECT_FALSE(text.has_value());
    EXPECT_FALSE(sw.ReadString(text, 4));
}

TEST(StreamWrapper, OverAFile) {
    // Declared first and so destroyed last, after the wrappers and streams that use files in the
    // folder.
    const test::TempFolder folder("tolvane_stream");
    const auto& dir = folder.Path();
    const auto path = dir / "data.bin";
    {
        StreamWrapper sw(FileStream::Create(path));
        sw.WriteInt(1);
        sw.WriteInt(0);
        sw.WriteString("abc");
        sw.Seek(0);
        EXPECT_EQ(sw.ReadInt(), 1);  // reading after writing on the same file
        // The read moved the position to 4, so this replaces the 0 stored there. The length stays
        // 4 + 4 + 4 + 3 = 15.
        sw.WriteInt(2);              // and writing after reading
        EXPECT_EQ(sw.Length(), 15);
        sw.Close();
    }
    {
        auto file = FileStream::OpenRead(path);
        ASSERT_TRUE(file);
        // The wrapper gets a raw pointer here, so the stream is declared before it and outlives
        // it.
        StreamWrapper sw(file.get());
        EXPECT_EQ(sw.Length(), 15);
        EXPECT_EQ(sw.ReadInt(), 1);
        EXPECT_EQ(sw.ReadInt(), 2);
        std::optional<std::string> text;
        EXPECT_TRUE(sw.ReadString(text));
        EXPECT_EQ(text, "abc");
        EXPECT_THROW(sw.WriteInt(3), StreamError);  // opened for reading only
    }
    {
        // Creating an existing file empties it.
        StreamWrapper sw(FileStream::Create(path));
        sw.WriteByte(1);
    }
    // The wrapper was not closed explicitly, so the byte must have reached the file by the time
    // its scope ended. Of the 15 earlier bytes none is left.
    EXPECT_EQ(std::filesystem::file_size(path), 1u);
    EXPECT_FALSE(FileStream::OpenRead(dir / "missing.bin"));
    // A directory is treated like a missing file: no stream and no exception.
    EXPECT_FALSE(FileStream::OpenRead(dir));
}

}  // namespace
}  // namespace tolvane
