#pragma once

#include <cstdint>

#include "platform/GameObject.h"

namespace tolvane::platform {

// The sky and weather renderer's API component: a record of what the game
// asked of it. Lerps are recorded as their targets and durations; nothing
// animates by itself.
class SkyRendererApi : public Component {
public:
    int32_t buildCount = 0;
    void BuildSky() { ++buildCount; }

    float timeOfDay = 0.0f;  // hours
    float timeLerpTo = 0.0f;
    float timeLerpSeconds = 0.0f;
    int32_t timeLerpCount = 0;
    void LerpTimeOfDay(float to, float seconds) {
        timeLerpTo = to;
        timeLerpSeconds = seconds;
        ++timeLerpCount;
    }

    // Rain emission rate and rain sound volume, and the wind turbulence,
    // each lerped over milliseconds.
    float rainRateTo = 0.0f;
    float rainVolumeTo = 0.0f;
    float rainMilliseconds = 0.0f;
    int32_t rainCount = 0;
    void LerpRain(float rate, float volume, float milliseconds) {
        rainRateTo = rate;
        rainVolumeTo = volume;
        rainMilliseconds = milliseconds;
        ++rainCount;
    }
    float windTo = 0.0f;
    float windMilliseconds = 0.0f;
    void LerpWind(float turbulence, float milliseconds) {
        windTo = turbulence;
        windMilliseconds = milliseconds;
    }

    float lightningFrequency = 0.0f;
    // The rain emitter's constant emission rate range.
    float rainEmissionMin = 0.0f;
    float rainEmissionMax = 0.0f;
    bool sunPaused = false;
    bool weatherPaused = false;
};

}  // namespace tolvane::platform
