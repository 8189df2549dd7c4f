#pragma once

#include <functional>

#include "core/Singleton.h"

namespace tolvane {

// The weather hub: game code (the in-game clock, map changes, cut-scene
// weather tracks) asks for time of day, rain, wind and lightning here, and
// the scene's Weather component carries the requests out on its sky. Without
// a registered callback a request does nothing, so the callers run unchanged
// in scenes without a sky. Times are in seconds, the time of day in hours.
class WeatherInstance : public StaticInstance<WeatherInstance> {
public:
    using CallbackTime =
        std::function<void(bool bSetTime, float time, bool useLerpTime, float lerpToTime, float fTimeLerpTime)>;
    using CallbackRain = std::function<void(float lerpToRainLevel, float fTimeLerpTime)>;
    using CallbackWind = std::function<void(float lerpToWindLevel, float fTimeLerpTime)>;
    using CallbackLighting = std::function<void(float lighting)>;
    using CallbackGetTime = std::function<float()>;
    using CallbackGetRainLevel = std::function<void(float& fMin, float& fMax)>;
    using CallbackPauseSun = std::function<void(bool bPause)>;
    using CallbackPauseWeather = std::function<void(bool bPause)>;

    // Each replaces the callback registered before it.
    void SetCallbackTime(CallbackTime cb) { m_CallbackTime = std::move(cb); }
    void SetCallbackRain(CallbackRain cb) { m_CallbackRain = std::move(cb); }
    void SetCallbackWind(CallbackWind cb) { m_CallbackWind = std::move(cb); }
    void SetCallbacLighting(CallbackLighting cb) { m_CallbackLighting = std::move(cb); }
    void SetCallbacGetTime(CallbackGetTime cb) { m_CallbackGetTime = std::move(cb); }
    void SetCallbackGetRainLevel(CallbackGetRainLevel cb) { m_CallbackRainLevel = std::move(cb); }
    void SetCallbackPauseSun(CallbackPauseSun cb) { m_CallbackPauseSun = std::move(cb); }
    void SetCallbackPauseWeather(CallbackPauseWeather cb) { m_CallbackPauseWeather = std::move(cb); }

    void SetTime(bool bSetTime, float time, bool useLerpTime, float lerpToTime, float fTimeLerpTime) {
        if (m_CallbackTime) m_CallbackTime(bSetTime, time, useLerpTime, lerpToTime, fTimeLerpTime);
    }
    void SetRain(float lerpToRainLevel, float fTimeLerpTime) {
        if (m_CallbackRain) m_CallbackRain(lerpToRainLevel, fTimeLerpTime);
    }
    void SetWind(float lerpToWindLevel, float fTimeLerpTime) {
        if (m_CallbackWind) m_CallbackWind(lerpToWindLevel, fTimeLerpTime);
    }
    void SetLighting(float lighting) {
        if (m_CallbackLighting) m_CallbackLighting(lighting);
    }
    // The sky's time of day; 12 without a sky.
    float GetTime() const { return m_CallbackGetTime ? m_CallbackGetTime() : 12.0f; }
    // Without a sky both values stay as they were.
    void GetRainLevel(float& fMin, float& fMax) const {
        if (m_CallbackRainLevel) m_CallbackRainLevel(fMin, fMax);
    }
    void PauseSun(bool bPause) {
        if (m_CallbackPauseSun) m_CallbackPauseSun(bPause);
    }
    void PauseWeather(bool bPause) {
        if (m_CallbackPauseWeather) m_CallbackPauseWeather(bPause);
    }

    CallbackTime m_CallbackTime;
    CallbackRain m_CallbackRain;
    CallbackWind m_CallbackWind;
    CallbackLighting m_CallbackLighting;
    CallbackGetTime m_CallbackGetTime;
    CallbackGetRainLevel m_CallbackRainLevel;
    CallbackPauseSun m_CallbackPauseSun;
    CallbackPauseWeather m_CallbackPauseWeather;
};

}  // namespace tolvane
