#include "scene/SceneManager.h"

#include "core/Rounding.h"

namespace tolvane {

platform::Vector2 SceneManager::BlockToWorldSpace(int32_t x, int32_t y) { return {x * 0.5f + 0.25f, y * 0.5f + 0.25f}; }

bool SceneManager::WorldSpaceToBlock(const platform::Vector2& WorldPos, int32_t& x, int32_t& y) {
    x = SaturatingFloatToInt32(WorldPos.x * 2.0f);
    y = SaturatingFloatToInt32(WorldPos.y * 2.0f);
    return true;
}

}  // namespace tolvane
