#pragma once

#include "platform/Behaviour.h"
#include "platform/Light.h"

namespace tolvane {

// Sits on each hero light and applies the steps of the tweens that fade the
// light's intensity and range. The light is looked up once, at start.
class HeroLightTrans : public platform::Behaviour {
public:
    void Start() override {
        if (!lightObj) lightObj = gameObject().GetComponent<platform::Light>();
    }
    void IntensityValueUpdate(float intensity) {
        if (lightObj) lightObj->intensity = intensity;
    }
    void RangeValueUpdate(float range) {
        if (lightObj) lightObj->range = range;
    }

    platform::Light* lightObj = nullptr;
};

}  // namespace tolvane
