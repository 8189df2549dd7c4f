#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Texture2D.h"

namespace tolvane::platform {

// One baked light-map entry of the scene: its colour texture, in
// directional mode its direction texture, and its shadow mask.
struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
    std::shared_ptr<Texture2D> lightmapDir;
    std::shared_ptr<Texture2D> shadowMask;
};

enum class LightmapsMode : int32_t { NonDirectional = 0, CombinedDirectional = 1 };

// The engine's light maps of the current scene.
struct LightmapSettings {
    static std::vector<LightmapData> lightmaps;
    static LightmapsMode lightmapsMode;
    static void Reset();
};

}  // namespace tolvane::platform
