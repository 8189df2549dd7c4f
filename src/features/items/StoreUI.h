#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the bag window: the widgets tagged "UI/Store", kept by name;
// a widget the layout lacks gives none.
class StoreUI {
public:
    static constexpr std::array<std::string_view, 31> kNames = {
        "Store", "PackObject", "Panel_Give",
        // buttons
        "Button_Close", "Button_Give", "Button_Lock", "Button_UnLock", "Button_Sell", "Button_SortBag",
        "Button_FuseTrick", "Button_AddBag", "Button_NpcGive", "Button_NpcClose", "Button_All", "Button_Add",
        "Button_Dec", "GiveItemInfo", "StoreItem", "Sprite_StoreItemBg",
        // toggles
        "Button_AllType", "Button_WuGong", "Button_Equip", "Button_Trick", "Button_DaoJu", "Toggle_Store",
        "Toggle_CangKu",
        // labels
        "Lable_Size", "Label_Count",
        // the list
        "Sprite_StoreItemViewBg", "ScrollView_StoreItem", "Grid_StoreItem"};

    explicit StoreUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::array<std::weak_ptr<platform::GameObject>, kNames.size()> m_widgets;
};

}  // namespace tolvane
