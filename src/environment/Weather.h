#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/SkyRenderer.h"

namespace tolvane {

// The scene's weather: registers the weather hub's eight callbacks and
// carries them out on the sky renderer. The last one created wins.
class Weather : public platform::Behaviour {
public:
    // The scene object that holds the sky renderer's API component.
    static constexpr const char* kSkyObjectName = "SkyWeatherAPI";

    // The component made last; null when none lives.
    static Weather* Instance() { return s_pInstance; }

    Weather();
    ~Weather() override;

    // A scene instantiates its objects from their loaded templates.
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;

    // Sets the sky's time of day from timeOfDay (less 24 above 24) and the
    // scene's ambient grey for that hour.
    void UpdateTimeOfDay();
    // The ambient grey for a time of day in hours.
    static float AmbientLevel(float h);

    float timeOfDay = 12.0f;
    platform::SkyRendererApi* m_pSky = nullptr;

private:
    void RegisterCallbacks();
    static Weather* s_pInstance;
};

}  // namespace tolvane
