#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace tolvane {

// The scene components of the advert side. ByteDanceAds starts the crash
// reporter and the TapTap login SDK once the player has consented; GameAds
// carries the settings of the engine's own advert service; TXAds (Tencent's
// adverts) and HYKBData have no behaviour of their own.
class ByteDanceAds : public platform::Behaviour {
public:
    bool bCanInit = false;

    // Puts DoAllInit into the payment component's start-up slot.
    void Awake();
    void OnDestroy() override;
    void DoAllInit();
};

class GameAds : public platform::Behaviour {
public:
    std::string iosGameId;
    std::string androidGameId;
    bool enableTestMode = false;
    std::string m_strZone = "rewardedVideo";
    float m_fTime = 0.0f;
};

class TXAds : public platform::Behaviour {};

class HYKBData : public platform::Behaviour {};

// The crash reporter, a platform service: started once, after consent.
struct CrashReporter {
    static void Init();
    static bool IsStarted();
    static void Reset();
};

}  // namespace tolvane
