/*
 * Walks a path one name at a time through Transform::Find.
 */
#include "platform/TransformPath.h"

namespace tolvane::platform {

Transform* FindChildPath(const Transform& root, std::string_view path) {
    if (path.empty()) return nullptr;
    const Transform* node = &root;
    Transform* found = nullptr;
    while (node) {
        const size_t cut = path.find('/');
        // The last name has no slash, so substr takes the rest; "a/" ends with an empty name.
        found = node->Find(path.substr(0, cut));
        if (cut == std::string_view::npos) return found;
        path.remove_prefix(cut + 1);
        node = found;
    }
    return nullptr;
}

}  // namespace tolvane::platform
