/*
 * Checks a relative path in two passes, first its bytes and then each segment between slashes.
 */
#include "platform/SafePath.h"

namespace tolvane::platform {

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    size_t start = 0;
    // For "a/" start reaches 2, the size; the <= allows one more round, which finds the empty last
    // segment and rejects the path.
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace tolvane::platform
