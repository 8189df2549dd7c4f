#pragma once

#include <cstdint>

namespace tolvane::platform {

// The engine's per-frame time values, advanced once per frame by the frame
// loop. Scaled values follow timeScale; unscaled and real time do not.
class Time {
public:
    static Time& GetInstance();
    static void ResetInstance();

    // Starts a new frame whose real (unscaled) length is realDelta seconds.
    void BeginFrame(float realDelta);

    float time = 0.0f;                  // scaled seconds since start
    float deltaTime = 0.0f;             // scaled seconds of the current frame
    float unscaledTime = 0.0f;          // real seconds since start
    float unscaledDeltaTime = 0.0f;     // real seconds of the current frame
    float realtimeSinceStartup = 0.0f;  // real seconds since start, also while paused
    float timeScale = 1.0f;
    int32_t frameCount = 0;
};

}  // namespace tolvane::platform
