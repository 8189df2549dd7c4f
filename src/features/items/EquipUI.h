#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the forge window: the widgets tagged "UI/Equip" that it knows
// by name. A widget the layout lacks gives none, and every use of it is
// skipped.
class EquipUI {
public:
    static constexpr std::array<std::string_view, 66> kNames = {
        // scene objects
        "EquipMakeInfo", "NeedMoney", "EquipListInfo", "EquipQiangHuaInfo", "QiangHuaCommon", "LevelUpCommon",
        "UpgradeCommon", "obj_EquipType", "EquipResolve", "Panel_GetItem", "Panel_OneKeyResolve",
        // buttons
        "Button_Close", "EquipInfo", "Button_Intensify", "ItemEquipInfo", "Button_levelUp", "Button_UpgradeEquip",
        "MaterialAddItem1", "MaterialAddItem2", "Button_Make", "StoreItem_Resolve", "Button_Resolve",
        "Button_AutoResolve", "Button_CloseGetItem", "GetItemInfo", "Button_OneKeyCancle", "Button_OneKeyResolve",
        // toggles
        "Button_OpeIntensify", "Button_OpeMake", "Button_OpeResolve", "Button_Quan", "Button_Dao", "Button_Jian",
        "Button_Gun", "Button_Qi", "Toggle_OneKeyQuility1", "Toggle_OneKeyQuility2", "Toggle_OneKeyQuility3",
        "Toggle_OneKeyQuility4", "Toggle_OneKeyQuility5", "Toggle_OneKeyQuility6",
        // labels
        "Label_BasePro1", "Label_BasePro2", "Label_NeedMoney", "Label_NeedItem", "Item_IntensifyNeedItemDec",
        "Label_EquipDetailInfo", "Label_QHMaxLevel", "Item_IntensifyDec", "Item_IntensifyLevel",
        "Label_EquipIntensifyDetailInfo", "Label_EquipIntensifyDetailInfoLevel", "Label_OneKeyInfo",
        // sprites
        "Sprite_IntensifyEff", "Sprite_AddMaterial1", "Sprite_AddMaterial2", "Sprite_NeedItem", "Sprite_cailiao",
        "Sprite_NextBg",
        // grids
        "Grid_Equip", "Grid_StoreItem_Resolve", "Grid_GetItem", "Grid_ToggleOneKeyQuality"};

    explicit EquipUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::array<std::weak_ptr<platform::GameObject>, kNames.size()> m_widgets;
};

}  // namespace tolvane
