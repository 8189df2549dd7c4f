#pragma once

#include "platform/Behaviour.h"

namespace tolvane {

// The start-up hook of the advert side: once the player has consented, the
// payment component's start-up runs DoAllInit, which starts the crash
// reporter and the TapTap login SDK.
class ByteDanceAds : public platform::Behaviour {
public:
    bool bCanInit = false;

    // Puts DoAllInit into the payment component's start-up slot.
    void Awake();
    void OnDestroy() override;
    void DoAllInit();
};

// The crash reporter, a platform service: started once, after consent.
struct CrashReporter {
    static void Init();
    static bool IsStarted();
    static void Reset();
};

}  // namespace tolvane
