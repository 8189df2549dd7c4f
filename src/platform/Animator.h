#pragma once

#include <cstdint>
#include <string_view>

#include "platform/GameObject.h"

namespace tolvane::platform {

// The animation system's hash of a state path ("Base Layer.stand"): 32-bit
// FNV-1a over the UTF-8 bytes, read as a signed int. Every controller state is
// named with this same function, so a hash found here finds the state there.
int32_t StringToHash(std::string_view name);

enum class AnimatorCullingMode : int32_t {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,  // no transform updates while the object is not seen
    CullCompletely = 2,
};

// The animator component of an object, as far as the entities set it up.
class Animator : public CloneableComponent<Animator> {
public:
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
};

}  // namespace tolvane::platform
