/*
 * Finds the widgets of the item tips window by name and declares the layout that holds them. The
 * constructor looks each one up under the window's name and keeps a weak pointer; Layout lists the
 * widgets with their kinds and parents. The two share their names only as string literals, so a
 * widget renamed in one place has to be renamed in the other, or its accessor gives null.
 */
#include "features/items/ItemCommonTipsUI.h"

#include <vector>

#include "features/items/ItemSlotLayout.h"
#include "ui/UIView.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "ItemCommonTips";

}  // namespace

// The lookups run once, so a widget added to the root later is not picked up.
ItemCommonTipsUI::ItemCommonTipsUI(platform::GameObject& root)
    : m_ItemCommonTips(UIView::FindTagged(root, kWindow, "ItemCommonTips")),
      m_ItemInfo(UIView::FindTagged(root, kWindow, "ItemInfo")),
      m_ItemDesc(UIView::FindTagged(root, kWindow, "ItemDesc")),
      m_SecretDetail(UIView::FindTagged(root, kWindow, "SecretDetail")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Button_Sell(UIView::FindTagged(root, kWindow, "Button_Sell")),
      m_Button_AddCount(UIView::FindTagged(root, kWindow, "Button_AddCount")),
      m_Button_SubCount(UIView::FindTagged(root, kWindow, "Button_SubCount")),
      m_Label_ItemType(UIView::FindTagged(root, kWindow, "Label_ItemType")),
      m_Label_ItemFrom(UIView::FindTagged(root, kWindow, "Label_ItemFrom")),
      m_Label_SkillSpeed(UIView::FindTagged(root, kWindow, "Label_SkillSpeed")),
      m_Label_SkillAct(UIView::FindTagged(root, kWindow, "Label_SkillAct")),
      m_Label_SellCount(UIView::FindTagged(root, kWindow, "Label_SellCount")),
      m_Label_SellPrice(UIView::FindTagged(root, kWindow, "Label_SellPrice")),
      m_ScrollView_EquipDetailInfo(UIView::FindTagged(root, kWindow, "ScrollView_EquipDetailInfo")),
      m_Table_ItemDesc(UIView::FindTagged(root, kWindow, "Table_ItemDesc")) {}

UIWindowLayout ItemCommonTipsUI::Layout() {
    std::vector<UIWidgetDecl> w;
    AddItemSlot(w, "ItemInfo", UIWidgetKind::Object, "");
    // The only entry pushed here with an explicit active flag: it starts hidden, and the others
    // take the default of UIWidgetDecl.
    w.push_back({"SecretDetail", UIWidgetKind::Object, "", "", false});
    w.push_back({"Button_Close", UIWidgetKind::Button, "", "btn_close"});
    w.push_back({"Button_Sell", UIWidgetKind::Button, "", "btn_common"});
    w.push_back({"Button_AddCount", UIWidgetKind::Button, "", "btn_add"});
    w.push_back({"Button_SubCount", UIWidgetKind::Button, "", "btn_sub"});
    for (const char* label : {"Label_ItemType", "Label_ItemFrom", "Label_SkillSpeed", "Label_SkillAct",
                              "Label_SellCount", "Label_SellPrice"})
        w.push_back({label, UIWidgetKind::Label, "", ""});
    // The nesting matters from here on: the panel holds the table, the table the row template, and
    // the template its two labels. The labels must stay direct children of ItemDesc, because
    // ItemDescCtrl::Attach looks for them only there in each clone.
    w.push_back({"ScrollView_EquipDetailInfo", UIWidgetKind::Panel, "", ""});
    w.push_back({"Table_ItemDesc", UIWidgetKind::Table, "ScrollView_EquipDetailInfo", ""});
    w.push_back({"ItemDesc", UIWidgetKind::Object, "Table_ItemDesc", ""});
    w.push_back({"Label_Title", UIWidgetKind::Label, "ItemDesc", ""});
    w.push_back({"Label_Desc", UIWidgetKind::Label, "ItemDesc", ""});
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
