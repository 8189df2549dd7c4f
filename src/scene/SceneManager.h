#pragma once

#include <cstdint>

#include "platform/Vector2.h"

namespace tolvane {

// The owner of the world scene. So far only its block space: the world is cut
// into half-unit blocks in x and z, the grid that the scene configuration's
// walkability and the path finder share.
class SceneManager {
public:
    // The centre of block (x, y) in world x and z.
    static platform::Vector2 BlockToWorldSpace(int32_t x, int32_t y);
    // The block of world point (x, z): twice each coordinate, cut toward zero
    // (so -0.3 lies in block 0). Always true.
    static bool WorldSpaceToBlock(const platform::Vector2& WorldPos, int32_t& x, int32_t& y);
};

}  // namespace tolvane
