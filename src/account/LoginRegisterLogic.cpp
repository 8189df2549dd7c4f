/*
 * Drives the registration panel: wires its buttons, keeps the consent flag in step with its tick
 * mark, and checks the typed name and the two passwords. A press on the register button tests the
 * consent first and the fields after it, and the first failure ends the attempt with a message.
 * Input that passes is handed to the login window through SetAccountInfo and the panel hides
 * itself; no request is sent from here.
 */
#include "account/LoginRegisterLogic.h"

#include "account/AgreementLogic.h"
#include "account/LoginLogic.h"
#include "character/LogicCommon.h"
#include "platform/UIWidgets.h"
#include "ui/MessageTipsLogic.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

void LoginRegisterLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    if (auto obj = FindWidgetUnder(m_RootObj, "Button_Register"))
        RegisterButton(
            *obj, [this](platform::GameObject&) { Button_RegisterOnButtonClick(); }, *this);
    if (auto obj = FindWidgetUnder(m_RootObj, "Button_Back"))
        RegisterButton(
            *obj, [this](platform::GameObject&) { SetVisible(false); }, *this);
    if (auto obj = FindWidgetUnder(m_RootObj, "Button_Agree"))
        RegisterButton(
            *obj, [this](platform::GameObject&) { SetAgree(!m_bAgree); }, *this);
    if (auto obj = FindWidgetUnder(m_RootObj, "Button_GuardAgreeLook1"))
        RegisterButton(
            *obj,
            [](platform::GameObject&) {
                if (AgreementLogic* a = Window<AgreementLogic>()) a->ShowAgreeText(true, false, false);
            },
            *this);
    if (auto obj = FindWidgetUnder(m_RootObj, "Button_GuardAgreeLook2"))
        RegisterButton(
            *obj,
            [](platform::GameObject&) {
                if (AgreementLogic* a = Window<AgreementLogic>()) a->ShowAgreeText(false, true, false);
            },
            *this);
    // Consent starts as refused; going through SetAgree also hides the tick, whatever state the
    // layout had it in.
    SetAgree(false);
}

void LoginRegisterLogic::SetAgree(bool bAgree) {
    m_bAgree = bAgree;
    if (auto tick = FindWidgetUnder(m_RootObj, "Sprite_Agree")) tick->SetActive(m_bAgree);
}

void LoginRegisterLogic::ShowError(const std::string& strText) {
    // An empty text opens no box, so a caller can pass a message on without testing it.
    if (strText.empty()) return;
    MessageBoxLogic::Show(AccountText(eEnumType_WarmAlarm), strText, {}, eTypeConfirm, false);
}

std::string LoginRegisterLogic::FieldText(const char* name) const {
    return widget::InputText(FindWidgetUnder(m_RootObj, name));
}

void LoginRegisterLogic::Button_RegisterOnButtonClick() {
    if (!m_bAgree) {
        MessageTipsLogic::ShowTips(AccountText(eEnumType_NotAgree));
        ShowWarmBox(eEnumType_NotAgree);
        return;
    }
    const std::string strName = FieldText("usename");
    const std::string strPass = FieldText("password");
    const std::string strPass1 = FieldText("password1");
    eString_EnumType eError = eEnumType_None;
    // The first failing test decides the message. The character test looks at strPass alone
    // because strPass1 is known to equal it by then: "abc1" and "abc2" already end at the branch
    // before.
    if (strName.empty()) eError = eEnumType_BindAcc_AccLeng;
    else if (strPass.empty() || strPass1.empty()) eError = eEnumType_BindAcc_PassLeng;
    else if (strPass != strPass1) eError = eEnumType_BindAcc_NoSame;
    else if (!LogicCommon::IsDigitOrNumber(strName) || !LogicCommon::IsDigitOrNumber(strPass))
        eError = eEnumType_BindAcc_Text;
    if (eError != eEnumType_None) {
        ShowError(AccountText(eError));
        return;
    }
    if (LoginLogic* login = Window<LoginLogic>()) login->SetAccountInfo(strName, strPass);
    SetVisible(false);
}

}  // namespace tolvane
