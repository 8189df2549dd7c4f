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

UIWindowLayout LoginLayout() {
    return {"Login",
            {
                {"obj_login", K::Object, "", "", false},
                {"usename", K::Input, "obj_login"},
                {"password", K::Input, "obj_login"},
                {"checkbox_password", K::Toggle, "obj_login"},
                {"Button_Enter", K::Button, "obj_login"},
                {"Button_Register", K::Button, "obj_login"},
                {"Button_Agree", K::Button, "obj_login"},
                {"Sprite_Agree", K::Sprite, "obj_login"},
                {"Button_GuardAgreeLook1", K::Button, "obj_login"},
                {"Button_GuardAgreeLook2", K::Button, "obj_login"},
                {"Button_LastServerInfo", K::Button, "obj_login"},
                {"Label_LastServer", K::Label, "Button_LastServerInfo"},
                {"Label_NewServer", K::Label, "Button_LastServerInfo"},
                {"Label_Version", K::Label, ""},
                {"Button_AgeTips", K::Button, ""},
                {"Panel_AgeTips", K::Panel, "", "", false},
                {"Label_AgeTipsTitle", K::Label, "Panel_AgeTips"},
                {"Label_AgeTipsText", K::Label, "Panel_AgeTips"},
                {"Button_CloseAgeTips", K::Button, "Panel_AgeTips"},
            }};
}

UIWindowLayout SelectServerLayout() {
    return {"SelectServer",
            {
                {"Label_LastServer", K::Label, ""},
                {"Button_OKSelServer", K::Button, ""},
                {"Button_CloseSelServer", K::Button, ""},
                {"ScrollView_Serverlist", K::ScrollView, ""},
                {"Grid_Serverlist", K::Grid, "ScrollView_Serverlist"},
                {"ServerItem", K::Button, "ScrollView_Serverlist"},
                {"Label_ServerName", K::Label, "ServerItem"},
                {"Sprite_Select", K::Sprite, "ServerItem"},
                {"Label_New", K::Label, "ServerItem"},
                {"Sprite_BtnBg", K::Sprite, "ServerItem"},
            }};
}

UIWindowLayout AgreementLayout() {
    return {"Agreement",
            {
                {"Panel_Gurard", K::Object, ""},
                {"Label_MainText", K::Label, "Panel_Gurard"},
                {"Button_GuardAgree", K::Button, "Panel_Gurard"},
                {"Button_GuiardCancle", K::Button, "Panel_Gurard"},
                {"Button_GuardAgreeLook1", K::Button, "Panel_Gurard"},
                {"Button_GuardAgreeLook2", K::Button, "Panel_Gurard"},
                {"Panel_Agree", K::Object, "", "", false},
                {"Label_AgreeTitle", K::Label, "Panel_Agree"},
                {"ScrollView_Agree", K::ScrollView, "Panel_Agree"},
                {"Table_Agree", K::Table, "ScrollView_Agree"},
                {"Label_AgreeText", K::Label, "ScrollView_Agree"},
                {"Button_BackAgree", K::Button, "Panel_Agree"},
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
