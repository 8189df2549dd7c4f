#include "account/QuonSdk.h"

#include "platform/ProcessState.h"

namespace tolvane {

PLATFORM QuonSdk::g_platform = ePlatform_pc;
AdvertisePlatform QuonSdk::AdvtisePlatform = eTouTiao;

namespace {
const bool kReset = platform::RegisterProcessReset(&QuonSdk::Reset);
}  // namespace

void QuonSdk::Reset() {
    g_platform = ePlatform_pc;
    AdvtisePlatform = eTouTiao;
}

}  // namespace tolvane
