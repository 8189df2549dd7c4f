#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the warehouse window: the widgets tagged "UI/CangKu", kept by
// name; a widget the layout lacks gives none.
class CangKuUI {
public:
    static constexpr std::array<std::string_view, 17> kNames = {"CangKu",
                                                                "PackObject",
                                                                "ProgressBar_Vercital",
                                                                "Panel_BuySpoilBag",
                                                                "Button_AddCangKu",
                                                                "Button_Return",
                                                                "Button_CloseBuy",
                                                                "Button_ByCount",
                                                                "CangKuItem",
                                                                "Sprite_CangKuItemBg",
                                                                "Toggle_Srote",
                                                                "Toggle_CangKu",
                                                                "Lable_Size",
                                                                "Label_ByDesc",
                                                                "Sprite_CangKuItemViewBg",
                                                                "ScrollView_CangKu",
                                                                "Grid_CangKuItem"};

    explicit CangKuUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::array<std::weak_ptr<platform::GameObject>, kNames.size()> m_widgets;
};

}  // namespace tolvane
