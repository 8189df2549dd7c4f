#include "ui/InputMessageBoxLogic.h"

#include "platform/UIWidgets.h"
#include "ui/UIMessageManager.h"
#include "ui/UIView.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "InputMessageBox";

}  // namespace

InputMessageBoxUI::InputMessageBoxUI(platform::GameObject& root)
    : m_InputMessageBox(UIView::FindTagged(root, kWindow, "InputMessageBox")),
      m_Label_Title(UIView::FindTagged(root, kWindow, "Label_Title")),
      m_Button_Confirm(UIView::FindTagged(root, kWindow, "Button_Confirm")),
      m_Button_Cancle(UIView::FindTagged(root, kWindow, "Button_Cancle")),
      m_Button_Yes(UIView::FindTagged(root, kWindow, "Button_Yes")),
      m_Button_No(UIView::FindTagged(root, kWindow, "Button_No")),
      m_Button_Reject(UIView::FindTagged(root, kWindow, "Button_Reject")),
      m_Button_Accept(UIView::FindTagged(root, kWindow, "Button_Accept")),
      m_Label_MessageInfo(UIView::FindTagged(root, kWindow, "Label_MessageInfo")),
      m_InputLabel(UIView::FindTagged(root, kWindow, "InputLabel")) {}

UIWindowLayout InputMessageBoxUI::Layout() {
    return {kWindow,
            {
                {"Label_Title", UIWidgetKind::Label, "", ""},
                {"Button_Confirm", UIWidgetKind::Button, "", "btn_confirm"},
                {"Button_Cancle", UIWidgetKind::Button, "", "btn_cancel"},
                {"Button_Yes", UIWidgetKind::Button, "", "btn_yes"},
                {"Button_No", UIWidgetKind::Button, "", "btn_no"},
                {"Button_Reject", UIWidgetKind::Button, "", "btn_reject"},
                {"Button_Accept", UIWidgetKind::Button, "", "btn_accept"},
                {"Label_MessageInfo", UIWidgetKind::Label, "", ""},
                {"InputLabel", UIWidgetKind::Input, "", ""},
            }};
}

std::shared_ptr<InputMessageBoxLogic> InputMessageBoxLogic::GetInstance() {
    return std::dynamic_pointer_cast<InputMessageBoxLogic>(
        GameLogicManager::GetInstance().FindLogicModule(eAllUIs::eUI_InputMessageBox));
}

void InputMessageBoxLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void InputMessageBoxLogic::BindButton(const std::shared_ptr<platform::GameObject>& button,
                                      void (InputMessageBoxLogic::*handler)(platform::GameObject&)) {
    if (!button) return;
    RegisterEventClick(*button);
    UIMessageManager& events = UIMessageManager::GetInstance();
    events.AddClickNotify(*button, [this, handler](platform::GameObject& obj) { (this->*handler)(obj); });
    events.AddPressNotify(*button, [this](platform::GameObject& obj, bool bDown) { OnBtnPress(obj, bDown); });
}

void InputMessageBoxLogic::InitData() {
    if (!m_RootObj) return;
    m_InputMessageBoxUI = std::make_unique<InputMessageBoxUI>(*m_RootObj);
    const InputMessageBoxUI& ui = *m_InputMessageBoxUI;
    BindButton(ui.GetButton_ConfirmObject(), &InputMessageBoxLogic::Button_ConfirmOnButtonClick);
    BindButton(ui.GetButton_CancleObject(), &InputMessageBoxLogic::Button_CancleOnButtonClick);
    BindButton(ui.GetButton_YesObject(), &InputMessageBoxLogic::Button_YesOnButtonClick);
    BindButton(ui.GetButton_NoObject(), &InputMessageBoxLogic::Button_NoOnButtonClick);
    BindButton(ui.GetButton_AcceptObject(), &InputMessageBoxLogic::Button_AcceptOnButtonClick);
    BindButton(ui.GetButton_RejectObject(), &InputMessageBoxLogic::Button_RejectOnButtonClick);
}

void InputMessageBoxLogic::Show(const std::string& strTitle, const std::string& strMessage, eShowYesOrNoType eType,
                                InputMessageBoxBtnClickCallBack callback) {
    m_MessageBoxOnClickCallBack = std::move(callback);
    if (m_InputMessageBoxUI) {
        const InputMessageBoxUI& ui = *m_InputMessageBoxUI;
        if (const auto obj = ui.GetLabel_TitleObject())
            if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strTitle;
        if (const auto obj = ui.GetLabel_MessageInfoObject())
            if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strMessage;
        if (const auto obj = ui.GetInputLabelObject())
            if (auto* input = obj->GetComponent<platform::UIInput>()) {
                input->value.clear();
                input->caret = 0;
            }
        ShowLayoutButtons(eType, ui.GetButton_ConfirmObject().get(), ui.GetButton_CancleObject().get(),
                          ui.GetButton_YesObject().get(), ui.GetButton_NoObject().get(),
                          ui.GetButton_AcceptObject().get(), ui.GetButton_RejectObject().get());
    }
    SetVisible(true);
}

std::string InputMessageBoxLogic::InputValue() const {
    if (!m_InputMessageBoxUI) return {};
    const auto obj = m_InputMessageBoxUI->GetInputLabelObject();
    const auto* input = obj ? obj->GetComponent<platform::UIInput>() : nullptr;
    return input ? input->value : std::string();
}

void InputMessageBoxLogic::AddClickCallBack(InputMessageBoxBtnClickCallBack callback) {
    if (!callback) return;
    if (!m_MessageBoxOnClickCallBack) {
        m_MessageBoxOnClickCallBack = std::move(callback);
        return;
    }
    m_MessageBoxOnClickCallBack = [first = std::move(m_MessageBoxOnClickCallBack),
                                   second = std::move(callback)](bool bPress) {
        first(bPress);
        second(bPress);
    };
}

void InputMessageBoxLogic::btn_Click(bool bPress) {
    // A copy: the callback may show the box again and install another.
    if (const InputMessageBoxBtnClickCallBack callback = m_MessageBoxOnClickCallBack) callback(bPress);
    SetVisible(false);
}

void InputMessageBoxLogic::Button_ConfirmOnButtonClick(platform::GameObject&) { btn_Click(true); }
void InputMessageBoxLogic::Button_CancleOnButtonClick(platform::GameObject&) { btn_Click(false); }
void InputMessageBoxLogic::Button_YesOnButtonClick(platform::GameObject&) { btn_Click(true); }
void InputMessageBoxLogic::Button_NoOnButtonClick(platform::GameObject&) { btn_Click(false); }
void InputMessageBoxLogic::Button_AcceptOnButtonClick(platform::GameObject&) { btn_Click(true); }
void InputMessageBoxLogic::Button_RejectOnButtonClick(platform::GameObject&) { btn_Click(false); }

}  // namespace tolvane
