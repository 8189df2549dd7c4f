/*
 * Declares the widget tree of the warehouse window and binds the window's widgets by name through
 * WindowWidgets. The names given in Layout are the ones CangKuLogic looks up, so a rename has to
 * be made in both places.
 */
#include "features/items/CangKuUI.h"

#include <string>
#include <vector>

#include "features/items/ItemSlotLayout.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "CangKu";

}  // namespace

CangKuUI::CangKuUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout CangKuUI::Layout() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    // An empty parent name puts the widget directly under the window; text and active may be left
    // out.
    const auto add = [&w](const char* name, K kind, const char* parent, const char* text = "", bool active = true) {
        w.push_back({name, kind, parent, text, active});
    };
    add("PackObject", K::Object, "");
    // The list background sizes the list and takes no click.
    w.push_back(NoClick({"Sprite_CangKuItemBg", K::Button, "PackObject", "bg_store"}));
    add("Sprite_CangKuItemViewBg", K::Sprite, "PackObject", "bg_store_view");
    add("ScrollView_CangKu", K::Panel, "PackObject");
    add("Grid_CangKuItem", K::Grid, "ScrollView_CangKu");
    // The slot is the template for the list's cells, so it sits under the grid that the clones are
    // parented to.
    AddItemSlot(w, "CangKuItem", K::Button, "Grid_CangKuItem", true);
    add("ProgressBar_Vercital", K::Slider, "PackObject");
    add("Lable_Size", K::Label, "PackObject");
    add("Button_AddCangKu", K::Button, "", "btn_add");
    add("Button_Return", K::Button, "", "btn_return");
    add("Toggle_Srote", K::Toggle, "");
    add("Toggle_CangKu", K::Toggle, "");
    // Starts inactive: the purchase panel opens on request.
    add("Panel_BuySpoilBag", K::Object, "", "", false);
    add("Label_ByDesc", K::Label, "Panel_BuySpoilBag");
    add("Button_CloseBuy", K::Button, "Panel_BuySpoilBag", "btn_close");
    add("Button_ByCount", K::Button, "Panel_BuySpoilBag", "btn_common");
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
