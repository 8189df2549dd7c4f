/*
 * Describes the exploration screen's widgets as data, giving each one's name, kind and parent.
 * Layout() returns that description, while the constructor passes the root object and the same
 * window name to WindowWidgets. MainProbeLogic then fetches widgets by these names, so a name
 * changed here must change there too. Its handlers test for missing widgets and skip them, so a
 * mismatch shows up as a part that does nothing, not as a crash.
 */
#include "features/exploration/MainProbeUI.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

// Shared by the constructor and Layout(), so the widgets and their description cannot end up under
// different window names.
const char* const kWindow = "MainProbe";

}  // namespace

MainProbeUI::MainProbeUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

// Builds a new description on each call, so a caller may alter its copy without affecting others.
UIWindowLayout MainProbeUI::Layout() {
    using K = UIWidgetKind;
    // The third field names the parent and is empty for widgets directly under the window. A name
    // need not be unique: Item_Icon appears under both Btn_buff and ProbeNeedItem, and only the
    // parent tells them apart. Btn_buff is the object RefreshBuffer clones into Grid for each
    // buff, so parts added beneath it turn up in every buff icon.
    UIWindowLayout layout{kWindow,
                          {
                              {"Button_MainHead", K::Button, "", ""},
                              {"Sprite_HeroHead", K::Sprite, "Button_MainHead", ""},
                              {"Label_Name", K::Label, "", ""},
                              {"Label_Level", K::Label, "", ""},
                              {"Slider_Exp", K::Slider, "", ""},
                              {"Exp_Value", K::Label, "Slider_Exp", ""},
                              {"Slider_JingLi", K::Slider, "", ""},
                              {"JingLi_Value", K::Label, "Slider_JingLi", ""},
                              {"Label_ExploreNum", K::Label, "", ""},
                              {"Label_MapName", K::Label, "", ""},
                              {"Labeel_FirstFull", K::Label, "", ""},
                              {"Labeel_Full", K::Label, "", ""},
                              {"Label_EnterMapInfo", K::Label, "", ""},
                              {"MapTipsInfo", K::Object, "", ""},
                              {"Sprite_NpcHead", K::Sprite, "MapTipsInfo", ""},
                              {"Label_NpcName", K::Label, "MapTipsInfo", ""},
                              {"Label_MapTips", K::Label, "MapTipsInfo", ""},
                              {"Button_LevelReward", K::Button, "", ""},
                              WithEffect({"Sprite_LvGiftIcon", K::Sprite, "Button_LevelReward", ""}),
                              {"Label_LvGiftName", K::Label, "Button_LevelReward", ""},
                              {"Btn_buffLiLian", K::Button, "", ""},
                              {"Sprite_LiLianQuality", K::Sprite, "Btn_buffLiLian", ""},
                              {"Button_Pack", K::Button, "", ""},
                              {"Button_ZhenRong", K::Button, "", ""},
                              {"Button_Hero", K::Button, "", ""},
                              {"tishi", K::Sprite, "Button_Hero", "", false},
                              {"Button_Skill", K::Button, "", ""},
                              {"Button_Mail", K::Button, "", ""},
                              {"Button_Return", K::Button, "", ""},
                              {"Grid", K::Grid, "", ""},
                              NoClick({"Btn_buff", K::Button, "Grid", ""}),  // the buff icons' template
                              {"Item_Bg", K::Sprite, "Btn_buff", ""},
                              {"Item_Icon", K::Sprite, "Btn_buff", ""},
                              {"Label_Time", K::Label, "Btn_buff", ""},
                              {"Panel_ReturnCityInfo", K::Animated, "", ""},
                              {"Label_ReturnCityInfo", K::Label, "Panel_ReturnCityInfo", ""},
                              {"ProbeNeedItem", K::Button, "Panel_ReturnCityInfo", ""},
                              {"Item_Quality", K::Sprite, "ProbeNeedItem", ""},
                              {"Item_Icon", K::Sprite, "ProbeNeedItem", ""},
                              {"Button_RerurnOK", K::Button, "Panel_ReturnCityInfo", ""},
                              {"Button_ReturnClose", K::Button, "Panel_ReturnCityInfo", ""},
                          }};
    // Comes after the list because it extends the finished layout for ProbeNeedItem, the slot that
    // NeedItemSlot fills with the return item's icon.
    DeclareItemSlotParts(layout, "ProbeNeedItem");
    return layout;
}

}  // namespace tolvane
