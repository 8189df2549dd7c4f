/*
 * Holds the display and quality settings as static values and puts their defaults back on a
 * process reset.
 */
#include "platform/Screen.h"

#include "platform/ProcessState.h"

namespace tolvane::platform {

int32_t Screen::width = 1920;
int32_t Screen::height = 1080;
int32_t Screen::sleepTimeout = Screen::kSystemSetting;
int32_t QualitySettings::pixelLightCount = 4;
float QualitySettings::shadowDistance = 0.0f;
ShadowmaskMode QualitySettings::shadowmaskMode = ShadowmaskMode::Shadowmask;

namespace {
const bool kResetScreen = RegisterProcessReset(&Screen::Reset);
const bool kResetQuality = RegisterProcessReset(&QualitySettings::Reset);
}  // namespace

// These values repeat the initialisers above; change both together, or a reset leaves other
// settings than a fresh start.
void Screen::Reset() {
    width = 1920;
    height = 1080;
    sleepTimeout = kSystemSetting;
}

void QualitySettings::Reset() {
    pixelLightCount = 4;
    shadowDistance = 0.0f;
    shadowmaskMode = ShadowmaskMode::Shadowmask;
}

}  // namespace tolvane::platform
