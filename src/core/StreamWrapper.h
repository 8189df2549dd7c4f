#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ByteStream.h"
#include "core/StringHelper.h"
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/Vector4.h"

namespace tolvane {

// The one binary reader and writer: fixed-width little-endian primitives and
// length-prefixed UTF-8 texts over a seekable stream, with no format state of
// its own. A record format is exactly the sequence of primitives its writer
// emits; its reader calls the same ones in the same order.
//
// A wrapper may have no stream at all; every operation then gives the fixed
// "no stream" result noted at it, and writes do nothing.
//
// Reads never fail at the end of the stream: a value cut short keeps the bytes
// that were there and reads zeros for the rest, and the out forms return how
// many bytes arrived. Texts are the exception: a byte count larger than what
// is left is refused rather than allocated.
class StreamWrapper {
public:
    static constexpr int32_t s_ByteSize = 1;
    static constexpr int32_t s_BoolSize = 1;
    static constexpr int32_t s_CharSize = 1;
    static constexpr int32_t s_ShortSize = 2;
    static constexpr int32_t s_IntSize = 4;
    static constexpr int32_t s_UIntSize = 4;
    static constexpr int32_t s_FloatSize = 4;
    static constexpr int32_t s_LongSize = 8;
    static constexpr int32_t s_ULongSize = 8;
    static constexpr int32_t s_DoubleSize = 8;
    static constexpr int32_t s_Float2Size = 8;
    static constexpr int32_t s_Float3Size = 12;
    static constexpr int32_t s_Float4Size = 16;

    // Over a stream the caller owns and closes (may be null: no stream).
    explicit StreamWrapper(IByteStream* stream) : m_stream(stream) {}
    // Over a stream the wrapper owns.
    explicit StreamWrapper(std::unique_ptr<IByteStream> stream);
    // Over a byte array, in place: reads and writes go to the array, whose
    // length is fixed; a write past its end raises StreamError.
    explicit StreamWrapper(std::span<uint8_t> udata);

    StreamWrapper(const StreamWrapper&) = delete;
    StreamWrapper& operator=(const StreamWrapper&) = delete;
    StreamWrapper(StreamWrapper&&) noexcept = default;
    StreamWrapper& operator=(StreamWrapper&&) noexcept = default;

    IByteStream* GetStream() const { return m_stream; }
    // The array the wrapper was built over; empty over a stream.
    std::span<uint8_t> GetBuffer() const { return m_byte; }
    // Closes the stream; false when the stream could not keep what was
    // written to it (true without a stream).
    bool Close();

    // ---- Position and size ------------------------------------------------
    // The stream's length; 0 without a stream.
    int64_t Length() const;
    // The position; 0 without a stream.
    int32_t GetOffset() const;
    // Length minus position; -1 without a stream.
    int32_t GetRest() const;
    // Moves to iOff only when it lies inside the stream (the end itself
    // cannot be sought); otherwise nothing happens.
    void Seek(int32_t iOff);
    // Moves by iOff only when the new position lies inside the stream.
    void Offset(int32_t iOff);
    // Back to the start; over an array, also zeroes every byte of it.
    void Reset();

    // ---- Raw bytes --------------------------------------------------------
    // Reads up to iLength bytes (0: the whole array) into uDate from its start
    // and returns how many arrived; -1 without a stream. An iLength beyond the
    // array raises ArgumentError.
    int32_t Read(std::span<uint8_t> uDate, int32_t iLength);
    void Write(std::span<const uint8_t> uDate);
    // The first len bytes; a len beyond the array raises ArgumentError.
    void Write(std::span<const uint8_t> uDate, int32_t len);
    // The lLength bytes from lOffset, leaving the position after them; null
    // for an empty range or one that passes the end.
    std::optional<std::vector<uint8_t>> GetBytes(int64_t lOffset, int64_t lLength);

    // ---- Primitives -------------------------------------------------------
    // Out forms store the value and return the bytes that arrived; without a
    // stream they leave the value alone and return -1 (255 for the byte).
    // Value forms return the value; without a stream they return the result
    // noted, or raise InvalidOperationError where there is none.
    void WriteByte(uint8_t byDate);
    uint8_t ReadByte(uint8_t& byDate);
    uint8_t ReadByte();  // needs a stream

    // Written as 1 or 0; any non-zero byte reads as true.
    void WriteBool(bool uDate);
    int32_t ReadBool(bool& uDate);
    bool ReadBool();  // false without a stream

    void WriteShort(int16_t uDate);
    int32_t ReadShort(int16_t& uDate);
    int16_t ReadShort();  // 0 without a stream

    void WriteUShort(uint16_t uDate);
    int32_t ReadUShort(uint16_t& uDate);
    uint16_t ReadUShort();  // 0 without a stream

    void WriteInt(int32_t uDate);
    int32_t ReadInt(int32_t& uDate);
    int32_t ReadInt();  // needs a stream

    void WriteUInt(uint32_t uDate);
    int32_t ReadUInt(uint32_t& uDate);
    uint32_t ReadUInt();  // 0 without a stream

    void WriteLong(int64_t uDate);
    int32_t ReadLong(int64_t& uDate);
    int64_t ReadLong();  // -1 without a stream

    void WriteULong(uint64_t uDate);
    int32_t ReadULong(uint64_t& uDate);
    uint64_t ReadULong();  // 4294967295 (32 bits of ones) without a stream

    void WriteFloat(float uDate);
    int32_t ReadFloat(float& uDate);
    float ReadFloat();  // -1 without a stream

    void WriteDouble(double uDate);
    int32_t ReadDouble(double& uDate);

    // Compound values are their floats in order (x, y, z, w; r, g, b, a). A
    // read with a result returns what its last float read returned.
    void WriteVector2(float x, float y);
    void WriteVector2(const platform::Vector2& uDate);
    int32_t ReadVector2(platform::Vector2& uDate);
    void WriteVector3(float x, float y, float z);
    void WriteVector3(const platform::Vector3& uDate);
    int32_t ReadVector3(platform::Vector3& uDate);
    void WriteVector4(float x, float y, float z, float w);
    void WriteVector4(const platform::Vector4& uDate);
    void WriteVector4(const platform::Quaternion& uDate);
    void ReadVector4(platform::Vector4& uDate);
    void ReadVector4(platform::Quaternion& uDate);
    void WriteFloat4(float x, float y, float z, float w);
    int32_t ReadFloat4(float& x, float& y, float& z, float& w);
    void WriteColor(const platform::Color& uDate);
    void ReadColor(platform::Color& uDate);

    // ---- Texts ------------------------------------------------------------
    // An int32 byte count and the UTF-8 bytes; a null or empty text is the
    // count 0 alone. False without a stream.
    bool WriteString(NullableText strOut);
    // Reads a text written by WriteString. A count below 1 gives null; a
    // malformed sequence becomes U+FFFD. A count larger than the bytes left
    // gives null and false (logged) and leaves the position at the end.
    // Otherwise true (false without a stream).
    bool ReadString(std::optional<std::string>& strOut);
    // Reads a fixed-width field of `size` bytes of UTF-16LE text that ends at
    // its first zero unit. True unless there is no stream.
    bool ReadString(std::optional<std::string>& strOut, int32_t size);
    // The bytes WriteString emits for the text: 4 + its UTF-8 byte count.
    static uint32_t StringInFileSize(NullableText strOut);

private:
    template <class T>
    int32_t ReadLittleEndian(T& value);
    template <class T>
    void WriteLittleEndian(T value);
    void RequireStream(const char* operation) const;

    std::unique_ptr<IByteStream> m_owned;
    IByteStream* m_stream = nullptr;
    std::span<uint8_t> m_byte;
    std::vector<uint8_t> m_scratch;  // reused for texts
};

}  // namespace tolvane
