#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::platform {

// The store account the TapTap login SDK hands back.
struct TapAccount {
    std::string openId;
    std::string unionId;
    std::string name;
};

// How an interactive sign-in ended: an account, a cancel by the player, or a
// failure with its text.
struct TapSignInResult {
    std::optional<TapAccount> account;
    bool bCanceled = false;
    std::string strError;
};

// The options the SDK is initialised with.
struct TapSdkOptions {
    std::string clientId;
    std::string clientToken;
    std::string region;    // "CN" for mainland China
    std::string language;  // "zh_Hans" for simplified Chinese
    bool bLog = false;
};

// The TapTap login SDK: initialise, the account already signed in, an
// interactive sign-in with permission scopes, sign out. Answers come through
// the callbacks, possibly later; the caller resumes on the main thread
// (AndroidBridge::RunOnMainThread).
class TapLoginSdk {
public:
    virtual ~TapLoginSdk() = default;
    virtual void Init(const TapSdkOptions& options) = 0;
    virtual void GetCurrentAccount(std::function<void(std::optional<TapAccount>)> done) = 0;
    virtual void SignIn(const std::vector<std::string>& scopes, std::function<void(TapSignInResult)> done) = 0;
    virtual void SignOut() = 0;

    // The installed SDK; a desktop build has none (null).
    static TapLoginSdk* Get();
    static void Install(std::shared_ptr<TapLoginSdk> sdk);
    static void Reset();
};

}  // namespace tolvane::platform
