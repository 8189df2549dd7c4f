#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/TapLoginSdk.h"

namespace tolvane {

// Wraps the TapTap login SDK: initialises it once after the player's
// consent, signs in (the account already signed in, else an interactive
// sign-in with "public_profile") and turns the store profile into the login
// window's account name and password. The SDK answers later; the work goes
// on on the main thread.
class TapTapData : public platform::Behaviour {
public:
    static constexpr const char* TAPLOG = "TAPLog:";
    static constexpr const char* kScope = "public_profile";
    static constexpr size_t kMaxDerivedLength = 16;

    std::string ClientID;
    std::string ClientToken;
    bool Log = false;
    bool bInited = false;
    bool useTimeLimit = true;
    bool usePaymentLimit = true;
    bool showSwitchAccount = false;

    // The component that started last, or null.
    static TapTapData* Instance();

    // Becomes the instance and installs Login and LoginOut as the login
    // window's TapTap callbacks.
    void Start() override;
    void OnDestroy() override;

    void InitTapSdk();
    void Login();
    void LoginOut();
    void AntiAddition(const std::string&, bool, bool, bool) {}
    void GetLastLoginInfo() {}

    // The letters A-Z, a-z and digits of the text, lower-cased, at most the
    // first 16 of them.
    static std::string DeriveCredential(const std::string& strText);

    static void Reset();

private:
    void SignedIn(const platform::TapAccount& account);
    void OnSignInResult(const platform::TapSignInResult& result);
};

}  // namespace tolvane
