#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/ByteStream.h"

namespace tolvane {

// The text encodings the data files come in. Default is the platform's own,
// which is UTF-8 here. A byte-order mark at the start of the bytes (UTF-8,
// UTF-16 little or big endian) always wins over the encoding asked for.
enum class TextEncoding { Default, UTF8, Unicode, BigEndianUnicode };

// A reader of text lines over bytes decoded once to UTF-8. A line ends at LF,
// CR or CR LF; the line end is not part of the line. Bytes that do not decode
// become U+FFFD, so the text handed out is always valid UTF-8.
class TextReader {
public:
    explicit TextReader(std::string text) : m_text(std::move(text)) {}

    static TextReader FromBytes(std::span<const uint8_t> bytes, TextEncoding encoding);
    // Everything from the stream's position to its end.
    static TextReader FromStream(IByteStream& stream, TextEncoding encoding);
    // Throws std::system_error with the system's message when the file cannot
    // be opened or read.
    static TextReader FromFile(const std::string& path, TextEncoding encoding);

    // The UTF-8 text of the bytes, the byte-order mark removed.
    static std::string Decode(std::span<const uint8_t> bytes, TextEncoding encoding);

    // The next line, a view into the reader's text valid while the reader
    // lives; false at the end of the text.
    bool ReadLine(std::string_view& line);
    std::optional<std::string> ReadLine();
    std::string ReadToEnd();

    const std::string& Text() const { return m_text; }
    // Hands the text over; the reader is empty afterwards.
    std::string TakeText() {
        std::string text = std::move(m_text);
        m_text.clear();
        m_position = 0;
        return text;
    }

private:
    std::string m_text;
    size_t m_position = 0;
};

}  // namespace tolvane
