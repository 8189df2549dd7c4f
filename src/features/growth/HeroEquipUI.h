#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the hero equipment window: the widgets tagged "UI/HeroEquip"
// that it knows by name. A widget the layout lacks gives none, and every use
// of it is skipped.
class HeroEquipUI {
public:
    static constexpr std::array<std::string_view, 15> kNames = {
        // scene objects
        "HeroEquip", "ItemCommon", "CanEquipInfo",
        // buttons
        "Button_Close", "Button_Intensify", "ItemInfo", "EquipItem",
        // the grid
        "Grid_CanEquipInfo",
        // labels
        "Label_NeedIntensify", "Item_BaseAttr", "Item_RandAttr", "Item_SpeAttr", "Label_EquipLevel",
        // sprites
        "Sprite_IntensifyIcon", "Sprite_NoEquip"};

    explicit HeroEquipUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::array<std::weak_ptr<platform::GameObject>, kNames.size()> m_widgets;
};

}  // namespace tolvane
