/*
 * Runs the settings window: it collects the widgets, connects the buttons and fills labels and
 * toggles from the role, the shared configuration and the task counters. InitData has to come
 * first, because the other methods find their widgets by name in the map it fills. Showing the
 * window leads to Refeash, which lays down a basic state with InitShow and then adapts it to the
 * role. Deleting a role or an account passes through two dialogs and ConfirmDelete to a server
 * request, and AckDelete removes the local data once the server has agreed. The text typed for a
 * role deletion can also be a developer command, whose stored values ReadProfileCommand loads.
 */
#include "account/SystemSettingLogic.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "account/AgreementLogic.h"
#include "account/BindAccountLogic.h"
#include "account/BullLogic.h"
#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "account/SelectServerLogic.h"
#include "attributes/CCharAttr.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/RWCharData.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/shops/ExchangeLogic.h"
#include "frame/GameMain.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "scene/SoundManager.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "ui/InputMessageBoxLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIMessageManager.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Each name serves as the typed command word and as the preference key, so a renamed one no longer
// finds the value stored before.
constexpr std::string_view kVerPatch = "VerPatch";
constexpr std::string_view kMiniVerPatch = "miniVerPatch";

#if defined(TOLVANE_DEV_TOOLS)
// The build flag sets just the starting value; ProfileCommandAllowed returns a reference through
// which it can be changed at run time.
constexpr bool kDevTools = true;
#else
constexpr bool kDevTools = false;
#endif

// A reset restores the values in memory alone. The stored preferences stay, and ReadProfileCommand
// can load them again.
const bool kResetSystemSettingLogic = platform::RegisterProcessReset([] {
    SystemSettingLogic::ProfileCommandAllowed() = kDevTools;
    SystemSettingLogic::VerPatch() = 0;
    SystemSettingLogic::miniVerPatch().clear();
});

int32_t TaskCount(int32_t nID) { return GameTaskCountMgr::GetInstance().GetTaskCount(nID); }

void ShowTip(eString_EnumType eType) { MessageTipsLogic::ShowTips(AccountText(eType)); }

// Neighbouring spaces are not merged: "a  b" gives "a", "" and "b". Even an empty text gives one
// part, which is why ProfileCommand may read parts[0] without a test.
std::vector<std::string> SplitAtSpaces(const std::string& strText) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = strText.find(' ', from);
        parts.push_back(strText.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

// Every widget the window reads or writes, found once under its root.
constexpr const char* kWidgets[] = {
    "Button_Close",           "Button_Music",        "Button_Sound",
    "Label_DeviceID",         "Button_CopyID",       "Label_Version",
    "Button_RecordNumber",    "Label_RecordNumber",  "Button_GuardAgreeLook1",
    "Button_GuardAgreeLook2", "Button_CDKey",        "Button_Downloadfile",
    "Button_BindAccount",     "Button_ChangePass",   "Button_LogOut",
    "Button_DelRole",         "Button_DelAccount",   "Button_ClearCache",
    "Button_SelServer",       "Button_Help",         "Label",
    "Button_Advertise",       "Label_BtnTitle",      "Label_Cnt",
    "Sprite_RedTips",         "Button_AdvBox",       "Label_BoxBtnTitle",
    "Label_BoxCnt",           "Slider_CDTime",       "Value_CDTime",
    "Label_BoxName",          "Sprite_ServerDataBg", "Label_info",
    "Grid_SysButton",
};

}  // namespace

// ---- instance ----

// ---- developer command ----

bool& SystemSettingLogic::ProfileCommandAllowed() {
    static bool value = kDevTools;
    return value;
}

// ProfileCommand writes a new number to the preferences and leaves this value as it is;
// ReadProfileCommand carries it over.
int32_t& SystemSettingLogic::VerPatch() {
    static int32_t value = 0;
    return value;
}

std::string& SystemSettingLogic::miniVerPatch() {
    static std::string value;
    return value;
}

// True means that the text was taken as a command, and ConfirmDelete then stops. On false it goes
// on to compare the text with the confirmation key.
bool SystemSettingLogic::ProfileCommand(const std::string& strText) {
    if (!ProfileCommandAllowed()) return false;
    const std::vector<std::string> parts = SplitAtSpaces(strText);
    if (parts[0] == kVerPatch) {
        int32_t nValue = 0;
        // "VerPatch 12" stores "12". "VerPatch" alone or followed by something that is no number
        // is refused and leaves the stored value unchanged. Words after the number are ignored.
        if (parts.size() < 2 || !TryParseInt32(parts[1], nValue)) return false;
        platform::PlayerPrefs::SetString(kVerPatch, IntToString(nValue));
        DebugCustom::Log("VerPatch " + IntToString(nValue));
        return true;
    }
    if (parts[0] == kMiniVerPatch) {
        if (parts.size() == 2) {
            platform::PlayerPrefs::SetString(kMiniVerPatch, parts[1]);
            return true;
        }
        // With any other number of words, such as the bare command, the stored value is cleared.
        // The result is still false, so ConfirmDelete goes on to check the text as a key.
        platform::PlayerPrefs::SetString(kMiniVerPatch, "");
        return false;
    }
    return false;
}

void SystemSettingLogic::ReadProfileCommand() {
    SelectServerLogic::ReadProfileConfig();
    int32_t nValue = 0;
    // A preference that was never set reads as "0", and one that holds no number also ends up as
    // 0.
    if (!TryParseInt32(platform::PlayerPrefs::GetString(kVerPatch, "0"), nValue)) nValue = 0;
    VerPatch() = nValue;
    miniVerPatch() = platform::PlayerPrefs::GetString(kMiniVerPatch, "");
    DebugCustom::Log("VerPatch:" + IntToString(VerPatch()) + " miniVerPatch:" + miniVerPatch());
}

// ---- window ----

std::shared_ptr<platform::GameObject> SystemSettingLogic::Widget(const std::string& name) const {
    // A lookup with find leaves the map unchanged, so asking for an unknown name adds no empty
    // entry. The result is null for a widget that was not found under the root, and code that uses
    // the object directly has to test for that.
    const auto found = m_widgets.find(name);
    return found == m_widgets.end() ? nullptr : found->second;
}

void SystemSettingLogic::SetActive(const std::string& name, bool bActive) const {
    if (auto obj = Widget(name)) obj->SetActive(bActive);
}

void SystemSettingLogic::SetLabel(const std::string& name, const std::string& strText) const {
    widget::SetLabel(Widget(name), strText);
}

void SystemSettingLogic::InitLogic(const std::string& rootName) {
    // The base class gets the root name first; InitData works under m_RootObj and does nothing
    // without it.
    Logic::InitLogic(rootName);
    InitData();
}

void SystemSettingLogic::InitData() {
    if (!m_RootObj) return;
    for (const char* name : kWidgets)
        if (auto obj = FindWidgetUnder(m_RootObj, name)) m_widgets[name] = obj;
    // A new button needs its handler entered here, and its name in kWidgets as well if code
    // reaches it through Widget.
    RegisterButtons(m_RootObj, *this,
                    {
                        {"Button_Close", &SystemSettingLogic::Button_CloseOnButtonClick},
                        {"Button_Advertise", &SystemSettingLogic::Button_AdvertiseOnButtonClick},
                        {"Button_Downloadfile", &SystemSettingLogic::Button_DownloadfileOnButtonClick},
                        {"Button_CopyID", &SystemSettingLogic::Button_CopyIDOnButtonClick},
                        {"Button_BindAccount", &SystemSettingLogic::Button_BindAccountOnButtonClick},
                        {"Button_ChangePass", &SystemSettingLogic::Button_ChangePassOnButtonClick},
                        {"Button_DelAccount", &SystemSettingLogic::Button_DelAccountOnButtonClick},
                        {"Button_AdvBox", &SystemSettingLogic::Button_AdvBoxOnButtonClick},
                        {"Button_Help", &SystemSettingLogic::Button_HelpOnButtonClick},
                        {"Button_RecordNumber", &SystemSettingLogic::Button_RecordNumberOnButtonClick},
                        {"Button_CDKey", &SystemSettingLogic::Button_CDKeyOnButtonClick},
                        {"Button_GuardAgreeLook1", &SystemSettingLogic::Button_GuardAgreeLook1OnButtonClick},
                        {"Button_GuardAgreeLook2", &SystemSettingLogic::Button_GuardAgreeLook2OnButtonClick},
                        {"Button_LogOut", &SystemSettingLogic::Button_LogOutOnButtonClick},
                        {"Button_DelRole", &SystemSettingLogic::Button_DelRoleOnButtonClick},
                        {"Button_ClearCache", &SystemSettingLogic::Button_ClearCacheOnButtonClick},
                    });
    // The close button gets a press handler in addition to the click handler registered above.
    if (auto close = Widget("Button_Close"))
        UIMessageManager::GetInstance().AddPressNotify(
            *close, [this](platform::GameObject& o, bool bDown) { OnBtnCloseWindowPress(o, bDown); });
    // The server button is wired up and then hidden. Its handler uses nothing of this object and
    // looks the list window up at the moment of the click.
    if (auto select = Widget("Button_SelServer")) {
        RegisterButton(
            *select,
            [](platform::GameObject&) {
                if (SelectServerLogic* list = Window<SelectServerLogic>()) list->ShowServerList(true, true);
            },
            *this);
        select->SetActive(false);
    }
    SetActive("Button_Help", false);
    const struct {
        const char* name;
        void (SystemSettingLogic::*handler)(bool);
    } kToggles[] = {
        {"Button_Music", &SystemSettingLogic::Button_MusicOnCheckBoxChecked},
        {"Button_Sound", &SystemSettingLogic::Button_SoundOnCheckBoxChecked},
    };
    for (const auto& toggle : kToggles)
        if (auto obj = Widget(toggle.name))
            if (auto* box = obj->GetComponent<platform::UIToggle>()) {
                // The handler is copied into a local so that the lambda owns its value; a
                // reference to the table entry would dangle once this function returns.
                const auto handler = toggle.handler;
                box->onChange.push_back([this, handler](bool bOn) { (this->*handler)(bOn); });
            }
    // ShowDownLoadButton may have been called before the widgets were collected. It keeps the wish
    // in the member, which is applied to the real button here.
    ShowDownLoadButton(m_bShowDownLoadButton);
    // ShowBg ignores a call that changes nothing. Setting the flag to true first makes the next
    // line count as a change, so the background is really hidden whatever state it was loaded in.
    m_bBgShown = true;
    ShowBg(false);
}

void SystemSettingLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Hiding needs no refresh. Showing reads everything again, since the role, the counters and
    // the configuration may have changed in the meantime.
    if (!bVisable) return;
    Refeash();
    InitRecordNumber();
}

bool SystemSettingLogic::IsViewShow() const {
    // activeSelf is the button's own flag, so the answer does not depend on whether the window
    // around it is shown.
    const auto advert = Widget("Button_Advertise");
    return advert && advert->activeSelf();
}

void SystemSettingLogic::InitShow() {
    // This is the state without adverts or account functions: no advert button, the box button at
    // x = 0 and both account buttons hidden. Refeash builds on it and switches parts on where the
    // role allows them, so a function that has since been closed disappears at the next refresh.
    SetActive("Button_Advertise", false);
    if (auto box = Widget("Button_AdvBox")) {
        platform::Vector3 at = box->transform().position;
        at.x = 0.0f;
        box->transform().position = at;
        box->SetActive(true);
    }
    const CMainRole* role = GameMain::MainRole();
    SetActive("Button_CDKey", role && role->IsOpenCDKeyReward());
    SetLabel("Label_Version", platform::Application::version);
    SetActive("Button_BindAccount", false);
    SetActive("Button_ChangePass", false);
}

void SystemSettingLogic::Refeash() {
    if (!m_RootObj) return;
    // InitShow has to run before the role's part below, because it hides the buttons which that
    // part may show again.
    InitShow();
    UpDateTime();
    const BullLogic* bull = Window<BullLogic>();
    const std::string strGroup = bull ? bull->GroupNumber() : std::string();
    // The group line is emptied when either ComCore switch is set or when no group number is
    // known, which includes the case that the BullLogic window does not exist.
    SetLabel("Label", CommonDefine::ComCore() || CommonDefine::m_bComCoreEx || strGroup.empty()
                          ? std::string()
                          : FormatComposite(AccountText(eEnumType_JoinQQGroup), {strGroup}));
    CMainRole* role = GameMain::MainRole();
    if (role) {
        // The attributes store "closed", so 0 means that the toggle is on. The two toggle handlers
        // write them with the same inversion.
        widget::SetToggle(Widget("Button_Music"), role->GetCharAttr(eCharAttr_CloseBGSound) == 0);
        widget::SetToggle(Widget("Button_Sound"), role->GetCharAttr(eCharAttr_CloseSoundEffect) == 0);
    }
    // Free adverts need both an untouched counter for today's free reward and free days; adverts
    // opened for the role need neither. Either way is enough to fill the labels.
    const bool bFreeAds = TaskCount(eResetTaskID_FreeAds) < 1 && IsFreeAdsDays();
    const bool bOpenAds = role && role->IsOpenAds();
    if (bFreeAds || bOpenAds) {
        SetLabel("Label_BtnTitle", FormatComposite(AccountText(eEnumType_ViewAds), {AdsInfoData.TotalRewardSilver}));
        // The limit can be lowered below the number already viewed: with a limit of 5 and 7 views
        // the label shows 0 instead of -2.
        SetLabel("Label_Cnt", IntToString(std::max(0, AdsInfoData.TotalRewardCount - TaskCount(eResetTaskID_View))));
    }
    const CommonXML& common = CommonXML::Instance();
    // The title starts empty and is written even so: without a configured item, a table or an
    // entry, the label is cleared and shows no stale item name.
    std::string strBoxTitle;
    if (common.m_nAdsBoxNeedItemID >= 1)
        if (const CItemTable* items = CItemTable::Instance())
            if (const CItemPair* item = items->GetItemPair(common.m_nAdsBoxNeedItemID))
                strBoxTitle = FormatComposite(AccountText(eEnumType_NeedAdsBox), {item->GetItemName()});
    SetLabel("Label_BoxBtnTitle", strBoxTitle);
    SetLabel("Label_BoxCnt", IntToString(std::max(0, common.m_nAdsBoxMaxCount - TaskCount(eResetTaskID_AdsBox))));
    if (role) {
        // The account name is filled in just while the label is active, so ShowID(true) has to
        // come before the refresh that should show it.
        if (auto id = Widget("Label_DeviceID"); id && id->activeSelf()) SetLabel("Label_DeviceID", role->AccountName());
        // An unbound account is offered binding. Changing the password depends on its task counter
        // alone, not on whether the account is bound.
        if (role->IsOpenBindAcc()) {
            SetActive("Button_BindAccount", !role->IsBindAccount());
            SetActive("Button_ChangePass", TaskCount(eResetTaskID_ResetPassword) > 0);
        }
        // The download button is the counterpart of account binding: it is shown just while
        // binding is closed for the role. This replaces an earlier choice made through
        // ShowDownLoadButton.
        ShowDownLoadButton(!role->IsOpenBindAcc());
        // InitShow has just hidden the advert button, so this branch is entered when adverts are
        // open for the role. The box button then makes room by moving to x = 140, as long as the
        // free reward counter is still 0.
        if (auto advert = Widget("Button_Advertise"); advert && advert->activeSelf() != bOpenAds) {
            advert->SetActive(bOpenAds);
            if (auto box = Widget("Button_AdvBox")) {
                platform::Vector3 at = box->transform().position;
                at.x = TaskCount(eResetTaskID_FreeAds) < 1 && (IsFreeAdsDays() || bOpenAds) ? 140.0f : 0.0f;
                box->transform().position = at;
            }
        }
    }
    // The grid is laid out last, because the calls above decide which of the buttons are active.
    if (auto grid = Widget("Grid_SysButton"))
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

void SystemSettingLogic::UpDateTime() { UpdateCDTime(); }

void SystemSettingLogic::InitRecordNumber() {
    const std::string& strRecord = CommonXML::Instance().m_strRecordNum_App;
    SetActive("Button_RecordNumber", !strRecord.empty());
    SetLabel("Label_RecordNumber", strRecord);
}

void SystemSettingLogic::ShowBg(bool bShow) {
    // The login flow calls this every frame: only a change touches the widget.
    if (bShow == m_bBgShown) return;
    m_bBgShown = bShow;
    SetActive("Sprite_ServerDataBg", bShow);
}

void SystemSettingLogic::ShowLoadText(const std::string& strText) { SetLabel("Label_info", strText); }

void SystemSettingLogic::SetDownLoadButtonEnabled(bool bEnabled) {
    widget::EnableButton(Widget("Button_Downloadfile"), bEnabled);
}

void SystemSettingLogic::ShowDownLoadButton(bool bShow) {
    m_bShowDownLoadButton = bShow;
    SetActive("Button_Downloadfile", bShow);
}

void SystemSettingLogic::ShowID(bool bShow) { SetActive("Label_DeviceID", bShow); }

void SystemSettingLogic::PlayAnim(bool bForward) {
    auto* anim = m_RootObj ? m_RootObj->GetComponent<platform::UIPlayAnimation>() : nullptr;
    // Without an animation no end event would ever come, so closing hides the window at once, and
    // opening needs nothing more.
    if (!anim) {
        if (!bForward) GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_SystemSetting, false);
        return;
    }
    static const std::string kCloseEvent("SystemSetting.Close");
    // The callback is looked up by its key and added once. Without this test each opening or
    // closing would add another copy, and all of them would run at the end of a play.
    const bool bHooked = std::any_of(anim->onFinished.begin(), anim->onFinished.end(),
                                     [](const auto& event) { return event.first == kCloseEvent; });
    if (!bHooked)
        anim->onFinished.emplace_back(kCloseEvent, [this] {
            // Only the end of a closing play hides; an opening play ends too.
            if (!m_bClosing) return;
            m_bClosing = false;
            GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_SystemSetting, false);
        });
    // The direction is noted before the play starts, so the end callback already finds the right
    // value even if the animation finishes at once.
    m_bClosing = !bForward;
    anim->Play(bForward ? platform::UIPlayAnimation::Direction::Forward
                        : platform::UIPlayAnimation::Direction::Reverse);
}

void SystemSettingLogic::OnDownLoadFileEnd(bool bSucceed) {
    // A failed download just shows a message. After a successful one the player is asked, and the
    // answer goes to the login window whether it is yes or no, so that a refusal is handled there
    // too.
    if (!bSucceed) {
        ShowWarmBox(eEnumType_DataDownLoadFaild);
        return;
    }
    ShowWarmBox(
        eEnumType_DataDownLoadSucceed,
        [](bool bYes) {
            if (LoginLogic* login = Window<LoginLogic>()) login->CoverSaveDataCallBack(bYes);
        },
        eTypeYesNo);
}

bool SystemSettingLogic::CheckCanWorkData() const {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return true;
    // A time of 0 means that no upload has taken place, and nothing is held back. Otherwise 60
    // seconds must pass: after an upload at 1000, work is refused at 1059 and allowed at 1060.
    // Without a role there is no time to compare, and the answer is yes.
    const int64_t lLast = role->GetTime(eRT_LastUpLoadDataTime);
    if (lLast > 0 && CServerTime::Instance().GetNowTime() - lLast < 60) {
        ShowTip(eEnumType_WorkTooMuch);
        return false;
    }
    return true;
}

// ---- buttons ----

void SystemSettingLogic::Button_CloseOnButtonClick() {
    // The lock is released before the transfer test, so it is lifted even when the window stays
    // open.
    LogicCommonNet::IsLock(false);
    // A save-data transfer in progress keeps the window open over it.
    if (LoginNet::GetInstance().m_eCurState != eCS_Normal) return;
    PlayAnim(false);
}

void SystemSettingLogic::Button_MusicOnCheckBoxChecked(bool bOn) {
    // The sound manager's call takes "close", hence the inversion. The music changes at once, and
    // the attribute keeps the choice for the next Refeash; without a role just the sound itself
    // changes.
    SoundManager::GetInstance().IsCloseBgMusic(!bOn);
    if (CMainRole* role = GameMain::MainRole()) role->SetCharAttr(eCharAttr_CloseBGSound, bOn ? 0 : 1);
}

void SystemSettingLogic::Button_SoundOnCheckBoxChecked(bool bOn) {
    SoundManager::GetInstance().IsCloseSoundEffect(!bOn);
    if (CMainRole* role = GameMain::MainRole()) role->SetCharAttr(eCharAttr_CloseSoundEffect, bOn ? 0 : 1);
}

// The exchange window's save-transfer panel; the button stays disabled
// until the login road ends the transfer or the player turns it down.
void SystemSettingLogic::Button_DownloadfileOnButtonClick() {
    if (ExchangeLogic* exchange = Window<ExchangeLogic>()) exchange->ShowDownLoadMessage();
    SetDownLoadButtonEnabled(false);
}

void SystemSettingLogic::Button_CDKeyOnButtonClick() {
    const CMainRole* role = GameMain::MainRole();
    // This is the condition under which InitShow shows the button. It is tested again because the
    // role may have changed since then.
    if (!role || !role->IsOpenCDKeyReward()) return;
    if (ExchangeLogic* exchange = Window<ExchangeLogic>()) exchange->ShowCDKey();
}

void SystemSettingLogic::Button_CopyIDOnButtonClick() {
    // The copied text is read from the label, so the player gets exactly what is on the screen.
    std::string strID;
    if (auto obj = Widget("Label_DeviceID"))
        if (auto* label = obj->GetComponent<platform::UILabel>()) strID = label->text;
    platform::SetClipboardText(strID);
    ShowWarmBox(eEnumType_CopySucceed);
}

void SystemSettingLogic::Button_BindAccountOnButtonClick() {
    const CMainRole* role = GameMain::MainRole();
    // Both account buttons end up here. The state of the account picks the dialog: a bound one
    // gets the password change, an unbound one the binding.
    if (!role || !role->IsOpenBindAcc()) return;
    if (BindAccountLogic* bind = Window<BindAccountLogic>())
        bind->Show(role->IsBindAccount() ? eOpeBT_ChangePassword : eOpeBT_BindAcc);
}

void SystemSettingLogic::Button_ChangePassOnButtonClick() { Button_BindAccountOnButtonClick(); }

void SystemSettingLogic::Button_LogOutOnButtonClick() {
    ShowWarmBox(
        eEnumType_LogOutTip,
        [](bool bYes) {
            if (!bYes) return;
            // The login window is looked up when the answer arrives and not when the question is
            // asked, since it may have gone by then.
            if (LoginLogic* login = Window<LoginLogic>()) login->LogOut();
        },
        eTypeYesNo);
}

void SystemSettingLogic::Button_ClearCacheOnButtonClick() {
    ShowWarmBox(
        eEnumType_ClearCacheMsg,
        [](bool bYes) {
            if (bYes) LogicCommon::Instance().ClearCache(true, true);
        },
        eTypeYesNo);
}

void SystemSettingLogic::Button_RecordNumberOnButtonClick() {
    const std::string& strUrl = CommonXML::Instance().m_strRecordNum_Url;
    // The link is outside input: only an absolute web address is opened,
    // and only where a browser is at hand (the phone build, the editor).
    const platform::RuntimePlatform runtime = platform::Application::platform;
    if (strUrl.empty() ||
        (runtime != platform::RuntimePlatform::Android && runtime != platform::RuntimePlatform::WindowsEditor))
        return;
    platform::Application::OpenURL(strUrl);
}

void SystemSettingLogic::Button_GuardAgreeLook1OnButtonClick() {
    if (AgreementLogic* agreement = Window<AgreementLogic>()) agreement->Button_GuardAgreeLook1OnButtonClick();
}

void SystemSettingLogic::Button_GuardAgreeLook2OnButtonClick() {
    if (AgreementLogic* agreement = Window<AgreementLogic>()) agreement->Button_GuardAgreeLook2OnButtonClick();
}

// ---- deletion ----

void SystemSettingLogic::StartDelete(bool bRole) {
    auto input = Window<InputMessageBoxLogic>();
    if (!input) return;
    // The callback below is handed to this same input box. If it held a shared pointer and the box
    // kept it, the box would keep itself alive; the weak pointer avoids that cycle.
    const std::weak_ptr<InputMessageBoxLogic> weak =
        std::static_pointer_cast<InputMessageBoxLogic>(input->shared_from_this());
    input->Show(AccountText(eEnumType_WarmAlarm),
                AccountText(bRole ? eEnumType_DeleteRole_Tips_1 : eEnumType_DeleteAccount_Tips_1), eTypeYesNo,
                [this, bRole, weak](bool bYes) {
                    auto box = weak.lock();
                    if (!bYes || !box) return;
                    // The text is copied out at the first yes. The second dialog works with this
                    // copy, so later changes to the input box cannot alter what is confirmed.
                    const std::string strKey = box->InputValue();
                    // Nothing has been sent so far: a second yes is needed before ConfirmDelete
                    // looks at the text. The callbacks hold a plain this, so the controller has to
                    // outlive the open dialogs.
                    ShowWarmBox(
                        bRole ? eEnumType_DeleteRole_Tips_2 : eEnumType_DeleteAccount_Tips_2,
                        [this, bRole, strKey](bool bSure) {
                            if (bSure) ConfirmDelete(bRole, strKey);
                        },
                        eTypeYesNo);
                });
}

void SystemSettingLogic::ConfirmDelete(bool bRole, const std::string& strKey) {
    // Commands are tried for role deletion alone and before the key is checked. An accepted
    // command ends the process here, so nothing is deleted and no error tip appears.
    if (bRole && ProfileCommand(strKey)) return;
    const std::string strConfirm =
        AccountText(bRole ? eEnumType_DeleteRole_ConfirmKey : eEnumType_DeleteAccount_ConfirmKey);
    // The text must equal the whole confirmation key, including case and spaces. The separate test
    // for an empty text keeps it from matching if the key text itself is empty.
    if (strKey.empty() || strKey != strConfirm) {
        ShowTip(bRole ? eEnumType_DeleteRole_Tips_Err_ConfirmKey : eEnumType_DeleteAccount_Tips_Err_ConfirmKey);
        return;
    }
    // The local files are not touched yet; they are removed in AckDelete after the server has
    // accepted the request.
    if (bRole) LogicCommonNet::Instance().ReqDeleteRole(strKey);
    else LogicCommonNet::Instance().ReqDeleteAccount(strKey);
}

void SystemSettingLogic::AckDelete(bool bRole, int32_t nCode) {
    // Any code other than 0 is a refusal: the player sees the same tip as for a wrong key, and the
    // local data stays.
    if (nCode != 0) {
        ShowTip(bRole ? eEnumType_DeleteRole_Tips_Err_ConfirmKey : eEnumType_DeleteAccount_Tips_Err_ConfirmKey);
        return;
    }
    // Local data goes after the server's agreement, not before, so a refused request cannot cost
    // the player any files.
    RWCharData& files = RWCharData::GetInstance();
    if (bRole) files.DeleteReal();
    else files.DeleteAccount();
    // The remembered login is cleared just for a deleted account under the new account system.
    // After a role deletion it stays, because the account still exists.
    if (!bRole)
        if (LoginLogic* login = Window<LoginLogic>(); login && login->IsUseNewAccount()) login->ClearAccountInfo();
    // The callback ignores the answer and quits, so the game does not run on with a role or an
    // account that has just been deleted.
    MessageBoxLogic::Show(
        AccountText(eEnumType_WarmAlarm),
        AccountText(bRole ? eEnumType_DeleteRole_Tips_Success : eEnumType_DeleteAccount_Tips_Success),
        [](bool) { platform::Application::Quit(); }, eTypeConfirm, true, true);
}

// ---- adverts ----

bool SystemSettingLogic::IsFreeAdsDays() {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    // Remaining days are enough by themselves. Without them, the finished quest counts as well,
    // provided that one is configured: an ID below 1 stands for none.
    if (role->GetFreeAdsDays() > 0) return true;
    const int32_t nQuest = CommonXML::Instance().m_nAdsDaysQuestID;
    return nQuest >= 1 && GameQuestMgr::GetInstance().IsDone(nQuest, eQuestType::eQT_quest);
}

}  // namespace tolvane
