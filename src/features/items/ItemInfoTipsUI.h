#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the item info window: every widget tagged "UI/ItemInfoTips"
// that it knows by name, kept by that name. A widget the layout lacks gives
// none, and every use of it is skipped.
class ItemInfoTipsUI {
public:
    // The names the view binds, in the order of its table.
    static constexpr std::array<std::string_view, 74> kNames = {
        // scene objects
        "ItemInfoTips", "ItemTipsInfo", "ItemCommon", "ItemEquipDetail", "EquipLevelUp", "EquipInfoCom", "obj_Item_Old",
        "ItemEquipInfo_Old", "obj_Item_New", "ItemEquipInfo_New",
        // buttons
        "Button_Close", "Button_Use", "Button_ItemSell", "Button_QuickSell", "Button_Lock", "Button_UnLock", "ItemInfo",
        "EquipNeedItem", "ItemEquipInfo", "Button_IntensifyClose", "Button_EquipIntensifyOK", "Button_EquipComClose",
        "Button_DisCharge", "Button_Equip", "Button_Equip1", "ItemFateInfo_Old", "ItemFateInfo_New",
        // labels of the item view
        "Label_EuipDetailInfo", "Label_ItemUse", "Label_ItemSell", "Label_Money", "Label_ItemExchangeInfo", "Item_Dec",
        "Label_ItemType", "Label_TrickType", "Label_SkillSpeed",
        // labels of the intensify panel
        "Item_IntensifyDec", "Item_EquipType", "Label_EquipDetailInfo", "Label_CurEquipBaseInfo",
        "Label_NextEquipDetailInfo", "Label_NextEquipBaseInfo", "Item_IntensifyNeedMoney", "Item_IntensifyNeedItemDec",
        "Value_RecruitCount",
        // labels of the comparison panel
        "Label_EquipType_Old", "Label_FP_Old", "Label_BaseAttr_Old", "Label_BaseAttr1_Old", "Label_BaseAttr2_Old",
        "Label_BaseAttr3_Old", "Label_RandAttr_Old", "Label_SpeAttr_Old", "Label_EquipType_New", "Label_FP_New",
        "Label_BaseAttr_New", "Label_BaseAttr1_New", "Label_BaseAttr2_New", "Label_BaseAttr3_New", "Label_RandAttr_New",
        "Label_SpeAttr_New",
        // sprites
        "Sprite_ItemCommonBG", "Sprite_ItemTipsBg", "Sprite_EquipDetailBg", "EquipIntensifyInfo", "Sprite_OldBg",
        "Sprite_NewBg", "Sprite_ItemEff",
        // grids and others
        "ItemOperationInfo", "Grid_EquipLevelUp", "Toggle_SelAll", "Slider_LevelUp", "Table_BaseAttrOld",
        "Table_BaseAttrNew"};

    explicit ItemInfoTipsUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    // The bound widget of that name, or none.
    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::array<std::weak_ptr<platform::GameObject>, kNames.size()> m_widgets;
};

}  // namespace tolvane
