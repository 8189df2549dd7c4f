/*
 * Fills one cell of an equipment list from an item and remembers just the item's only id and its
 * hole list. Attach() binds the children once, UpdateHeroEquipInfo() stores the item's data and
 * then draws from it, and a click handler can later read the id back. The gem sockets are drawn
 * from the stored list, so they can be redrawn without the item.
 */
#include "features/growth/HeroEquipItemCtrl.h"

#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "ui/UICommon.h"

namespace tolvane {

namespace {

void Show(const std::weak_ptr<platform::GameObject>& obj, bool bShow) {
    if (const auto held = obj.lock()) held->SetActive(bShow);
}

// Having no main role counts as switched off.
bool GemSwitchOn() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->m_bOpenEquipGem;
}

}  // namespace

HeroEquipItemCtrl& HeroEquipItemCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<HeroEquipItemCtrl>()) return *cell;
    auto& cell = obj.AddComponent<HeroEquipItemCtrl>();
    cell.Bind();
    return cell;
}

void HeroEquipItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    // Read once at binding; a button added to the object later is not noticed by
    // GetHeroEquipBtn().
    m_bHasButton = obj.GetComponent<platform::UIButton>() != nullptr;
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Label_Count = platform::FindDirectChildShared(obj, "Label_Count");
    m_Item_Intensify = platform::FindDirectChildShared(obj, "Item_Intensify");
    m_Sprite_SelItem = platform::FindDirectChildShared(obj, "Sprite_SelItem");
    m_Sprite_BetterPic = platform::FindDirectChildShared(obj, "Sprite_BetterPic");
    m_Sprite_Up = platform::FindDirectChildShared(obj, "Sprite_Up");
    m_Sprite_Down = platform::FindDirectChildShared(obj, "Sprite_Down");
    m_item_gem1 = platform::FindDirectChildShared(obj, "item_gem1");
    m_item_gem2 = platform::FindDirectChildShared(obj, "item_gem2");
    m_item_gem3 = platform::FindDirectChildShared(obj, "item_gem3");
}

// This hides the object for an empty item but does not show it again for a real one. The caller
// has to activate the cell before the call; activating it afterwards would bring an empty cell
// back.
void HeroEquipItemCtrl::UpdateHeroEquipInfo(const CCharItem* pItem, bool bPFUp, bool bEquip) {
    if (!pItem || pItem->IsNull()) {
        gameObject().SetActive(false);
        return;
    }
    m_lCurCharItemOnlyID = pItem->nOnlyInt();
    m_bHasItem = true;
    // Stored before ShowEquipGem() runs, which reads this list and m_bHasItem.
    m_lstHole = pItem->GetHoleList();
    if (platform::GameObject* button = GetHeroEquipBtn())
        UICommon::SetItemBaseIcon(button, static_cast<uint16_t>(pItem->GetItemID()), pItem,
                                  pItem->GetQuality() >= CommonXML::Instance().m_nShowEffQuality, false, true, false,
                                  false, false);
    ShowEquipGem();
    SetCurSelSprite(bEquip);
    Show(m_Sprite_Up, bPFUp);
}

void HeroEquipItemCtrl::ShowEquipGem() {
    const std::weak_ptr<platform::GameObject> gems[] = {m_item_gem1, m_item_gem2, m_item_gem3};
    const bool bShow = m_bHasItem && GemSwitchOn();
    for (size_t k = 0; k < 3; ++k) {
        // A hole of -1 hides the socket, 0 shows it empty, and a positive value shows it with its
        // icon. A list {5, 0} gives a filled first socket, an empty second and a hidden third,
        // because a missing entry counts as -1.
        const int32_t nHole = bShow && k < m_lstHole.size() ? m_lstHole[k] : -1;
        Show(gems[k], nHole >= 0);
        if (const auto socket = gems[k].lock(); socket && nHole >= 0)
            if (platform::GameObject* icon = platform::FindDirectChild(*socket, "Item_Icon"))
                icon->SetActive(nHole > 0);
    }
}

// Works on the same mark as SetCurSelSprite() with the sense turned round, so the later of the two
// calls decides.
void HeroEquipItemCtrl::SetCurSelEnable(bool bEnable) { Show(m_Sprite_SelItem, !bEnable); }

void HeroEquipItemCtrl::SetCurSelSprite(bool bShow) { Show(m_Sprite_SelItem, bShow); }

platform::GameObject* HeroEquipItemCtrl::GetHeroEquipBtn() const {
    return m_bHasButton && hasGameObject() ? &gameObject() : nullptr;
}

}  // namespace tolvane
