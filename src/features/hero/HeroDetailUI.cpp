/*
 * Declares the widgets of the hero detail window and, once the window exists, finds them by name
 * for the logic to use. One macro list is expanded into the kinds, the names and the declarations,
 * so a widget's position is its index in all of them. Layout produces the declarations, with the
 * parts of repeated cells added under their parents. The constructor then walks the built
 * hierarchy, fills m_widgets through Find, and replaces label keys with table texts.
 */
#include "features/hero/HeroDetailUI.h"

#include <map>
#include <string_view>

#include "features/hero/HeroCellWidgets.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroIconCtrl.h"
#include "features/items/ItemSlotLayout.h"
#include "platform/Screen.h"
#include "platform/UIWidgets.h"
#include "tables/CString_UITable.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

// The kind of each widget, by index.
constexpr std::array<K, HeroDetailUI::kWidgetCount> kKinds = {
#define TOLVANE_HERO_DETAIL_KIND(w_, kind, parent, ...) K::kind,
    TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_KIND)
#undef TOLVANE_HERO_DETAIL_KIND
};

// Whether the object carries what a widget of that kind is.
bool HasKind(const platform::GameObject& obj, K kind) {
    // Kinds without a case here have no component to look for and are accepted on name alone.
    switch (kind) {
        case K::Label: return obj.GetComponent<platform::UILabel>() != nullptr;
        case K::Sprite: return obj.GetComponent<platform::UISprite>() != nullptr;
        case K::Button: return obj.GetComponent<platform::UIButton>() != nullptr;
        case K::Toggle: return obj.GetComponent<platform::UIToggle>() != nullptr;
        case K::Slider: return obj.GetComponent<platform::UISlider>() != nullptr;
        case K::Grid: return obj.GetComponent<platform::UIGrid>() != nullptr;
        case K::Table: return obj.GetComponent<platform::UITable>() != nullptr;
        case K::ScrollView: return obj.GetComponent<platform::UIScrollView>() != nullptr;
        default: return true;
    }
}

}  // namespace

// Binding happens once, here. An object that is inactive during this walk is not bound and showing
// it later doesn't add it, so widgets the logic needs must be active when the view is built.
HeroDetailUI::HeroDetailUI(platform::GameObject& root) {
    const std::string tag = std::string("UI/") + kWindow;
    root.ForEachInHierarchy([this, &tag](platform::GameObject& obj) {
        if (obj.tag != tag || !obj.activeInHierarchy()) return;
        const std::optional<eWidget> eIndex = Find(obj.name);
        // The kind check keeps an object that merely shares a widget's name, such as a sprite
        // named like a label, from taking its entry.
        if (!eIndex || !HasKind(obj, kKinds[static_cast<size_t>(*eIndex)])) return;
        // If two objects pass for one name, the one visited later wins. The weak reference leaves
        // ownership with the hierarchy.
        m_widgets[static_cast<size_t>(*eIndex)] = obj.weak_from_this();
    });
    const CString_UITable* texts = CString_UITable::Instance();
    if (!texts) return;
    for (platform::UILabel* label : root.GetComponentsInChildren<platform::UILabel>(false)) {
        if (label->text.empty()) continue;
        // A label's initial text serves as its key in the table. Text without a row stays as it
        // is, so literal captions survive.
        if (const CString_UIPair* row = texts->GetString_UIPair(label->text)) label->text = row->m_strInfo;
    }
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<std::string>& HeroDetailUI::WidgetNames() {
    static const std::vector<std::string> names = {
#define TOLVANE_HERO_DETAIL_NAME(w_, kind, parent, ...) #w_,
        TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_NAME)
#undef TOLVANE_HERO_DETAIL_NAME
    };
    return names;
}

std::optional<HeroDetailUI::eWidget> HeroDetailUI::Find(std::string_view name) {
    // The transparent comparator std::less<> lets a string_view be looked up without first making
    // a std::string of it.
    static const std::map<std::string, eWidget, std::less<>> indexes = [] {
        std::map<std::string, eWidget, std::less<>> map;
        const std::vector<std::string>& names = WidgetNames();
        // The cast relies on the names standing in the order of eWidget; a name listed out of step
        // would resolve to another widget.
        for (size_t i = 0; i < names.size(); ++i) map.emplace(names[i], static_cast<eWidget>(i));
        return map;
    }();
    const auto found = indexes.find(name);
    return found == indexes.end() ? std::nullopt : std::optional<eWidget>(found->second);
}

// An unknown name gives null, so callers test the result instead of checking the name first.
std::shared_ptr<platform::GameObject> HeroDetailUI::Get(std::string_view name) const {
    const std::optional<eWidget> eIndex = Find(name);
    return eIndex ? Get(*eIndex) : nullptr;
}

UIWindowLayout HeroDetailUI::Layout() {
    UIWindowLayout layout{kWindow, {}};
// The trailing macro argument names a function to wrap round the declaration; when it is empty,
// only parentheses remain. Grid_PageBtn is inserted directly after Label_HeroName and so gets a
// declaration without an entry of its own at this point of the list.
#define TOLVANE_HERO_DETAIL_DECL(w_, kind, parent, ...)                      \
    layout.widgets.push_back(__VA_ARGS__(DeclWidget(#w_, K::kind, parent))); \
    if (std::string_view(#w_) == "Label_HeroName")                           \
        layout.widgets.push_back(DeclWidget("Grid_PageBtn", K::Grid, "HeroDetail"));
    TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_DECL)
#undef TOLVANE_HERO_DETAIL_DECL
    // The portrait area takes the finger's drags, not a click.
    // It lies over the model, in the middle of the screen, above the window's
    // other widgets.
    for (UIWidgetDecl& decl : layout.widgets)
        if (decl.name == "Sprite_TouchMove") {
            decl.noClick = true;
            // The screen size is read when the layout is made: at 1280 by 720 the centre comes to
            // 640, 360. A later change of size needs a new layout to move the area.
            decl = Placed(decl, static_cast<float>(platform::Screen::width) * 0.5f,
                          static_cast<float>(platform::Screen::height) * 0.5f, 400.0f, 600.0f, 1);
        }
    hero_cells::DeclareStarRow(layout.widgets, "HeroBaseStar");
    // An equipment slot: the can-equip mark, the empty part's picture and
    // its badge, and the bag cell's parts its item cell reads, gems too.
    for (const char* slot : {"HeroEquip_Armour", "HeroEquip_Shoe", "HeroEquip_Necklace", "HeroEquip_Access",
                             "HeroEquip_Ring", "HeroEquip_Weapon"}) {
        // Part names repeat in every slot, so it is the parent that tells them apart.
        for (const char* part : {"Sprite_AddEquip", "Item_Part", "tishi"})
            layout.widgets.push_back(DeclWidget(part, K::Sprite, slot));
        AddItemSlotParts(layout.widgets, slot, true);
    }
    // The tabs carry a caption and a badge.
    for (const char* tab : {"Button_BaseProperty", "Button_Skill", "Button_JingMai", "Button_Genius",
                            "Button_HeroState", "Button_Fate"}) {
        layout.widgets.push_back(DeclWidget("Label", K::Label, tab));
        layout.widgets.push_back(DeclWidget("tishi", K::Sprite, tab, false));
    }
    // The skill, trick and genius cells.
    std::vector<std::string> cells{"UseSkill_Wai1", "UseSkill_Wai2", "UseSkill_Wai3", "UseSkill_Qing", "UseSkill_Nei"};
    // Adds TrickInfo1 to TrickInfo10 and GeniusSkill1 to GeniusSkill10 to the five skill cells, 25
    // cells in all.
    for (int32_t i = 1; i <= 10; ++i) {
        cells.push_back("TrickInfo" + std::to_string(i));
        cells.push_back("GeniusSkill" + std::to_string(i));
    }
    for (const std::string& cell : cells) {
        HeroDetailSkillInfoCtrl::DeclareParts(layout.widgets, cell);
        // A genius cell's lock button takes its clicks.
        if (cell.starts_with("GeniusSkill"))
            for (UIWidgetDecl& decl : layout.widgets)
                if (decl.parent == cell && decl.name == "Button_Lock") {
                    // The parent is compared as well because the ten genius cells are all searched
                    // for the same part name. Declarations are only changed in this loop; adding
                    // one to the vector here would invalidate the iteration.
                    decl.noClick = false;
                    decl.active = true;
                }
    }
    // The meridian cell and acupoint templates and the fate slots and rows.
    for (const char* part : {"Sprite_Bg", "Sprite_Alert", "Sprite_Sel"})
        layout.widgets.push_back(DeclWidget(part, K::Sprite, "JingMaiCell"));
    layout.widgets.push_back(DeclWidget("Label_Name", K::Label, "JingMaiCell"));
    layout.widgets.push_back(DeclWidget("Sprite_BtnBg", K::Sprite, "XueWeiBtn"));
    layout.widgets.push_back(DeclWidget("Label_Name", K::Label, "XueWeiBtn"));
    // Slots are numbered from 1, FateItem1 to FateItem6, and each gets its own pictures and labels
    // before the shared item slot parts.
    for (int32_t i = 1; i <= 6; ++i) {
        const std::string slot = "FateItem" + std::to_string(i);
        for (const char* part :
             {"Item_Bg", "Item_Quality", "ItemAddBg", "Item_Icon", "Item_SelectBg", "tishi", "Sprite_Eff"})
            layout.widgets.push_back(DeclWidget(part, K::Sprite, slot.c_str()));
        for (const char* part : {"Label_Level", "Label_Lock"})
            layout.widgets.push_back(DeclWidget(part, K::Label, slot.c_str()));
        DeclareItemSlotParts(layout, slot);
    }
    // The hero-state material icons. Their name labels stay hidden: the view
    // takes the active objects of its names, and the window's own
    // "Label_HeroName" is the unit's name.
    for (int32_t k = 1; k <= 3; ++k) {
        const std::string icon = "Icon_HeroStateMaterial" + std::to_string(k);
        HeroIconCtrl::DeclareParts(layout.widgets, icon);
        // Must follow DeclareParts, which adds the label being hidden. Left active, an icon's
        // label could be visited after the window's own and take its entry, and the unit's name
        // would then be written into a material icon. Comparing the parent keeps the window's own
        // label visible.
        for (UIWidgetDecl& decl : layout.widgets)
            if (decl.parent == icon && decl.name == "Label_HeroName") decl.active = false;
    }
    for (const char* part : {"Label_ProName", "Label_ProValue"})
        layout.widgets.push_back(DeclWidget(part, K::Label, "FateProInfo"));
    // The custom-skill material slots of the skill panel.
    for (int32_t i = 1; i <= 3; ++i) DeclareItemSlot(layout, "CustomSkillMat" + std::to_string(i), "HeroDetailSkill");
    // All five buttons get a badge of the same name, so code that switches one has to reach it
    // through its button.
    for (const char* badged :
         {"Button_AddWuXing", "Button_AddZhiZhi", "Button_ShowBaseAttr", "Button_LearnNewSkill", "Button_SkillLevelUp"})
        layout.widgets.push_back(DeclWidget("tishi", K::Sprite, badged, false));
    return layout;
}

}  // namespace tolvane
