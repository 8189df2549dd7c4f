/*
 * Describes the "Equip" window as a flat list of widget declarations and binds a view to a root
 * object. Layout pushes each widget with its kind, its parent's name, a text and its starting
 * active state, and pushes a parent before its children. Names need not be unique: the parts of
 * the two list cells and the "tishi" marks repeat under different parents. The constructor only
 * hands the root and the same window name to WindowWidgets, so the names declared here are the
 * ones by which code finds the widgets.
 */
#include "features/items/EquipUI.h"

#include <string>
#include <vector>

#include "features/items/ItemSlotLayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

// Used both by the constructor and as the first field of the layout; the two must agree for the
// view to find the declared widgets.
constexpr const char* kWindow = "Equip";

// A cell template of the equipment lists, with the parts EquipInfoCtrl binds.
void AddEquipCell(std::vector<UIWidgetDecl>& w, const char* name, const char* grid) {
    // The cell goes in before its parts, which name it as their parent.
    w.push_back({name, UIWidgetKind::Button, grid, "", true});
    // Of these sprites only the icon and the quality frame start active; the selection, lock,
    // equip, effect and background sprites start hidden. The comparison goes through std::string
    // because == on two const char* would compare addresses, not text.
    for (const char* part :
         {"Item_Bg", "Item_Icon", "Item_Quality", "Sprite_Sel", "Sprite_Lock", "Sprite_Equip", "Sprite_Effect"})
        w.push_back({part, UIWidgetKind::Sprite, name, "",
                     std::string(part) == "Item_Icon" || std::string(part) == "Item_Quality"});
    w.push_back({"Item_Intensify", UIWidgetKind::Label, name, "", true});
    // The shared item slot parts are added under the same cell, next to the ones above.
    DeclareItemSlotParts(w, name);
}

}  // namespace

EquipUI::EquipUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout EquipUI::Layout() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    // Covers the common case of a literal name, with an empty text and an active widget as
    // defaults. Names put together at run time are std::string, so those lines call push_back
    // directly.
    const auto add = [&w](const char* name, K kind, const char* parent, const char* text = "", bool active = true) {
        w.push_back({name, kind, parent, text, active});
    };
    add("Button_Close", K::Button, "", "btn_close");
    // The page toggles and their pages.
    for (const char* page : {"Button_OpeIntensify", "Button_OpeMake", "Button_OpeResolve"}) {
        add(page, K::Toggle, "");
        // The same name under each of the three toggles, hidden at first; only the parent tells
        // them apart.
        add("tishi", K::Sprite, page, "", false);
    }
    // The make page: two material slots, the recipe's extra item and money.
    add("EquipMakeInfo", K::Object, "");
    // The digit ends three names: "1" gives MaterialAddItem1, Label_BasePro1 and
    // Sprite_AddMaterial1.
    for (const char* n : {"1", "2"}) {
        AddItemSlot(w, std::string("MaterialAddItem") + n, K::Button, "EquipMakeInfo");
        w.push_back({std::string("Label_BasePro") + n, K::Label, "EquipMakeInfo", "", true});
        w.push_back({std::string("Sprite_AddMaterial") + n, K::Sprite, "EquipMakeInfo", "", true});
    }
    add("Sprite_NeedItem", K::Sprite, "EquipMakeInfo", "", false);
    add("Label_NeedItem", K::Label, "EquipMakeInfo", "", false);
    // The group starts hidden while its label is declared active, so switching the group alone is
    // enough to bring up both.
    add("NeedMoney", K::Object, "EquipMakeInfo", "", false);
    add("Label_NeedMoney", K::Label, "NeedMoney");
    add("Button_Make", K::Button, "EquipMakeInfo", "btn_common");
    // The resolve page with its list, the gained items and the one-key panel.
    add("EquipResolve", K::Object, "");
    add("Grid_StoreItem_Resolve", K::Grid, "EquipResolve");
    AddEquipCell(w, "StoreItem_Resolve", "Grid_StoreItem_Resolve");
    add("Button_Resolve", K::Button, "EquipResolve", "btn_common");
    add("Button_AutoResolve", K::Button, "EquipResolve", "btn_common");
    // This panel and Panel_OneKeyResolve are top-level widgets, not children of EquipResolve, so
    // hiding that page does not hide them.
    add("Panel_GetItem", K::Object, "", "", false);
    add("Grid_GetItem", K::Grid, "Panel_GetItem");
    AddItemSlot(w, "GetItemInfo", K::Button, "Grid_GetItem");
    add("Button_CloseGetItem", K::Button, "Panel_GetItem", "btn_close");
    add("Panel_OneKeyResolve", K::Object, "", "", false);
    add("Grid_ToggleOneKeyQuality", K::Grid, "Panel_OneKeyResolve");
    // Gives Toggle_OneKeyQuility1 to Toggle_OneKeyQuility6; lookups must use this exact spelling.
    for (const char* n : {"1", "2", "3", "4", "5", "6"})
        w.push_back({std::string("Toggle_OneKeyQuility") + n, K::Toggle, "Grid_ToggleOneKeyQuality", "", true});
    add("Label_OneKeyInfo", K::Label, "Panel_OneKeyResolve");
    add("Button_OneKeyCancle", K::Button, "Panel_OneKeyResolve", "btn_common");
    add("Button_OneKeyResolve", K::Button, "Panel_OneKeyResolve", "btn_common");
    // The equipment list with its cell template.
    add("EquipListInfo", K::Object, "");
    add("Grid_Equip", K::Grid, "EquipListInfo");
    AddEquipCell(w, "EquipInfo", "Grid_Equip");
    add("obj_EquipType", K::Object, "");
    for (const char* kind : {"Button_Quan", "Button_Dao", "Button_Jian", "Button_Gun", "Button_Qi"})
        add(kind, K::Toggle, "obj_EquipType");
    // The intensify panel.
    add("EquipQiangHuaInfo", K::Object, "");
    AddItemSlot(w, "ItemEquipInfo", K::Button, "EquipQiangHuaInfo", true);
    for (const char* label : {"Item_IntensifyLevel", "Item_IntensifyDec", "Label_EquipIntensifyDetailInfoLevel",
                              "Label_EquipIntensifyDetailInfo"})
        add(label, K::Label, "EquipQiangHuaInfo");
    add("Sprite_NextBg", K::Sprite, "EquipQiangHuaInfo");
    add("Sprite_IntensifyEff", K::Sprite, "EquipQiangHuaInfo", "", false);
    // Three sibling groups share the panel: QiangHuaCommon starts active, LevelUpCommon and
    // UpgradeCommon start hidden, each with its own button.
    add("QiangHuaCommon", K::Object, "EquipQiangHuaInfo");
    add("Item_IntensifyNeedItemDec", K::Label, "QiangHuaCommon");
    add("Label_EquipDetailInfo", K::Label, "QiangHuaCommon");
    add("Sprite_cailiao", K::Sprite, "QiangHuaCommon");
    add("Label_QHMaxLevel", K::Label, "QiangHuaCommon", "", false);
    add("Button_Intensify", K::Button, "QiangHuaCommon", "btn_common");
    add("LevelUpCommon", K::Object, "EquipQiangHuaInfo", "", false);
    add("Button_levelUp", K::Button, "LevelUpCommon", "btn_common");
    add("UpgradeCommon", K::Object, "EquipQiangHuaInfo", "", false);
    add("Button_UpgradeEquip", K::Button, "UpgradeCommon", "btn_common");
    add("UpgradeEquipInfo", K::Button, "UpgradeCommon");
    add("UpgradeEquipInfo1", K::Button, "UpgradeCommon");
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
