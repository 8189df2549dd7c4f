#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::restext {

// The text of a text asset or file: UTF-8 with a leading byte-order mark
// dropped; malformed sequences become U+FFFD.
std::string TextOf(std::span<const uint8_t> bytes);
std::string TextOf(std::string_view bytes);

// Names, paths and setting keys of the resource files are ASCII; case
// folding touches ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Without leading and trailing white space (blank, tab, CR, LF, VT, FF).
std::string_view Trim(std::string_view text);
// Every part between separators, empty parts included.
std::vector<std::string_view> Split(std::string_view text, char separator);
// Lines split at LF, CR or CR LF; the line ends are not part of the lines.
std::vector<std::string_view> Lines(std::string_view text);

}  // namespace tolvane::restext
