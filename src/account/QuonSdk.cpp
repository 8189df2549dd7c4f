#include "account/QuonSdk.h"

#include "platform/ProcessState.h"

namespace tolvane {

namespace {
const bool kReset = platform::RegisterProcessReset(&QuonSdk::Reset);
}  // namespace

void QuonSdk::Reset() {
    g_platform = ePlatform_pc;
    AdvtisePlatform = eTouTiao;
}

}  // namespace tolvane
