/*
 * Declares the line-up window's object tree and finds its widgets again by name once the tree
 * exists. Layout() and the name tables meet only through these strings, so a widget renamed in one
 * place must be renamed in the other. The constructor walks the live tree once, stores a weak
 * handle for each known name under its eWidget value and then translates the label texts. Later
 * lookups go through Get, which turns a handle into an object or null, and Button, which also
 * demands a button component.
 */
#include "battle/HeroBattleUI.h"

#include "core/NumberText.h"
#include "tables/CString_UITable.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

// Serves both as the layout's window name and as the second half of the tag the constructor looks
// for, "UI/HeroBattle", so the two cannot drift apart.
const char* const kWindow = "HeroBattle";

// Indexed directly by the eWidget value, 0 to 7, so the order must equal that of the enum up to
// eLable_MaxFightHeroTips. A new entry there needs its name at the same place here.
const char* const kFixedNames[] = {
    "HeroBattle",    "Lable_HeroTips", "Button_Close",  "obj_posNew",
    "Button_Battle", "Button_OK",      "Button_Remove", "Lable_MaxFightHeroTips",
};

// Indexed by the distance from eHeroHeadInfo and in the enum's order up to eHeroPos. For example
// eBattle_Item2 is 20 and eHeroHeadInfo 17, so index 3 gives "Battle_Item2".
const char* const kLaterNames[] = {
    "HeroHeadInfo",         "Grid_HeroHeadInfo",    "Battle_Item1",   "Battle_Item2",     "Button_CloseRestore",
    "Button_RestoreOK",     "Button_RestoreCancle", "SelRestoreItem", "Grid_RestoreItem", "RestoreItem",
    "Panel_SelRestoreItem", "Label_RestoreDesc",    "HeroPos",
};

// Gives an item cell its standard children. Their names repeat in every cell built this way and
// have no eWidget value, so they must be reached through their cell. The cell itself has to be
// declared by the caller.
void AddItemCell(std::vector<UIWidgetDecl>& widgets, const std::string& cell) {
    widgets.push_back({"Item_Bg", UIWidgetKind::Sprite, cell, ""});
    widgets.push_back({"Item_Icon", UIWidgetKind::Sprite, cell, ""});
    widgets.push_back({"Item_Quality", UIWidgetKind::Sprite, cell, ""});
    widgets.push_back({"Label_Count", UIWidgetKind::Label, cell, ""});
    widgets.push_back({"Item_name", UIWidgetKind::Label, cell, ""});
    widgets.push_back({"Sprite_Use", UIWidgetKind::Sprite, cell, "", false});
    DeclareItemSlotParts(widgets, cell);
}

}  // namespace

// The tests run in the enum's order, each relying on the ones before it, so a reordered enum needs
// reordered tests. Value 10 falls in the first numbered run and gives 10 - 8 + 1, "HeroPosInfo3";
// value 31 gives "Sprite_Pos2". Anything above eSprite_Pos9 becomes "obj_pos", and a negative
// value must not be passed.
std::string HeroBattleUI::WidgetName(eWidget eField) {
    const int32_t n = static_cast<int32_t>(eField);
    if (n < eHeroPosInfo1) return kFixedNames[n];
    if (n <= eHeroPosInfo9) return "HeroPosInfo" + IntToString(n - eHeroPosInfo1 + 1);
    if (n < eSprite_Pos1) return kLaterNames[n - eHeroHeadInfo];
    if (n <= eSprite_Pos9) return "Sprite_Pos" + IntToString(n - eSprite_Pos1 + 1);
    return "obj_pos";
}

HeroBattleUI::HeroBattleUI(platform::GameObject& root) {
    // Built on first use and shared by all later views. The index is the eWidget value, which lets
    // the search below use one n for both the name and the handle.
    static const std::array<std::string, eWidgetCount> kNames = [] {
        std::array<std::string, eWidgetCount> names;
        for (int32_t n = 0; n < eWidgetCount; ++n) names[static_cast<size_t>(n)] = WidgetName(static_cast<eWidget>(n));
        return names;
    }();
    const std::string tag = std::string("UI/") + kWindow;
    // The later of two objects of one name wins.
    root.ForEachInHierarchy([this, &tag](platform::GameObject& obj) {
        // The tag is tested before the name, so an object with a matching name but another tag is
        // never taken for a widget.
        if (obj.tag != tag) return;
        for (size_t n = 0; n < kNames.size(); ++n)
            if (obj.name == kNames[n]) m_widgets[n] = obj.weak_from_this();
    });
    TranslateLabels(root);
}

// Uses the current text of a label as the key into the string table; a text without a row stays as
// it is. The key is overwritten, so a second pass would look up the translated text instead.
void HeroBattleUI::TranslateLabels(platform::GameObject& root) {
    const CString_UITable* table = CString_UITable::Instance();
    if (!table) return;
    root.ForEachInHierarchy([table](platform::GameObject& obj) {
        // Labels that are inactive, or sit under an inactive parent, when the view is built keep
        // their key text.
        if (!obj.activeInHierarchy()) return;
        auto* label = obj.GetComponent<platform::UILabel>();
        if (!label || label->text.empty()) return;
        if (const CString_UIPair* row = table->GetString_UIPair(label->text)) label->text = row->m_strInfo;
    });
}

// The range check also rejects eWidgetCount, which would index one past the array. A widget that
// was not found and one destroyed since both give null, so callers must test the result.
std::shared_ptr<platform::GameObject> HeroBattleUI::Get(eWidget eField) const {
    if (eField < 0 || eField >= eWidgetCount) return nullptr;
    return m_widgets[static_cast<size_t>(eField)].lock();
}

std::shared_ptr<platform::GameObject> HeroBattleUI::Button(eWidget eField) const {
    auto obj = Get(eField);
    return obj && obj->GetComponent<platform::UIButton>() ? obj : nullptr;
}

// Positions count from 1 while the enum run starts at k = 1, hence the - 1: k = 3 gives 8 + 3 - 1
// = 10, the value of "HeroPosInfo3".
std::shared_ptr<platform::GameObject> HeroBattleUI::GetHeroPosInfoObject(int32_t k) const {
    if (k < 1 || k > 9) return nullptr;
    return Button(static_cast<eWidget>(eHeroPosInfo1 + k - 1));
}

std::shared_ptr<platform::GameObject> HeroBattleUI::GetSprite_PosObject(int32_t k) const {
    if (k < 1 || k > 9) return nullptr;
    return Button(static_cast<eWidget>(eSprite_Pos1 + k - 1));
}

// The third field of an entry names its parent, and each parent is listed before its children. The
// kind must suit the getter: a widget fetched through Button() has to be declared as a button.
UIWindowLayout HeroBattleUI::Layout() {
    std::vector<UIWidgetDecl> w = {
        {"HeroBattle", UIWidgetKind::Object, "", ""},
        {"Lable_HeroTips", UIWidgetKind::Label, "HeroBattle", ""},
        {"Lable_MaxFightHeroTips", UIWidgetKind::Label, "HeroBattle", ""},
        {"Button_Close", UIWidgetKind::Button, "HeroBattle", ""},
        {"Button_Battle", UIWidgetKind::Button, "HeroBattle", ""},
        {"Button_OK", UIWidgetKind::Button, "HeroBattle", ""},
        {"Button_Remove", UIWidgetKind::Button, "HeroBattle", "", false},
        {"obj_posNew", UIWidgetKind::Object, "HeroBattle", "", false},
    };
    for (int32_t k = 1; k <= 9; ++k) {
        const std::string cell = "HeroPosInfo" + IntToString(k);
        // Cells 6 to 9 belong to an older design: nothing wires or shows them.
        w.push_back({cell, UIWidgetKind::Button, "obj_posNew", ""});
        // Must directly follow the push of the cell, since back() means the last entry. Cells 1 to
        // 5 accept clicks, 6 to 9 do not.
        w.back().noClick = k > 5;
        w.push_back({"SelAnim", UIWidgetKind::Object, cell, "", false});
        w.push_back({"Sprite_ModelBg", UIWidgetKind::Sprite, cell, ""});
        w.push_back({"Label_Name", UIWidgetKind::Label, cell, ""});
        w.push_back({"Label_Level", UIWidgetKind::Label, cell, ""});
    }
    w.push_back({"ScrollView_HeroHeadInfo", UIWidgetKind::ScrollView, "HeroBattle", ""});
    // The grid is declared without cells: the template below hangs on the window itself, so it
    // does not count as an entry of the list.
    w.push_back({"Grid_HeroHeadInfo", UIWidgetKind::Grid, "ScrollView_HeroHeadInfo", ""});
    // The hero list cells' template, hidden at set-up.
    w.push_back(NoClick({"HeroHeadInfo", UIWidgetKind::Button, "HeroBattle", ""}));
    for (const char* part : {"Sprite_HeroHeadQuality", "Sprite_HeroHead", "Sprite_Camp", "Sprite_BattleState",
                             "Sprite_HeroLevelQuality", "Sprite_DeadState", "Sprite_StarLevelBg", "Sprite_ExpState"})
        w.push_back({part, UIWidgetKind::Sprite, "HeroHeadInfo", ""});
    w.push_back({"obj_Lock", UIWidgetKind::Object, "HeroHeadInfo", ""});
    w.push_back({"Sprite_Lock", UIWidgetKind::Sprite, "obj_Lock", ""});
    w.push_back({"Sprite_UnLock", UIWidgetKind::Sprite, "obj_Lock", ""});
    w.push_back({"Label_HeroLevel", UIWidgetKind::Label, "HeroHeadInfo", ""});
    w.push_back({"Label_HeroStarLevel", UIWidgetKind::Label, "HeroHeadInfo", ""});
    w.push_back({"obj_Sel", UIWidgetKind::Object, "HeroHeadInfo", "", false});
    w.push_back({"Battle_Item1", UIWidgetKind::Button, "HeroBattle", ""});
    AddItemCell(w, "Battle_Item1");
    w.push_back({"Battle_Item2", UIWidgetKind::Button, "HeroBattle", ""});
    AddItemCell(w, "Battle_Item2");
    w.push_back({"Panel_SelRestoreItem", UIWidgetKind::Object, "HeroBattle", ""});
    w.push_back({"Button_CloseRestore", UIWidgetKind::Button, "Panel_SelRestoreItem", ""});
    w.push_back({"Button_RestoreOK", UIWidgetKind::Button, "Panel_SelRestoreItem", ""});
    w.push_back({"Button_RestoreCancle", UIWidgetKind::Button, "Panel_SelRestoreItem", ""});
    w.push_back({"Label_RestoreDesc", UIWidgetKind::Label, "Panel_SelRestoreItem", ""});
    // A plain object, unlike the two battle slots, because it only displays the choice; its getter
    // therefore uses Get and asks for no button.
    w.push_back({"SelRestoreItem", UIWidgetKind::Object, "Panel_SelRestoreItem", ""});
    AddItemCell(w, "SelRestoreItem");
    w.push_back({"ScrollView_RestoreItem", UIWidgetKind::ScrollView, "Panel_SelRestoreItem", ""});
    w.push_back({"Grid_RestoreItem", UIWidgetKind::Grid, "ScrollView_RestoreItem", ""});
    w.push_back(
        NoClick({"RestoreItem", UIWidgetKind::Button, "Panel_SelRestoreItem", ""}));  // the picker cells' template
    AddItemCell(w, "RestoreItem");
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
