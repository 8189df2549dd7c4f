#pragma once

#include <cstdint>
#include <string_view>

namespace tolvane::platform {

// The animation system's hash of a state path ("Base Layer.stand"): 32-bit
// FNV-1a over the UTF-8 bytes, read as a signed int. Every controller state is
// named with this same function, so a hash found here finds the state there.
int32_t StringToHash(std::string_view name);

}  // namespace tolvane::platform
