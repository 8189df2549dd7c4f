#include "ui/HelpLogic.h"

#include "platform/UIWidgets.h"
#include "ui/UIView.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "Help";

}  // namespace

HelpUI::HelpUI(platform::GameObject& root)
    : m_Help(UIView::FindTagged(root, kWindow, "Help")),
      m_Label_HelpInfo(UIView::FindTagged(root, kWindow, "Label_HelpInfo")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Label_HelpTitle(UIView::FindTagged(root, kWindow, "Label_HelpTitle")) {}

UIWindowLayout HelpUI::Layout() {
    return {kWindow,
            {
                {"Label_HelpInfo", UIWidgetKind::Label, "", ""},
                {"Button_Close", UIWidgetKind::Button, "", "btn_close"},
                {"Label_HelpTitle", UIWidgetKind::Label, "", ""},
            }};
}

void HelpLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void HelpLogic::InitData() {
    if (!m_RootObj) return;
    m_HelpUI = std::make_unique<HelpUI>(*m_RootObj);
    const auto button = m_HelpUI->GetButton_CloseObject();
    if (!button) return;
    RegisterButton(
        *button, [this](platform::GameObject& obj) { Button_CloseOnButtonClick(obj); }, *this);
}

void HelpLogic::ShowHelp(const std::string& strTitle, const std::string& strInfo) {
    if (strTitle.empty() || strInfo.empty()) {
        if (IsShow()) SetVisible(false);
        return;
    }
    if (!IsShow()) SetVisible(true);
    if (!m_HelpUI) return;
    if (const auto obj = m_HelpUI->GetLabel_HelpTitleObject())
        if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strTitle;
    if (const auto obj = m_HelpUI->GetLabel_HelpInfoObject())
        if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strInfo;
}

void HelpLogic::Button_CloseOnButtonClick(platform::GameObject&) { SetVisible(false); }

}  // namespace tolvane
