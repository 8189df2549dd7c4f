/*
 * Carries weather requests from the hub to the scene's sky renderer. Start finds the sky object,
 * keeps its API component in m_pSky and registers callbacks that capture nothing and look the
 * component up through s_pInstance when they are called. With no component or no sky held, they
 * leave everything untouched. Apart from the hub, UpdateTimeOfDay pushes the component's own
 * timeOfDay to the sky and to the ambient light.
 */
#include "environment/Weather.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "environment/WeatherInstance.h"
#include "platform/RenderSettings.h"
#include "platform/SceneObjects.h"

namespace tolvane {

Weather* Weather::s_pInstance = nullptr;

Weather::Weather() { s_pInstance = this; }

Weather::~Weather() {
    // A later component may already have taken the pointer, so only its current holder clears it.
    if (s_pInstance == this) s_pInstance = nullptr;
}

std::unique_ptr<platform::Component> Weather::Clone() const {
    // The constructor makes the copy the current instance at once, but m_pSky is not copied and
    // stays null until the copy's own Start.
    auto copy = std::make_unique<Weather>();
    copy->enabled = enabled;
    copy->timeOfDay = timeOfDay;
    return copy;
}

void Weather::Start() {
    s_pInstance = this;
    RegisterCallbacks();
    const auto sky = platform::SceneObjects::Find(kSkyObjectName);
    m_pSky = sky ? sky->GetComponent<platform::SkyRendererApi>() : nullptr;
    if (!m_pSky) {
        DebugCustom::LogWarning("Weather: no sky renderer in the scene");
        return;
    }
    m_pSky->BuildSky();
    m_pSky->timeOfDay = 12.0f;
}

void Weather::RegisterCallbacks() {
    WeatherInstance& hub = WeatherInstance::GetInstance();
    // The hub outlives scenes; each callback finds the sky through the
    // current instance, so a destroyed component leaves nothing dangling.
    hub.SetCallbackTime([](bool bSetTime, float time, bool useLerpTime, float lerpToTime, float fTimeLerpTime) {
        auto* sky = s_pInstance ? s_pInstance->m_pSky : nullptr;
        if (!sky) return;
        // At most one day is taken off: 25.5 becomes 1.5, while 24 stays 24. With both flags set,
        // the lerp is asked for after this jump.
        if (bSetTime) sky->timeOfDay = time > 24.0f ? time - 24.0f : time;
        if (useLerpTime) sky->LerpTimeOfDay(lerpToTime, fTimeLerpTime);
    });
    // A level of 200 over 3 seconds goes out as 200, 0.5 and 3000.
    hub.SetCallbackRain([](float level, float fTimeLerpTime) {
        if (auto* sky = s_pInstance ? s_pInstance->m_pSky : nullptr)
            sky->LerpRain(level, level / 400.0f, fTimeLerpTime * 1000.0f);
    });
    hub.SetCallbackWind([](float level, float fTimeLerpTime) {
        if (auto* sky = s_pInstance ? s_pInstance->m_pSky : nullptr) sky->LerpWind(level, fTimeLerpTime * 1000.0f);
    });
    hub.SetCallbacLighting([](float lighting) {
        if (auto* sky = s_pInstance ? s_pInstance->m_pSky : nullptr) sky->lightningFrequency = lighting;
    });
    hub.SetCallbacGetTime([]() {
        auto* sky = s_pInstance ? s_pInstance->m_pSky : nullptr;
        return sky ? sky->timeOfDay : 0.0f;
    });
    hub.SetCallbackGetRainLevel([](float& fMin, float& fMax) {
        if (auto* sky = s_pInstance ? s_pInstance->m_pSky : nullptr) {
            fMax = sky->rainEmissionMax;
            fMin = sky->rainEmissionMin;
        }
    });
    hub.SetCallbackPauseSun([](bool bPause) {
        if (auto* sky = s_pInstance ? s_pInstance->m_pSky : nullptr) sky->sunPaused = bPause;
    });
    hub.SetCallbackPauseWeather([](bool bPause) {
        if (auto* sky = s_pInstance ? s_pInstance->m_pSky : nullptr) sky->weatherPaused = bPause;
    });
}

// Flat at both ends of the day and at its middle, joined by two-hour ramps: 6 gives 0.13 + 0.17 *
// 0.5 = 0.215, and 18 gives the same on the way down.
float Weather::AmbientLevel(float h) {
    if (h < 5.0f || h > 19.0f) return 0.13f;
    if (h > 7.0f && h < 17.0f) return 0.30f;
    if (h <= 7.0f) return 0.13f + 0.17f * std::min(1.0f, (h - 5.0f) / 2.0f);
    return 0.30f - 0.17f * std::min(1.0f, (h - 17.0f) / 2.0f);
}

void Weather::UpdateTimeOfDay() {
    const float a = AmbientLevel(timeOfDay);
    platform::RenderSettings::ambientLight = platform::Color{a, a, a, 1.0f};
    if (m_pSky) m_pSky->timeOfDay = timeOfDay > 24.0f ? timeOfDay - 24.0f : timeOfDay;
}

}  // namespace tolvane
