/*
 * Moves the time of day, rain and wind linearly towards requested targets. Each Lerp call records
 * the request and starts a private Lerp from the value of that moment; Update then advances the
 * running ones by the frame's delta time and writes the results into the public fields.
 */
#include "platform/SkyRenderer.h"

#include <algorithm>

#include "platform/Time.h"

namespace tolvane::platform {

void SkyRendererApi::Lerp::Begin(float now, float target, float duration) {
    from = now;
    to = target;
    seconds = std::max(duration, 0.0f);
    elapsed = 0.0f;
    running = true;
}

float SkyRendererApi::Lerp::Advance(float dt) {
    elapsed += dt;
    // Tested before the division, so a duration of 0 lands on the target at once. From 6 to 18
    // over 4 seconds, 1 second in gives 6 + 12 * 0.25 = 9.
    if (elapsed >= seconds) {
        running = false;
        return to;
    }
    return from + (to - from) * (elapsed / seconds);
}

std::unique_ptr<Component> SkyRendererApi::Clone() const {
    auto copy = std::make_unique<SkyRendererApi>();
    copy->enabled = enabled;
    copy->timeOfDay = timeOfDay;
    copy->rainEmissionMin = rainEmissionMin;
    copy->rainEmissionMax = rainEmissionMax;
    return copy;
}

void SkyRendererApi::LerpTimeOfDay(float to, float seconds) {
    timeLerpTo = to;
    timeLerpSeconds = seconds;
    ++timeLerpCount;
    // Starting from the current value lets a request made mid-lerp carry on without a jump.
    m_time.Begin(timeOfDay, to, seconds);
}

void SkyRendererApi::LerpRain(float rate, float volume, float milliseconds) {
    rainRateTo = rate;
    rainVolumeTo = volume;
    rainMilliseconds = milliseconds;
    ++rainCount;
    m_rainRate.Begin(rainRate, rate, milliseconds / 1000.0f);
    m_rainVolume.Begin(rainVolume, volume, milliseconds / 1000.0f);
}

void SkyRendererApi::LerpWind(float turbulence, float milliseconds) {
    windTo = turbulence;
    windMilliseconds = milliseconds;
    m_wind.Begin(windTurbulence, turbulence, milliseconds / 1000.0f);
}

void SkyRendererApi::Update() {
    const float dt = Time::GetInstance().deltaTime;
    if (!sunPaused && m_time.running) timeOfDay = m_time.Advance(dt);
    // Elapsed time stands still as well, so a resumed lerp covers its remaining part.
    if (weatherPaused) return;
    if (m_rainRate.running) rainRate = m_rainRate.Advance(dt);
    if (m_rainVolume.running) rainVolume = m_rainVolume.Advance(dt);
    if (m_wind.running) windTurbulence = m_wind.Advance(dt);
}

}  // namespace tolvane::platform
