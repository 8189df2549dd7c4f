/*
 * Declares the widgets of the cultivation window: both hero heads at the top level, everything
 * else under one of the two panels. HeroWuXingLogic switches the panels and looks the widgets up
 * by these names, so a renamed widget has to change in both places.
 */
#include "features/growth/HeroWuXingUI.h"

#include <vector>

#include "features/hero/HeroHeadCtrl.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "HeroWuXing";

std::vector<UIWidgetDecl> Declared() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    const auto add = [&w](const std::string& name, K kind, const std::string& parent) {
        w.push_back({name, kind, parent, "", true});
    };
    // Each head is declared first and then passes its own name to DeclareParts as the parent of
    // its parts.
    for (const char* head : {"CurHeroHead", "NextHeroHead"}) {
        add(head, K::Object, "");
        HeroHeadCtrl::DeclareParts(w, head);
    }
    add("Panel_WuXing", K::Object, "");
    for (const char* label : {"Label_CurWuXingValue", "Label_NextWuXingValue", "Label_CurSkillCntMax",
                              "Label_NextSkillCntMax", "Label_PeiYangValue", "Label_NeedMaterial"})
        add(label, K::Label, "Panel_WuXing");
    add("Slider_PeiYang", K::Slider, "Panel_WuXing");
    add("Sprite_WXNeedMatIcon", K::Sprite, "Panel_WuXing");
    add("Button_PeiYang", K::Button, "Panel_WuXing");
    add("Button_CloseWuXing", K::Button, "Panel_WuXing");
    add("Panel_ZiZhi", K::Object, "");
    // Gives 2 x (1 + 6) = 14 labels, from Label_CurGeniusCnt to Label_NextGeniusQ6. RefreshZiZhi
    // composes the same names from side and number, so the pattern must stay equal there.
    for (const char* column : {"Cur", "Next"}) {
        add(std::string("Label_") + column + "GeniusCnt", K::Label, "Panel_ZiZhi");
        for (int32_t q = 1; q <= 6; ++q)
            add(std::string("Label_") + column + "GeniusQ" + std::to_string(q), K::Label, "Panel_ZiZhi");
    }
    for (const char* label : {"Label_PeiYangValueZZ", "Label_NeedMaterialZZ"}) add(label, K::Label, "Panel_ZiZhi");
    add("Slider_PeiYangZZ", K::Slider, "Panel_ZiZhi");
    add("Sprite_ZZNeedMatIcon", K::Sprite, "Panel_ZiZhi");
    add("Button_PeiYangZZ", K::Button, "Panel_ZiZhi");
    add("Button_CloseZiZhi", K::Button, "Panel_ZiZhi");
    return w;
}

}  // namespace

HeroWuXingUI::HeroWuXingUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout HeroWuXingUI::Layout() { return {kWindow, Declared()}; }

}  // namespace tolvane
