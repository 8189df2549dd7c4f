/*
 * Finds the waiting panel's objects once, at construction, and declares the layout that names its
 * button, label and sprite.
 */
#include "features/shops/WaitingVPUI.h"

#include "features/shops/ShopTexts.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

const char* const kWindow = "WaitingVP";

}  // namespace

// The panel object itself is found through FindTop, its three children through FindTagged.
WaitingVPUI::WaitingVPUI(platform::GameObject& root)
    : m_WaitingVP(ShopTexts::FindTop(root, kWindow, "WaitingVP")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Label_Tips(UIView::FindTagged(root, kWindow, "Label_Tips")),
      m_Sprite_TimeOut(UIView::FindTagged(root, kWindow, "Sprite_TimeOut")) {
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout WaitingVPUI::Layout() {
    using K = UIWidgetKind;
    // These names have to stay equal to the ones the constructor looks up.
    return {kWindow,
            {
                // The wait box closes with the payment's answer; its close
                // button does nothing.
                NoClick(DeclWidget("Button_Close", K::Button, "")),
                DeclWidget("Label_Tips", K::Label, ""),
                DeclWidget("Sprite_TimeOut", K::Sprite, ""),
            }};
}

}  // namespace tolvane
