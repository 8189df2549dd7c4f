#include "account/QuonSdk.h"

#include "account/QuonCallBackListener.h"
#include "account/QuonSDKBridge.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/ProcessState.h"

namespace tolvane {

PLATFORM QuonSdk::g_platform = ePlatform_WX_ALI_Pay;
AdvertisePlatform QuonSdk::AdvtisePlatform = eTouTiao;

namespace {
const bool kReset = platform::RegisterProcessReset(&QuonSdk::Reset);
}  // namespace

std::unique_ptr<QuonSdk>& QuonSdk::g_Instance() {
    static std::unique_ptr<QuonSdk> instance;
    return instance;
}

void QuonSdk::Reset() {
    g_platform = ePlatform_WX_ALI_Pay;
    AdvtisePlatform = eTouTiao;
    g_Instance().reset();
}

QuonSdk& QuonSdk::GetInstance() {
    std::unique_ptr<QuonSdk>& instance = g_Instance();
    if (!instance) {
        instance = std::make_unique<QuonSdk>();
        instance->Init();
    }
    return *instance;
}

bool QuonSdk::HasInstance() { return static_cast<bool>(g_Instance()); }

void QuonSdk::Init() {
    DebugCustom::Log("SDK Init 1");
    QuonSDKBridge::RegisterCallBack();
    DebugCustom::Log("SDK Init 2");
    QuonCallBackListener::SetLoginCallBack(&QuonSdk::OnLoginCallBack);
    DebugCustom::Log("SDK Init 3");
    QuonCallBackListener::SetRegisterCallBack(&QuonSdk::OnRegisterCallBack);
    DebugCustom::Log("SDK Init 4");
}

void QuonSdk::OnLoginCallBack(int32_t iValue) { DebugCustom::Log("OnLoginCallBack " + IntToString(iValue)); }
void QuonSdk::OnRegisterCallBack(int32_t iValue) { DebugCustom::Log("OnRegisterCallBack " + IntToString(iValue)); }

void QuonSdk::Login() { QuonSDKBridge::Login(); }
void QuonSdk::RegisterALiApp(const std::string& AppID) { QuonSDKBridge::RegisterALiApp(AppID); }
void QuonSdk::StartAliPay(const std::string& orderInfo) { QuonSDKBridge::StartAliPay(orderInfo); }
void QuonSdk::StartWXPay(const std::string& orderInfo) {
    DebugCustom::Log("StartWXPay" + orderInfo);
    QuonSDKBridge::StartWXPay(orderInfo);
}
void QuonSdk::InitByteDanceAds(const std::string& appid, const std::string& appName, int32_t bShowNotify,
                               int32_t bDebug) {
    QuonSDKBridge::InitByteDanceAds(appid, appName, bShowNotify, bDebug);
}
void QuonSdk::InitGrowMoreAds(const std::string& appid, const std::string& appName, int32_t bOpenTest, int32_t bDebug) {
    QuonSDKBridge::InitGrowMoreAds(appid, appName, bOpenTest, bDebug);
}
void QuonSdk::requestPermissionIfNecessary() { QuonSDKBridge::requestPermissionIfNecessary(); }
void QuonSdk::GrowthDispatcher(const std::string& appName, const std::string& unique_id, const std::string& imei,
                               const std::string& oaid, const std::string& androidID, const std::string& adPlatform) {
    QuonSDKBridge::GrowthDispatcher(appName, unique_id, imei, oaid, androidID, adPlatform);
}
bool QuonSdk::GetActiveInfo() { return QuonSDKBridge::GetActiveInfo(); }
void QuonSdk::GetOAID(const std::string& gameObjectName, const std::string& cbFuncName, const std::string& Cert) {
    QuonSDKBridge::GetOAID(gameObjectName, cbFuncName, Cert);
}
void QuonSdk::InitAndroid_CN_OAID() { QuonSDKBridge::InitAndroid_CN_OAID(); }
void QuonSdk::GetAndroid_CN_OAID(const std::string& gameObjectName, const std::string& cbFuncName) {
    QuonSDKBridge::GetAndroid_CN_OAID(gameObjectName, cbFuncName);
}

}  // namespace tolvane
