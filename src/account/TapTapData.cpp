/*
 * Signs the player in through the TapTap SDK and passes the resulting account name and password to
 * the login window. Start publishes the component and hooks it into LoginLogic; from there Login
 * reuses a signed-in account or asks for an interactive sign-in, and both routes end in SignedIn.
 * The SDK's answers go through OnMain, which drops them when no component is current.
 */
#include "account/TapTapData.h"

#include <optional>

#include "account/LoginLogic.h"
#include "core/DebugCustom.h"
#include "platform/AndroidBridge.h"
#include "platform/ProcessState.h"
#include "world/Window.h"

namespace tolvane {

namespace {

TapTapData*& Current() {
    static TapTapData* current = nullptr;
    return current;
}

const bool kResetTapTapData = platform::RegisterProcessReset(&TapTapData::Reset);

void TapLog(const std::string& text) { DebugCustom::Log(std::string(TapTapData::TAPLOG) + text); }

// The SDK answers later, maybe from its own thread: the work runs on the
// main thread and only while the component is still there.
template <class F>
void OnMain(F work) {
    // The component is looked up when the work runs, not when it is queued, so an answer arriving
    // after OnDestroy is dropped. If another component has started meanwhile, that one gets the
    // work.
    platform::AndroidBridge::RunOnMainThread([work = std::move(work)]() mutable {
        if (TapTapData* tap = TapTapData::Instance()) work(*tap);
    });
}

}  // namespace

void TapTapData::Reset() { Current() = nullptr; }

TapTapData* TapTapData::Instance() { return Current(); }

void TapTapData::Start() {
    // Both callbacks look up the instance on each call instead of capturing this, so they may stay
    // installed after OnDestroy and then do nothing.
    LoginLogic::m_TapTapLoginCallback = [] {
        if (TapTapData* tap = Instance()) tap->Login();
    };
    LoginLogic::m_TapTapLoginOutCallback = [] {
        if (TapTapData* tap = Instance()) tap->LoginOut();
    };
    Current() = this;
}

void TapTapData::OnDestroy() {
    // A component started later may already be the instance, so only the current one clears the
    // pointer.
    if (Current() == this) Current() = nullptr;
}

std::string TapTapData::DeriveCredential(const std::string& strText) {
    std::string out;
    for (const char c : strText) {
        // The limit counts kept characters, so skipped ones use none of it: "Ab-C_9" gives "abc9".
        if (out.size() == kMaxDerivedLength) break;
        if (c >= 'A' && c <= 'Z') out.push_back(static_cast<char>(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out.push_back(c);
    }
    return out;
}

void TapTapData::InitTapSdk() {
    if (platform::AndroidBridge::IsEditor() || bInited) return;
    platform::TapLoginSdk* sdk = platform::TapLoginSdk::Get();
    // Without an SDK bInited stays false, so the next Login tries again.
    if (!sdk) return;
    TapLog("InitTapSdk");
    sdk->Init({ClientID, ClientToken, "CN", "zh_Hans", Log});
    bInited = true;
}

void TapTapData::Login() {
    if (!bInited) InitTapSdk();
    platform::TapLoginSdk* sdk = platform::TapLoginSdk::Get();
    if (!sdk || !bInited) return;
    sdk->GetCurrentAccount([](std::optional<platform::TapAccount> account) {
        OnMain([account = std::move(account)](TapTapData& tap) {
            if (account) {
                tap.SignedIn(*account);
                return;
            }
            // This may run after Login has returned, so the SDK is fetched and checked again.
            platform::TapLoginSdk* again = platform::TapLoginSdk::Get();
            if (!again) return;
            again->SignIn({kScope}, [](platform::TapSignInResult result) {
                OnMain([result = std::move(result)](TapTapData& t) { t.OnSignInResult(result); });
            });
        });
    });
}

void TapTapData::OnSignInResult(const platform::TapSignInResult& result) {
    if (result.account) {
        SignedIn(*result.account);
        return;
    }
    if (result.bCanceled) {
        TapLog("Login Error:登录取消");
        return;
    }
    DebugCustom::Log("登录失败，出现异常：" + result.strError);
}

void TapTapData::SignedIn(const platform::TapAccount& account) {
    LoginLogic::TapUseInfo& info = LoginLogic::TapInfo;
    info.Account = DeriveCredential(account.openId);
    info.pswd = DeriveCredential(account.unionId);
    info.NickName = account.name;
    // The derived password is a credential: it never reaches the log.
    TapLog("Login Success account:" + info.Account + " name:" + info.NickName);
    // TapInfo must be complete before this call; without a login window it simply keeps the
    // values.
    if (LoginLogic* login = Window<LoginLogic>()) login->OnTapTapLogined();
}

void TapTapData::LoginOut() {
    if (!bInited) return;
    if (platform::TapLoginSdk* sdk = platform::TapLoginSdk::Get()) sdk->SignOut();
    TapLog("Login Out");
}

}  // namespace tolvane
