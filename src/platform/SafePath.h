#pragma once

#include <string_view>

namespace tolvane::platform {

// Whether a path that came from outside (a downloaded list, a catalogue
// entry) may be joined below a folder of ours: relative, "/"-separated, no
// empty, "." or ".." segment, no backslash, no NUL or other control byte,
// no drive or scheme colon.
bool IsSafeRelativePath(std::string_view path);

}  // namespace tolvane::platform
