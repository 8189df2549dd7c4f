#pragma once

#include <cstdint>

namespace tolvane::platform {

// The display the client runs on: its size in pixels, how long the device
// may idle before it sleeps, and the quality setting the boot object writes.
// A headless run has no display: the size stays at its default unless a test
// or the app sets it.
class Screen {
public:
    static constexpr int32_t kNeverSleep = -1;
    static constexpr int32_t kSystemSetting = -2;

    // Defined in the .cpp, so that every user links the reset with them.
    static int32_t width;
    static int32_t height;
    // Seconds, or kNeverSleep / kSystemSetting.
    static int32_t sleepTimeout;

    static void Reset();
};

enum class ShadowmaskMode : int32_t { Shadowmask = 0, DistanceShadowmask = 1 };

// The engine's quality settings: the per-pixel light count the boot object
// writes, and the shadow distance and shadow-mask mode that light-map
// transitions drive.
class QualitySettings {
public:
    static int32_t pixelLightCount;
    static float shadowDistance;
    static ShadowmaskMode shadowmaskMode;

    static void Reset();
};

}  // namespace tolvane::platform
