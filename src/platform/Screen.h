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

    static inline int32_t width = 1920;
    static inline int32_t height = 1080;
    // Seconds, or kNeverSleep / kSystemSetting.
    static inline int32_t sleepTimeout = kSystemSetting;

    static void Reset();
};

// The engine's quality settings; only the per-pixel light count is written.
class QualitySettings {
public:
    static inline int32_t pixelLightCount = 4;

    static void Reset();
};

}  // namespace tolvane::platform
