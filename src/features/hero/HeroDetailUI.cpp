#include "features/hero/HeroDetailUI.h"

#include <string_view>

#include "platform/UIWidgets.h"
#include "tables/CString_UITable.h"

namespace tolvane {

HeroDetailUI::HeroDetailUI(platform::GameObject& root) {
    const std::string tag = std::string("UI/") + kWindow;
    root.ForEachInHierarchy([this, &tag](platform::GameObject& obj) {
        if (obj.tag != tag || !obj.activeInHierarchy()) return;
        // A cell's part of the same name as a widget (a genius cell's lock
        // button, a meridian cell's background) is not that widget.
        const platform::Transform* up = obj.transform().parent();
        const std::string_view parentName = up ? std::string_view(up->gameObject().name) : std::string_view();
#define TOLVANE_HERO_DETAIL_BIND(w_, kind, parent) \
    if (obj.name == #w_ && (std::string_view(parent).empty() || parentName == (parent))) m_##w_ = obj.weak_from_this();
        TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_BIND)
#undef TOLVANE_HERO_DETAIL_BIND
    });
    const CString_UITable* texts = CString_UITable::Instance();
    if (!texts) return;
    for (platform::UILabel* label : root.GetComponentsInChildren<platform::UILabel>(false)) {
        if (label->text.empty()) continue;
        if (const CString_UIPair* row = texts->GetString_UIPair(label->text)) label->text = row->m_strInfo;
    }
}

const std::vector<std::string>& HeroDetailUI::WidgetNames() {
    static const std::vector<std::string> names = {
#define TOLVANE_HERO_DETAIL_NAME(w_, kind, parent) #w_,
        TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_NAME)
#undef TOLVANE_HERO_DETAIL_NAME
    };
    return names;
}

std::shared_ptr<platform::GameObject> HeroDetailUI::Get(const std::string& name) const {
#define TOLVANE_HERO_DETAIL_GET(name_, kind, parent) \
    if (name == #name_) return m_##name_.lock();
    TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_GET)
#undef TOLVANE_HERO_DETAIL_GET
    return nullptr;
}

UIWindowLayout HeroDetailUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow, {}};
#define TOLVANE_HERO_DETAIL_DECL(w_, kind, parent)              \
    layout.widgets.push_back(DeclWidget(#w_, K::kind, parent)); \
    if (std::string_view(#w_) == "Label_HeroName")              \
        layout.widgets.push_back(DeclWidget("Grid_PageBtn", K::Grid, "HeroDetail"));
    TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_DECL)
#undef TOLVANE_HERO_DETAIL_DECL
    // An equipment slot: its item cell parts, the can-equip mark, the empty
    // part's picture and its badge.
    for (const char* slot : {"HeroEquip_Armour", "HeroEquip_Shoe", "HeroEquip_Necklace", "HeroEquip_Access",
                             "HeroEquip_Ring", "HeroEquip_Weapon"})
        for (const char* part : {"Item_Quality", "Item_Icon", "Sprite_AddEquip", "Item_Part", "tishi"})
            layout.widgets.push_back(DeclWidget(part, K::Sprite, slot));
    // The tabs carry a caption and a badge.
    for (const char* tab : {"Button_BaseProperty", "Button_Skill", "Button_JingMai", "Button_Genius",
                            "Button_HeroState", "Button_Fate"}) {
        layout.widgets.push_back(DeclWidget("Label", K::Label, tab));
        layout.widgets.push_back(DeclWidget("tishi", K::Sprite, tab, false));
    }
    // The skill, trick and genius cells.
    std::vector<std::string> cells{"UseSkill_Wai1", "UseSkill_Wai2", "UseSkill_Wai3", "UseSkill_Qing", "UseSkill_Nei"};
    for (int32_t i = 1; i <= 10; ++i) {
        cells.push_back("TrickInfo" + std::to_string(i));
        cells.push_back("GeniusSkill" + std::to_string(i));
    }
    for (const std::string& cell : cells) {
        for (const char* part :
             {"Item_Bg", "Item_Icon", "Item_Quality", "Item_CanChange", "Item_UseBg", "Item_SelectBg", "Item_Lock",
              "Item_NoLock", "Item_Init", "Sprite_NextBg", "Sprite_Add"})
            layout.widgets.push_back(DeclWidget(part, K::Sprite, cell.c_str()));
        for (const char* part : {"Label_Name", "Label_Level", "Label_TuPoing", "Label_Desc", "Label_NoActive"})
            layout.widgets.push_back(DeclWidget(part, K::Label, cell.c_str()));
        for (int32_t k = 1; k <= 12; ++k)
            layout.widgets.push_back(DeclWidget(("Sprite_Star" + std::to_string(k)).c_str(), K::Sprite, cell.c_str()));
        if (cell.starts_with("GeniusSkill"))
            layout.widgets.push_back(DeclWidget("Button_Lock", K::Button, cell.c_str()));
    }
    // The meridian cell and acupoint templates and the fate slots and rows.
    for (const char* part : {"Sprite_Bg", "Sprite_Alert", "Sprite_Sel"})
        layout.widgets.push_back(DeclWidget(part, K::Sprite, "JingMaiCell"));
    layout.widgets.push_back(DeclWidget("Label_Name", K::Label, "JingMaiCell"));
    layout.widgets.push_back(DeclWidget("Sprite_BtnBg", K::Sprite, "XueWeiBtn"));
    layout.widgets.push_back(DeclWidget("Label_Name", K::Label, "XueWeiBtn"));
    for (int32_t i = 1; i <= 6; ++i) {
        const std::string slot = "FateItem" + std::to_string(i);
        for (const char* part :
             {"Item_Bg", "Item_Quality", "ItemAddBg", "Item_Icon", "Item_SelectBg", "tishi", "Sprite_Eff"})
            layout.widgets.push_back(DeclWidget(part, K::Sprite, slot.c_str()));
        for (const char* part : {"Label_Level", "Label_Lock"})
            layout.widgets.push_back(DeclWidget(part, K::Label, slot.c_str()));
    }
    for (const char* part : {"Label_ProName", "Label_ProValue"})
        layout.widgets.push_back(DeclWidget(part, K::Label, "FateProInfo"));
    for (const char* badged :
         {"Button_AddWuXing", "Button_AddZhiZhi", "Button_ShowBaseAttr", "UseSkill_Wai1", "UseSkill_Wai2",
          "UseSkill_Wai3", "UseSkill_Nei", "UseSkill_Qing", "Button_LearnNewSkill"})
        layout.widgets.push_back(DeclWidget("tishi", K::Sprite, badged, false));
    return layout;
}

}  // namespace tolvane
