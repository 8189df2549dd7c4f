/*
 * Builds the widget layout of the quick level-up window and ties the view to the same window name.
 */
#include "features/growth/HeroQuickLvUpUI.h"
#include "features/hero/HeroHeadCtrl.h"
#include "ui/WindowWidgets.h"

#include <string>
#include <vector>

namespace tolvane {

namespace {

constexpr const char* kWindow = "HeroQuickLvUp";

}  // namespace

// Shares kWindow with Layout, so the view and the declared layout cannot drift apart in name.
HeroQuickLvUpUI::HeroQuickLvUpUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout HeroQuickLvUpUI::Layout() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    // Appends to w by reference, so it must not be used once w is moved into the result. Widgets
    // count as active unless the last argument says otherwise, as for the effect and the selection
    // mark.
    const auto add = [&w](const char* name, K kind, const char* parent, bool active = true) {
        w.push_back({name, kind, parent, "", active});
    };
    add("Button_Close", K::Button, "");
    add("CurHeroHead", K::Object, "");
    HeroHeadCtrl::DeclareParts(w, "CurHeroHead");
    add("Label_HeroLvInfo", K::Label, "");
    add("Label_ExpValue", K::Label, "");
    add("Slider_Exp", K::Slider, "");
    add("Slider_TempExp", K::Slider, "");
    add("Sprite_LvUpEffect", K::Sprite, "", false);
    add("Toggle_SelAll", K::Toggle, "");
    add("Button_Use", K::Button, "");
    add("Grid_LvUp", K::Grid, "");
    add("LvUpItem", K::Button, "Grid_LvUp");
    for (const char* part : {"Item_Icon", "Item_Quality"}) add(part, K::Sprite, "LvUpItem");
    add("Sprite_Sel", K::Sprite, "LvUpItem", false);
    for (const char* part : {"Label_Count", "Item_name"}) add(part, K::Label, "LvUpItem");
    DeclareItemSlotParts(w, "LvUpItem");
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
