#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// A text argument that may be missing. The helpers below treat a missing text
// like the empty one, so callers may hand over a nullable C string or a text
// that a reader returned as null without checking first.
class NullableText {
public:
    NullableText() = default;
    NullableText(std::nullptr_t) {}
    NullableText(const char* text) : m_text(text ? std::string_view(text) : std::string_view()) {}
    NullableText(std::string_view text) : m_text(text) {}
    NullableText(const std::string& text) : m_text(text) {}
    NullableText(const std::optional<std::string>& text)
        : m_text(text ? std::string_view(*text) : std::string_view()) {}

    std::string_view View() const { return m_text; }

private:
    std::string_view m_text;
};

// Small text operations used all over the client: joins for log lines and
// paths, comparisons of version and digest texts, resource file-name
// normalisation and the conversions between byte buffers and text.
//
// Texts are UTF-8. Comparisons order texts as sequences of UTF-16 units, as
// the rest of the client counts them. Case folding maps every unit by the
// invariant simple case mapping (core/CaseMapping.h), so resource names with
// accented or other non-ASCII letters match whatever their case.
class StringHelper {
public:
    StringHelper() = delete;

    // The arguments joined in order; a missing one counts as empty.
    static std::string StringFormat(NullableText str1, NullableText str2);
    static std::string StringFormat(NullableText str1, NullableText str2, NullableText str3);
    static std::string StringFormat(NullableText str1, NullableText str2, NullableText str3, NullableText str4);

    // -1 when either text is missing or empty (which callers cannot tell from
    // "less than"); otherwise the ordinal comparison: negative, 0 or positive.
    static int32_t EngineFunc_Strcmp(NullableText str1, NullableText str2);
    // Like EngineFunc_Strcmp but ignoring letter case. Despite the name it
    // takes no length and compares the whole texts.
    static int32_t EngineFunc_Strncmp(NullableText str1, NullableText str2);

    // Backslashes become slashes, then the whole name is lower-cased.
    static std::string ConvFileName(std::string_view strFileName);
    // True when ConvFileName gives the name back as it is: plain ASCII
    // without capitals or backslashes (a name already converted).
    static bool IsConvertedFileName(std::string_view strFileName);

    // The key form of a path: "//" and then "/" become "\", a closing "\" is
    // added unless the text already ends with one or holds a "." after its
    // first character, and the whole text is lower-cased. These are lookup
    // keys, not paths on this machine. An empty path becomes "\".
    static void StandardPath(std::string& strPath);

    // Removes every carriage return (bR), tab (bT), space (bSpace), line feed
    // (bN), "<" (bLK), ">" (bRK) and double quote (bC) whose flag is set.
    static void Strip(std::string& strOut, bool bR, bool bT, bool bSpace, bool bN, bool bLK, bool bRK, bool bC);

    // The UTF-8 bytes of a text.
    static std::vector<uint8_t> StringToBytes(std::string_view str);
    // The UTF-8 decoding of the bytes; a malformed sequence becomes U+FFFD.
    static std::string BytesToString(std::span<const uint8_t> bytes);
    // True when BytesToString would give the bytes back as they are.
    static bool IsWellFormedUtf8(std::span<const uint8_t> bytes);
    // The same text in an allocation that keeps `room` bytes past its end,
    // written (NULs), for a reader that looks beyond a text's end, such as a
    // JSON parser reading the text where it lies (see KeepRoomAfter).
    static std::string BytesToString(std::span<const uint8_t> bytes, std::size_t room);
    // Makes the text's allocation hold at least `room` bytes past its end and
    // writes them (NULs); the text itself is unchanged. Reserve the room
    // before filling a text to spare the copy of a reallocation.
    static void KeepRoomAfter(std::string& text, std::size_t room);
    // The UTF-8 decoding of `count` bytes from `index`; a range outside the
    // bytes raises ArgumentOutOfRangeError.
    static std::string GetString(std::span<const uint8_t> bytes, int32_t index, int32_t count);

    // The index of the first zero byte, or the length when there is none.
    static int32_t Strlen(std::span<const uint8_t> byArray);
    // The UTF-8 decoding of the bytes before the first zero byte.
    static std::string getUTF8StringByBytes(std::span<const uint8_t> byArray);
    // The UTF-16LE decoding of the units before the first zero unit (all whole
    // units when there is none); an unpaired surrogate becomes U+FFFD.
    static std::string getUnicodeStringByBytes(std::span<const uint8_t> byArray);

    // Conversions between UTF-8 and the system's default text encoding. The
    // default encoding of this platform is UTF-8, so these only repair
    // malformed sequences (U+FFFD).
    static std::vector<uint8_t> GBKToUTF8(std::span<const uint8_t> byGBK);
    static std::string GBKToUTF8String(std::span<const uint8_t> byGBK);
    static std::vector<uint8_t> UTF8ToGBK(std::span<const uint8_t> byUTF8);
    static std::vector<uint8_t> UTF8ToGBK(std::string_view strUTF8);
};

}  // namespace tolvane
