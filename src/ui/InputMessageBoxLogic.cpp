#include "ui/InputMessageBoxLogic.h"

#include "platform/UIWidgets.h"
#include "ui/UIView.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "InputMessageBox";

}  // namespace

InputMessageBoxUI::InputMessageBoxUI(platform::GameObject& root)
    : MessageBoxParts(root, kWindow),
      m_InputMessageBox(UIView::FindTagged(root, kWindow, "InputMessageBox")),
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

void InputMessageBoxLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void InputMessageBoxLogic::InitData() {
    if (!m_RootObj) return;
    m_InputMessageBoxUI = std::make_unique<InputMessageBoxUI>(*m_RootObj);
    BindAnswerButtons(*m_InputMessageBoxUI, *this);
}

void InputMessageBoxLogic::Show(const std::string& strTitle, const std::string& strMessage, eShowYesOrNoType eType,
                                InputMessageBoxBtnClickCallBack callback) {
    m_MessageBoxOnClickCallBack = std::move(callback);
    if (m_InputMessageBoxUI) {
        const InputMessageBoxUI& ui = *m_InputMessageBoxUI;
        widget::SetLabel(ui.GetLabel_TitleObject(), strTitle);
        widget::SetLabel(ui.GetLabel_MessageInfoObject(), strMessage);
        if (auto* input = widget::Get<platform::UIInput>(ui.GetInputLabelObject())) {
            input->value.clear();
            input->caret = 0;
        }
        ui.ShowLayoutButtons(eType);
    }
    SetVisible(true);
}

std::string InputMessageBoxLogic::InputValue() const {
    if (!m_InputMessageBoxUI) return {};
    const auto* input = widget::Get<platform::UIInput>(m_InputMessageBoxUI->GetInputLabelObject());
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
