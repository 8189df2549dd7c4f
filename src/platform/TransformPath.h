#pragma once

#include <string_view>

#include "platform/GameObject.h"

namespace tolvane::platform {

// The descendant at a '/'-separated path of child names below `root`
// ("effect_1/Point001/Bone001"), each step taking the first child of that
// name; null when a step is missing or the path is empty.
Transform* FindChildPath(const Transform& root, std::string_view path);

}  // namespace tolvane::platform
