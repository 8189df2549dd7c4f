/*
 * Finds the picker's widgets by name when the view is built, and declares the same window's widget
 * tree in Layout. Both sides use plain strings under kWindow, so a renamed widget has to change in
 * the constructor and in Layout together. HeroInfoBigCtrl and HeroDetailSkillInfoCtrl declare the
 * inner parts of the two cell templates, so the cell details are not listed here.
 */
#include "features/hero/HeroStateSelectUI.h"

#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroInfoBigCtrl.h"
#include "ui/GameMainLogic.h"
#include "ui/UIView.h"

namespace tolvane {

// Each lookup result is kept as a weak handle. The two scroll views are declared in Layout but not
// looked up, since the logic works through the grids inside them.
HeroStateSelectUI::HeroStateSelectUI(platform::GameObject& root)
    : m_HeroStateSelect(UIView::FindTagged(root, kWindow, "HeroStateSelect")),
      m_Panel_StateSelect(UIView::FindTagged(root, kWindow, "Panel_StateSelect")),
      m_Panel_TrickSelect(UIView::FindTagged(root, kWindow, "Panel_TrickSelect")),
      m_obj_State(UIView::FindTagged(root, kWindow, "obj_State")),
      m_obj_Trick(UIView::FindTagged(root, kWindow, "obj_Trick")),
      m_Grid_StateSelect(UIView::FindTagged(root, kWindow, "Grid_StateSelect")),
      m_Grid_TrickSelect(UIView::FindTagged(root, kWindow, "Grid_TrickSelect")),
      m_HeroInfo(UIView::FindTagged(root, kWindow, "HeroInfo")),
      m_TrickInfo(UIView::FindTagged(root, kWindow, "TrickInfo")),
      m_Button_Select(UIView::FindTagged(root, kWindow, "Button_Select")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Button_SelectTrick(UIView::FindTagged(root, kWindow, "Button_SelectTrick")),
      m_Button_CloseTrick(UIView::FindTagged(root, kWindow, "Button_CloseTrick")) {
    // The call takes the whole root, so it is not limited to the widgets that have a member here.
    WindowWidgets::LocaliseLabels(root);
}

// Each entry names its parent, and a parent always stands earlier in the list than its children.
// HeroInfo and TrickInfo are declared under their grids, the same parents HeroStateSelectLogic
// gives to the cells it copies from them.
UIWindowLayout HeroStateSelectUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow,
                          {
                              DeclWidget("HeroStateSelect", K::Object, ""),
                              // The buttons come before the lists, so a name is
                              // never taken for a cell's part.
                              DeclWidget("Panel_StateSelect", K::Panel, "HeroStateSelect"),
                              DeclWidget("obj_State", K::Object, "Panel_StateSelect"),
                              DeclWidget("Button_Select", K::Button, "obj_State"),
                              DeclWidget("Button_Close", K::Button, "obj_State"),
                              DeclWidget("ScrollView_StateSelect", K::ClippedScrollView, "obj_State"),
                              DeclWidget("Grid_StateSelect", K::Grid, "ScrollView_StateSelect"),
                              NoClick(DeclWidget("HeroInfo", K::Button, "Grid_StateSelect", false)),
                              DeclWidget("Panel_TrickSelect", K::Panel, "HeroStateSelect"),
                              DeclWidget("obj_Trick", K::Object, "Panel_TrickSelect"),
                              DeclWidget("Button_SelectTrick", K::Button, "obj_Trick"),
                              DeclWidget("Button_CloseTrick", K::Button, "obj_Trick"),
                              DeclWidget("ScrollView_TrickSelect", K::ClippedScrollView, "obj_Trick"),
                              DeclWidget("Grid_TrickSelect", K::Grid, "ScrollView_TrickSelect"),
                              NoClick(DeclWidget("TrickInfo", K::Button, "Grid_TrickSelect", false)),
                          }};
    // The template parts are declared after the list above is complete, which keeps them behind
    // the buttons and so keeps the order rule noted there.
    HeroInfoBigCtrl::DeclareParts(layout.widgets, "HeroInfo");
    HeroDetailSkillInfoCtrl::DeclareParts(layout.widgets, "TrickInfo");
    return layout;
}

}  // namespace tolvane
