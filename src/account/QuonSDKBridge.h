#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// A device identifier (unique id, OAID, IDFA) fit for a log line: every
// character but the last four replaced by '*'.
std::string MaskDeviceId(const std::string& strId);

// Every call into the publisher's phone library, one operation per library
// method. In the engine's editor each returns at once ("" or false); the
// payment and platform-login calls also need the payment platform
// ePlatform_WX_ALI_Pay. A failure of the library goes up to the caller.
class QuonSDKBridge {
public:
    static constexpr const char* kQuonSDK = "com.quon.quonsdk.QuonSDK";
    static constexpr const char* kQuonCallBack = "com.quon.quonsdk.QuonCallBack";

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
    static void RegisterCallBack();
    static void InitQuonSDK() { RegisterCallBack(); }
    static std::string GetAndroidId();
    static void UMengInit(const std::string& appKey, const std::string& pushSecret, const std::string& Channel);
    static void TTADS_Init(const std::string& appid, const std::string& channelID, const std::string& EnableLog,
                           const std::string& EnableSession);
    static void TTADS_Register(const std::string& registerPlatform);
    static void TTADS_Purchase(const std::string& Type, const std::string& name, const std::string& ID,
                               const std::string& count, const std::string& payWay, const std::string& money);
    static void TTADS_CustomMsg(const std::string& infos);
    static std::string GetUniqueID();
    static void KuaiShou_Init(const std::string& appid, const std::string& appName, const std::string& channel,
                              const std::string& EnableLog);
    static void KuaiShou_CreateGameRole(const std::string& name);
    static void KuaiShou_Register();
    static void KuaiShou_Purchase(const std::string& money);
    static void KuaiShou_UpdateLevel(const std::string& level);
    static void KuaiShou_PageResume();
    static void KuaiShou_PagePause();
    static void BaiDu_Init(const std::string& appid, const std::string& secretKey, const std::string& EnableLog);
    static void BaiDu_Register();
    static void BaiDu_Purchase(const std::string& itemName, const std::string& money);

    // Reported elsewhere or not at all on this library: no call.
    static void TTADS_CreateGameRole(const std::string&) {}
    static void TTADS_SetUserID(const std::string&) {}
    static void TTADS_UpdateLevel(const std::string&) {}
    static void TTADS_OnFocus(const std::string&) {}
    static void Baidu_CheckPermission() {}
};

}  // namespace tolvane
