/*
 * Declares the widgets of the quick sell window under the names by which QuickSellLogic looks them
 * up.
 */
#include "features/items/QuickSellUI.h"

#include <string>
#include <vector>

namespace tolvane {

namespace {

// The constructor and Layout share this name, so that the view finds the widgets the layout
// declares.
constexpr const char* kWindow = "QuickSell";

}  // namespace

QuickSellUI::QuickSellUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout QuickSellUI::Layout() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    w.push_back({"Button_QuickSell", K::Button, "", "btn_common"});
    w.push_back({"Button_Cancle", K::Button, "", "btn_common"});
    w.push_back({"Grid_ToggleQuality", K::Grid, "", ""});
    // Suffixes 1 to 6 match the index plus one in GetToggleQuality.
    for (int32_t q = 1; q <= 6; ++q)
        w.push_back({"Toggle_Quility" + std::to_string(q), K::Toggle, "Grid_ToggleQuality", ""});
    w.push_back({"Label_SellInfo", K::Label, "", ""});
    w.push_back({"Label_LockWarmInfo", K::Label, "", ""});
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
