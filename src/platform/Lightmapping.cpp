/*
 * Holds the light maps and their mode as process-wide statics, and registers Reset during static
 * initialisation so that a process reset restores the defaults.
 */
#include "platform/Lightmapping.h"

#include "platform/ProcessState.h"

namespace tolvane::platform {

std::vector<LightmapData> LightmapSettings::lightmaps;
LightmapsMode LightmapSettings::lightmapsMode = LightmapsMode::NonDirectional;

namespace {
const bool kResetLightmapping = RegisterProcessReset(&LightmapSettings::Reset);
}

void LightmapSettings::Reset() {
    lightmaps.clear();
    lightmapsMode = LightmapsMode::NonDirectional;
}

}  // namespace tolvane::platform
