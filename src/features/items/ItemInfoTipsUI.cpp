/*
 * Declares the widget tree of the item info window as a flat list of entries, each naming its
 * parent, and binds a live window's widgets by name. Three panels hang from the root beside the
 * close button: the item view, the intensify and level-up panel, and the comparison panel. Only
 * the item view starts active; the window's logic later switches between them. Widget names are
 * the contract between this list and that logic, so a rename has to be made on both sides.
 */
#include "features/items/ItemInfoTipsUI.h"

#include <string>
#include <vector>

#include "features/items/ItemSlotLayout.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "ItemInfoTips";

}  // namespace

// Uses the same window name that Layout() returns, so the declared layout and the lookup of live
// widgets can't drift apart.
ItemInfoTipsUI::ItemInfoTipsUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout ItemInfoTipsUI::Layout() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    // Takes C strings only, so names built at run time go to push_back directly. The text slot
    // holds a string such as "bg_tips" for sprites and buttons and stays empty for labels.
    const auto add = [&w](const char* name, K kind, const char* parent, const char* text = "", bool active = true) {
        w.push_back({name, kind, parent, text, active});
    };
    add("Button_Close", K::Button, "", "btn_close");
    // The item view.
    add("ItemTipsInfo", K::Object, "");
    add("Sprite_ItemTipsBg", K::Sprite, "ItemTipsInfo", "bg_tips");
    add("ItemCommon", K::Object, "ItemTipsInfo");
    add("Sprite_ItemCommonBG", K::Sprite, "ItemCommon", "bg_common");
    // The item views' icons show an item and take no click.
    AddItemSlot(w, NoClick(DeclWidget("ItemInfo", K::Button, "ItemCommon")), true);
    for (const char* label : {"Item_Dec", "Label_ItemType", "Label_TrickType", "Label_SkillSpeed"})
        add(label, K::Label, "ItemCommon");
    add("ItemEquipDetail", K::Object, "ItemTipsInfo");
    add("Sprite_EquipDetailBg", K::Sprite, "ItemEquipDetail", "bg_detail");
    add("ScrollView_EuipDetailInfo", K::Panel, "ItemEquipDetail");
    add("Label_EuipDetailInfo", K::Label, "ScrollView_EuipDetailInfo");
    add("Label_Money", K::Label, "ItemTipsInfo");
    add("Label_ItemExchangeInfo", K::Label, "ItemTipsInfo");
    // Holds the buttons that RefreshOperations shows or hides per item; it then sets the cell
    // width and has the grid lay itself out again.
    add("ItemOperationInfo", K::Grid, "ItemTipsInfo");
    add("Button_Use", K::Button, "ItemOperationInfo", "btn_common");
    add("Label_ItemUse", K::Label, "Button_Use");
    add("Button_ItemSell", K::Button, "ItemOperationInfo", "btn_common");
    add("Label_ItemSell", K::Label, "Button_ItemSell");
    add("Button_QuickSell", K::Button, "ItemOperationInfo", "btn_common");
    add("Button_Lock", K::Button, "ItemOperationInfo", "btn_common");
    add("Button_UnLock", K::Button, "ItemOperationInfo", "btn_common");
    // Starts hidden, since ShowSelAll turns it on just for stacks that qualify.
    add("Toggle_SelAll", K::Toggle, "ItemTipsInfo", "", false);
    add("Sprite_ItemEff", K::Sprite, "ItemTipsInfo", "eff_item", false);
    // The intensify and level-up panel.
    add("EquipIntensifyInfo", K::Sprite, "", "bg_intensify", false);
    AddItemSlot(w, NoClick(DeclWidget("ItemEquipInfo", K::Button, "EquipIntensifyInfo")));
    for (const char* label : {"Item_IntensifyDec", "Item_EquipType", "Label_EquipDetailInfo", "Label_CurEquipBaseInfo",
                              "Label_NextEquipDetailInfo", "Label_NextEquipBaseInfo", "Item_IntensifyNeedMoney",
                              "Item_IntensifyNeedItemDec", "Value_RecruitCount"})
        add(label, K::Label, "EquipIntensifyInfo");
    add("Button_IntensifyClose", K::Button, "EquipIntensifyInfo", "btn_close");
    add("Button_EquipIntensifyOK", K::Button, "EquipIntensifyInfo", "btn_common");
    add("Label_IntensifyBtnTitle", K::Label, "Button_EquipIntensifyOK");
    add("EquipLevelUp", K::Object, "EquipIntensifyInfo");
    add("Grid_EquipLevelUp", K::Grid, "EquipLevelUp");
    // Not wrapped in NoClick, unlike the item views, because InitData registers a button on this
    // cell.
    AddItemSlot(w, "EquipNeedItem", K::Button, "Grid_EquipLevelUp", false, false);
    add("Sprite_SelItem", K::Sprite, "EquipNeedItem", "", false);
    // The rest of an equipment cell's marks and gem sockets, as the material
    // cell reads them.
    for (const char* mark : {"Sprite_BetterPic", "Sprite_Up", "Sprite_Down"})
        add(mark, K::Sprite, "EquipNeedItem", "", false);
    for (const char* gem : {"item_gem1", "item_gem2", "item_gem3"}) {
        add(gem, K::Object, "EquipNeedItem", "", false);
        // The parent is given as a path, for example "EquipNeedItem/item_gem2", because three
        // sockets each hold a child called Item_Icon.
        w.push_back({"Item_Icon", K::Sprite, std::string("EquipNeedItem/") + gem, "", false});
    }
    add("Slider_LevelUp", K::Slider, "EquipLevelUp");
    // The comparison panel.
    add("EquipInfoCom", K::Object, "", "", false);
    add("Button_EquipComClose", K::Button, "EquipInfoCom", "btn_close");
    for (const char* button : {"Button_DisCharge", "Button_Equip", "Button_Equip1"})
        add(button, K::Button, "EquipInfoCom", "btn_common");
    // Both sides get the same widgets, told apart by the suffix: "Old" gives obj_Item_Old,
    // Sprite_OldBg and Label_FP_Old. Refeash looks some of these names up in full.
    for (const char* side : {"Old", "New"}) {
        const std::string obj = std::string("obj_Item_") + side;
        w.push_back({obj, K::Object, "EquipInfoCom", ""});
        w.push_back({std::string("Sprite_") + side + "Bg", K::Sprite, obj, "bg_com"});
        AddItemSlot(w, NoClick({std::string("ItemEquipInfo_") + side, K::Button, obj, ""}));
        AddItemSlot(w, NoClick({std::string("ItemFateInfo_") + side, K::Button, obj, ""}));
        for (const char* label : {"Label_EquipType_", "Label_FP_", "Label_BaseAttr_", "Label_BaseAttr1_",
                                  "Label_BaseAttr2_", "Label_BaseAttr3_", "Label_RandAttr_", "Label_SpeAttr_"})
            w.push_back({std::string(label) + side, K::Label, obj, ""});
        // The rise and fall arrows of each attribute label.
        for (int32_t n = 1; n <= 3; ++n) {
            // Must spell the labels added just above: n = 2 on the New side gives
            // "Label_BaseAttr2_New". The arrows share their names across labels, so the parent is
            // what tells them apart.
            const std::string label = "Label_BaseAttr" + std::to_string(n) + "_" + side;
            w.push_back({"Sprite_Up", K::Sprite, label, "", false});
            w.push_back({"Sprite_Down", K::Sprite, label, "", false});
        }
        w.push_back({std::string("Table_BaseAttr") + side, K::Table, obj, ""});
    }
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
