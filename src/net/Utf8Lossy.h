#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvane {

// Bytes from the wire as UTF-8 text. Well-formed input comes back unchanged;
// each maximal ill-formed part (a stray continuation byte, a sequence cut
// short, an overlong or surrogate form, a byte that never starts one) becomes
// one U+FFFD, as the runtime's decoder does. The result is always valid UTF-8,
// so it can be handed to the JSON reader or written back out.
std::string DecodeUtf8Lossy(const uint8_t* data, std::size_t size);

}  // namespace tolvane
