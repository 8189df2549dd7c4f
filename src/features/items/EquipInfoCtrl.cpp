#include "features/items/EquipInfoCtrl.h"

#include "player/CCharItem.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {

namespace {

std::shared_ptr<platform::GameObject> DirectChild(platform::GameObject& obj, const char* name) {
    platform::Transform* child = obj.transform().Find(name);
    return child ? child->gameObject().shared_from_this() : nullptr;
}

void Show(const std::weak_ptr<platform::GameObject>& obj, bool bShow) {
    if (const auto held = obj.lock()) held->SetActive(bShow);
}

}  // namespace

EquipInfoCtrl& EquipInfoCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<EquipInfoCtrl>()) return *cell;
    auto& cell = obj.AddComponent<EquipInfoCtrl>();
    cell.Bind();
    return cell;
}

void EquipInfoCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Bg = DirectChild(obj, "Item_Bg");
    m_Item_Icon = DirectChild(obj, "Item_Icon");
    m_Item_Quality = DirectChild(obj, "Item_Quality");
    m_Sprite_Sel = DirectChild(obj, "Sprite_Sel");
    m_Item_Intensify = DirectChild(obj, "Item_Intensify");
    m_Sprite_Lock = DirectChild(obj, "Sprite_Lock");
    m_Sprite_Equip = DirectChild(obj, "Sprite_Equip");
    m_Sprite_Effect = DirectChild(obj, "Sprite_Effect");
    // The cell's effect plays on its effect sprite; one that lacks the
    // effect gets it, stopped until the cell asks for it.
    if (const auto effect = m_Sprite_Effect.lock(); effect && !effect->GetComponent<UIEffectCtrl>())
        effect->AddComponent<UIEffectCtrl>().SetEnabled(false);
}

void EquipInfoCtrl::InitData(const CCharItem* pItem, bool bSel, bool bEquip) {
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
    ShowEffect(false);
}

void EquipInfoCtrl::SetSelect(bool bSel) { Show(m_Sprite_Sel, bSel); }

void EquipInfoCtrl::ShowEffect(bool bShow) {
    const auto obj = m_Sprite_Effect.lock();
    auto* effect = obj ? obj->GetComponent<UIEffectCtrl>() : nullptr;
    if (!effect) return;
    effect->SetEnabled(false);
    if (bShow) effect->SetEnabled(true);
}

}  // namespace tolvane
