/*
 * Puts the global render settings back to their starting values on a process reset; these repeat
 * the header's initialisers, so change a default in both places.
 */
#include "platform/RenderSettings.h"

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {
const bool kResetRenderSettings = RegisterProcessReset(&RenderSettings::Reset);
}  // namespace

void RenderSettings::Reset() {
    fog = false;
    ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    fogMode = FogMode::ExponentialSquared;
    flareStrength = 1.0f;
    haloStrength = 0.5f;
    skybox.reset();
}

}  // namespace tolvane::platform
