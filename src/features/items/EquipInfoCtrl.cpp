/*
 * Draws one equipment cell and its marks. Attach binds the children once, InitData fills the cell
 * for an item or empties it for null, and SetSelect and ShowEffect change single marks afterwards.
 * The children are held weakly, so a missing or destroyed one is passed over.
 */
#include "features/items/EquipInfoCtrl.h"

#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {

namespace {

void Show(const std::weak_ptr<platform::GameObject>& obj, bool bShow) {
    if (const auto held = obj.lock()) held->SetActive(bShow);
}

}  // namespace

EquipInfoCtrl& EquipInfoCtrl::Attach(platform::GameObject& obj) {
    // A cell that already has the component comes back as it is, without a new Bind, so callers
    // can attach again on each refresh.
    if (auto* cell = obj.GetComponent<EquipInfoCtrl>()) return *cell;
    auto& cell = obj.AddComponent<EquipInfoCtrl>();
    cell.Bind();
    return cell;
}

void EquipInfoCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(obj, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Sprite_Sel = platform::FindDirectChildShared(obj, "Sprite_Sel");
    m_Item_Intensify = platform::FindDirectChildShared(obj, "Item_Intensify");
    m_Sprite_Lock = platform::FindDirectChildShared(obj, "Sprite_Lock");
    m_Sprite_Equip = platform::FindDirectChildShared(obj, "Sprite_Equip");
    m_Sprite_Effect = platform::FindDirectChildShared(obj, "Sprite_Effect");
    // The cell's effect plays on its effect sprite; one that lacks the
    // effect gets it, stopped until the cell asks for it.
    if (const auto effect = m_Sprite_Effect.lock(); effect && !effect->GetComponent<UIEffectCtrl>())
        effect->AddComponent<UIEffectCtrl>().SetEnabled(false);
}

void EquipInfoCtrl::InitData(const CCharItem* pItem, bool bSel, bool bEquip) {
    // Just the id is kept, not the pointer, so the cell never refers to an item that has gone.
    m_lCharItemOnlyID = pItem ? pItem->nOnlyInt() : 0;
    if (pItem) {
        UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(pItem->GetItemID()), pItem, false, false, true,
                                  false, false, false);
        Show(m_Sprite_Lock, pItem->IsLock());
    } else {
        UICommon::ClearItemIcon(&gameObject(), true, false);
        Show(m_Sprite_Lock, false);
    }
    Show(m_Sprite_Equip, bEquip);
    SetSelect(bSel);
    // Cells are reused for other items, so an effect left from the previous one is stopped here.
    ShowEffect(false);
}

void EquipInfoCtrl::SetSelect(bool bSel) { Show(m_Sprite_Sel, bSel); }

void EquipInfoCtrl::ShowEffect(bool bShow) {
    const auto obj = m_Sprite_Effect.lock();
    auto* effect = obj ? obj->GetComponent<UIEffectCtrl>() : nullptr;
    if (!effect) return;
    // Switched off first even when it is to be shown, so an effect that is already enabled is
    // enabled afresh.
    effect->SetEnabled(false);
    if (bShow) effect->SetEnabled(true);
}

}  // namespace tolvane
