#include "features/hero/HeroUI.h"

#include <string>

#include "features/hero/HeroInfoBigCtrl.h"
#include "platform/UIWidgets.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

const char* const kWindow = "Hero";

}  // namespace

HeroUI::HeroUI(platform::GameObject& root)
    : m_Hero(UIView::FindTagged(root, kWindow, "Hero")),
      m_HeroHeadInfo(UIView::FindTagged(root, kWindow, "HeroHeadInfo")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_ScrollView_HeroInfo(UIView::FindTagged(root, kWindow, "ScrollView_HeroInfo")),
      m_Grid_HeroInfo(UIView::FindTagged(root, kWindow, "Grid_HeroInfo")),
      m_HeroInfo(UIView::FindTagged(root, kWindow, "HeroInfo")),
      m_Lable_Size(UIView::FindTagged(root, kWindow, "Lable_Size")),
      m_Sprite_HeroItemBg(UIView::FindTagged(root, kWindow, "Sprite_HeroItemBg")),
      m_Sprite_HeroItemViewBg(UIView::FindTagged(root, kWindow, "Sprite_HeroItemViewBg")) {
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout HeroUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow,
                          {
                              DeclWidget("Hero", K::Object, ""),
                              DeclWidget("HeroHeadInfo", K::Sprite, "Hero"),
                              DeclWidget("Button_Close", K::Button, "Hero"),
                              DeclWidget("Lable_Size", K::Label, "Hero"),
                              // The background that fixes the list height; it takes no click.
                              NoClick(DeclWidget("Sprite_HeroItemBg", K::Button, "Hero")),
                              DeclWidget("Sprite_HeroItemViewBg", K::Sprite, "Hero"),
                              DeclWidget("ScrollView_HeroInfo", K::ScrollView, "Hero"),
                              DeclWidget("Grid_HeroInfo", K::Grid, "ScrollView_HeroInfo"),
                              // The cell template, copied for every cell of the pool.
                              NoClick(DeclWidget("HeroInfo", K::Button, "Grid_HeroInfo", false)),
                          }};
    HeroInfoBigCtrl::DeclareParts(layout.widgets, "HeroInfo");
    return layout;
}

}  // namespace tolvane
