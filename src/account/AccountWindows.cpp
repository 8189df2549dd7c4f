/*
 * Declares the widget trees of the account windows and ties each window to the logic class that
 * drives it. Every layout function builds a plain value, a window name plus a flat list of rows,
 * and RegisterAccountWindows hands these to UILayouts while AllUIDefines gets a factory for the
 * same window under its eAllUIs value. InstallAccountModule is the wider entry point: it registers
 * the windows first and then the message handlers, the purchase store and the advert network.
 * Nothing is kept in this code itself; all results live in the registries it calls.
 */
#include "account/AccountWindows.h"

#include "account/AgreementLogic.h"
#include "account/BindAccountLogic.h"
#include "account/CreateLogic.h"
#include "account/CreateNet.h"
#include "account/FCMData.h"
#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "account/LoginRegisterLogic.h"
#include "account/Purchase.h"
#include "account/RegisterLogic.h"
#include "account/SelectServerLogic.h"
#include "account/SystemSettingLogic.h"
#include "account/VerifyBoxNet.h"
#include "account/VerifyBoxWindows.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

// The third argument of a row names its parent, and an empty string puts the row at the top of the
// window. In all the layouts here a parent stands above its children, so keep that order when
// adding rows. Renaming a parent means changing its own row and every row that refers to it.
UIWindowLayout LoginLayout() {
    // The version label and the age-tips button sit at the top level, outside both obj_login and
    // TapTapLogin, so switching between those two groups does not touch them. Inside TapTapLogin
    // the user name label belongs to login_Tap_LastLogin alone; login_Tap_NoNickName is a sibling
    // without a label of its own.
    return {"Login",
            {
                DeclWidget("obj_login", K::Object, "", false),
                // The login data and the consent, each a group the login
                // type shows or hides together.
                DeclWidget("input", K::Object, "obj_login"),
                DeclWidget("usename", K::Input, "input"),
                DeclWidget("password", K::Input, "input"),
                DeclWidget("checkbox_password", K::Toggle, "input"),
                DeclWidget("Sprite_Look", K::Sprite, "checkbox_password"),
                DeclWidget("Button_Enter", K::Button, "obj_login"),
                DeclWidget("Button_Register", K::Button, "obj_login"),
                DeclWidget("Agreement", K::Object, "obj_login"),
                DeclWidget("Button_Agree", K::Button, "Agreement"),
                DeclWidget("Sprite_Agree", K::Sprite, "Agreement"),
                DeclWidget("Button_GuardAgreeLook1", K::Button, "Agreement"),
                DeclWidget("Button_GuardAgreeLook2", K::Button, "Agreement"),
                DeclWidget("Button_LastServerInfo", K::Button, "obj_login"),
                DeclWidget("Label_LastServer", K::Label, "Button_LastServerInfo"),
                DeclWidget("Label_NewServer", K::Label, "Button_LastServerInfo"),
                DeclWidget("Label_Version", K::Label, ""),
                DeclWidget("Button_AgeTips", K::Button, ""),
                DeclWidget("Panel_AgeTips", K::Panel, "", false),
                DeclWidget("Label_AgeTipsTitle", K::Label, "Panel_AgeTips"),
                DeclWidget("Label_AgeTipsText", K::Label, "Panel_AgeTips"),
                DeclWidget("Button_CloseAgeTips", K::Button, "Panel_AgeTips"),
                DeclWidget("btn_login_OtherWay", K::Button, "obj_login"),
                DeclWidget("TapTapLogin", K::Object, "", false),
                DeclWidget("btn_login_ok_taptap", K::Button, "TapTapLogin"),
                DeclWidget("btn_login_Tap_Switch", K::Button, "TapTapLogin"),
                DeclWidget("login_Tap_LastLogin", K::Object, "TapTapLogin"),
                DeclWidget("Label_UserName_taptap", K::Label, "login_Tap_LastLogin"),
                DeclWidget("login_Tap_NoNickName", K::Object, "TapTapLogin"),
            }};
}

// One ServerItem is declared, however many servers there are to list. It hangs beside the grid
// under the scroll view, not inside the grid, and its four parts hang under it, so a part's path
// goes ScrollView_Serverlist, ServerItem, Label_New.
UIWindowLayout SelectServerLayout() {
    return {"SelectServer",
            {
                DeclWidget("Label_LastServer", K::Label, ""),
                DeclWidget("Button_OKSelServer", K::Button, ""),
                DeclWidget("Button_CloseSelServer", K::Button, ""),
                DeclWidget("ScrollView_Serverlist", K::ScrollView, ""),
                DeclWidget("Grid_Serverlist", K::Grid, "ScrollView_Serverlist"),
                DeclWidget("ServerItem", K::Button, "ScrollView_Serverlist"),
                DeclWidget("Label_ServerName", K::Label, "ServerItem"),
                DeclWidget("Sprite_Select", K::Sprite, "ServerItem"),
                DeclWidget("Label_New", K::Label, "ServerItem"),
                DeclWidget("Sprite_BtnBg", K::Sprite, "ServerItem"),
            }};
}

// Two top-level panels share this window: Panel_Gurard with the choice to agree or cancel, and
// Panel_Agree with the scrolling text and a back button. Panel_Agree is the one passing false as
// its last argument; Panel_Gurard keeps the default.
UIWindowLayout AgreementLayout() {
    // The spellings are keys, not captions. Five rows name Panel_Gurard as their parent, so
    // correcting it in one place alone would cut those rows off from their panel.
    return {"Agreement",
            {
                DeclWidget("Panel_Gurard", K::Object, ""),
                DeclWidget("Label_MainText", K::Label, "Panel_Gurard"),
                DeclWidget("Button_GuardAgree", K::Button, "Panel_Gurard"),
                DeclWidget("Button_GuiardCancle", K::Button, "Panel_Gurard"),
                DeclWidget("Button_GuardAgreeLook1", K::Button, "Panel_Gurard"),
                DeclWidget("Button_GuardAgreeLook2", K::Button, "Panel_Gurard"),
                DeclWidget("Panel_Agree", K::Object, "", false),
                DeclWidget("Label_AgreeTitle", K::Label, "Panel_Agree"),
                DeclWidget("ScrollView_Agree", K::ScrollView, "Panel_Agree"),
                DeclWidget("Table_Agree", K::Table, "ScrollView_Agree"),
                DeclWidget("Label_AgreeText", K::Label, "ScrollView_Agree"),
                DeclWidget("Button_BackAgree", K::Button, "Panel_Agree"),
            }};
}

// The four role buttons and the two job buttons are toggles, as each stands for a choice that
// stays selected, while Button_RandName and Button_Enter are plain buttons. The job labels are
// children of their toggles, but the job icons are top-level rows and do not follow them.
UIWindowLayout CreateLayout() {
    return {"Create",
            {
                DeclWidget("Button_Role_ShuSheng", K::Toggle, ""),
                DeclWidget("Button_Role_HeShang", K::Toggle, ""),
                DeclWidget("Button_Role_DaXiaoJie", K::Toggle, ""),
                DeclWidget("Button_Role_NvXia", K::Toggle, ""),
                DeclWidget("Button_job1", K::Toggle, ""),
                DeclWidget("Label_job1", K::Label, "Button_job1"),
                DeclWidget("Button_job2", K::Toggle, ""),
                DeclWidget("Label_job2", K::Label, "Button_job2"),
                DeclWidget("Sprite_JobIcon1", K::Sprite, ""),
                DeclWidget("Sprite_JobIcon2", K::Sprite, ""),
                DeclWidget("Label_Desc", K::Label, ""),
                DeclWidget("Sprite_RoleName", K::Sprite, ""),
                DeclWidget("Sprite_HeroPicBg", K::Sprite, ""),
                DeclWidget("Sprite_HeroEff", K::Sprite, ""),
                DeclWidget("Label_InputName", K::Input, ""),
                DeclWidget("Button_RandName", K::Button, ""),
                DeclWidget("Button_Enter", K::Button, ""),
            }};
}

// Label_Name and Label_IDCard are input fields in spite of their prefix; the kind in the second
// argument decides, not the name. The same holds for Label_InputName in the creation window.
UIWindowLayout RegisterLayout() {
    return {"Register",
            {
                DeclWidget("Label_Name", K::Input, ""),
                DeclWidget("Label_IDCard", K::Input, ""),
                DeclWidget("Button_Select", K::Button, ""),
                DeclWidget("Sprite_Sel", K::Sprite, "Button_Select"),
                DeclWidget("Button_Servics", K::Button, ""),
                DeclWidget("Panel_ServicesInfo", K::Object, "", false),
                DeclWidget("Label_Services", K::Label, "Panel_ServicesInfo"),
                DeclWidget("Button_Agree", K::Button, "Panel_ServicesInfo"),
                DeclWidget("Button_CloseService", K::Button, "Panel_ServicesInfo"),
                DeclWidget("Button_OK", K::Button, ""),
                DeclWidget("Waiting", K::Object, "", false),
                DeclWidget("Label_Waiting", K::Label, "Waiting"),
                // Found by the view; the window gives it no action.
                NoClick(DeclWidget("Button_Close", K::Button, "")),
            }};
}

// Sprite_Look occurs five times, once under each password toggle, so the name alone does not
// identify it: a lookup has to start from the toggle, for example CheckBox_LookOldPass.
// Button_Close and Label_Error lie outside obj_Bind and obj_Change and so serve both groups.
UIWindowLayout BindAccountLayout() {
    return {"BindAccount",
            {
                DeclWidget("obj_Bind", K::Object, ""),
                DeclWidget("Label_InputAccount", K::Input, "obj_Bind"),
                DeclWidget("Label_InputPassword", K::Input, "obj_Bind"),
                DeclWidget("CheckBox_LookPass", K::Toggle, "obj_Bind"),
                DeclWidget("Sprite_Look", K::Sprite, "CheckBox_LookPass"),
                DeclWidget("Label_InputPasswordAgain", K::Input, "obj_Bind"),
                DeclWidget("CheckBox_LookPassAgain", K::Toggle, "obj_Bind"),
                DeclWidget("Sprite_Look", K::Sprite, "CheckBox_LookPassAgain"),
                DeclWidget("Button_Bind", K::Button, "obj_Bind"),
                DeclWidget("obj_Change", K::Object, ""),
                DeclWidget("Label_InputOldPassword", K::Input, "obj_Change"),
                DeclWidget("CheckBox_LookOldPass", K::Toggle, "obj_Change"),
                DeclWidget("Sprite_Look", K::Sprite, "CheckBox_LookOldPass"),
                DeclWidget("Label_InputNewPassword", K::Input, "obj_Change"),
                DeclWidget("CheckBox_LookNewPass", K::Toggle, "obj_Change"),
                DeclWidget("Sprite_Look", K::Sprite, "CheckBox_LookNewPass"),
                DeclWidget("Label_InputNewPasswordAgain", K::Input, "obj_Change"),
                DeclWidget("CheckBox_LookNewPassAgain", K::Toggle, "obj_Change"),
                DeclWidget("Sprite_Look", K::Sprite, "CheckBox_LookNewPassAgain"),
                DeclWidget("Button_Change", K::Button, "obj_Change"),
                DeclWidget("Button_Close", K::Button, ""),
                DeclWidget("Label_Error", K::Label, ""),
            }};
}

// Sprite_Agree is a child of Button_Agree here, whereas in the login window it is a sibling of
// that button under Agreement. Code that finds the mark by its path cannot be shared between the
// two windows unchanged.
UIWindowLayout LoginRegisterLayout() {
    return {"LoginRegister",
            {
                DeclWidget("usename", K::Input, ""),
                DeclWidget("password", K::Input, ""),
                DeclWidget("password1", K::Input, ""),
                DeclWidget("Button_Register", K::Button, ""),
                DeclWidget("Button_Back", K::Button, ""),
                DeclWidget("Button_Agree", K::Button, ""),
                DeclWidget("Sprite_Agree", K::Sprite, "Button_Agree"),
                DeclWidget("Button_GuardAgreeLook1", K::Button, ""),
                DeclWidget("Button_GuardAgreeLook2", K::Button, ""),
            }};
}

}  // namespace

// A new window needs both halves, a layout declared by name and a logic maker set by enum value.
// No message handlers are installed directly here; InstallAccountModule adds those.
void RegisterAccountWindows() {
    UILayouts::Declare(CreateLayout());
    UILayouts::Declare(RegisterLayout());
    UILayouts::Declare(BindAccountLayout());
    UILayouts::Declare(LoginRegisterLayout());
    // The makers capture nothing and build a new logic object on each call, so no state carries
    // over from one object to the next through them.
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Create, [] { return std::make_shared<CreateLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Register, [] { return std::make_shared<RegisterLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_BindAccount, [] { return std::make_shared<BindAccountLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_LoginRegister, [] { return std::make_shared<LoginRegisterLogic>(); });
    // The creation window redraws in the refresh pass while it is shown.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, eAllUIs::eUI_Create, [](Logic& logic) {
        // The job receives the base Logic, so the pointer form of the cast is used: it gives null
        // for any other class and the refresh is then skipped instead of throwing.
        if (auto* create = dynamic_cast<CreateLogic*>(&logic)) create->Refresh();
    });
    UILayouts::Declare(LoginLayout());
    UILayouts::Declare(SelectServerLayout());
    UILayouts::Declare(AgreementLayout());
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Login, [] { return std::make_shared<LoginLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_SelectServer, [] { return std::make_shared<SelectServerLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Agreement, [] { return std::make_shared<AgreementLogic>(); });
    RegisterVerifyWindows();
    RegisterSettingsWindows();
    // The ui side asks its question through this hook and needs no account header for it. FCMData
    // is fetched when the hook is called, not now, so the answer reflects its state at that
    // moment.
    GameMainQueries::GetInstance().m_fnCheckYoung = [] { return FCMData::GetInstance().CheckYoung(); };
}

// Meant as the single call that sets up the account part; it already includes
// RegisterAccountWindows, so a caller does not need both. The window makers are in place before
// any handler is installed.
void InstallAccountModule() {
    RegisterAccountWindows();
    LoginNet::InstallMsgHandlers();
    CreateNet::InstallMsgHandlers();
    Purchase::InstallMsgHandlers();
    Purchase::InstallLocalStore();
    VerifyBoxNet::InstallMsgHandlers();
    SystemSettingLogic::InstallMsgHandlers();
    SystemSettingLogic::InstallAdvertNetwork();
}

}  // namespace tolvane
