/*
 * Carries the player from the login window into the world and back out. Showing the window makes
 * the main role and leads through OnLogin and the daily tip either to a login with the save's own
 * account or to the form, and both end in a LoginNet request. AckLoginSucc then settles whose save
 * the device holds, and AckLogin goes on to role creation or to ReqEnter. UpdateUI drives what
 * takes time: the timeouts, the wait for the server list, the progress text and the second half of
 * LogOut. LoginNet's m_eCurState is shared state that decides which of these run.
 */
#include "account/LoginLogic.h"

#include <array>

#include "account/AgreementLogic.h"
#include "account/FCMData.h"
#include "account/LoginNet.h"
#include "account/Purchase.h"
#include "account/QuonSdk.h"
#include "account/SelectServerLogic.h"
#include "account/SystemSettingLogic.h"
#include "account/TouTiaoAds.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/RWCharData.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/RandomString.h"
#include "environment/FogOfWar3D.h"
#include "environment/GameTime.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/GuideData.h"
#include "features/shops/LevelRewardData.h"
#include "frame/GameFrame.h"
#include "frame/GameMain.h"
#include "net/MsgMgr.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/SecureRandom.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "platform/WallClock.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/ConvertDataTimeHelper.h"
#include "scripted/MapPlotMgr.h"
#include "settings/Config.h"
#include "settings/PersonalXML.h"
#include "settings/ServerListXML.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/WidgetValues.h"
#include "world/GameHeroPhotoMgr.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The preference key that holds the day on which the tip was last confirmed.
constexpr std::string_view kFcmTip = "fcmtishi";

int32_t LocalDayOfMonth() { return GameDateTime{platform::GetWallClock().LocalTicks()}.Day(); }

// Puts the default day source back on a process reset, since TodayOfMonth lets callers replace it.
const bool kResetLoginLogic = platform::RegisterProcessReset([] { LoginLogic::TodayOfMonth() = &LocalDayOfMonth; });

float Now() { return platform::Time::GetInstance().time; }

void ShowWaiting(bool bShow) { GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Waiting, bShow); }

// A key that was never stored reads as an empty string, which the callers take as "not set".
std::string Stored(std::string_view key) { return Config::GetInstance().GetValue(key).value_or(std::string()); }

using widget::SetLabel;

// A guest password: each character drawn from the device's secure random
// source, from the same set the generated names use (digits 2-9, letters
// without i, l and o in both cases). A generator seeded with a few bytes
// would let the password be guessed from the seed.
std::string SecureGuestPassword(size_t length) {
    static constexpr std::string_view kPool = "23456789abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ";
    std::string out;
    while (out.size() < length) {
        std::array<uint8_t, 16> bytes{};
        platform::FillSecureRandom(bytes);
        // The pool has 54 characters and 256 % 54 is 40, so bytes from 216 up are skipped and the
        // other 216 give each character four byte values. Byte 57, for example, gives index 3, the
        // character 5.
        for (const uint8_t b : bytes) {
            // Rejection keeps every character equally likely.
            if (b >= 256 - 256 % kPool.size()) continue;
            out.push_back(kPool[b % kPool.size()]);
            // Stops inside a batch once the length is reached; the remaining random bytes are
            // dropped. If too many bytes were rejected, the outer loop draws 16 more.
            if (out.size() == length) break;
        }
    }
    return out;
}

bool IsNineteenDigits(const std::string& text) {
    if (text.size() != 19) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// The two halves are independent, so a missing toggle still lets the field be masked. The marker
// is visible while the text is hidden. The toggle must be owned by a shared_ptr, because
// shared_from_this is called on it.
void ApplyPasswordLook(platform::GameObject* toggle, platform::GameObject* field, bool bPlain) {
    if (field)
        if (auto* input = field->GetComponent<platform::UIInput>()) input->isPassword = !bPlain;
    if (toggle)
        if (auto marker = FindWidgetUnder(toggle->shared_from_this(), "Sprite_Look")) marker->SetActive(!bPlain);
}

// Without a string table the text is empty, so a caller that must not show a blank tip tests for
// that.
std::string AccountText(eString_EnumType eType) {
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(eType) : std::string();
}

void ShowWarmBox(eString_EnumType eText, MessageBoxLogic::MessageBoxBtnClickCallBack callback, eShowYesOrNoType eType,
                 bool bNoClick) {
    MessageBoxLogic::Show(AccountText(eEnumType_WarmAlarm), AccountText(eText), std::move(callback), eType, bNoClick);
}

// Accepts a null root, so lookups can be chained without a test at each step.
std::shared_ptr<platform::GameObject> FindWidgetUnder(const std::shared_ptr<platform::GameObject>& root,
                                                      const std::string& name) {
    return root ? platform::FindDescendantShared(*root, name) : nullptr;
}

// Returns the stored function by reference: one pair of parentheses yields the function, a second
// pair calls it, and assigning to the result replaces the source of the day.
std::function<int32_t()>& LoginLogic::TodayOfMonth() {
    static std::function<int32_t()> today = &LocalDayOfMonth;
    return today;
}

// Looks up the widgets once and binds their handlers. A widget that is not found leaves its
// pointer null or its handler unbound, so later code has to test the pointers. Other windows are
// fetched at the moment of the click, since they may not exist yet.
void LoginLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_objLogin = FindWidgetUnder(m_RootObj, "obj_login");
    m_inputUser = FindWidgetUnder(m_RootObj, "usename");
    m_inputPassword = FindWidgetUnder(m_RootObj, "password");
    m_btnEnter = FindWidgetUnder(m_RootObj, "Button_Enter");
    m_spriteAgree = FindWidgetUnder(m_RootObj, "Sprite_Agree");
    m_labelLastServer = FindWidgetUnder(m_RootObj, "Label_LastServer");
    m_labelNewServer = FindWidgetUnder(m_RootObj, "Label_NewServer");
    m_labelVersion = FindWidgetUnder(m_RootObj, "Label_Version");
    m_panelAgeTips = FindWidgetUnder(m_RootObj, "Panel_AgeTips");
    if (m_btnEnter)
        RegisterButton(
            *m_btnEnter, [this](platform::GameObject& o) { Button_EnterOnClick(&o); }, *this);
    if (auto agree = FindWidgetUnder(m_RootObj, "Button_Agree"))
        RegisterButton(
            *agree, [this](platform::GameObject&) { SetAgree(!m_bAgree); }, *this);
    if (auto look1 = FindWidgetUnder(m_RootObj, "Button_GuardAgreeLook1"))
        RegisterButton(
            *look1,
            [](platform::GameObject&) {
                if (AgreementLogic* a = Window<AgreementLogic>()) a->ShowAgreeText(true, false, false);
            },
            *this);
    if (auto look2 = FindWidgetUnder(m_RootObj, "Button_GuardAgreeLook2"))
        RegisterButton(
            *look2,
            [](platform::GameObject&) {
                if (AgreementLogic* a = Window<AgreementLogic>()) a->ShowAgreeText(false, true, false);
            },
            *this);
    if (auto registerPanel = FindWidgetUnder(m_RootObj, "Button_Register"))
        RegisterButton(
            *registerPanel,
            [](platform::GameObject&) {
                GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_LoginRegister, true);
            },
            *this);
    if (auto server = FindWidgetUnder(m_RootObj, "Button_LastServerInfo"))
        RegisterButton(
            *server,
            [this](platform::GameObject&) {
                // TryLogin disables Enter while a login is under way; the same state blocks the
                // server list here, so the choice does not change after the request went out.
                if (!IsEnterEnabled()) return;
                if (SelectServerLogic* select = Window<SelectServerLogic>()) select->ShowServerList(true, false);
            },
            *this);
    if (auto showPass = FindWidgetUnder(m_RootObj, "checkbox_password"))
        if (auto* toggle = showPass->GetComponent<platform::UIToggle>())
            toggle->onChange.push_back([this, look = std::weak_ptr(showPass)](bool bChecked) {
                ApplyPasswordLook(look.lock().get(), m_inputPassword.get(), bChecked);
            });
    if (auto ageTips = FindWidgetUnder(m_RootObj, "Button_AgeTips"))
        RegisterButton(
            *ageTips,
            [this](platform::GameObject&) {
                if (!m_panelAgeTips) return;
                const PersonalXML& texts = PersonalXML::Instance();
                SetLabel(FindWidgetUnder(m_panelAgeTips, "Label_AgeTipsTitle"),
                         texts.m_strAgeTipsTitle.value_or(std::string()));
                SetLabel(FindWidgetUnder(m_panelAgeTips, "Label_AgeTipsText"),
                         texts.m_strAgeTipsText.value_or(std::string()));
                m_panelAgeTips->SetActive(true);
            },
            *this);
    if (auto closeAge = FindWidgetUnder(m_RootObj, "Button_CloseAgeTips"))
        RegisterButton(
            *closeAge,
            [this](platform::GameObject&) {
                if (m_panelAgeTips) m_panelAgeTips->SetActive(false);
            },
            *this);
    // Both panels start hidden. ShowLoginUI opens the form only when the save's own account is not
    // used.
    if (m_objLogin) m_objLogin->SetActive(false);
    if (m_panelAgeTips) m_panelAgeTips->SetActive(false);
    InitTapTapWidgets();
}

// The role has to exist before OnLogin, which returns at once without one. TapTapLogin is restored
// before the window opens, because SelectLoginType takes it and the account setters later use it
// to decide whether to store what they are given.
void LoginLogic::SetVisible(bool bShow) {
    if (bShow) {
        // The main role is made by the game driver, so the player registry
        // holds it and runs its frame update.
        GameMain::GetInstance().CreateLocalPlayer_NotEnter();
        if (CMainRole* role = GameMain::MainRole()) role->Init();
        TapTapLogin = Stored(Config::kLastLoginType) == "taptap";
        if (const std::string strNick = Stored(Config::kTapNickName); !strNick.empty()) TapInfo.NickName = strNick;
        Logic::SetVisible(bShow);
        SelectLoginType(TapTapLogin);
        OnLogin();
        SetLabel(m_labelVersion, platform::Application::version);
        return;
    }
    Logic::SetVisible(bShow);
}

// The stored settings are read once, guarded by m_bInitConfig, so showing the window again does
// not overwrite the fields. With the switch off, or for a character that already has an id, the
// login continues directly; otherwise the agreement window opens and this method goes no further.
void LoginLogic::OnLogin() {
    if (!GameMain::MainRole()) return;
    if (!m_bInitConfig) CheckConfig();
    if (!FCMData::GetInstance().OpenFCM() || FCMData::CheckOldPlayer()) {
        CheckReqServerData();
        return;
    }
    if (AgreementLogic* agreement = Window<AgreementLogic>()) {
        agreement->SetShowMainUI(true);
        agreement->SetVisible(true);
    }
}

void LoginLogic::CheckConfig() {
    const std::string strAccount = Stored(Config::kAccountName);
    const std::string strPassword = Stored(Config::kAccountPassWord);
    const std::string strServer = Stored(Config::kServerID);
    // Account and password are taken over only as a pair; half a pair is not used for a login.
    if (!strAccount.empty() && !strPassword.empty()) {
        m_strLastAccount = strAccount;
        m_stAccount.szID = strAccount;
        m_stAccount.szPwd = strPassword;
        if (auto* input = widget::Get<platform::UIInput>(m_inputUser)) input->value = strAccount;
        if (auto* input = widget::Get<platform::UIInput>(m_inputPassword)) input->value = strPassword;
    }
    // A stored server wins; without one, a known account falls back to server 1 and a new player
    // gets 0, meaning none chosen. A stored text that is not a number also becomes 0.
    const int32_t nServer = !strServer.empty() ? ParseInt32OrZero(strServer) : (!strAccount.empty() ? 1 : 0);
    if (SelectServerLogic* select = Window<SelectServerLogic>()) {
        // Both ids start equal, so TakeSaveForLogin sees a change of server only if the player
        // picks another one.
        select->m_nSelectServerID = nServer;
        select->m_nLastServerID = nServer;
    }
    m_bInitConfig = true;
    // Generated values go into the input fields alone; they are stored once TryLogin accepts them.
    if (strAccount.empty())
        if (auto* input = widget::Get<platform::UIInput>(m_inputUser))
            input->value = RandomString::Instance().GetRandomString(10, true, false, false, false, "vq");
    if (strPassword.empty())
        if (auto* input = widget::Get<platform::UIInput>(m_inputPassword)) input->value = SecureGuestPassword(6);
}

// Shows the tip once a day by comparing the stored day number with today's. The default of 0 is no
// day of a month, so the first run shows it; with 14 stored, the 14th goes straight on and the
// 15th shows the box.
void LoginLogic::CheckReqServerData() {
    const int32_t nToday = TodayOfMonth()();
    if (ParseInt32OrZero(platform::PlayerPrefs::GetString(kFcmTip, "0")) != nToday) {
        ShowWarmBox(eEnumType_YoungTip1, [this](bool) { FCMTipCallBack(); });
        return;
    }
    FCMTipCallBack();
}

// Runs after either button of the box, and also when no box was needed. It records the day, then
// chooses between the form and the login with the save's account.
void LoginLogic::FCMTipCallBack() {
    platform::PlayerPrefs::SetString(kFcmTip, IntToString(TodayOfMonth()()));
    if (!IsOldAccount()) {
        ShowLoginUI();
        return;
    }
    // If the server list is still missing on a platform that needs it, the login is parked here.
    // Setting the timer to 0 starts the timeout in UpdateUI, which calls FCMTipCallBack_1 when the
    // list arrives.
    if (MsgMgrInstance::PlatForm < 1 || IsNetServerListLoaded()) {
        FCMTipCallBack_1();
        return;
    }
    m_bMiniGameWaitLogin = true;
    m_fMiniGameWaitLoginTime = 0.0f;
    ShowWaiting(true);
}

// True means a login without the form. Stored credentials lead to the form, which CheckConfig has
// already filled; otherwise the role must be unbound and named by exactly 19 digits. A role
// without base data counts as unbound.
bool LoginLogic::IsOldAccount() const {
    if (LoginNet::GetInstance().m_bUseGMLogin) return true;
    if (!Stored(Config::kAccountName).empty() && !Stored(Config::kAccountPassWord).empty()) return false;
    const CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    const BaseDataInfo* base = role->GetBaseInfo();
    const bool bBound = base && base->m_nBindAccount != 0;
    return !bBound && IsNineteenDigits(role->AccountName());
}

void LoginLogic::FCMTipCallBack_1() {
    // The old server id is set up before the request is made.
    if (SelectServerLogic* select = Window<SelectServerLogic>()) select->InitOldServerID();
    ReqServerData();
}

// Forgets the update notice of an earlier attempt before asking again, so an old address or force
// flag cannot reach MustUpdate. On ePlatform_xiao7 it stops after the role's data check, with
// these fields unchanged.
void LoginLogic::ReqServerData() {
    if (CMainRole* role = GameMain::MainRole()) role->CheckData();
    if (QuonSdk::g_platform == ePlatform_xiao7) return;
    m_strMustUpdateURL.clear();
    m_strUpdateText.clear();
    m_bForceUpdate = false;
    m_bCanEnter = true;
    m_bEnterWorld = false;
    LoginNet::GetInstance().ReqLogin(false, false);
}

// m_bShowNewAccount records that the form is in use, and the error paths re-enable Enter only in
// that case.
void LoginLogic::ShowLoginUI() {
    m_bShowNewAccount = true;
    if (m_objLogin) m_objLogin->SetActive(true);
    const auto toggle = FindWidgetUnder(m_RootObj, "checkbox_password");
    if (toggle)
        if (auto* t = toggle->GetComponent<platform::UIToggle>()) t->Set(false);
    // Applied directly as well as through the toggle, so the password is masked even if the toggle
    // is missing.
    ApplyPasswordLook(toggle.get(), m_inputPassword.get(), false);
    CheckAgree();
    RefreshLastServerInfo();
}

// The purchase callbacks run only if an earlier agreement is stored, not at the moment the player
// ticks the box.
void LoginLogic::CheckAgree() {
    m_bAgree = ParseInt32OrZero(Stored(Config::kIsAgree)) > 0;
    if (m_bAgree)
        if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->DoAllInitCallBack();
    SetAgree(m_bAgree);
}

// Changes the stored value as well as the sprite, but leaves the SaveConfig call to SaveData and
// the other savers.
void LoginLogic::SetAgree(bool bAgree) {
    m_bAgree = bAgree;
    if (m_spriteAgree) m_spriteAgree->SetActive(m_bAgree);
    Config::GetInstance().SetValue(std::string(Config::kIsAgree), m_bAgree ? "1" : "0");
}

void LoginLogic::RefreshLastServerInfo() {
    SelectServerLogic* select = Window<SelectServerLogic>();
    const int32_t nID = select ? select->m_nSelectServerID : 0;
    // The list is held in a local variable because info points into it and must not outlive it.
    const ServerListXML::ServerMap list = ServerListXML::Instance().GetServerList();
    const auto* info = nID >= 1 ? list.Find(nID) : nullptr;
    // A server that is not in the list hides the marker for new servers but leaves the name label
    // as it was.
    if (info && *info) {
        SetLabel(m_labelLastServer, (*info)->strServerName);
        if (m_labelNewServer) m_labelNewServer->SetActive((*info)->bNew);
    } else if (m_labelNewServer) {
        m_labelNewServer->SetActive(false);
    }
}

void LoginLogic::SetEnterEnabled(bool bEnabled) { widget::EnableButton(m_btnEnter, bEnabled); }

bool LoginLogic::IsEnterEnabled() const {
    const auto* button = widget::Get<platform::UIButton>(m_btnEnter);
    // A missing button counts as enabled, so the server list stays reachable without it.
    return !button || button->isEnabled;
}

void LoginLogic::Button_EnterOnClick(platform::GameObject* obj) {
    Config::GetInstance().SetValue(std::string(Config::kLastLoginType), "NotTapTap");
    // A null obj means the call came from SetAccountInfo and not from a press; it switches the
    // agreement on, so the test below passes.
    if (!obj) SetAgree(true);
    if (!m_bAgree) {
        MessageTipsLogic::ShowTips(AccountText(eEnumType_NotAgree));
        return;
    }
    // Starts the interval after which UpdateUI enables the button again if no answer has done so.
    LastLoginClickTime = Now();
    LogicCommon::Instance().Info("qingqiudenglu");
    const platform::UIInput* user = widget::Get<platform::UIInput>(m_inputUser);
    const platform::UIInput* pass = widget::Get<platform::UIInput>(m_inputPassword);
    if (!TryLogin(user ? user->value : std::string(), pass ? pass->value : std::string()) && m_bShowNewAccount)
        SetEnterEnabled(true);
}

// Both tests come before any change, so a refused input leaves the stored account and the button
// alone. The account and server are stored before the request, because TakeSaveForLogin compares
// them with the save when the answer arrives.
bool LoginLogic::TryLogin(const std::string& strAccount, const std::string& strPassword) {
    if (strAccount.empty() || strPassword.empty()) {
        ShowWarmBox(eEnumType_EnterUsePass);
        return false;
    }
    if (!LogicCommon::IsDigitOrNumber(strAccount) || !LogicCommon::IsDigitOrNumber(strPassword)) {
        ShowWarmBox(eEnumType_BindAcc_Text);
        return false;
    }
    SetEnterEnabled(false);
    SetAccountInfoID(strAccount);
    SetAccountInfoPwd(strPassword);
    SaveData();
    LoginNet::GetInstance().ReqLoginNew(strAccount, strPassword);
    return true;
}

void LoginLogic::SaveData() {
    SelectServerLogic* select = Window<SelectServerLogic>();
    m_nEnterServerID = select ? select->GetSelectServerID() : 0;
    SetAccountInfoServerID(m_nEnterServerID);
    SaveConfigInfo();
}

// Goes through the input fields because Button_EnterOnClick reads the account from there; if the
// fields are missing, the login is refused as empty.
void LoginLogic::SetAccountInfo(const std::string& strName, const std::string& strPassword) {
    if (auto* input = widget::Get<platform::UIInput>(m_inputUser)) input->value = strName;
    if (auto* input = widget::Get<platform::UIInput>(m_inputPassword)) input->value = strPassword;
    Button_EnterOnClick(nullptr);
}

// A TapTap login keeps its id in memory only, so the typed account in the settings survives it.
// SetAccountInfoPwd follows the same rule.
void LoginLogic::SetAccountInfoID(const std::string& strID) {
    m_stAccount.szID = strID;
    if (!TapTapLogin) Config::GetInstance().SetValue(std::string(Config::kAccountName), strID);
}

void LoginLogic::SetAccountInfoPwd(const std::string& strPwd) {
    m_stAccount.szPwd = strPwd;
    if (!TapTapLogin) Config::GetInstance().SetValue(std::string(Config::kAccountPassWord), strPwd);
}

void LoginLogic::SetAccountInfoServerID(int32_t nID) {
    Config::GetInstance().SetValue(std::string(Config::kServerID), IntToString(nID));
}

void LoginLogic::SaveConfigInfo() { Config::GetInstance().SaveConfig(); }

// Empties the stored pair only; m_stAccount and the input fields keep their values.
void LoginLogic::ClearAccountInfo() {
    Config::GetInstance().SetValue(std::string(Config::kAccountName), "");
    Config::GetInstance().SetValue(std::string(Config::kAccountPassWord), "");
    SaveConfigInfo();
}

std::string LoginLogic::GetDictConfigValue(const std::string& strKey) const { return Stored(strKey); }

void LoginLogic::SetDictConfigValue(const std::string& strKey, const std::string& strValue) {
    Config::GetInstance().SetValue(strKey, strValue);
}

// Renames the account in the role, in memory and in the settings together. If the role kept its
// old name, the next login would look like another account to TakeSaveForLogin, which would set
// the save aside. An empty argument changes nothing.
void LoginLogic::SetBindAccountSucc(const std::string& strAccount, const std::string& strPassword) {
    if (strAccount.empty() || strPassword.empty()) return;
    if (CMainRole* role = GameMain::MainRole()) {
        role->SetAccountName(strAccount);
        role->SetPassword(strPassword);
    }
    SetAccountInfoID(strAccount);
    SetAccountInfoPwd(strPassword);
    SaveConfigInfo();
}

void LoginLogic::SetChangePassSucc(const std::string& strPassword) {
    if (strPassword.empty()) return;
    if (CMainRole* role = GameMain::MainRole()) role->SetPassword(strPassword);
    SetAccountInfoPwd(strPassword);
    SaveConfigInfo();
}

void LoginLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    // These timers use -1 for idle and count up from 0 when running. Setting -1 on expiry makes
    // the error appear once instead of on each following frame.
    if (m_fStartLoginTime >= 0.0f) {
        m_fStartLoginTime += fDTime;
        if (m_fStartLoginTime >= kLoginTimeOut) {
            m_fStartLoginTime = -1.0f;
            m_bLoginTimedOut = true;
            DebugCustom::LogError("LoginLogic: no answer from the game server within " +
                                  IntToString(static_cast<int32_t>(kLoginTimeOut)) + " s; the login failed");
            LoginError();
            ShowWaiting(false);
        }
    }
    if (m_fMiniGameWaitLoginTime >= 0.0f) {
        m_fMiniGameWaitLoginTime += fDTime;
        if (m_fMiniGameWaitLoginTime >= kServerListTimeOut) {
            m_fMiniGameWaitLoginTime = -1.0f;
            m_bLoginTimedOut = true;
            DebugCustom::LogError("LoginLogic: no server list within " +
                                  IntToString(static_cast<int32_t>(kServerListTimeOut)) + " s; the login failed");
            LoginError();
            ShowWaiting(false);
        }
    }
    // Enables the buttons again after kEnterReEnable even if no answer came. Restarting the time
    // makes this happen once per interval, not once per frame.
    if (Now() - LastLoginClickTime > kEnterReEnable) {
        SetTapTapEnterOKBtnEnable(true);
        SetEnterEnabled(true);
        LastLoginClickTime = Now();
    }
    // The second half of the log-out runs when the countdown set by LogOut reaches zero. The
    // return keeps the rest of the frame from working on state that was just cleared.
    if (m_fLogOutTime > 0.0f) {
        m_fLogOutTime -= fDTime;
        if (m_fLogOutTime <= 0.0f) {
            LogOut2();
            return;
        }
    }
    LoginNet& net = LoginNet::GetInstance();
    SystemSettingLogic* settings = Window<SystemSettingLogic>();
    // A take-over the server never answers would hold the progress state,
    // and with it the settings window, for the rest of the run: it is bound
    // as the login's own waits are.
    if (net.m_eCurState == eCS_ChangeAccount) {
        // The first frame of a take-over turns the idle -1 into that frame's time; later frames
        // add to it. Leaving the state resets it below, so the next take-over counts from the
        // start.
        m_fChangeAccountTime = m_fChangeAccountTime < 0.0f ? fDTime : m_fChangeAccountTime + fDTime;
        if (m_fChangeAccountTime >= kLoginTimeOut) {
            m_fChangeAccountTime = -1.0f;
            DebugCustom::LogError("LoginLogic: no answer to the account take-over within " +
                                  IntToString(static_cast<int32_t>(kLoginTimeOut)) + " s; the take-over failed");
            net.EndRefusedChangeAccount();
            ShowWarmBox(eEnumType_ChangeAccountError);
            ClearState();
        }
    } else {
        m_fChangeAccountTime = -1.0f;
    }
    if (net.m_eCurState != eCS_Normal) {
        // The settings window stays dimmed under the transfer's progress.
        if (settings && settings->IsShow()) settings->ShowBg(true);
        m_curTime += fDTime;
        // The progress text moves once a second. On the frames in between the method ends here, so
        // the two checks at its end also wait for the next tick while a transfer state lasts.
        if (m_curTime < 1.0f) return;
        m_curTime = 0.0f;
        ShowLoadText();
        if (settings) settings->ShowLoadText(m_strLoadText);
    } else if (settings) {
        settings->ShowBg(false);
    }
    // The request is held back until channel 0 is closed. The flag is cleared first, so it goes
    // out once.
    if (m_bNeedCheckCloseNet && NetworkUtility::IsClosed(0)) {
        m_bNeedCheckCloseNet = false;
        net.SendLoginVefiryCode(false);
    }
    if (m_bMiniGameWaitLogin && IsNetServerListLoaded()) {
        // The flag and the timer are both ended before going on; a timer left running would later
        // report a failed login although the list had arrived.
        m_bMiniGameWaitLogin = false;
        m_fMiniGameWaitLoginTime = -1.0f;
        FCMTipCallBack_1();
    }
}

// m_nPoint runs from 0 to 4 and wraps, so the text ends in one to five dots: at 4 it shows five
// and the next call shows one. States other than the two transfers use the checking text.
void LoginLogic::ShowLoadText() {
    eString_EnumType eText = eEnumType_ChangeChecking;
    switch (LoginNet::GetInstance().m_eCurState) {
        case eCS_UpLoading: eText = eEnumType_DataUpLoading; break;
        case eCS_DownLoading: eText = eEnumType_DataDownLoading; break;
        default: break;
    }
    m_strLoadText = AccountText(eText) + std::string(static_cast<size_t>(m_nPoint + 1), '.');
    m_nPoint = m_nPoint >= 4 ? 0 : m_nPoint + 1;
}

void LoginLogic::AckLoginSucc() {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    SelectServerLogic* select = Window<SelectServerLogic>();
    const int32_t nSelect = select ? select->GetSelectServerID() : 0;
    // From now on the device's save is this login's: the next login in this
    // process compares its account and server with this one, not with what
    // the login settings held when the process started.
    if (TakeSaveForLogin(*role, nSelect) && select && nSelect > 0) select->SetLastServerID(nSelect);
}

// Decides whether the save on the device belongs to the login that just succeeded. If it does not,
// the old save is set aside under its own account and server, and a save for the new login is
// looked for. The false return tells AckLoginSucc to leave the last server unchanged.
bool LoginLogic::TakeSaveForLogin(CMainRole& role, int32_t nSelect) {
    // A role without a server id has nothing to set aside.
    if (role.OnlyID() < 1) return true;
    const SelectServerLogic* select = Window<SelectServerLogic>();
    const int32_t nLast = select ? select->GetLastServerID() : 0;
    // A login with the save's own credentials (an old account logging in by
    // itself, the debug login) fills no typed account: it is the save's
    // account, never another one.
    const std::string strLogin = m_stAccount.szID.empty() ? role.AccountName() : m_stAccount.szID;
    // An unknown server on either side counts as no change. The same account moving from server 2
    // to server 3 goes on below, as does another account on the same server.
    if ((role.AccountName() == strLogin && nSelect == nLast) || nSelect < 1 || nLast < 1) return true;
    // The old copy is named by the account it belongs to: read before the
    // clear empties it.
    const std::string strOldAccount = role.AccountName();
    role.GetCharInfo().Clear();
    RWCharData& files = RWCharData::GetInstance();
    // Milliseconds of the device's local clock: they name and order the old
    // copies (two set aside within one second keep both).
    const int64_t lNow =
        (platform::GetWallClock().LocalTicks() - platform::kUnixEpochTicks) / platform::kTicksPerMillisecond;
    if (!files.ChangOldDataName(strOldAccount, lNow, nLast)) {
        // The old account's save still lies where the restore and this run's
        // saves would write: both files stay as they are.
        files.m_bCanSave = false;
        DebugCustom::LogError(
            "AckLoginSucc: the old save could not be set aside; saving stops and both saves are kept");
        return false;
    }
    // Init runs only when a save for this account and server was found; otherwise the role stays
    // cleared. The old copies are counted last, after the new one has been added.
    if (files.FindNewDataName(strLogin, nSelect)) role.Init();
    files.CheckFileCount(kMaxOldSaves);
    return true;
}

void LoginLogic::AckLogin() {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    // Marks that the entry has begun, so OnUpdateEnterWorld does not start it a second time.
    m_bEnterWorld = true;
    if (CommonDefine::m_bComCore) {
        m_bNeedIDCardCheck = false;
    } else if (m_bNeedIDCardCheck && !GlobleConfig::IsDebugMoney()) {
        // The identity window takes over and entry stops here; the debug switch or m_bComCore
        // skips it.
        GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Register, true);
        return;
    }
    // An empty name means the account has no role yet, so the game switches to the creation state
    // instead of entering.
    if (!role->Name().empty()) {
        ReqEnter();
    } else {
        TouTiaoAds::TTADS_Register();
        GameMain::GetInstance().SwitchGameState(eGameState::eCreate);
    }
}

// Both arguments are ignored, so the call from AckLogin and the one after a role's creation do the
// same. EnterScene_Before prepares the role before the map change is requested.
void LoginLogic::ReqEnter(bool bPressYes, bool bCreate) {
    (void)bPressYes;
    (void)bCreate;
    // A new entry may show the download-failed box again.
    LogicCommon::Instance().m_bNeedShowDownloadFailed = false;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    TouTiaoAds::TTADS_SetUserID(IntToString(role->OnlyID()));
    GameMain& game = GameMain::GetInstance();
    game.EnterScene_Before(role);
    if (const BaseDataInfo* base = role->GetBaseInfo(); base && base->m_bFirstGame)
        LogicCommon::Instance().Info("EnterMainCity");
    // The first entry into the world goes straight to the role's map; the
    // world state opens once that map has loaded.
    game.EnterMainCity(true, true);
}

void LoginLogic::MustUpdate() {
    const LoginNet& net = LoginNet::GetInstance();
    // The account is shown so the player can note it before updating; if LoginNet holds no name,
    // the role's own is used. The lines are the notice, the account and, when present, the
    // server's update text.
    std::string strAccount = net.m_strTmpAccount;
    if (strAccount.empty())
        if (const CMainRole* role = GameMain::MainRole()) strAccount = role->AccountName();
    std::string text = AccountText(eEnumType_MustUpdate) + "\n" + strAccount;
    if (!m_strUpdateText.empty()) text += "\n" + m_strUpdateText;
    // The box stays until the player declines the update, yet its buttons
    // still answer: without bDisableNeedCall neither the download nor "No"
    // would ever be heard.
    MessageBoxLogic::Show(
        AccountText(eEnumType_WarmAlarm), text, [this](bool bPress) { JumpDownCallBack(bPress); },
        m_bForceUpdate ? eTypeConfirm : eTypeYesNo, true, true);
    if (m_bShowNewAccount) SetEnterEnabled(true);
}

// Declining continues the login. Accepting goes to the installed TapTap callback if there is one,
// and the address is then not opened here.
void LoginLogic::JumpDownCallBack(bool bPress) {
    if (!bPress) {
        OnUpdateEnterWorld();
        return;
    }
    if (m_OnTapTapUpdateCallBack) {
        m_OnTapTapUpdateCallBack(std::string(), m_bForceUpdate, m_strMustUpdateURL);
        return;
    }
    // The address comes from the server: only an absolute web address is
    // opened, and never through a shell.
    const platform::RuntimePlatform runtime = platform::Application::platform;
    if ((runtime == platform::RuntimePlatform::Android || runtime == platform::RuntimePlatform::WindowsEditor) &&
        !m_strMustUpdateURL.empty())
        platform::Application::OpenURL(m_strMustUpdateURL);
}

void LoginLogic::OnUpdateEnterWorld() {
    m_bCanEnter = true;
    // The update box was no-click: only its owner takes it away.
    if (MessageBoxLogic* box = Window<MessageBoxLogic>()) box->ClearEnable();
    // If the data has not arrived, only m_bCanEnter is set. A login that already entered is not
    // repeated.
    if (!m_bEnterWorld && LoginNet::GetInstance().m_bDataLoaded) AckLogin();
}

// Enter is given back only when the form is in use.
void LoginLogic::LoginErrorBox(eString_EnumType eText, bool bNoClick) {
    ShowWarmBox(eText, {}, eTypeConfirm, bNoClick);
    if (m_bShowNewAccount) SetEnterEnabled(true);
}

// Besides showing the box it closes the connection and blocks sending, so nothing queued goes out
// on a login that has failed.
void LoginLogic::LoginError() {
    LoginErrorBox(eEnumType_NeedLogin, false);
    LoginNet::GetInstance().CloseNetwork();
    LogicCommon::m_bNotGame = true;
    MsgMgr::GetInstance().SetCanSendMsg(false);
}

void LoginLogic::AckPasswordErr() { LoginErrorBox(eEnumType_PasswordErr, false); }
void LoginLogic::AckServerIDErr() { LoginErrorBox(eEnumType_ServerIDErr, false); }
void LoginLogic::AckOtherOnline() { LoginErrorBox(eEnumType_OtherOnline, true); }
// With the form open the player can close the box and type another account; a login without the
// form gets the no-click box.
void LoginLogic::AckDeleteAccount() { LoginErrorBox(eEnumType_DeleteAccount_Tips_3, !m_bShowNewAccount); }
void LoginLogic::PleaseQuit() { ShowWarmBox(eEnumType_ChangeAccountSucceed, {}, eTypeConfirm, true); }

void LoginLogic::LogOut() {
    DebugCustom::Log("LogOut");
    // Where the role stands goes into the save with everything else, so
    // that its next login starts there.
    GameFrame::GetInstance().SendExitMsg();
    LoginNet::GetInstance().CloseNetwork();
    // Requests still waiting to go out are the last role's: left queued, the
    // channel's pump would connect again to send them and the login retry
    // would log the role back in during the log-out.
    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    // The rest waits for UpdateUI to count this delay down and call LogOut2. Until then the state
    // below keeps the progress text running.
    m_fLogOutTime = kLogOutDelay;
    LoginNet::GetInstance().m_eCurState = eCS_LogOut;
}

// The data is cleared before the switch to the login state. The login window makes a new main role
// when shown, and clearing afterwards would drop that role.
void LoginLogic::LogOut2() {
    ClearState();
    ClearAllData();
    LoginNet& net = LoginNet::GetInstance();
    net.m_bReLogin = false;
    net.m_bPlatLogined = false;
    GameMain::GetInstance().SwitchGameState(eGameState::eLogin);
    MsgMgr::GetInstance().SetLogOutLogin(true);
}

// Resets the tick and the dots with the state, so the next progress text starts at one dot.
void LoginLogic::ClearState() {
    LoginNet::GetInstance().m_eCurState = eCS_Normal;
    m_curTime = 0.0f;
    m_nPoint = 0;
}

// Removes what the last role left in the process-wide managers, since they outlive the role and
// would show its data to the next one. A new manager that keeps role data needs its clear here.
void LoginLogic::ClearAllData() {
    if (CMainRole* role = GameMain::MainRole()) {
        // The role leaves the scene while its data still exists; the holder of the role is reset
        // further down, after the scene and the game have been cleaned.
        role->LeaveScene();
        role->ClearCharData(false);
    }
    GameMain::UnloadSceneForLogin();
    // The fog the last role uncovered: the next role's first trip out of the
    // city would save it into its own map record.
    if (const auto camera = platform::SceneObjects::Find("GameMainCamera"))
        if (FogOfWar3D* fog = camera->GetComponent<FogOfWar3D>()) fog->ClearRTT();
    GameMain::GetInstance().Clean(true);
    GameMain::m_GameMainPlayer.reset();
    CServerTime::Instance().ClearAll();
    GameTime::Instance().ClearAll();
    // The achievements read their counters through the quest manager, so
    // its clear is theirs too.
    GameTaskCountMgr::GetInstance().ClearAll();
    GameQuestMgr::GetInstance().ClearAll();
    MapPlotMgr::GetInstance().ClearAll();
    LevelRewardData::GetInstance().ClearGiftData(false);
    GameHeroPhotoMgr::GetInstance().CleanAllPhoto();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (hub.m_pAllUIDefines) hub.m_pAllUIDefines->ClearUIData();
    hub.ClearOtherData();
    // The last role's running guide would block the next role's guide
    // check and could show its next step in the next session.
    GuideData::GetInstance().ClearAll();
    // The boss boxes of the last role's fields.
    hub.ClearBossDropItemPoint();
    hub.ClearBossScenePoint();
    hub.m_lstBossDropTips.clear();
    hub.m_bNewCreateBossBox = false;
}

// Answers the question whether the device's save may be replaced. On refusal the received account
// is forgotten and the download button comes back, so the player can ask again.
void LoginLogic::CoverSaveDataCallBack(bool bPress) {
    LoginNet& net = LoginNet::GetInstance();
    if (!bPress) {
        net.m_pChangeAccountInfo.reset();
        if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) settings->SetDownLoadButtonEnabled(true);
        return;
    }
    if (const auto& info = net.m_pChangeAccountInfo) {
        // The save is rewritten with the id, account and password from the server, and the role
        // evaluates the result code.
        const int32_t nResult =
            RWCharData::GetInstance().ChangeAccount(info->lOnlyID, info->strAccount, info->strPassWord);
        if (CMainRole* role = GameMain::MainRole()) role->CheckWriteSaveFileResult(nResult);
    }
    PleaseQuit();
}

}  // namespace tolvane
