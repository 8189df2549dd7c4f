#pragma once

#include <cstdint>
#include <memory>

#include "platform/Color.h"
#include "platform/Material.h"

namespace tolvane::platform {

// The engine's fog modes.
enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The engine's global render settings of the current scene.
struct RenderSettings {
    static inline bool fog = false;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float flareStrength = 1.0f;
    static inline float haloStrength = 0.5f;
    // The sky-box material; null draws no sky box.
    static inline std::shared_ptr<Material> skybox;

    // Back to the values above.
    static void Reset();
};

}  // namespace tolvane::platform
