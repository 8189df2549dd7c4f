#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/Quaternion.h"

namespace tolvane::platform {

// How a light is rendered (the engine's numbers).
enum class LightRenderMode : int32_t { Auto = 0, ForcePixel = 1, ForceVertex = 2 };
// The kind of shadow a light casts (the engine's numbers).
enum class LightShadows : int32_t { None = 0, Hard = 1, Soft = 2 };

// A light: the properties the game sets, recorded.
struct Light {
    Color color = Color::white;
    float intensity = 1.0f;
    LightRenderMode renderMode = LightRenderMode::Auto;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowBias = 0.05f;
    int32_t cullingMask = -1;
    Quaternion localRotation = Quaternion::identity;
};

}  // namespace tolvane::platform
