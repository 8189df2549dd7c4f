/*
 * Describes the widget tree of the battle result window and finds its widgets again by name.
 * Layout lists a win panel with the reward list and hero cells, and a loss panel with its buttons
 * and labels; the constructor looks the widgets up under a root object. The two are tied by the
 * names alone, so a widget renamed in one has to be renamed in the other. What is found is held
 * weakly, and the getters work from that.
 */
#include "battle/DoneBattleUI.h"

#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

const char* const kWindow = "DoneBattle";
// Shared by the constructor and Layout, so index i means the same cell in both. If kHeroCells grew
// without new names here, the added entries would be null pointers, which the std::string in
// Layout cannot be built from.
const char* const kHeroCellNames[DoneBattleUI::kHeroCells] = {"HeroInfo1", "HeroInfo2", "HeroInfo3", "HeroInfo4",
                                                              "HeroInfo5"};

}  // namespace

// The search runs once, at construction, so the widgets have to exist under the root by then; one
// created later is not picked up.
DoneBattleUI::DoneBattleUI(platform::GameObject& root)
    : m_DoneBattle(UIView::FindTagged(root, kWindow, "DoneBattle")),
      m_DoneBattleSucced(UIView::FindTagged(root, kWindow, "DoneBattleSucced")),
      m_DoneBattleFailure(UIView::FindTagged(root, kWindow, "DoneBattleFailure")),
      m_Button_DoneBattle(UIView::FindTagged(root, kWindow, "Button_DoneBattle")),
      m_Button_DoneBattleFailure(UIView::FindTagged(root, kWindow, "Button_DoneBattleFailure")),
      m_Button_DiamondRelive(UIView::FindTagged(root, kWindow, "Button_DiamondRelive")),
      m_Button_Advertise(UIView::FindTagged(root, kWindow, "Button_Advertise")),
      m_Label_DiamondCount(UIView::FindTagged(root, kWindow, "Label_DiamondCount")),
      m_Label_FailDesc(UIView::FindTagged(root, kWindow, "Label_FailDesc")),
      m_ScrollView_RewardItem(UIView::FindTagged(root, kWindow, "ScrollView_RewardItem")),
      m_Grid_RewardItem(UIView::FindTagged(root, kWindow, "Grid_RewardItem")),
      m_RewardItem(UIView::FindTagged(root, kWindow, "RewardItem")) {
    for (int32_t i = 0; i < kHeroCells; ++i) m_HeroInfo[i] = UIView::FindTagged(root, kWindow, kHeroCellNames[i]);
}

std::shared_ptr<platform::GameObject> DoneBattleUI::GetHeroInfoObject(int32_t nIndex) const {
    // Keeps the index inside m_HeroInfo: 4 is the last cell, and 5 already gives null.
    if (nIndex < 0 || nIndex >= kHeroCells) return nullptr;
    return m_HeroInfo[nIndex].lock();
}

// An entry gives its name, its kind and the name of its parent, and no parent stands below its
// children in the list. The layout is built anew on each call.
UIWindowLayout DoneBattleUI::Layout() {
    UIWindowLayout layout{kWindow,
                          {
                              {"DoneBattle", UIWidgetKind::Object, "", ""},
                              {"DoneBattleSucced", UIWidgetKind::Object, "DoneBattle", ""},
                              {"Button_DoneBattle", UIWidgetKind::Button, "DoneBattleSucced", ""},
                              {"ScrollView_RewardItem", UIWidgetKind::ClippedScrollView, "DoneBattleSucced", ""},
                              {"Grid_RewardItem", UIWidgetKind::Grid, "ScrollView_RewardItem", ""},
                              {"HeroGrid", UIWidgetKind::Grid, "DoneBattleSucced", ""},
                              {"DoneBattleFailure", UIWidgetKind::Object, "DoneBattle", ""},
                              {"Button_DoneBattleFailure", UIWidgetKind::Button, "DoneBattleFailure", ""},
                              {"Button_DiamondRelive", UIWidgetKind::Button, "DoneBattleFailure", ""},
                              {"Button_Advertise", UIWidgetKind::Button, "DoneBattleFailure", ""},
                              {"Label_DiamondCount", UIWidgetKind::Label, "DoneBattleFailure", ""},
                              {"Label_FailDesc", UIWidgetKind::Label, "DoneBattleFailure", ""},
                          }};
    // The reward cells' template: an item slot (icon, quality frame, count)
    // taking no click of its own.
    DeclareItemSlot(layout, NoClick({"RewardItem", UIWidgetKind::Button, "Grid_RewardItem", ""}));
    // Each hero cell: the head in its quality frame over a background, the
    // level, the gained experience over its bar, the level-up mark.
    for (const char* cell : kHeroCellNames) {
        // The child names repeat in all five cells and only the parent tells them apart. That is
        // why the constructor looks up just the cells; a head or level label has to be sought
        // below its own cell.
        const std::string name(cell);
        auto& w = layout.widgets;
        w.push_back({name, UIWidgetKind::Object, "HeroGrid", ""});
        w.push_back({"Sprite_HeroHeadBg", UIWidgetKind::Sprite, name, ""});
        w.push_back({"Sprite_HeroHead", UIWidgetKind::Sprite, name, ""});
        w.push_back({"Sprite_HeroHeadQuality", UIWidgetKind::Sprite, name, ""});
        w.push_back({"Label_HeroLevel", UIWidgetKind::Label, name, ""});
        w.push_back({"Slider_HeroExp", UIWidgetKind::Slider, name, ""});
        w.push_back({"Label_HeroExp", UIWidgetKind::Label, name, ""});
        w.push_back({"Sprite_LvlUpBg", UIWidgetKind::Sprite, name, "", false});
    }
    return layout;
}

}  // namespace tolvane
