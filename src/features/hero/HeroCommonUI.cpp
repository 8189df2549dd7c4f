/*
 * Binds the preview card's widgets to live objects below a root and describes the same widgets as
 * a layout. Both expand the one widget list in the header, so a row added there reaches both.
 */
#include "features/hero/HeroCommonUI.h"

#include "features/hero/HeroCellWidgets.h"
#include "ui/GameMainLogic.h"
#include "ui/WindowWidgets.h"

namespace tolvane::TolvaneUtil {

HeroCommonUI::HeroCommonUI(platform::GameObject& root) {
    const std::string tag = std::string("UI/") + kWindow;
    root.ForEachInHierarchy([this, &tag](platform::GameObject& obj) {
        if (obj.tag != tag) return;
// The first object found under a name keeps the handle; a later namesake finds it no longer
// expired.
#define TOLVANE_HERO_COMMON_BIND(w_, kind, parent, ...) \
    if (obj.name == #w_ && m_##w_.expired()) m_##w_ = obj.weak_from_this();
        TOLVANE_HERO_COMMON_WIDGETS(TOLVANE_HERO_COMMON_BIND)
#undef TOLVANE_HERO_COMMON_BIND
    });
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout HeroCommonUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow, {}};
// NoClick, where a row has it, wraps the declared widget; otherwise only the parentheses remain.
#define TOLVANE_HERO_COMMON_DECL(w_, kind, parent, ...) \
    layout.widgets.push_back(__VA_ARGS__(DeclWidget(#w_, K::kind, parent)));
    TOLVANE_HERO_COMMON_WIDGETS(TOLVANE_HERO_COMMON_DECL)
#undef TOLVANE_HERO_COMMON_DECL
    for (const char* cell : {"SkillItem1", "SkillItem2", "SkillItem3"}) DeclareItemSlotParts(layout, cell);
    hero_cells::DeclareStarRow(layout.widgets, "HeroBaseStar");
    return layout;
}

}  // namespace tolvane::TolvaneUtil
