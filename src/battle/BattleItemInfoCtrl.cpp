/*
 * Shows one item in a battle item cell. Attach adds the component and binds its child widgets by
 * name, InitData then fills them from an item, and ClearData empties the cell. Each widget may be
 * missing and is tested before use.
 */
#include "battle/BattleItemInfoCtrl.h"

#include "core/NumberText.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "tables/CItemTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

// Adds a new component on every call; GetOrAttach is the way to avoid a second one on the same
// object.
BattleItemInfoCtrl& BattleItemInfoCtrl::Attach(platform::GameObject& obj) {
    BattleItemInfoCtrl& ctrl = obj.AddComponent<BattleItemInfoCtrl>();
    ctrl.m_Item_Bg = platform::FindDirectChildComponent<platform::UISprite>(obj, "Item_Bg");
    ctrl.m_Item_Icon = platform::FindDirectChildComponent<platform::UISprite>(obj, "Item_Icon");
    ctrl.m_Item_Quality = platform::FindDirectChildComponent<platform::UISprite>(obj, "Item_Quality");
    ctrl.m_Label_Count = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_Count");
    ctrl.m_Item_name = platform::FindDirectChildComponent<platform::UILabel>(obj, "Item_name");
    ctrl.m_Sprite_Use = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_Use");
    return ctrl;
}

BattleItemInfoCtrl& BattleItemInfoCtrl::GetOrAttach(platform::GameObject& obj) {
    if (auto* held = obj.GetComponent<BattleItemInfoCtrl>()) return *held;
    return Attach(obj);
}

void BattleItemInfoCtrl::InitData(std::shared_ptr<CCharItem> pItem) {
    m_pItem = std::move(pItem);
    if (!m_pItem) {
        ClearData(true);
        return;
    }
    // Stored before the row lookup, so an item without a table row leaves an empty cell that still
    // keeps its id and item.
    m_nItemID = m_pItem->GetItemID();
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items ? items->GetItemPair(m_nItemID) : nullptr;
    if (!row) {
        ClearData(false);
        return;
    }
    if (m_Item_Icon) {
        if (const auto atlases = Window<ComAtlasLogic>())
            m_Item_Icon->atlas = atlases->GetItemAtlas(row->m_strIconFile, eAtlasShowType::eShowType_Item);
        m_Item_Icon->spriteName = row->m_strIconFile;
    }
    if (m_Item_Quality) m_Item_Quality->spriteName = UICommon::GetIconQualityName(m_pItem->GetQuality(), false);
    if (m_Label_Count) m_Label_Count->text = IntToString(m_pItem->GetItemCount());
    if (m_Item_name) m_Item_name->text = row->GetItemName();
    // New data drops an earlier selection mark and enables the button again; a cell without the
    // mark leaves its button alone.
    if (m_Sprite_Use) {
        m_Sprite_Use->gameObject().SetActive(false);
        if (auto* button = gameObject().GetComponent<platform::UIButton>()) button->isEnabled = true;
    }
}

// bResetID tells a cell without an item (id 0) from one whose item just can't be drawn. m_pItem is
// not touched here.
void BattleItemInfoCtrl::ClearData(bool bResetID) {
    if (bResetID) m_nItemID = 0;
    UICommon::ClearItemIcon(&gameObject(), true, false);
    if (m_Sprite_Use) m_Sprite_Use->gameObject().SetActive(false);
}

// Changes the mark alone; the button's enabled state stays as it is.
void BattleItemInfoCtrl::SetSelect(bool bSel) {
    if (m_Sprite_Use) m_Sprite_Use->gameObject().SetActive(bSel);
}

}  // namespace tolvane
