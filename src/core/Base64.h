#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// Standard Base64 (RFC 4648 alphabet, '=' padding).
std::string Base64Encode(std::span<const uint8_t> bytes);
// Spaces, tabs and line breaks are ignored; anything else outside the alphabet,
// misplaced padding or a length that is not a multiple of 4 is a FormatError.
std::vector<uint8_t> Base64Decode(std::string_view text);

}  // namespace tolvane
