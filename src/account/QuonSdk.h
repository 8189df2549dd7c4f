#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
// the boot object hands over at wake-up, the forwarders to the bridge, and the
// singleton that registers the callback listener with the library.
class QuonSdk {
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

    static void Login();
    static void RegisterALiApp(const std::string& AppID);
    static void StartAliPay(const std::string& orderInfo);
    static void StartWXPay(const std::string& orderInfo);
    static void InitByteDanceAds(const std::string& appid, const std::string& appName, int32_t bShowNotify,
                                 int32_t bDebug);
    static void InitGrowMoreAds(const std::string& appid, const std::string& appName, int32_t bOpenTest,
                                int32_t bDebug);
    static void requestPermissionIfNecessary();
    static void GrowthDispatcher(const std::string& appName, const std::string& unique_id, const std::string& imei,
                                 const std::string& oaid, const std::string& androidID, const std::string& adPlatform);
    static bool GetActiveInfo();
    static void GetOAID(const std::string& gameObjectName, const std::string& cbFuncName, const std::string& Cert);
    static void InitAndroid_CN_OAID();
    static void GetAndroid_CN_OAID(const std::string& gameObjectName, const std::string& cbFuncName);

    static void Reset();

private:
    static std::unique_ptr<QuonSdk>& g_Instance();
};

}  // namespace tolvane
