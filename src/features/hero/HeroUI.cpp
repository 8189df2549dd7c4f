#include "features/hero/HeroUI.h"

#include <string>

#include "features/hero/HeroInfoBigCtrl.h"
#include "features/hero/HeroLogic.h"
#include "platform/UIWidgets.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

const char* const kWindow = "Hero";

// The roster screen stands in the middle of the screen: its list's view,
// kCellHeight rows of it under the background's height, is centred there,
// and its cells, five to a row, are touched on their cards, drawn above the
// screens below the list. The background lies under the cards.
constexpr float kScreenX = 960.0f;
constexpr float kScreenY = 540.0f;
constexpr float kListHeight = 520.0f;
constexpr float kListWidth = 1100.0f;
constexpr float kCellWidth = 200.0f;
constexpr float kCellHeight = 200.0f;
constexpr float kCardSide = 180.0f;
constexpr int32_t kCardDepth = 2;
// The first cell: the list's first column, its top row as the list fits it
// (half the view's height over the middle, less half a row).
constexpr float kFirstCellX = kScreenX - 2.0f * kCellWidth;
constexpr float kFirstCellY = kScreenY + kListHeight / 2.0f - kCellHeight / 2.0f;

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
    UIWindowLayout layout{
        kWindow,
        {
            Placed(DeclWidget("Hero", K::Object, ""), kScreenX, kScreenY, 0.0f, 0.0f),
            DeclWidget("HeroHeadInfo", K::Sprite, "Hero"),
            DeclWidget("Button_Close", K::Button, "Hero"),
            DeclWidget("Lable_Size", K::Label, "Hero"),
            // The background that fixes the list height; it takes no click.
            Placed(NoClick(DeclWidget("Sprite_HeroItemBg", K::Button, "Hero")), kScreenX, kScreenY - 10.0f, kListWidth,
                   kListHeight, -1),
            DeclWidget("Sprite_HeroItemViewBg", K::Sprite, "Hero"),
            Placed(DeclWidget("ScrollView_HeroInfo", K::ScrollView, "Hero"), kScreenX, kScreenY, 0.0f, 0.0f),
        }};
    UIWidgetDecl grid = GridOf(DeclWidget("Grid_HeroInfo", K::Grid, "ScrollView_HeroInfo"), HeroLogic::Row_ItemCnt,
                               kCellWidth, kCellHeight);
    grid.position = {kFirstCellX, kFirstCellY, 0.0f};
    layout.widgets.push_back(grid);
    // The cell template, copied for every cell of the pool, at the first cell.
    layout.widgets.push_back(Placed(NoClick(DeclWidget("HeroInfo", K::Button, "Grid_HeroInfo", false)), kFirstCellX,
                                    kFirstCellY, kCardSide, kCardSide, kCardDepth));
    HeroInfoBigCtrl::DeclareParts(layout.widgets, "HeroInfo");
    return layout;
}

}  // namespace tolvane
