#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

// Bytes from outside read as UTF-8 text, strictly: a truncated or overlong
// sequence, a surrogate, a code point above U+10FFFF or a stray continuation
// byte makes the whole text invalid (none), where a lenient decoder would
// put replacement characters in and let a corrupt record pass.
bool IsStrictUtf8(std::string_view bytes);
std::optional<std::string> DecodeStrictUtf8(std::span<const uint8_t> bytes);

}  // namespace tolvane
