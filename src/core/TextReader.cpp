#include "core/TextReader.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/StringHelper.h"
#include "core/Utf16Text.h"

namespace tolvane {

namespace {

std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const uint16_t a = bytes[i];
        const uint16_t b = bytes[i + 1];
        units.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    std::string out = Utf16ToUtf8(units);
    // A lone last byte is half a unit: it decodes to nothing valid.
    if (bytes.size() % 2 == 1) out += "\xEF\xBF\xBD";
    return out;
}

}  // namespace

std::string TextReader::Decode(std::span<const uint8_t> bytes, TextEncoding encoding) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return StringHelper::BytesToString(bytes.subspan(3));
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return DecodeUtf16(bytes.subspan(2), false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return DecodeUtf16(bytes.subspan(2), true);
    switch (encoding) {
        case TextEncoding::Unicode: return DecodeUtf16(bytes, false);
        case TextEncoding::BigEndianUnicode: return DecodeUtf16(bytes, true);
        case TextEncoding::Default:
        case TextEncoding::UTF8: break;
    }
    return StringHelper::BytesToString(bytes);
}

TextReader TextReader::FromBytes(std::span<const uint8_t> bytes, TextEncoding encoding) {
    return TextReader(Decode(bytes, encoding));
}

TextReader TextReader::FromStream(IByteStream& stream, TextEncoding encoding) {
    // Bytes already in memory (tables from a pack or a download) are decoded
    // where they are, without a copy first.
    if (auto* memory = dynamic_cast<MemoryStream*>(&stream)) {
        const std::span<const uint8_t> data = memory->Data();
        const int64_t position = memory->Position();
        if (position < 0 || static_cast<uint64_t>(position) >= data.size()) return FromBytes({}, encoding);
        memory->SetPosition(static_cast<int64_t>(data.size()));
        return FromBytes(data.subspan(static_cast<size_t>(position)), encoding);
    }
    const int64_t rest = stream.Length() - stream.Position();
    std::vector<uint8_t> bytes(static_cast<size_t>(rest > 0 ? rest : 0));
    bytes.resize(stream.Read(bytes));
    return FromBytes(bytes, encoding);
}

TextReader TextReader::FromFile(const std::string& path, TextEncoding encoding) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::system_error(errno, std::generic_category(), path);
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) throw std::system_error(error, std::generic_category(), path);
    return FromBytes(bytes, encoding);
}

namespace {

// The index of the first CR or LF from `i` on, or the text's size. Tables are
// read line by line at start-up, so the search looks at sixteen (or eight)
// bytes at a time.
size_t FindLineEnd(std::string_view text, size_t i) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighs = 0x8080808080808080ULL;
    const size_t n = text.size();
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const int hit = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        if (hit != 0) return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hit)));
    }
#endif
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        const uint64_t lf = word ^ (kOnes * '\n');
        const uint64_t cr = word ^ (kOnes * '\r');
        // A byte that is zero in lf or cr sets its high bit here; bytes above
        // the first such byte may be set falsely, so only the lowest counts.
        const uint64_t hit = ((lf - kOnes) & ~lf & kHighs) | ((cr - kOnes) & ~cr & kHighs);
        if (hit) return i + static_cast<size_t>(std::countr_zero(hit) / 8);
    }
    for (; i < n; ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return n;
}

}  // namespace

bool TextReader::ReadLine(std::string_view& line) {
    if (m_position >= m_text.size()) return false;
    const size_t end = FindLineEnd(m_text, m_position);
    if (end == m_text.size()) {
        line = std::string_view(m_text).substr(m_position);
        m_position = m_text.size();
        return true;
    }
    line = std::string_view(m_text).substr(m_position, end - m_position);
    m_position = end + 1;
    if (m_text[end] == '\r' && m_position < m_text.size() && m_text[m_position] == '\n') ++m_position;
    return true;
}

std::optional<std::string> TextReader::ReadLine() {
    std::string_view line;
    if (!ReadLine(line)) return std::nullopt;
    return std::string(line);
}

std::string TextReader::ReadToEnd() {
    std::string out = m_position < m_text.size() ? m_text.substr(m_position) : std::string();
    m_position = m_text.size();
    return out;
}

}  // namespace tolvane
