#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the quick sell window: the widgets tagged "UI/QuickSell",
// kept by name; a widget the layout lacks gives none.
class QuickSellUI {
public:
    static constexpr std::array<std::string_view, 12> kNames = {
        "QuickSell",       "Button_QuickSell",   "Button_Cancle",   "Toggle_Quility1",
        "Toggle_Quility2", "Toggle_Quility3",    "Toggle_Quility4", "Toggle_Quility5",
        "Toggle_Quility6", "Grid_ToggleQuality", "Label_SellInfo",  "Label_LockWarmInfo"};

    explicit QuickSellUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::array<std::weak_ptr<platform::GameObject>, kNames.size()> m_widgets;
};

}  // namespace tolvane
