/*
 * Builds the widget tree of the fate bag window as a flat list in which a widget names its parent
 * by text. Layout hands out the window name with that list, and Declared calls the public
 * DeclareFateCell twice, so the selected fate's icon and the list's cell carry the same parts. No
 * state is kept: a call builds a fresh list.
 */
#include "features/growth/FateBagUI.h"
#include "ui/WindowWidgets.h"

#include <string>
#include <vector>

namespace tolvane {

namespace {

constexpr const char* kWindow = "FateBag";

std::vector<UIWidgetDecl> Declared() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    const auto add = [&w](const char* name, K kind, const char* parent, bool active = true) {
        w.push_back({name, kind, parent, "", active});
    };
    add("Button_Close", K::Button, "");
    add("Label_Title", K::Label, "");
    add("Label_BagCount", K::Label, "");
    add("Sprite_BagBg", K::Sprite, "");
    add("Sprite_FateScrollViewBg", K::Sprite, "");
    add("FateChangeInfo", K::Object, "");
    // The panel's own labels come before its cell, whose children share
    // their names.
    add("Label_Level", K::Label, "FateChangeInfo");
    add("Label_Attr", K::Label, "FateChangeInfo");
    add("Label_NoEquip", K::Label, "FateChangeInfo");
    add("Icon_SelFate", K::Object, "FateChangeInfo");
    FateBagUI::DeclareFateCell(w, "Icon_SelFate");
    add("ScrollView_FateBag", K::ClippedScrollView, "");
    add("Grid_FateBag", K::Grid, "ScrollView_FateBag");
    // Declared inactive, so the bare cell is not on show until something activates it.
    add("IconFateItem", K::Button, "Grid_FateBag", false);
    FateBagUI::DeclareFateCell(w, "IconFateItem");
    return w;
}

}  // namespace

// Appends only the children: the caller pushes the parent itself, as Declared does for
// Icon_SelFate and IconFateItem before it calls here.
void FateBagUI::DeclareFateCell(std::vector<UIWidgetDecl>& widgets, const std::string& parent) {
    using K = UIWidgetKind;
    for (const char* sprite : {"Item_Bg", "Item_Icon", "Item_Quality", "Sprite_Eff"})
        widgets.push_back({sprite, K::Sprite, parent, "", true});
    // Unlike the four sprites above, these two start inactive and need code to turn them on.
    for (const char* mark : {"Item_SelectBg", "Item_UseBg"}) widgets.push_back({mark, K::Sprite, parent, "", false});
    for (const char* label : {"Label_Level", "Item_name"}) widgets.push_back({label, K::Label, parent, "", true});
    DeclareItemSlotParts(widgets, parent);
}

FateBagUI::FateBagUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout FateBagUI::Layout() { return {kWindow, Declared()}; }

}  // namespace tolvane
