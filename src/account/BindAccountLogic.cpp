/*
 * Runs two forms in one window, with m_eOpeBindType naming the one in use. Show sets the type,
 * empties that form's fields and opens the window; SetVisible then clears the error and has
 * Refeash switch the panels. The Bind and Change buttons act only when the type matches, check the
 * fields in a fixed order, and either show the first failure or pass the request to LoginNet.
 * Closing sets the type back to normal and masks the password fields again.
 */
#include "account/BindAccountLogic.h"

#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "ui/MessageTipsLogic.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// Each look toggle with the password field it unmasks; ClearLookPass walks this table, while the
// checkbox handlers name the same pairs themselves, so a renamed widget has to change in both.
constexpr const char* kLooks[][2] = {
    {"CheckBox_LookPass", "Label_InputPassword"},
    {"CheckBox_LookPassAgain", "Label_InputPasswordAgain"},
    {"CheckBox_LookOldPass", "Label_InputOldPassword"},
    {"CheckBox_LookNewPass", "Label_InputNewPassword"},
    {"CheckBox_LookNewPassAgain", "Label_InputNewPasswordAgain"},
};

// True implies a main role exists, which the Try methods rely on when they use role right after
// this check.
bool BindSwitchOn() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenBindAcc();
}

}  // namespace

std::shared_ptr<platform::GameObject> BindAccountLogic::Widget(const char* name) const {
    return FindWidgetUnder(m_RootObj, name);
}

std::string BindAccountLogic::FieldText(const char* name) const { return widget::InputText(Widget(name)); }

void BindAccountLogic::SetFieldText(const char* name, const std::string& text) {
    widget::SetInputText(Widget(name), text);
}

void BindAccountLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    struct Handler {
        const char* name;
        void (BindAccountLogic::*handler)();
    };
    RegisterButtons(m_RootObj, *this,
                    {
                        {"Button_Close", &BindAccountLogic::Button_CloseOnButtonClick},
                        {"Button_Bind", &BindAccountLogic::Button_BindOnButtonClick},
                        {"Button_Change", &BindAccountLogic::Button_ChangeOnButtonClick},
                    });
    const Handler kChecks[] = {
        {"CheckBox_LookPass", &BindAccountLogic::CheckBox_LookPassOnCheckBoxChecked},
        {"CheckBox_LookPassAgain", &BindAccountLogic::CheckBox_LookPassAgainOnCheckBoxChecked},
        {"CheckBox_LookOldPass", &BindAccountLogic::CheckBox_LookOldPassOnCheckBoxChecked},
        {"CheckBox_LookNewPass", &BindAccountLogic::CheckBox_LookNewPassOnCheckBoxChecked},
        {"CheckBox_LookNewPassAgain", &BindAccountLogic::CheckBox_LookNewPassAgainOnCheckBoxChecked},
    };
    // A look toggle acts when its value changes.
    for (const auto& check : kChecks)
        if (auto obj = Widget(check.name))
            if (auto* toggle = obj->GetComponent<platform::UIToggle>()) {
                // Copied out because kChecks is local to InitLogic, while the callback outlives it
                // and could not go on using a reference into the array.
                const auto handler = check.handler;
                toggle->onChange.push_back([this, handler](bool) { (this->*handler)(); });
            }
    ClearLookPass();
}

void BindAccountLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    ClearErrInfo();
    Refeash();
}

// Needs a main role and one of the two real operations; anything else leaves the window as it is.
// The type is set before SetVisible because Refeash reads it to choose the panel.
void BindAccountLogic::Show(eOpeBindType eType) {
    if (!GameMain::MainRole()) return;
    if (eType == eOpeBT_BindAcc) {
        m_eOpeBindType = eType;
        for (const char* name : {"Label_InputAccount", "Label_InputPassword", "Label_InputPasswordAgain"})
            SetFieldText(name, "");
    } else if (eType == eOpeBT_ChangePassword) {
        m_eOpeBindType = eType;
        for (const char* name : {"Label_InputOldPassword", "Label_InputNewPassword", "Label_InputNewPasswordAgain"})
            SetFieldText(name, "");
    } else {
        return;
    }
    SetVisible(true);
}

void BindAccountLogic::ShowError(const std::string& strText) { widget::SetLabel(Widget("Label_Error"), strText); }

void BindAccountLogic::Refeash() {
    if (!BindSwitchOn()) return;
    if (auto obj = Widget("obj_Bind")) obj->SetActive(m_eOpeBindType == eOpeBT_BindAcc);
    if (auto obj = Widget("obj_Change")) obj->SetActive(m_eOpeBindType == eOpeBT_ChangePassword);
}

void BindAccountLogic::ApplyLook(const char* toggle, const char* field) {
    const auto obj = Widget(toggle);
    const platform::UIToggle* look = widget::Get<platform::UIToggle>(obj);
    // A missing toggle counts as off, so the field stays masked.
    const bool bOn = look && look->value;
    ApplyPasswordLook(obj.get(), Widget(field).get(), bOn);
}

void BindAccountLogic::ClearLookPass() {
    for (const auto& look : kLooks) {
        widget::SetToggle(Widget(look[0]), false);
        // Applied directly as well, since a toggle that was already off reports no change and its
        // field would otherwise keep its old state.
        ApplyLook(look[0], look[1]);
    }
}

void BindAccountLogic::Button_CloseOnButtonClick() {
    LogicCommonNet::IsLock(false);
    m_eOpeBindType = eOpeBT_Normal;
    ClearLookPass();
    SetVisible(false);
}

void BindAccountLogic::Button_BindOnButtonClick() {
    if (m_eOpeBindType == eOpeBT_BindAcc) TryBindAccount();
}

void BindAccountLogic::Button_ChangeOnButtonClick() {
    if (m_eOpeBindType == eOpeBT_ChangePassword) TryChangePassword();
}

void BindAccountLogic::TryBindAccount() {
    const CMainRole* role = GameMain::MainRole();
    if (!BindSwitchOn() || role->IsBindAccount()) return;
    const std::string strAccount = FieldText("Label_InputAccount");
    const std::string strPass = FieldText("Label_InputPassword");
    const std::string strAgain = FieldText("Label_InputPasswordAgain");
    // The first failing rule decides the message. Only strPass goes through the character test,
    // since by then strAgain is known to equal it.
    eString_EnumType eError = eEnumType_None;
    if (strAccount.empty()) eError = eEnumType_BindAcc_AccLeng;
    else if (strPass.empty() || strAgain.empty()) eError = eEnumType_BindAcc_PassLeng;
    else if (strPass != strAgain) eError = eEnumType_BindAcc_NoSame;
    else if (!LogicCommon::IsDigitOrNumber(strAccount) || !LogicCommon::IsDigitOrNumber(strPass))
        eError = eEnumType_BindAcc_Text;
    if (eError != eEnumType_None) {
        ShowError(AccountText(eError));
        return;
    }
    // Tested after the form rules; a name refused here is reported both in the window and as a
    // tip, and nothing is sent.
    if (!LogicCommon::CheckStringInLow(strAccount)) {
        const std::string strText = AccountText(eEnumType_BindAcc_Nolegal);
        ShowError(strText);
        MessageTipsLogic::ShowTips(strText);
        return;
    }
    ClearErrInfo();
    LoginNet::GetInstance().ReqBindAccount(strAccount, strPass);
}

void BindAccountLogic::TryChangePassword() {
    const CMainRole* role = GameMain::MainRole();
    if (!BindSwitchOn() || !role->IsBindAccount()) return;
    const std::string strOld = FieldText("Label_InputOldPassword");
    const std::string strNew = FieldText("Label_InputNewPassword");
    const std::string strAgain = FieldText("Label_InputNewPasswordAgain");
    // Once no field is empty, the old password is checked through LoginNet, so a wrong one stops
    // here without ReqChangePassword being called. The order decides the message: old a1, new a1,
    // repeat b2 gives the same-as-old error, not the mismatch one.
    eString_EnumType eError = eEnumType_None;
    if (strOld.empty() || strNew.empty() || strAgain.empty()) eError = eEnumType_BindAcc_PassLeng;
    else if (!LoginNet::GetInstance().CheckPassword(strOld)) eError = eEnumType_PasswordErr;
    else if (strNew == strOld) eError = eEnumType_BindAcc_PassSame;
    else if (strNew != strAgain) eError = eEnumType_BindAcc_NoSame;
    else if (!LogicCommon::IsDigitOrNumber(strNew) || !LogicCommon::IsDigitOrNumber(strAgain))
        eError = eEnumType_BindAcc_Text;
    if (eError != eEnumType_None) {
        ShowError(AccountText(eError));
        return;
    }
    // An earlier failure must not stay on screen while the answer is awaited.
    ClearErrInfo();
    LoginNet::GetInstance().ReqChangePassword(strOld, strNew);
}

}  // namespace tolvane
