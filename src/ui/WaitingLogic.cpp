/*
 * Finds the waiting window's widgets under its root and hooks up its close button: InitLogic runs
 * the base set-up, then InitData builds the view and registers the click.
 */
#include "ui/WaitingLogic.h"

#include "ui/UIView.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "Waiting";

}  // namespace

WaitingUI::WaitingUI(platform::GameObject& root)
    : m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Sprite_TimeOut(UIView::FindTagged(root, kWindow, "Sprite_TimeOut")),
      m_Label_Tips(UIView::FindTagged(root, kWindow, "Label_Tips")),
      m_Waiting(UIView::FindTagged(root, kWindow, "Waiting")) {}

UIWindowLayout WaitingUI::Layout() {
    return {kWindow,
            {
                {"Button_Close", UIWidgetKind::Button, "", "btn_close"},
                {"Sprite_TimeOut", UIWidgetKind::Sprite, "", "waiting_timeout"},
                {"Label_Tips", UIWidgetKind::Label, "", ""},
            }};
}

void WaitingLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void WaitingLogic::InitData() {
    // Without a root no view is made, so GetUI stays null after a first InitLogic.
    if (!m_RootObj) return;
    m_WaitingUI = std::make_unique<WaitingUI>(*m_RootObj);
    const auto button = m_WaitingUI->GetButton_CloseObject();
    if (!button) return;
    // The callback captures this as a plain pointer, so it must not run once the logic is gone.
    RegisterButton(
        *button, [this](platform::GameObject& obj) { Button_CloseOnButtonClick(obj); }, *this);
}

}  // namespace tolvane
