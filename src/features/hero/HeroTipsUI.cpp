/*
 * Finds the tooltip's four widgets by name and declares the small tree they form, a panel with a
 * background and a label.
 */
#include "features/hero/HeroTipsUI.h"

#include "ui/GameMainLogic.h"
#include "ui/UIView.h"

namespace tolvane {

HeroTipsUI::HeroTipsUI(platform::GameObject& root)
    : m_HeroTips(UIView::FindTagged(root, kWindow, "HeroTips")),
      m_Panel_HeroTips(UIView::FindTagged(root, kWindow, "Panel_HeroTips")),
      m_Label_Tips(UIView::FindTagged(root, kWindow, "Label_Tips")),
      m_Sprite_TipsBg(UIView::FindTagged(root, kWindow, "Sprite_TipsBg")) {
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout HeroTipsUI::Layout() {
    using K = UIWidgetKind;
    // These names have to match the strings the constructor looks up; Label_Tips is the widget
    // HeroTipsLogic fills and moves.
    return {kWindow,
            {
                DeclWidget("HeroTips", K::Object, ""),
                DeclWidget("Panel_HeroTips", K::Panel, "HeroTips"),
                DeclWidget("Sprite_TipsBg", K::Sprite, "Panel_HeroTips"),
                DeclWidget("Label_Tips", K::Label, "Panel_HeroTips"),
            }};
}

}  // namespace tolvane
