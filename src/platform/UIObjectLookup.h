#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

// The engine's look-up by tag: every object of the scene that carries the
// tag and is active in the hierarchy, depth first over the roots in the
// order added and each object's children in order. Window views find their
// widgets this way.
std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(std::string_view tag);

}  // namespace tolvane::platform
