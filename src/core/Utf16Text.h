#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// Text lengths and cuts counted the way the server and the tables count
// characters: in UTF-16 units (a character beyond the basic plane counts two). Text is held
// as UTF-8; a byte that is not valid UTF-8 counts as one unit and is kept as
// it is.

int32_t Utf16Length(std::string_view utf8);

// The units [start, start + length). Throws ArgumentOutOfRangeError when the
// range does not lie within the text. A cut through a character beyond the
// basic plane leaves that character out.
std::string Utf16Substring(std::string_view utf8, int32_t start, int32_t length);
std::string Utf16Substring(std::string_view utf8, int32_t start);

// At most maxUnits units from the start; never fails.
std::string Utf16Left(std::string_view utf8, int32_t maxUnits);

std::u16string Utf8ToUtf16(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace tolvane
