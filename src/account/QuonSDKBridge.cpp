#include "account/QuonSDKBridge.h"

#include <memory>
#include <vector>

#include "account/QuonCallBackListener.h"
#include "account/QuonSdk.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/AndroidBridge.h"
#include "platform/DeviceInfo.h"

namespace tolvane {

namespace {

using platform::AndroidBridge;
using platform::BridgeArg;
using Args = std::vector<BridgeArg>;

bool InEditor() { return AndroidBridge::IsEditor(); }

// Payments and the platform login reach the library only on the build that
// pays through it.
bool PaysThroughLibrary() { return !InEditor() && QuonSdk::g_platform == ePlatform_WX_ALI_Pay; }

platform::BridgeResult Call(const char* cls, const char* method, Args args) {
    return AndroidBridge::CallStatic(cls, method, args);
}

platform::BridgeResult Sdk(const char* method, Args args) {
    return Call(QuonSDKBridge::kQuonSDK, method, std::move(args));
}

BridgeArg T(const std::string& s) { return BridgeArg::Text(s); }
BridgeArg Activity() { return BridgeArg::Activity(); }
BridgeArg Context() { return BridgeArg::Context(); }

std::string Joined(const std::string& a, const std::string& b, int32_t c, int32_t d) {
    return a + "&" + b + "&" + IntToString(c) + "&" + IntToString(d);
}

}  // namespace

std::string MaskDeviceId(const std::string& strId) {
    constexpr size_t kShown = 4;
    if (strId.size() <= kShown) return strId;
    return std::string(strId.size() - kShown, '*') + strId.substr(strId.size() - kShown);
}

void QuonSDKBridge::Login() {
    if (!PaysThroughLibrary()) return;
    Sdk("StartQuonSDK", {Activity()});
}

void QuonSDKBridge::RegisterALiApp(const std::string& AppID) {
    if (!PaysThroughLibrary()) return;
    Sdk("RegisterApp", {Context(), T(AppID)});
}

void QuonSDKBridge::StartAliPay(const std::string& orderInfo) {
    if (!PaysThroughLibrary()) return;
    Sdk("StartAliPayWithOrder", {T(orderInfo), Activity()});
}

void QuonSDKBridge::StartWXPay(const std::string& orderInfo) {
    if (!PaysThroughLibrary()) return;
    Sdk("StartWXPay", {T(orderInfo), Activity()});
}

void QuonSDKBridge::InitByteDanceAds(const std::string& appid, const std::string& appName, int32_t bShowNotify,
                                     int32_t bDebug) {
    if (InEditor()) return;
    DebugCustom::Log("quonsdk InitByteDanceAds");
    const std::string text = Joined(appid, appName, bShowNotify, bDebug);
    DebugCustom::Log("quonsdk InitByteDanceAds2 " + text);
    Sdk("InitByteDanceAds", {T(text), Context()});
}

void QuonSDKBridge::InitGrowMoreAds(const std::string& appid, const std::string& appName, int32_t bOpenTest,
                                    int32_t bDebug) {
    if (InEditor()) return;
    DebugCustom::Log("quonsdk InitGrowMoreAds");
    const std::string text = Joined(appid, appName, bOpenTest, bDebug);
    DebugCustom::Log("quonsdk InitGrowMoreAds2 " + text);
    Call(kQuonCallBack, "InitGrowMoreAds", {T(text), Context()});
}

void QuonSDKBridge::requestPermissionIfNecessary() {
    if (InEditor()) return;
    DebugCustom::Log("quonsdk requestPermissionIfNecessary");
    Call(kQuonCallBack, "checkPermission", {Activity()});
}

void QuonSDKBridge::GrowthDispatcher(const std::string& appName, const std::string& unique_id, const std::string& imei,
                                     const std::string& oaid, const std::string& androidID,
                                     const std::string& adPlatform) {
    if (InEditor()) return;
    DebugCustom::Log("quonsdk GrowthDispatcher");
    Sdk("GrowthDispatcher", {Activity(), T(appName), T(unique_id), T(imei), T(oaid), T(androidID), T(adPlatform)});
}

bool QuonSDKBridge::GetActiveInfo() {
    if (InEditor()) return false;
    return Sdk("GetActiveInfo", {}).flag;
}

void QuonSDKBridge::GetOAID(const std::string& gameObjectName, const std::string& cbFuncName, const std::string& Cert) {
    if (InEditor()) return;
    Sdk("GetOAID", {Activity(), T(gameObjectName), T(cbFuncName), T(Cert)});
}

void QuonSDKBridge::InitAndroid_CN_OAID() {
    if (InEditor()) return;
    Sdk("InitAndroid_CN_OAID", {Activity()});
}

void QuonSDKBridge::GetAndroid_CN_OAID(const std::string& gameObjectName, const std::string& cbFuncName) {
    if (InEditor()) return;
    Sdk("GetAndroid_CN_OAID", {Context(), T(gameObjectName), T(cbFuncName)});
}

void QuonSDKBridge::RegisterCallBack() {
    if (InEditor()) return;
    DebugCustom::Log("RegisterCallBack 1");
    auto listener = std::make_shared<QuonCallBackListener>();
    DebugCustom::Log("RegisterCallBack 2");
    Sdk("SetListenerCB", {BridgeArg::Listener(listener)});
    DebugCustom::Log("RegisterCallBack 3");
}

std::string QuonSDKBridge::GetAndroidId() {
    if (InEditor()) return {};
    return Sdk("GetAndroidId", {Activity()}).text;
}

void QuonSDKBridge::UMengInit(const std::string& appKey, const std::string& pushSecret, const std::string& Channel) {
    if (InEditor()) return;
    Sdk("UMengInit", {Activity(), T(appKey), T(pushSecret), T(Channel)});
}

void QuonSDKBridge::TTADS_Init(const std::string& appid, const std::string& channelID, const std::string& EnableLog,
                               const std::string& EnableSession) {
    (void)appid;
    (void)channelID;
    (void)EnableSession;
    if (InEditor()) return;
    Sdk("TTADS_Init", {Activity(), Context(), T(EnableLog)});
}

void QuonSDKBridge::TTADS_Register(const std::string& registerPlatform) {
    if (InEditor()) return;
    Sdk("TTADS_Register", {Activity(), T(registerPlatform)});
}

void QuonSDKBridge::TTADS_Purchase(const std::string& Type, const std::string& name, const std::string& ID,
                                   const std::string& count, const std::string& payWay, const std::string& money) {
    if (InEditor()) return;
    Sdk("TTADS_Purchase", {Activity(), T(Type), T(name), T(ID), T(count), T(payWay), T(money)});
}

void QuonSDKBridge::TTADS_CustomMsg(const std::string& infos) {
    if (InEditor()) return;
    Sdk("TTADS_CustomMsg", {Activity(), T(infos)});
}

std::string QuonSDKBridge::GetUniqueID() {
    if (InEditor()) return {};
    std::string id = Sdk("GetUniqueID", {Activity()}).text;
    // The id identifies the device: only its tail reaches the log.
    DebugCustom::Log("GetUniqueID " + MaskDeviceId(id));
    return id;
}

void QuonSDKBridge::KuaiShou_Init(const std::string& appid, const std::string& appName, const std::string& channel,
                                  const std::string& EnableLog) {
    if (InEditor()) return;
    Sdk("KuaiShou_Init", {Activity(), T(appid), T(appName), T(channel), T(EnableLog)});
}

void QuonSDKBridge::KuaiShou_CreateGameRole(const std::string& name) {
    if (InEditor()) return;
    Sdk("KuaiShou_CreateGameRole", {Activity(), T(name)});
}

void QuonSDKBridge::KuaiShou_Register() {
    if (InEditor()) return;
    Sdk("KuaiShou_Register", {Activity()});
}

void QuonSDKBridge::KuaiShou_Purchase(const std::string& money) {
    if (InEditor()) return;
    Sdk("KuaiShou_Purchase", {Activity(), T(money)});
}

void QuonSDKBridge::KuaiShou_UpdateLevel(const std::string& level) {
    if (InEditor()) return;
    Sdk("KuaiShou_UpdateLevel", {Activity(), T(level)});
}

void QuonSDKBridge::KuaiShou_PageResume() {
    if (InEditor()) return;
    Sdk("KuaiShou_PageResume", {Activity()});
}

void QuonSDKBridge::KuaiShou_PagePause() {
    if (InEditor()) return;
    Sdk("KuaiShou_PagePause", {Activity()});
}

void QuonSDKBridge::BaiDu_Init(const std::string& appid, const std::string& secretKey, const std::string& EnableLog) {
    if (InEditor()) return;
    Sdk("Baidu_Init", {Activity(), T(appid), T(secretKey), T(EnableLog)});
}

void QuonSDKBridge::BaiDu_Register() {
    if (InEditor()) return;
    Sdk("BaiDu_Register", {Activity(), T(platform::DeviceUniqueIdentifier())});
}

void QuonSDKBridge::BaiDu_Purchase(const std::string& itemName, const std::string& money) {
    if (InEditor()) return;
    Sdk("BaiDu_Purchase", {Activity(), T(itemName), T(money)});
}

}  // namespace tolvane
