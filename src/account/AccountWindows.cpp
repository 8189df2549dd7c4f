#include "account/AccountWindows.h"

#include "account/AgreementLogic.h"
#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "account/SelectServerLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"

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

}  // namespace

void RegisterAccountWindows() {
    UILayouts::Declare(LoginLayout());
    UILayouts::Declare(SelectServerLayout());
    UILayouts::Declare(AgreementLayout());
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Login, [] { return std::make_shared<LoginLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_SelectServer, [] { return std::make_shared<SelectServerLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Agreement, [] { return std::make_shared<AgreementLogic>(); });
}

void InstallAccountModule() {
    RegisterAccountWindows();
    LoginNet::InstallMsgHandlers();
}

}  // namespace tolvane
