/*
 * Keeps the single SDK object and the two platform settings, and ties the SDK's callbacks to log
 * lines. GetInstance creates the object on first use and runs Init, which registers the listener
 * with the bridge before it sets the login and register handlers. Reset puts both settings back to
 * their start values and drops the object, so the next GetInstance runs Init again.
 */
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
const bool kResetQuonSdk = platform::RegisterProcessReset(&QuonSdk::Reset);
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
        // Stored before Init runs, so a GetInstance call made during Init finds this object and
        // does not start a second one.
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

void QuonSdk::StartWXPay(const std::string& orderInfo) {
    DebugCustom::Log("StartWXPay" + orderInfo);
    QuonSDKBridge::StartWXPay(orderInfo);
}

}  // namespace tolvane
