#include "features/hero/HeroDetailUI.h"

#include "platform/UIWidgets.h"
#include "tables/CString_UITable.h"

namespace tolvane {

HeroDetailUI::HeroDetailUI(platform::GameObject& root) {
    const std::string tag = std::string("UI/") + kWindow;
    root.ForEachInHierarchy([this, &tag](platform::GameObject& obj) {
        if (obj.tag != tag || !obj.activeInHierarchy()) return;
#define TOLVANE_HERO_DETAIL_BIND(w_, kind, parent) \
    if (obj.name == #w_) m_##w_ = obj.weak_from_this();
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
    for (const char* badged :
         {"Button_AddWuXing", "Button_AddZhiZhi", "Button_ShowBaseAttr", "UseSkill_Wai1", "UseSkill_Wai2",
          "UseSkill_Wai3", "UseSkill_Nei", "UseSkill_Qing", "Button_LearnNewSkill"})
        layout.widgets.push_back(DeclWidget("tishi", K::Sprite, badged, false));
    return layout;
}

}  // namespace tolvane
