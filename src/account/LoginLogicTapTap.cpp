// The TapTap panel of the login window: a store account turned into an
// ordinary account name and password, logged in through the normal road.
#include "account/LoginLogic.h"
#include "platform/AndroidBridge.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "settings/Config.h"
#include "ui/MessageTipsLogic.h"
#include "ui/WidgetValues.h"

#if defined(TOLVANE_DEV_TOOLS)
#include <cstdlib>
#endif

namespace tolvane {

// These statics belong to the process and not to one login window, so they outlive the window that
// filled them until ResetTapTap empties them.
LoginLogic::TapUseInfo LoginLogic::TapInfo;
LoginLogic::TapTapCallback LoginLogic::m_TapTapLoginCallback;
LoginLogic::TapTapCallback LoginLogic::m_TapTapLoginOutCallback;
LoginLogic::TapTapUpdateCallback LoginLogic::m_OnTapTapUpdateCallBack;

namespace {

// The constant exists for its initialiser: while statics are set up, ResetTapTap is handed to the
// process reset.
const bool kResetLoginLogicTapTap = platform::RegisterProcessReset(&LoginLogic::ResetTapTap);

// A key without a stored value reads as empty text, so callers need one empty() test for both
// cases.
std::string StoredValue(std::string_view key) { return Config::GetInstance().GetValue(key).value_or(std::string()); }

void Show(const std::shared_ptr<platform::GameObject>& root, const char* name, bool bShow) {
    widget::SetActive(FindWidgetUnder(root, name), bShow);
}

platform::UIButton* Button(const std::shared_ptr<platform::GameObject>& root, const char* name) {
    return widget::Get<platform::UIButton>(FindWidgetUnder(root, name));
}

void SetInput(const std::shared_ptr<platform::GameObject>& root, const char* name, const std::string& value) {
    if (auto* input = widget::Get<platform::UIInput>(FindWidgetUnder(root, name))) input->value = value;
}

#if defined(TOLVANE_DEV_TOOLS)
// The editor's test profile: a development setting, never built into the
// released client.
std::string DevSetting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
#endif

}  // namespace

void LoginLogic::ResetTapTap() {
    TapInfo = TapUseInfo{};
    m_TapTapLoginCallback = nullptr;
    m_TapTapLoginOutCallback = nullptr;
    m_OnTapTapUpdateCallBack = nullptr;
}

// Both login buttons share one handler. A button the window lacks is skipped, not treated as an
// error.
void LoginLogic::InitTapTapWidgets() {
    for (const char* name : {"btn_login_ok_taptap", "btn_login_OtherWay"})
        if (auto btn = FindWidgetUnder(m_RootObj, name))
            RegisterButton(
                *btn, [this](platform::GameObject&) { OnTapTapLoginClick(); }, *this);
    if (auto back = FindWidgetUnder(m_RootObj, "btn_login_Tap_Switch"))
        RegisterButton(
            *back, [this](platform::GameObject&) { On_login_Tap_Switch(); }, *this);
}

void LoginLogic::OpenOurOwnLoginUI(bool bShow) {
    for (const char* name : {"Agreement", "input", "Button_Enter", "Button_Register", "btn_login_OtherWay"})
        Show(m_RootObj, name, bShow);
}

// Hiding switches off the panel alone and leaves its children as they were; the next showing sets
// them again from TapInfo. With NickName "Ann" the last-login part appears with that label, with
// an empty one the no-nickname part does.
void LoginLogic::OpenTapLoginUI(bool bShow) {
    Show(m_RootObj, "TapTapLogin", bShow);
    if (!bShow) return;
    const bool bNoNick = TapInfo.NickName.empty();
    Show(m_RootObj, "login_Tap_NoNickName", bNoNick);
    Show(m_RootObj, "login_Tap_LastLogin", !bNoNick);
    if (!bNoNick) widget::SetLabel(FindWidgetUnder(m_RootObj, "Label_UserName_taptap"), TapInfo.NickName);
}

void LoginLogic::SelectLoginType(bool bTapTap) {
    OpenOurOwnLoginUI(!bTapTap);
    OpenTapLoginUI(bTapTap);
}

void LoginLogic::SetTapTapEnterOKBtnEnable(bool bEnable) {
    if (auto* button = Button(m_RootObj, "btn_login_ok_taptap")) button->isEnabled = bEnable;
}

// A window without the button answers true, so a missing widget reads as enabled.
bool LoginLogic::IsTapTapEnterOKBtnEnabled() const {
    const auto* button = Button(m_RootObj, "btn_login_ok_taptap");
    return !button || button->isEnabled;
}

// The agreement is tested before any state changes, so a refused click leaves the panel as it was.
// Past that point the button is disabled, which keeps a second click from starting another login.
void LoginLogic::OnTapTapLoginClick() {
    if (!m_bAgree) {
        MessageTipsLogic::ShowTips(AccountText(eEnumType_NotAgree));
        return;
    }
    TapTapLogin = true;
    SetTapTapEnterOKBtnEnable(false);
    LastLoginClickTime = platform::Time::GetInstance().time;
    // In the editor the login callback is not called: the development build takes the account from
    // environment variables and goes straight on to OnTapTapLogined.
    if (platform::AndroidBridge::IsEditor()) {
#if defined(TOLVANE_DEV_TOOLS)
        TapInfo.Account = DevSetting("TOLVANE_TAP_TEST_ACCOUNT");
        TapInfo.pswd = DevSetting("TOLVANE_TAP_TEST_PASSWORD");
        TapInfo.NickName = "NickName";
        OnTapTapLogined();
#endif
        return;
    }
    if (m_TapTapLoginCallback) m_TapTapLoginCallback();
}

// The store account goes into the ordinary input fields first, then the enter handler is run as if
// the player had typed and clicked. The panels are switched only after that, and the configuration
// is saved last, when login type and nickname are both set.
void LoginLogic::OnTapTapLogined() {
    SetInput(m_RootObj, "usename", TapInfo.Account);
    SetInput(m_RootObj, "password", TapInfo.pswd);
    Button_EnterOnClick(nullptr);
    Config& config = Config::GetInstance();
    config.SetValue(std::string(Config::kLastLoginType), "taptap");
    config.SetValue(std::string(Config::kTapNickName), TapInfo.NickName);
    OpenOurOwnLoginUI(false);
    OpenTapLoginUI(true);
    SaveConfigInfo();
}

// Returns to the ordinary form. The stored account is put back only when name and password are
// both there; otherwise the input fields are left untouched.
void LoginLogic::On_login_Tap_Switch() {
    TapTapLogin = false;
    OpenOurOwnLoginUI(true);
    OpenTapLoginUI(false);
    const std::string strAccount = StoredValue(Config::kAccountName);
    const std::string strPassword = StoredValue(Config::kAccountPassWord);
    if (strAccount.empty() || strPassword.empty()) return;
    // Account info and visible inputs are set from the same pair, so that they agree.
    SetAccountInfoID(strAccount);
    SetAccountInfoPwd(strPassword);
    SetInput(m_RootObj, "usename", strAccount);
    SetInput(m_RootObj, "password", strPassword);
}

}  // namespace tolvane
