#include "core/TextReader.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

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
    const int64_t rest = stream.Length() - stream.Position();
    std::vector<uint8_t> bytes(static_cast<size_t>(rest > 0 ? rest : 0));
    bytes.resize(stream.Read(bytes));
    return FromBytes(bytes, encoding);
}

TextReader TextReader::FromFile(const std::filesystem::path& path, TextEncoding encoding) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::system_error(errno, std::generic_category(), path.string());
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) throw std::system_error(error, std::generic_category(), path.string());
    return FromBytes(bytes, encoding);
}

bool TextReader::ReadLine(std::string_view& line) {
    if (m_position >= m_text.size()) return false;
    size_t end = m_position;
    while (end < m_text.size() && m_text[end] != '\n' && m_text[end] != '\r') ++end;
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
