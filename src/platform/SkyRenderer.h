#pragma once

#include <cstdint>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace tolvane::platform {

// The sky and weather renderer's API component. Every lerp the game asks for
// runs over its duration in frame time: the time of day (the sun's
// movement), the rain's emission rate and sound volume, and the wind's
// turbulence. The targets and durations asked for are kept beside the
// values the sky shows. A paused sun holds the time of day; paused weather
// holds the rain and the wind where they stand and silences the rain and
// the lightning until it is resumed.
class SkyRendererApi : public Behaviour {
public:
    // The scene instantiates its objects from their loaded templates: a copy
    // holds the settings, not a lerp under way.
    std::unique_ptr<Component> Clone() const override;
    void Update() override;

    int32_t buildCount = 0;
    void BuildSky() { ++buildCount; }

    float timeOfDay = 0.0f;  // hours
    float timeLerpTo = 0.0f;
    float timeLerpSeconds = 0.0f;
    int32_t timeLerpCount = 0;
    void LerpTimeOfDay(float to, float seconds);

    // Rain emission rate and rain sound volume, and the wind turbulence,
    // each lerped over milliseconds.
    float rainRateTo = 0.0f;
    float rainVolumeTo = 0.0f;
    float rainMilliseconds = 0.0f;
    int32_t rainCount = 0;
    void LerpRain(float rate, float volume, float milliseconds);
    float windTo = 0.0f;
    float windMilliseconds = 0.0f;
    void LerpWind(float turbulence, float milliseconds);

    // What the sky shows now: the rain falling at this rate with its sound
    // at this volume, the wind at this turbulence (all 0 while the weather
    // is paused), and lightning at this frequency (0 while paused).
    float rainRate = 0.0f;
    float rainVolume = 0.0f;
    float windTurbulence = 0.0f;
    float ShownRainRate() const { return weatherPaused ? 0.0f : rainRate; }
    float ShownRainVolume() const { return weatherPaused ? 0.0f : rainVolume; }
    float ShownWind() const { return weatherPaused ? 0.0f : windTurbulence; }
    float ShownLightning() const { return weatherPaused ? 0.0f : lightningFrequency; }

    float lightningFrequency = 0.0f;
    // The rain emitter's constant emission rate range.
    float rainEmissionMin = 0.0f;
    float rainEmissionMax = 0.0f;
    bool sunPaused = false;
    bool weatherPaused = false;

private:
    // A value moving linearly from where it stood to its target over a
    // duration; done once the duration has passed.
    struct Lerp {
        float from = 0.0f;
        float to = 0.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
        bool running = false;
        void Begin(float now, float target, float duration);
        // The value after dt more seconds.
        float Advance(float dt);
    };
    Lerp m_time, m_rainRate, m_rainVolume, m_wind;
};

}  // namespace tolvane::platform
