/*
 * Declares the widgets of the fate level-up window as a list of names, kinds and parents, and
 * makes the view that finds them by name. Both use the same window name, which ties the view to
 * its layout.
 */
#include "features/growth/FateLevelUpUI.h"

#include <string>
#include <vector>

#include "features/growth/FateBagUI.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "FateLevelUp";

std::vector<UIWidgetDecl> Declared() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    // Widgets start active unless told otherwise; the effect sprite and the cell template start
    // hidden.
    const auto add = [&w](const char* name, K kind, const char* parent, bool active = true) {
        w.push_back({name, kind, parent, "", active});
    };
    add("Button_Close", K::Button, "");
    add("Button_LevelUp", K::Button, "");
    add("Toggle_SelAll", K::Toggle, "");
    add("Slider_FateExp", K::Slider, "");
    add("Slider_TempFateExp", K::Slider, "");
    // The window's own labels come before the cells, whose children share
    // their names.
    add("Label_ExpValue", K::Label, "");
    add("Label_Level", K::Label, "");
    add("Label_Attr", K::Label, "");
    add("Sprite_LvUpEffect", K::Sprite, "", false);
    add("Icon_SelFate", K::Object, "");
    // The fed fate's icon and the list's template get the same set of children, so one cell
    // control can fill either.
    FateBagUI::DeclareFateCell(w, "Icon_SelFate");
    add("ScrollView_FateItem", K::ClippedScrollView, "");
    add("Grid_FateItem", K::Grid, "ScrollView_FateItem");
    add("IconFateItem", K::Button, "Grid_FateItem", false);
    FateBagUI::DeclareFateCell(w, "IconFateItem");
    return w;
}

}  // namespace

FateLevelUpUI::FateLevelUpUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout FateLevelUpUI::Layout() { return {kWindow, Declared()}; }

}  // namespace tolvane
