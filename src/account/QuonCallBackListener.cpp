#include "account/QuonCallBackListener.h"

#include <array>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/shops/WaitingVPLogic.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "player/CMainRole.h"
#include "world/Window.h"

namespace tolvane {

QuonCallBackListener::CallBack QuonCallBackListener::m_LoginCallback;
QuonCallBackListener::CallBack QuonCallBackListener::m_RegisterCallback;

namespace {

const bool kResetQuonCallBackListener = platform::RegisterProcessReset(&QuonCallBackListener::Reset);

using Args = std::vector<platform::AndroidJavaProxy::Arg>;

const std::string& TextAt(const Args& args, size_t i) {
    static const std::string kEmpty;
    return i < args.size() ? args[i].text : kEmpty;
}
int32_t IntAt(const Args& args, size_t i) { return i < args.size() ? static_cast<int32_t>(args[i].number) : 0; }
bool FlagAt(const Args& args, size_t i) { return i < args.size() && args[i].flag; }

struct EntryPoint {
    std::string_view name;
    void (*run)(QuonCallBackListener&, const Args&);
};

// The library's names for the listener's methods; nothing else is callable.
constexpr std::array<EntryPoint, 7> kEntryPoints{{
    {"onLogin", [](QuonCallBackListener& l, const Args& a) { l.onLogin(IntAt(a, 0)); }},
    {"onRegister", [](QuonCallBackListener& l, const Args& a) { l.onRegister(IntAt(a, 0)); }},
    {"onReceiveAd", [](QuonCallBackListener& l, const Args&) { l.onReceiveAd(); }},
    {"onFailedToReceiveAd", [](QuonCallBackListener& l, const Args& a) { l.onFailedToReceiveAd(IntAt(a, 0)); }},
    {"OnSyncCharge",
     [](QuonCallBackListener& l, const Args& a) { l.OnSyncCharge(TextAt(a, 0), IntAt(a, 1), FlagAt(a, 2)); }},
    {"onReceiveMessage", [](QuonCallBackListener& l, const Args& a) { l.onReceiveMessage(TextAt(a, 0)); }},
    {"OnConsume", [](QuonCallBackListener& l, const Args& a) { l.OnConsume(IntAt(a, 0), IntAt(a, 1)); }},
}};

}  // namespace

void QuonCallBackListener::Reset() {
    m_LoginCallback = nullptr;
    m_RegisterCallback = nullptr;
}

bool QuonCallBackListener::Invoke(std::string_view method, const std::vector<Arg>& args) {
    for (const EntryPoint& entry : kEntryPoints) {
        if (entry.name != method) continue;
        // The library may drop the listener before a queued call runs: the
        // call keeps its own reference.
        std::shared_ptr<platform::AndroidJavaProxy> self = shared_from_this();
        auto run = entry.run;
        platform::AndroidBridge::RunOnMainThread(
            [self, run, args] { run(static_cast<QuonCallBackListener&>(*self), args); });
        return true;
    }
    DebugCustom::LogError("QuonCallBackListener: no entry point " + std::string(method));
    return false;
}

void QuonCallBackListener::onLogin(int32_t iReturnCode) {
    DebugCustom::Log("onLogin");
    if (m_LoginCallback) m_LoginCallback(iReturnCode);
}

void QuonCallBackListener::onRegister(int32_t iReturnCode) {
    if (m_RegisterCallback) m_RegisterCallback(iReturnCode);
}

void QuonCallBackListener::onReceiveAd() { DebugCustom::Log("onReceiveAd"); }

void QuonCallBackListener::onFailedToReceiveAd(int32_t errorcode) {
    (void)errorcode;
    DebugCustom::Log("onFailedToReceiveAd");
}

void QuonCallBackListener::OnSyncCharge(const std::string& strChargeInfo, int32_t iPayType, bool bSuccees) {
    DebugCustom::Log("OnSyncCharge" + strChargeInfo + "iPayType " + IntToString(iPayType) + " bSuccees " +
                     (bSuccees ? "True" : "False"));
    if (!bSuccees) {
        if (WaitingVPLogic* waiting = Window<WaitingVPLogic>()) waiting->ShowWaitInfo(false, "");
        return;
    }
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    if (iPayType != 0) {
        DebugCustom::Log("ReSetOrderWaitState");
        role->ReSetOrderWaitState();
    } else {
        role->AddAliOrderID(strChargeInfo, strChargeInfo, false);
    }
}

void QuonCallBackListener::onReceiveMessage(const std::string& strMessage) {
    DebugCustom::LogError("onReceiveMessage:" + strMessage);
}

void QuonCallBackListener::OnConsume(int32_t iChargeNum, int32_t iReturnCode) {
    (void)iChargeNum;
    (void)iReturnCode;
    DebugCustom::Log("OnConsume");
}

}  // namespace tolvane
