/*
 * Reads and writes numbers, vectors and texts at the current position of a byte stream, least
 * significant byte first. The typed methods funnel into ReadLittleEndian and WriteLittleEndian,
 * which move one value at a time and advance the position, so data must be read in the order and
 * widths it was written. Without a stream, writes do nothing and most reads return a fallback,
 * while the value-returning ReadByte and ReadInt throw. Reads past the end don't throw; the absent
 * bytes count as zero.
 */
#include "core/StreamWrapper.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <type_traits>

#include "core/DebugCustom.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/StringHelper.h"

namespace tolvane {

namespace {

// The unsigned type as wide as the value, on which the byte shifts are done. Widths other than 1,
// 2 and 4 select 64 bits, and bit_cast then refuses to compile for a type that isn't 8 bytes wide.
template <size_t N>
using UIntOfSize =
    std::conditional_t<N == 1, uint8_t,
                       std::conditional_t<N == 2, uint16_t, std::conditional_t<N == 4, uint32_t, uint64_t>>>;

}  // namespace

// m_owned keeps the stream alive, and m_stream is the pointer the methods work through. A null
// argument gives a wrapper without a stream.
StreamWrapper::StreamWrapper(std::unique_ptr<IByteStream> stream) : m_owned(std::move(stream)) {
    m_stream = m_owned.get();
}

// m_byte is only a view of the caller's buffer, which must outlive this wrapper because Reset
// writes through it.
StreamWrapper::StreamWrapper(std::span<uint8_t> udata) : m_owned(std::make_unique<MemoryStream>(udata)), m_byte(udata) {
    m_stream = m_owned.get();
}

bool StreamWrapper::Close() { return m_stream ? m_stream->Close() : true; }

void StreamWrapper::RequireStream(const char* operation) const {
    if (!m_stream) throw InvalidOperationError(std::string("StreamWrapper.") + operation + " needs a stream");
}

// ---- Position and size ------------------------------------------------------

int64_t StreamWrapper::Length() const { return m_stream ? m_stream->Length() : static_cast<int64_t>(m_byte.size()); }

int32_t StreamWrapper::GetOffset() const { return m_stream ? static_cast<int32_t>(m_stream->Position()) : 0; }

int32_t StreamWrapper::GetRest() const {
    // At the end of the stream this is 0, so -1 is left to mean that there is no stream.
    return m_stream ? static_cast<int32_t>(m_stream->Length() - m_stream->Position()) : -1;
}

void StreamWrapper::Seek(int32_t iOff) {
    // A target outside the stream is ignored, and the end itself counts as outside: with 10 bytes,
    // Seek(9) moves and Seek(10) leaves the position alone.
    if (m_stream && iOff >= 0 && iOff < m_stream->Length()) m_stream->SetPosition(iOff);
}

void StreamWrapper::Offset(int32_t iOff) {
    if (!m_stream) return;
    // The sum is formed in 64 bits and kept to the same range as in Seek. From position 4 of 10,
    // Offset(5) goes to 9 and Offset(6) changes nothing.
    const int64_t target = m_stream->Position() + iOff;
    if (target >= 0 && target < m_stream->Length()) m_stream->SetPosition(target);
}

// Besides rewinding, this zeroes the buffer given to the span constructor, so its contents are
// lost. A wrapper made from a stream object has an empty m_byte and is only rewound.
void StreamWrapper::Reset() {
    if (m_stream) m_stream->SetPosition(0);
    std::fill(m_byte.begin(), m_byte.end(), uint8_t{0});
}

// ---- Raw bytes --------------------------------------------------------------

int32_t StreamWrapper::Read(std::span<uint8_t> uDate, int32_t iLength) {
    if (!m_stream) return -1;
    if (iLength < 0 || static_cast<size_t>(iLength) > uDate.size())
        throw ArgumentError("StreamWrapper.Read: length beyond the array");
    // A length of 0 asks for the whole array, unlike in Write, where a length of 0 writes no
    // bytes.
    const size_t want = iLength == 0 ? uDate.size() : static_cast<size_t>(iLength);
    return static_cast<int32_t>(m_stream->Read(uDate.first(want)));
}

void StreamWrapper::Write(std::span<const uint8_t> uDate) {
    if (m_stream) m_stream->Write(uDate);
}

void StreamWrapper::Write(std::span<const uint8_t> uDate, int32_t len) {
    if (!m_stream) return;
    if (len < 0 || static_cast<size_t>(len) > uDate.size())
        throw ArgumentError("StreamWrapper.Write: length beyond the array");
    m_stream->Write(uDate.first(static_cast<size_t>(len)));
}

std::optional<std::vector<uint8_t>> StreamWrapper::GetBytes(int64_t lOffset, int64_t lLength) {
    // Subtracting keeps a huge offset from overflowing a sum. With 10 bytes, offset 8 and length 2
    // pass (8 > 8 is false), while length 3 is refused (8 > 7). Without a stream, Length() is 0
    // and every request ends here, so m_stream can be used below.
    if (lLength < 1 || lOffset < 0 || lOffset > Length() - lLength) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(lLength));
    // The position isn't restored: later reads go on from where this one stopped.
    m_stream->SetPosition(lOffset);
    m_stream->Read(bytes);
    return bytes;
}

// ---- Primitives -------------------------------------------------------------

// One request of the value's width into a zeroed buffer; whatever arrived is
// decoded, so missing high-order bytes read as zero.
template <class T>
int32_t StreamWrapper::ReadLittleEndian(T& value) {
    // Callers check for a stream first; there is no check here.
    std::array<uint8_t, sizeof(T)> buffer{};
    const size_t got = m_stream->Read(buffer);
    UIntOfSize<sizeof(T)> bits = 0;
    // The bytes 34 12 (hex) become 0x1234: the first stays in place and the second moves up by 8
    // bits.
    for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<UIntOfSize<sizeof(T)>>(buffer[i]) << (8 * i);
    // Any non-zero byte counts as true. A bit_cast to bool would be valid only for 0 and 1.
    if constexpr (std::is_same_v<T, bool>) value = bits != 0;
    else value = std::bit_cast<T>(bits);
    // The number of bytes that arrived, not the width: an int32 with 2 bytes left returns 2, which
    // is how a caller can notice a short read.
    return static_cast<int32_t>(got);
}

template <class T>
void StreamWrapper::WriteLittleEndian(T value) {
    if (!m_stream) return;
    UIntOfSize<sizeof(T)> bits;
    // A bool is always stored as exactly 1 or 0.
    if constexpr (std::is_same_v<T, bool>) bits = value ? 1 : 0;
    else bits = std::bit_cast<UIntOfSize<sizeof(T)>>(value);
    std::array<uint8_t, sizeof(T)> buffer;
    for (size_t i = 0; i < sizeof(T); ++i) buffer[i] = static_cast<uint8_t>(bits >> (8 * i));
    m_stream->Write(buffer);
}

void StreamWrapper::WriteByte(uint8_t byDate) { WriteLittleEndian(byDate); }
uint8_t StreamWrapper::ReadByte(uint8_t& byDate) {
    // The return type is unsigned, so 255 takes the place of the -1 that the other reads give
    // without a stream. Otherwise the result is the count, 1 or 0.
    if (!m_stream) return 255;
    return static_cast<uint8_t>(ReadLittleEndian(byDate));
}
uint8_t StreamWrapper::ReadByte() {
    RequireStream("ReadByte");
    uint8_t value = 0;
    ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteBool(bool uDate) { WriteLittleEndian(uDate); }
// Without a stream, uDate keeps its old value. With one it is always overwritten, even at the end,
// where it becomes false and the count is 0. The numeric overloads below follow the same pattern.
int32_t StreamWrapper::ReadBool(bool& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }
bool StreamWrapper::ReadBool() {
    bool value = false;
    if (m_stream) ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteShort(int16_t uDate) { WriteLittleEndian(uDate); }
int32_t StreamWrapper::ReadShort(int16_t& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }
int16_t StreamWrapper::ReadShort() {
    int16_t value = 0;
    if (m_stream) ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteUShort(uint16_t uDate) { WriteLittleEndian(uDate); }
int32_t StreamWrapper::ReadUShort(uint16_t& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }
uint16_t StreamWrapper::ReadUShort() {
    uint16_t value = 0;
    if (m_stream) ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteInt(int32_t uDate) { WriteLittleEndian(uDate); }
int32_t StreamWrapper::ReadInt(int32_t& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }
int32_t StreamWrapper::ReadInt() {
    RequireStream("ReadInt");
    int32_t value = 0;
    ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteUInt(uint32_t uDate) { WriteLittleEndian(uDate); }
int32_t StreamWrapper::ReadUInt(uint32_t& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }
uint32_t StreamWrapper::ReadUInt() {
    uint32_t value = 0;
    if (m_stream) ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteLong(int64_t uDate) { WriteLittleEndian(uDate); }
int32_t StreamWrapper::ReadLong(int64_t& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }
int64_t StreamWrapper::ReadLong() {
    // The -1 survives only when there is no stream; at the end of a stream the result is 0.
    int64_t value = -1;
    if (m_stream) ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteULong(uint64_t uDate) { WriteLittleEndian(uDate); }
int32_t StreamWrapper::ReadULong(uint64_t& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }
uint64_t StreamWrapper::ReadULong() {
    uint64_t value = 0xFFFFFFFFu;
    if (m_stream) ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteFloat(float uDate) { WriteLittleEndian(uDate); }
int32_t StreamWrapper::ReadFloat(float& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }
float StreamWrapper::ReadFloat() {
    float value = -1.0f;
    if (m_stream) ReadLittleEndian(value);
    return value;
}

void StreamWrapper::WriteDouble(double uDate) { WriteLittleEndian(uDate); }
int32_t StreamWrapper::ReadDouble(double& uDate) { return m_stream ? ReadLittleEndian(uDate) : -1; }

void StreamWrapper::WriteVector2(float x, float y) {
    WriteFloat(x);
    WriteFloat(y);
}
void StreamWrapper::WriteVector2(const platform::Vector2& uDate) { WriteVector2(uDate.x, uDate.y); }
// The count covers only the last component, so a full read returns 4, not 8. With 6 bytes left, x
// takes 4 and y gets 2, and the result is 2.
int32_t StreamWrapper::ReadVector2(platform::Vector2& uDate) {
    ReadFloat(uDate.x);
    return ReadFloat(uDate.y);
}

void StreamWrapper::WriteVector3(float x, float y, float z) {
    WriteFloat(x);
    WriteFloat(y);
    WriteFloat(z);
}
void StreamWrapper::WriteVector3(const platform::Vector3& uDate) { WriteVector3(uDate.x, uDate.y, uDate.z); }
int32_t StreamWrapper::ReadVector3(platform::Vector3& uDate) {
    ReadFloat(uDate.x);
    ReadFloat(uDate.y);
    return ReadFloat(uDate.z);
}

void StreamWrapper::WriteVector4(float x, float y, float z, float w) { WriteFloat4(x, y, z, w); }
void StreamWrapper::WriteVector4(const platform::Vector4& uDate) { WriteFloat4(uDate.x, uDate.y, uDate.z, uDate.w); }
void StreamWrapper::WriteVector4(const platform::Quaternion& uDate) { WriteFloat4(uDate.x, uDate.y, uDate.z, uDate.w); }
// The count from ReadFloat4 is dropped here, so a short read shows only as zero bits in the
// components.
void StreamWrapper::ReadVector4(platform::Vector4& uDate) { ReadFloat4(uDate.x, uDate.y, uDate.z, uDate.w); }
void StreamWrapper::ReadVector4(platform::Quaternion& uDate) { ReadFloat4(uDate.x, uDate.y, uDate.z, uDate.w); }

void StreamWrapper::WriteColor(const platform::Color& uDate) { WriteFloat4(uDate.r, uDate.g, uDate.b, uDate.a); }
void StreamWrapper::ReadColor(platform::Color& uDate) { ReadFloat4(uDate.r, uDate.g, uDate.b, uDate.a); }

// The shared 16-byte layout of four-part vectors, quaternions and colours: x, y, z, w or r, g, b,
// a, in that order.
void StreamWrapper::WriteFloat4(float x, float y, float z, float w) {
    WriteFloat(x);
    WriteFloat(y);
    WriteFloat(z);
    WriteFloat(w);
}

int32_t StreamWrapper::ReadFloat4(float& x, float& y, float& z, float& w) {
    ReadFloat(x);
    ReadFloat(y);
    ReadFloat(z);
    return ReadFloat(w);
}

// ---- Texts ------------------------------------------------------------------

bool StreamWrapper::WriteString(NullableText text) {
    if (!m_stream) return false;
    const std::string_view strOut = text.View();
    if (strOut.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw ArgumentOutOfRangeError("StreamWrapper.WriteString: text longer than an int32 count");
    // The prefix counts bytes, not characters: a text of one two-byte letter writes 2 and then two
    // bytes. An empty text is just four zero bytes.
    WriteInt(static_cast<int32_t>(strOut.size()));
    m_stream->Write({reinterpret_cast<const uint8_t*>(strOut.data()), strOut.size()});
    return true;
}

bool StreamWrapper::ReadString(std::optional<std::string>& strOut) {
    strOut.reset();
    if (!m_stream) return false;
    int32_t count = 0;
    ReadLittleEndian(count);
    // A count of zero or less succeeds but leaves strOut without a value, so an empty text written
    // by WriteString comes back as nullopt, not as "".
    if (count < 1) return true;
    const int64_t rest = m_stream->Length() - m_stream->Position();
    if (count > rest) {
        // A count that passes the end is corrupt data: refuse it rather than
        // allocate it, and leave nothing half-read behind.
        DebugCustom::LogError("StreamWrapper.ReadString: text of " + IntToString(count) + " bytes with only " +
                              IntToString(rest) + " bytes left");
        // At the end, later reads find no bytes, instead of taking pieces of this text for
        // numbers.
        m_stream->SetPosition(m_stream->Length());
        return false;
    }
    m_scratch.resize(static_cast<size_t>(count));
    m_stream->Read(m_scratch);
    strOut = StringHelper::BytesToString(m_scratch);
    return true;
}

// Reads a field of a fixed size in bytes with no count in front, holding UTF-16 units, unlike the
// counted form above.
bool StreamWrapper::ReadString(std::optional<std::string>& strOut, int32_t size) {
    strOut.reset();
    if (!m_stream) return false;
    // Bytes missing at the end read as zeros, which end the text anyway; only
    // the delivered bytes (and the zero that completes an odd last unit) are
    // read, so a large size allocates nothing beyond the stream.
    const int64_t rest = std::max<int64_t>(m_stream->Length() - m_stream->Position(), 0);
    const size_t wanted = static_cast<size_t>(std::max(size, 0));
    const size_t available = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(wanted), rest));
    // With size 10 and 5 bytes left, the buffer gets 6 bytes, the last one zero, so the final unit
    // is whole. With size 5 and at least 5 left, nothing is added.
    m_scratch.assign(available + (available < wanted && available % 2 == 1 ? 1 : 0), uint8_t{0});
    const size_t got = m_stream->Read(std::span<uint8_t>(m_scratch).first(available));
    std::fill(m_scratch.begin() + static_cast<std::ptrdiff_t>(got), m_scratch.end(), uint8_t{0});
    strOut = StringHelper::getUnicodeStringByBytes(m_scratch);
    return true;
}

uint32_t StreamWrapper::StringInFileSize(NullableText strOut) {
    // Matches what WriteString puts out: 4 bytes of count plus the text's bytes, so "abc" gives 7.
    return 4u + static_cast<uint32_t>(strOut.View().size());
}

}  // namespace tolvane
