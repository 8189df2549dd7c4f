#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "account/QuonSDKBridge.h"

namespace tolvane {

// The publisher's payment platforms.
enum PLATFORM : int32_t {
    ePlatform_pc = 0,
    ePlatform_xiao7 = 1,
    ePlatform_yijie = 2,
    ePlatform_WX_ALI_Pay = 3,
    ePlatform_IPay_H5 = 4,
    ePlatform_max = 5,
};

// The advert networks.
enum AdvertisePlatform : int32_t {
    eTouTiao = 0,
    eKuaiShou = 1,
    eBaiDu = 2,
    eNULL = 3,
};

// The game's side of the publisher SDK: the build's platform settings, which
// the boot object hands over at wake-up, the bridge calls the game makes
// (taken over from the bridge as they are, but for the logged WeChat
// payment), and the singleton that registers the callback listener with the
// library.
class QuonSdk : private QuonSDKBridge {
public:
    // Defined in the .cpp, so that every user links the reset with them.
    static PLATFORM g_platform;
    static AdvertisePlatform AdvtisePlatform;

    // Created on first use, which registers the listener (Init).
    static QuonSdk& GetInstance();
    static bool HasInstance();
    // Registers a listener with the library and installs the login and
    // register callbacks; a second run registers another listener.
    void Init();
    static void OnLoginCallBack(int32_t iValue);
    static void OnRegisterCallBack(int32_t iValue);

    using QuonSDKBridge::Login;
    using QuonSDKBridge::RegisterALiApp;
    using QuonSDKBridge::StartAliPay;
    // Logs the order, then pays through the bridge.
    static void StartWXPay(const std::string& orderInfo);
    using QuonSDKBridge::GetActiveInfo;
    using QuonSDKBridge::GetAndroid_CN_OAID;
    using QuonSDKBridge::GetOAID;
    using QuonSDKBridge::GrowthDispatcher;
    using QuonSDKBridge::InitAndroid_CN_OAID;
    using QuonSDKBridge::InitByteDanceAds;
    using QuonSDKBridge::InitGrowMoreAds;
    using QuonSDKBridge::requestPermissionIfNecessary;

    static void Reset();

private:
    static std::unique_ptr<QuonSdk>& g_Instance();
};

}  // namespace tolvane
