#include "account/AccountWindows.h"

#include "account/AgreementLogic.h"
#include "account/BindAccountLogic.h"
#include "account/CreateLogic.h"
#include "account/CreateNet.h"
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
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

UIWidgetDecl W(const char* name, UIWidgetKind kind, const char* parent, bool active = true) {
    return UIWidgetDecl{name, kind, parent, "", active};
}

UIWindowLayout LoginLayout() {
    return {"Login",
            {
                W("obj_login", K::Object, "", false),
                W("usename", K::Input, "obj_login"),
                W("password", K::Input, "obj_login"),
                W("checkbox_password", K::Toggle, "obj_login"),
                W("Sprite_Look", K::Sprite, "checkbox_password"),
                W("Button_Enter", K::Button, "obj_login"),
                W("Button_Register", K::Button, "obj_login"),
                W("Button_Agree", K::Button, "obj_login"),
                W("Sprite_Agree", K::Sprite, "obj_login"),
                W("Button_GuardAgreeLook1", K::Button, "obj_login"),
                W("Button_GuardAgreeLook2", K::Button, "obj_login"),
                W("Button_LastServerInfo", K::Button, "obj_login"),
                W("Label_LastServer", K::Label, "Button_LastServerInfo"),
                W("Label_NewServer", K::Label, "Button_LastServerInfo"),
                W("Label_Version", K::Label, ""),
                W("Button_AgeTips", K::Button, ""),
                W("Panel_AgeTips", K::Panel, "", false),
                W("Label_AgeTipsTitle", K::Label, "Panel_AgeTips"),
                W("Label_AgeTipsText", K::Label, "Panel_AgeTips"),
                W("Button_CloseAgeTips", K::Button, "Panel_AgeTips"),
                W("btn_login_OtherWay", K::Button, "obj_login"),
                W("TapTapLogin", K::Object, "", false),
                W("btn_login_ok_taptap", K::Button, "TapTapLogin"),
                W("btn_login_Tap_Switch", K::Button, "TapTapLogin"),
                W("login_Tap_LastLogin", K::Object, "TapTapLogin"),
                W("Label_UserName_taptap", K::Label, "login_Tap_LastLogin"),
                W("login_Tap_NoNickName", K::Object, "TapTapLogin"),
            }};
}

UIWindowLayout SelectServerLayout() {
    return {"SelectServer",
            {
                W("Label_LastServer", K::Label, ""),
                W("Button_OKSelServer", K::Button, ""),
                W("Button_CloseSelServer", K::Button, ""),
                W("ScrollView_Serverlist", K::ScrollView, ""),
                W("Grid_Serverlist", K::Grid, "ScrollView_Serverlist"),
                W("ServerItem", K::Button, "ScrollView_Serverlist"),
                W("Label_ServerName", K::Label, "ServerItem"),
                W("Sprite_Select", K::Sprite, "ServerItem"),
                W("Label_New", K::Label, "ServerItem"),
                W("Sprite_BtnBg", K::Sprite, "ServerItem"),
            }};
}

UIWindowLayout AgreementLayout() {
    return {"Agreement",
            {
                W("Panel_Gurard", K::Object, ""),
                W("Label_MainText", K::Label, "Panel_Gurard"),
                W("Button_GuardAgree", K::Button, "Panel_Gurard"),
                W("Button_GuiardCancle", K::Button, "Panel_Gurard"),
                W("Button_GuardAgreeLook1", K::Button, "Panel_Gurard"),
                W("Button_GuardAgreeLook2", K::Button, "Panel_Gurard"),
                W("Panel_Agree", K::Object, "", false),
                W("Label_AgreeTitle", K::Label, "Panel_Agree"),
                W("ScrollView_Agree", K::ScrollView, "Panel_Agree"),
                W("Table_Agree", K::Table, "ScrollView_Agree"),
                W("Label_AgreeText", K::Label, "ScrollView_Agree"),
                W("Button_BackAgree", K::Button, "Panel_Agree"),
            }};
}

UIWindowLayout CreateLayout() {
    return {"Create",
            {
                W("Button_Role_ShuSheng", K::Toggle, ""),
                W("Button_Role_HeShang", K::Toggle, ""),
                W("Button_Role_DaXiaoJie", K::Toggle, ""),
                W("Button_Role_NvXia", K::Toggle, ""),
                W("Button_job1", K::Toggle, ""),
                W("Label_job1", K::Label, "Button_job1"),
                W("Button_job2", K::Toggle, ""),
                W("Label_job2", K::Label, "Button_job2"),
                W("Sprite_JobIcon1", K::Sprite, ""),
                W("Sprite_JobIcon2", K::Sprite, ""),
                W("Label_Desc", K::Label, ""),
                W("Sprite_RoleName", K::Sprite, ""),
                W("Sprite_HeroPicBg", K::Sprite, ""),
                W("Sprite_HeroEff", K::Sprite, ""),
                W("Label_InputName", K::Input, ""),
                W("Button_RandName", K::Button, ""),
                W("Button_Enter", K::Button, ""),
            }};
}

UIWindowLayout RegisterLayout() {
    return {"Register",
            {
                W("Label_Name", K::Input, ""),
                W("Label_IDCard", K::Input, ""),
                W("Button_Select", K::Button, ""),
                W("Sprite_Sel", K::Sprite, "Button_Select"),
                W("Button_Servics", K::Button, ""),
                W("Panel_ServicesInfo", K::Object, "", false),
                W("Label_Services", K::Label, "Panel_ServicesInfo"),
                W("Button_Agree", K::Button, "Panel_ServicesInfo"),
                W("Button_CloseService", K::Button, "Panel_ServicesInfo"),
                W("Button_OK", K::Button, ""),
                W("Waiting", K::Object, "", false),
                W("Label_Waiting", K::Label, "Waiting"),
                W("Button_Close", K::Button, ""),
            }};
}

UIWindowLayout BindAccountLayout() {
    return {"BindAccount",
            {
                W("obj_Bind", K::Object, ""),
                W("Label_InputAccount", K::Input, "obj_Bind"),
                W("Label_InputPassword", K::Input, "obj_Bind"),
                W("CheckBox_LookPass", K::Toggle, "obj_Bind"),
                W("Sprite_Look", K::Sprite, "CheckBox_LookPass"),
                W("Label_InputPasswordAgain", K::Input, "obj_Bind"),
                W("CheckBox_LookPassAgain", K::Toggle, "obj_Bind"),
                W("Sprite_Look", K::Sprite, "CheckBox_LookPassAgain"),
                W("Button_Bind", K::Button, "obj_Bind"),
                W("obj_Change", K::Object, ""),
                W("Label_InputOldPassword", K::Input, "obj_Change"),
                W("CheckBox_LookOldPass", K::Toggle, "obj_Change"),
                W("Sprite_Look", K::Sprite, "CheckBox_LookOldPass"),
                W("Label_InputNewPassword", K::Input, "obj_Change"),
                W("CheckBox_LookNewPass", K::Toggle, "obj_Change"),
                W("Sprite_Look", K::Sprite, "CheckBox_LookNewPass"),
                W("Label_InputNewPasswordAgain", K::Input, "obj_Change"),
                W("CheckBox_LookNewPassAgain", K::Toggle, "obj_Change"),
                W("Sprite_Look", K::Sprite, "CheckBox_LookNewPassAgain"),
                W("Button_Change", K::Button, "obj_Change"),
                W("Button_Close", K::Button, ""),
                W("Label_Error", K::Label, ""),
            }};
}

UIWindowLayout LoginRegisterLayout() {
    return {"LoginRegister",
            {
                W("usename", K::Input, ""),
                W("password", K::Input, ""),
                W("password1", K::Input, ""),
                W("Button_Register", K::Button, ""),
                W("Button_Back", K::Button, ""),
                W("Button_Agree", K::Button, ""),
                W("Sprite_Agree", K::Sprite, "Button_Agree"),
                W("Button_GuardAgreeLook1", K::Button, ""),
                W("Button_GuardAgreeLook2", K::Button, ""),
            }};
}

}  // namespace

void RegisterAccountWindows() {
    UILayouts::Declare(CreateLayout());
    UILayouts::Declare(RegisterLayout());
    UILayouts::Declare(BindAccountLayout());
    UILayouts::Declare(LoginRegisterLayout());
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Create, [] { return std::make_shared<CreateLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Register, [] { return std::make_shared<RegisterLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_BindAccount, [] { return std::make_shared<BindAccountLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_LoginRegister, [] { return std::make_shared<LoginRegisterLogic>(); });
    // The creation window redraws in the refresh pass while it is shown.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, eAllUIs::eUI_Create, [](Logic& logic) {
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
}

void InstallAccountModule() {
    RegisterAccountWindows();
    LoginNet::InstallMsgHandlers();
    CreateNet::InstallMsgHandlers();
    Purchase::InstallMsgHandlers();
    VerifyBoxNet::InstallMsgHandlers();
    SystemSettingLogic::InstallMsgHandlers();
}

}  // namespace tolvane
