/*
 * Declares the widget trees of the eight skill windows as flat lists, in which a widget names its
 * parent and an empty parent puts it at the top. Fixed widgets are written out as a table, then
 * numbered cells and list templates are appended by loops and helpers. Parents are listed before
 * their children throughout. The controllers find widgets by these names, so a rename here must be
 * matched there.
 */
#include "features/skills/SkillsView.h"

#include <vector>

#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// Declares one skill cell: the widget itself and then the parts that HeroDetailSkillInfoCtrl
// declares for it. A controller can then attach that control to the cell and let it draw the skill
// or trick.
void AddSkillCell(std::vector<UIWidgetDecl>& w, const std::string& name, UIWidgetKind kind, const std::string& parent,
                  bool active) {
    w.push_back({name, kind, parent, "", active});
    HeroDetailSkillInfoCtrl::DeclareParts(w, name);
}

namespace {

// The declared cell takes no click: a template whose clones get theirs, or
// a slot the window leaves inert.
void MarkNoClick(std::vector<UIWidgetDecl>& w, const std::string& name) {
    // Matches by name alone, whatever the parent, and marks each match. The cell must already be
    // in the list, since a name that is not found changes nothing. Only the cell's own entry is
    // marked, not its parts.
    for (UIWidgetDecl& decl : w)
        if (decl.name == name) decl.noClick = true;
}

}  // namespace

// Lays out the hero's skill list with its three type toggles, next to a property panel for the
// selected skill. Nearly all of the detail widgets hang under SkillProperty.
UIWindowLayout HeroSkillUI::Layout() {
    using K = UIWidgetKind;
    // The two descriptions each sit in a panel of their own. The four action buttons share the
    // grid obj_btn.
    UIWindowLayout layout{kWindow,
                          {
                              {"HeroSkill", K::Object, "", ""},
                              {"SkillProperty", K::Object, "HeroSkill", ""},
                              {"Button_Close", K::Button, "HeroSkill", "btn_close"},
                              {"Button_LearnNewSkill", K::Button, "HeroSkill", ""},
                              {"tishi", K::Sprite, "Button_LearnNewSkill", "", false},
                              {"Button_WaiGong", K::Toggle, "HeroSkill", ""},
                              {"Button_QingGong", K::Toggle, "HeroSkill", ""},
                              {"Button_NeiGong", K::Toggle, "HeroSkill", ""},
                              {"Label_WGCount", K::Label, "HeroSkill", ""},
                              {"Label_QGCount", K::Label, "HeroSkill", ""},
                              {"Label_NGCount", K::Label, "HeroSkill", ""},
                              {"Label_SkillName", K::Label, "SkillProperty", ""},
                              {"Label_SkillLevel", K::Label, "SkillProperty", ""},
                              {"Label_SkillSpeed", K::Label, "SkillProperty", ""},
                              {"ScrollView_SkillDesc", K::Panel, "SkillProperty", ""},
                              {"Label_SkillDesc", K::Label, "ScrollView_SkillDesc", ""},
                              {"Table_SkillDetail", K::Table, "SkillProperty", ""},
                              {"Label_CurProperty1", K::Label, "Table_SkillDetail", ""},
                              {"Label_CurProperty2", K::Label, "Table_SkillDetail", ""},
                              {"Label_CurProperty3", K::Label, "Table_SkillDetail", ""},
                              {"Label_CurProperty4", K::Label, "Table_SkillDetail", ""},
                              {"Label_TrickName", K::Label, "SkillProperty", ""},
                              {"ScrollView_TrickDesc", K::Panel, "SkillProperty", ""},
                              {"Label_TrickDesc", K::Label, "ScrollView_TrickDesc", ""},
                              {"obj_btn", K::Grid, "SkillProperty", ""},
                              {"Button_UseSkill", K::Button, "obj_btn", ""},
                              {"Button_CancelSkill", K::Button, "obj_btn", ""},
                              {"Button_Delete", K::Button, "obj_btn", ""},
                              {"Button_ChangeTrick", K::Button, "obj_btn", ""},
                              {"ScrollView_Trick", K::Panel, "SkillProperty", ""},
                              {"Grid_trick", K::Grid, "ScrollView_Trick", ""},
                          }};
    // The skill and trick cells are the hero detail window's skill cells.
    const auto cell = [&layout](const std::string& name, const char* parent, bool active) {
        // The lambda works on the layout by reference, so cells land after the widgets listed
        // above, among them the Grid_trick they name as parent. These cells are always buttons;
        // those that must not react are marked afterwards.
        layout.widgets.push_back({name, K::Button, parent, "", active});
        HeroDetailSkillInfoCtrl::DeclareParts(layout.widgets, name);
    };
    // Ten slots are declared up front, named TrickInfo1 to TrickInfo10, so the names start at 1
    // and not at 0.
    for (int32_t i = 1; i <= 10; ++i) cell("TrickInfo" + std::to_string(i), "Grid_trick", true);
    // Trick slots 7 to 10 have no click.
    for (int32_t i = 7; i <= 10; ++i) MarkNoClick(layout.widgets, "TrickInfo" + std::to_string(i));
    // The panel and its grid come before SkillInfo, which names the grid as its parent.
    layout.widgets.push_back({"ScrollView_Skill", K::Panel, "HeroSkill", ""});
    layout.widgets.push_back({"Grid_Skill", K::Grid, "ScrollView_Skill", ""});
    // SkillInfo starts inactive because it is the pattern for the list's cells and not an entry
    // itself.
    cell("SkillInfo", "Grid_Skill", false);
    MarkNoClick(layout.widgets, "SkillInfo");
    return layout;
}

// Lays out the window for learning a skill: seven type toggles in a grid, a scrolling list of
// items and the texts about the chosen one. There is no root object here, so the main widgets have
// an empty parent.
UIWindowLayout LearnSkillUI::Layout() {
    using K = UIWidgetKind;
    // LearnSkillItem is the list's template and starts inactive. Its Item_SelectBg is also off at
    // first, so a fresh item does not look selected.
    UIWindowLayout layout{kWindow,
                          {
                              {"Button_Close", K::Button, "", "btn_close"},
                              {"Button_Learn", K::Button, "", ""},
                              {"Label_Learn", K::Label, "", ""},
                              {"Button_CustomSkill", K::Button, "", ""},
                              {"Label_SelCustom", K::Label, "", ""},
                              {"Label_CustomTitle", K::Label, "Button_CustomSkill", ""},
                              {"Grid_SkilType", K::Grid, "", ""},
                              {"Button_Dao", K::Toggle, "Grid_SkilType", ""},
                              {"Button_Jian", K::Toggle, "Grid_SkilType", ""},
                              {"Button_Quan", K::Toggle, "Grid_SkilType", ""},
                              {"Button_Gun", K::Toggle, "Grid_SkilType", ""},
                              {"Button_Qi", K::Toggle, "Grid_SkilType", ""},
                              {"Button_Qing", K::Toggle, "Grid_SkilType", ""},
                              {"Button_Nei", K::Toggle, "Grid_SkilType", ""},
                              {"ScrollView_LearnSkill", K::Panel, "", ""},
                              {"Grid_LearnSkillInfo", K::Grid, "ScrollView_LearnSkill", ""},
                              {"LearnSkillItem", K::Button, "Grid_LearnSkillInfo", "", false},
                              {"Item_Icon", K::Sprite, "LearnSkillItem", ""},
                              {"Item_Quality", K::Sprite, "LearnSkillItem", ""},
                              {"Item_SelectBg", K::Sprite, "LearnSkillItem", "", false},
                              {"Table_StudyInfo", K::Table, "", ""},
                              {"Label_SkillName", K::Label, "", ""},
                              {"Label_StudyInfo", K::Label, "Table_StudyInfo", ""},
                              {"Label_SkillPro1", K::Label, "", ""},
                              {"Label_SkillJiaCheng", K::Label, "", ""},
                              {"Label_Form", K::Label, "", ""},
                              {"Label_SkillTypeWarm", K::Label, "", ""},
                              {"Label_SkillSpeed", K::Label, "", ""},
                          }};
    // Twelve stars, Sprite_Star1 to Sprite_Star12, belong to the item template and start hidden,
    // so an item shows none until some are switched on.
    for (int32_t k = 1; k <= 12; ++k)
        layout.widgets.push_back({"Sprite_Star" + std::to_string(k), K::Sprite, "LearnSkillItem", "", false});
    // The shared item slot parts are added under the same template, which has to be declared by
    // then.
    DeclareItemSlotParts(layout, "LearnSkillItem");
    return layout;
}

// Lays out the speed-up window: the chosen item on top of a grid of items to use, with two time
// labels and a use button.
UIWindowLayout HeroTuPoSpeedUI::Layout() {
    using K = UIWidgetKind;
    // The widgets are gathered in a plain vector, so that the helper below can append to it before
    // the layout exists.
    std::vector<UIWidgetDecl> w = {
        {"HeroTuPoSpeed", K::Object, "", ""},
        {"Button_Use", K::Button, "HeroTuPoSpeed", ""},
        {"Button_Close", K::Button, "HeroTuPoSpeed", "btn_close"},
        {"Label_Time", K::Label, "HeroTuPoSpeed", ""},
        {"Label_SpeedTime", K::Label, "HeroTuPoSpeed", ""},
    };
    // Declares an item slot with its icon, quality, count, name and a selection mark that starts
    // hidden. Both slots use the same part names, so a part such as Item_Icon can only be told
    // apart by its parent slot.
    const auto slot = [&w](const char* name, UIWidgetKind kind, const char* parent, bool active) {
        w.push_back({name, kind, parent, "", active});
        for (const char* part : {"Item_Icon", "Item_Quality"}) w.push_back({part, K::Sprite, name, ""});
        w.push_back({"Label_Count", K::Label, name, ""});
        w.push_back({"Item_name", K::Label, name, ""});
        w.push_back({"Sprite_Sel", K::Sprite, name, "", false});
        DeclareItemSlotParts(w, name);
    };
    // The chosen item is a plain object that stays in place, while TuPoSpeedItem is a button and
    // starts inactive as the template for the grid.
    slot("CurSelSkillInfo", K::Object, "HeroTuPoSpeed", true);
    w.push_back({"Grid_TuPoSpeed", K::Grid, "HeroTuPoSpeed", ""});
    slot("TuPoSpeedItem", K::Button, "Grid_TuPoSpeed", false);
    // The vector is moved into the layout, so this has to stay after the last slot call.
    return {kWindow, std::move(w)};
}

// Lays out the trick level-up window, which sets the current level and description beside the next
// ones, above a row of material cells.
UIWindowLayout SkillTrickLevelUpUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow,
                          {
                              {"SkillTrickLevelUp", K::Object, "", ""},
                              {"Button_Close", K::Button, "SkillTrickLevelUp", "btn_close"},
                              {"Button_LevelUp", K::Button, "SkillTrickLevelUp", ""},
                              {"Label_TrickName", K::Label, "SkillTrickLevelUp", ""},
                              {"Label_CurTrickDesc", K::Label, "SkillTrickLevelUp", ""},
                              {"Label_CurLevel", K::Label, "SkillTrickLevelUp", ""},
                              {"Label_NewTrickDesc", K::Label, "SkillTrickLevelUp", ""},
                              {"Label_NextLevel", K::Label, "SkillTrickLevelUp", ""},
                              {"Grid_trick", K::Grid, "SkillTrickLevelUp", ""},
                          }};
    // Three material cells, TrickMaterial1 to TrickMaterial3, which keep their clicks.
    for (int32_t i = 1; i <= 3; ++i)
        AddSkillCell(layout.widgets, "TrickMaterial" + std::to_string(i), K::Button, "Grid_trick", true);
    AddSkillCell(layout.widgets, "TrickIcon_Cur", K::Button, "SkillTrickLevelUp", true);
    // The cell for the current trick is declared as a button but only displays, so its click is
    // turned off.
    MarkNoClick(layout.widgets, "TrickIcon_Cur");
    return layout;
}

// Lays out the window for deleting a skill, with a text about what is needed and up to three
// material slots.
UIWindowLayout DeleteSkillUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow,
                          {
                              {"DeleteSkill", K::Object, "", ""},
                              {"Button_Close", K::Button, "DeleteSkill", "btn_close"},
                              {"Button_Learn", K::Button, "DeleteSkill", ""},
                              {"Label_NeedDesc", K::Label, "DeleteSkill", ""},
                              {"Grid_NeedMat", K::Grid, "DeleteSkill", ""},
                          }};
    // The slot number is part of each name: slot 2 gives obj_NeedItem2, Item_Icon2 and
    // Label_NeedCount2. The parts can thus be found by name alone, without going through their
    // slot.
    for (int32_t k = 1; k <= 3; ++k) {
        const std::string slot = "obj_NeedItem" + std::to_string(k);
        layout.widgets.push_back({slot, K::Button, "Grid_NeedMat", ""});
        layout.widgets.push_back({"Item_Icon" + std::to_string(k), K::Sprite, slot, ""});
        layout.widgets.push_back({"Label_NeedCount" + std::to_string(k), K::Label, slot, ""});
    }
    return layout;
}

// Lays out the custom skill window in two stages: the Custom and CustomSkillAnim objects, and the
// result panel ackCustomSkill with the name input and its two buttons.
UIWindowLayout CustomSkillUI::Layout() {
    using K = UIWidgetKind;
    // Only ackCustomSkill is marked inactive. Its children need no flag of their own, because they
    // stay hidden as long as their parent is.
    UIWindowLayout layout{kWindow,
                          {
                              {"CustomSkill", K::Object, "", ""},
                              {"CustomSkillAnim", K::Object, "CustomSkill", ""},
                              {"Custom", K::Object, "CustomSkill", ""},
                              {"ackCustomSkill", K::Object, "CustomSkill", "", false},
                              {"ItemInfo", K::Object, "ackCustomSkill", ""},
                              {"Item_Icon", K::Sprite, "ItemInfo", ""},
                              {"Item_Quality", K::Sprite, "ItemInfo", ""},
                              {"Item_Dec", K::Label, "ackCustomSkill", ""},
                              {"Label_ProInfo", K::Label, "ackCustomSkill", ""},
                              {"NewSkillName", K::Input, "ackCustomSkill", ""},
                              {"Button_Yes", K::Button, "ackCustomSkill", ""},
                              {"Button_Rename", K::Button, "ackCustomSkill", ""},
                          }};
    // ItemInfo also gets the shared item slot parts, beside the icon and quality listed above.
    DeclareItemSlotParts(layout, "ItemInfo");
    return layout;
}

// Lays out the window that SkillTrickLogic drives. The names are the ones it wires in InitLogic
// and looks up in Refresh and ClearTrick.
UIWindowLayout SkillTrickUI::Layout() {
    using K = UIWidgetKind;
    // Learn, Delete and Change are all declared here without a flag; Refresh decides which of them
    // shows.
    UIWindowLayout layout{kWindow,
                          {
                              {"SkillTrick", K::Object, "", ""},
                              {"Button_Close", K::Button, "SkillTrick", "btn_close"},
                              {"Button_Learn", K::Button, "SkillTrick", ""},
                              {"Button_Delete", K::Button, "SkillTrick", ""},
                              {"Button_Change", K::Button, "SkillTrick", ""},
                              {"Label_CurName", K::Label, "SkillTrick", ""},
                              {"Label_CurTrickDesc", K::Label, "SkillTrick", ""},
                              {"Label_NewName", K::Label, "SkillTrick", ""},
                              {"Label_NewTrickDesc", K::Label, "SkillTrick", ""},
                              {"Grid_trick", K::Grid, "SkillTrick", ""},
                          }};
    // Ten slots, matching GetTrickIconObj, which turns indexes 0 to 9 into TrickInfo1 to
    // TrickInfo10. Refresh hides those beyond the skill's own count.
    for (int32_t i = 1; i <= 10; ++i)
        AddSkillCell(layout.widgets, "TrickInfo" + std::to_string(i), K::Button, "Grid_trick", true);
    // InitLogic wires clicks for slots 1 to 6 only, so the other four are marked to match. Both
    // ranges must change together.
    for (int32_t i = 7; i <= 10; ++i) MarkNoClick(layout.widgets, "TrickInfo" + std::to_string(i));
    // The skill's icon is a plain object and not a button, as it is only looked at.
    AddSkillCell(layout.widgets, "Icon_Skill", K::Object, "SkillTrick", true);
    // The candidates get a panel of their own, so the list can scroll and be rewound without
    // moving the slots.
    layout.widgets.push_back({"ScrollView_TrickInfo", K::Panel, "SkillTrick", ""});
    layout.widgets.push_back({"Grid_TrickInfo", K::Grid, "ScrollView_TrickInfo", ""});
    // Refresh clones this cell for the candidates and parents the clones to Grid_TrickInfo. It
    // starts inactive, so the pattern itself does not appear in the list.
    AddSkillCell(layout.widgets, "TrickItem", K::Button, "Grid_TrickInfo", false);
    MarkNoClick(layout.widgets, "TrickItem");
    return layout;
}

}  // namespace tolvane
