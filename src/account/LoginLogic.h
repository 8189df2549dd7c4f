#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/GameObject.h"
#include "tables/eString_EnumType.h"
#include "ui/Logic.h"
#include "ui/MessageBoxLogic.h"

namespace tolvane {

class CMainRole;

// The text of the string table's entry; empty without the table.
std::string AccountText(eString_EnumType eType);
// A queued box titled eEnumType_WarmAlarm with the entry's text.
void ShowWarmBox(eString_EnumType eText, MessageBoxLogic::MessageBoxBtnClickCallBack callback = {},
                 eShowYesOrNoType eType = eTypeConfirm, bool bNoClick = false);
// The widget of that name under the root (inactive ones too), depth first;
// a miss logs the missing-widget warning.
std::shared_ptr<platform::GameObject> FindWidgetUnder(const std::shared_ptr<platform::GameObject>& root,
                                                      const std::string& name);

// A password field shows its text plain (bPlain) or masked; its look
// toggle's marker object ("Sprite_Look") shows only while it is masked.
void ApplyPasswordLook(platform::GameObject* toggle, platform::GameObject* field, bool bPlain);

// A window's button by widget name and the member that handles its click.
template <class L>
struct ButtonHandler {
    const char* name;
    void (L::*handler)();
};
// Registers each named button found under root with its member handler;
// buttons the layout lacks are skipped.
template <class L>
void RegisterButtons(const std::shared_ptr<platform::GameObject>& root, L& logic,
                     std::initializer_list<ButtonHandler<std::type_identity_t<L>>> buttons) {
    for (const auto& button : buttons)
        if (auto obj = FindWidgetUnder(root, button.name)) {
            const auto handler = button.handler;
            RegisterButton(
                *obj, [&logic, handler](platform::GameObject&) { (logic.*handler)(); }, logic);
        }
}

// The server list from the network has arrived.
bool IsNetServerListLoaded();

// The account and password of the current login.
struct SAccountInfo {
    std::string szID;
    std::string szPwd;
};

// The login window (4) and the owner of the login road: the stored or a
// generated account, consent, the daily minors' tip, the automatic login of
// an old account, the login timers, the result boxes, the save swap on an
// account or server change, the way into the world, and log-out.
class LoginLogic : public Logic {
public:
    static constexpr float kLoginTimeOut = 20.0f;
    static constexpr float kServerListTimeOut = 10.0f;
    static constexpr float kEnterReEnable = 5.0f;
    static constexpr float kLogOutDelay = 2.0f;
    static constexpr int32_t kMaxOldSaves = 100;

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Login;

    LoginLogic() : Logic(kWindowID) {}

    // The day of the month the minors' tip compares (the device's local
    // date; injectable).
    static std::function<int32_t()>& TodayOfMonth();

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;
    void ClearUIData() override {}

    void CheckConfig();
    void CheckReqServerData();
    void FCMTipCallBack();
    void FCMTipCallBack_1();
    bool IsOldAccount() const;
    void ReqServerData();
    void AckLogin();
    void ReqEnter(bool bPressYes = false, bool bCreate = false);
    void AckLoginSucc();
    void MustUpdate();
    void JumpDownCallBack(bool bPress);
    void OnUpdateEnterWorld();
    void LoginError();
    void AckPasswordErr();
    void AckServerIDErr();
    void AckOtherOnline();
    void AckDeleteAccount();
    void PleaseQuit();
    void LogOut();
    void LogOut2();
    void ClearState();
    void ClearAllData();
    void CoverSaveDataCallBack(bool bPress);
    void SetAccountInfo(const std::string& strName, const std::string& strPassword);
    void SetAccountInfoID(const std::string& strID);
    void SetAccountInfoPwd(const std::string& strPwd);
    void SetAccountInfoServerID(int32_t nID);
    void SaveConfigInfo();
    void ClearAccountInfo();
    void RefreshLastServerInfo();
    void SetBindAccountSucc(const std::string& strAccount, const std::string& strPassword);
    void SetChangePassSucc(const std::string& strPassword);
    void ShowLoginUI();
    void CheckAgree();
    void SetAgree(bool bAgree);
    // The Enter button; obj null when pressed from code.
    void Button_EnterOnClick(platform::GameObject* obj);
    bool TryLogin(const std::string& strAccount, const std::string& strPassword);
    void SetEnterEnabled(bool bEnabled);
    bool IsEnterEnabled() const;

    const std::string& GetAccountID() const { return m_stAccount.szID; }
    const std::string& GetAccountPwd() const { return m_stAccount.szPwd; }
    int32_t GetServerID() const { return m_nEnterServerID; }
    bool IsUseNewAccount() const { return m_bShowNewAccount; }
    std::string GetDictConfigValue(const std::string& strKey) const;
    void SetDictConfigValue(const std::string& strKey, const std::string& strValue);

    float m_curTime = 0.0f;
    int32_t m_nPoint = 0;
    float m_fStartLoginTime = -1.0f;
    // The last login wait ran out without an answer (cleared when a new
    // wait starts): the cause the login's error box stands for.
    bool m_bLoginTimedOut = false;
    std::string m_strMustUpdateURL;
    std::string m_strUpdateText;
    bool m_bForceUpdate = true;
    bool m_bCanEnter = true;
    bool m_bEnterWorld = false;
    bool m_bNeedIDCardCheck = false;
    SAccountInfo m_stAccount;
    bool m_bAgree = false;
    bool m_bShowNewAccount = false;
    float m_fLogOutTime = 0.0f;
    int32_t m_nEnterServerID = 0;
    bool m_bNeedCheckCloseNet = false;
    std::string m_strLastAccount;
    bool m_bInitConfig = false;
    bool m_bMiniGameWaitLogin = false;
    float m_fMiniGameWaitLoginTime = -1.0f;
    bool TapTapLogin = false;
    float LastLoginClickTime = 0.0f;
    std::string m_strLoadText;  // the progress text last shown
    // How long the account take-over has waited for its answer; -1 while
    // none is under way.
    float m_fChangeAccountTime = -1.0f;

    // ---- the TapTap panel ----
    // The store profile turned into an ordinary account name and password.
    struct TapUseInfo {
        std::string NickName;
        std::string Account;
        std::string pswd;
        bool SkipOurFCMCheck = false;  // sent as bSkipReal; nothing sets it
    };
    static TapUseInfo TapInfo;
    using TapTapCallback = std::function<void()>;
    using TapTapUpdateCallback = std::function<void(const std::string&, bool, const std::string&)>;
    static TapTapCallback m_TapTapLoginCallback;
    static TapTapCallback m_TapTapLoginOutCallback;
    static TapTapUpdateCallback m_OnTapTapUpdateCallBack;
    static void SetTapTapLoginCallBack(TapTapCallback cb) { m_TapTapLoginCallback = std::move(cb); }
    static void SetTapTapLoginOutCallBack(TapTapCallback cb) { m_TapTapLoginOutCallback = std::move(cb); }
    static void SetTapTapUpdateCallBack(TapTapUpdateCallback cb) { m_OnTapTapUpdateCallBack = std::move(cb); }
    static void ResetTapTap();

    void OpenOurOwnLoginUI(bool bShow);
    void OpenTapLoginUI(bool bShow);
    void SelectLoginType(bool bTapTap);
    void SetTapTapEnterOKBtnEnable(bool bEnable);
    bool IsTapTapEnterOKBtnEnabled() const;
    void OnTapTapLoginClick();
    void OnTapTapLogined();
    void On_login_Tap_Switch();

private:
    // Moves the device's save aside when this login is another account's or
    // another server's, and brings back the one kept for this login; false
    // when the old save could not be set aside (it stays the device's save).
    bool TakeSaveForLogin(CMainRole& role, int32_t nSelect);
    void InitTapTapWidgets();
    void OnLogin();
    void SaveData();
    void ShowLoadText();
    void LoginErrorBox(eString_EnumType eText, bool bNoClick);

    std::shared_ptr<platform::GameObject> m_objLogin;
    std::shared_ptr<platform::GameObject> m_inputUser;
    std::shared_ptr<platform::GameObject> m_inputPassword;
    std::shared_ptr<platform::GameObject> m_btnEnter;
    std::shared_ptr<platform::GameObject> m_spriteAgree;
    std::shared_ptr<platform::GameObject> m_labelLastServer;
    std::shared_ptr<platform::GameObject> m_labelNewServer;
    std::shared_ptr<platform::GameObject> m_labelVersion;
    std::shared_ptr<platform::GameObject> m_panelAgeTips;
};

}  // namespace tolvane
