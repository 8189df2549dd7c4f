/*
 * Shows one arena shop row in a cell and passes the cell's clicks on. UpdateData stores the row
 * and redraws from it and from the main role's purchase count, and the two click methods later
 * read the stored row. The cell decides nothing about a purchase: ArenaShopLogic::TryByArenaShop
 * checks the conditions and sends the request.
 */
#include "features/activities/ArenaShopItemCtrl.h"

#include <algorithm>
#include <string>

#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/activities/ActivityWidgets.h"
#include "features/activities/ArenaShopLogic.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "tables/CItemTable.h"
#include "tables/CShopTable.h"
#include "tables/eString_EnumType.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

ArenaShopItemCtrl& ArenaShopItemCtrl::Attach(platform::GameObject& obj) {
    ArenaShopItemCtrl& ctrl = obj.AddComponent<ArenaShopItemCtrl>();
    ctrl.m_ShopItem = platform::FindDirectChild(obj, "ShopItem");
    ctrl.m_Label_Price = platform::FindDirectChild(obj, "Label_Price");
    ctrl.m_Sprite_Money = platform::FindDirectChild(obj, "Sprite_Money");
    ctrl.m_Label_LimitCount = platform::FindDirectChild(obj, "Label_LimitCount");
    ctrl.m_Sprite_Finish = platform::FindDirectChild(obj, "Sprite_Finish");
    ctrl.m_Button_ShopBuy = platform::FindDirectChild(obj, "Button_ShopBuy");
    return ctrl;
}

// Null is allowed and blanks the cell: the icon, price and limit text are cleared and the finish
// mark is hidden.
void ArenaShopItemCtrl::UpdateData(const CArenaShopPair* pPair) {
    m_pAreneShopPair = pPair;
    if (m_ShopItem) {
        if (pPair) {
            const CItemTable* items = CItemTable::Instance();
            const CItemPair* item = items ? items->GetItemPair(pPair->m_nItemID) : nullptr;
            // An item without a row in the item table is still drawn, with quality 1.
            UICommon::SetItemBaseIcon(m_ShopItem, static_cast<uint16_t>(pPair->m_nItemID),
                                      item ? item->GetFirstQuality() : 1, pPair->m_nCount, false, false, false, false);
        } else {
            UICommon::ClearItemIcon(m_ShopItem, false, false);
        }
    }
    activities::SetText(m_Label_Price, pPair ? std::to_string(pPair->m_nPrice) : std::string());
    if (auto* money = m_Sprite_Money ? m_Sprite_Money->GetComponent<platform::UISprite>() : nullptr)
        money->spriteName = ArenaShopLogic::ScoreIconName();
    CMainRole* role = GameMain::MainRole();
    // Without a row or a main role the count is taken as 0, as if nothing had been bought.
    const int32_t nBought = pPair && role ? role->GetAreneShopBuyCount(pPair->m_nID) : 0;
    // A limit of 0 or less means unlimited: there is no limit text and the finish mark stays off.
    const bool bLimit = pPair && pPair->m_nBuyCount > 0;
    // The count shown is capped at the limit, so 7 purchases against a limit of 5 read as 5 of 5.
    activities::SetText(m_Label_LimitCount,
                        bLimit ? FormatComposite(common_net::Text(eEnumType_ArenaShopLimitCount),
                                                 {std::min(nBought, pPair->m_nBuyCount), pPair->m_nBuyCount})
                               : std::string());
    // Uses the uncapped count, so the mark appears at the limit and beyond it. bLimit also guards
    // pPair, which may be null here.
    if (m_Sprite_Finish) m_Sprite_Finish->SetActive(bLimit && nBought >= pPair->m_nBuyCount);
}

void ArenaShopItemCtrl::Button_ShopBuyOnButtonClick() {
    if (m_pAreneShopPair && m_pAreneShopPair->m_nID > 0) ArenaShopLogic::TryByArenaShop(m_pAreneShopPair->m_nID);
}

// Looks up the item sold, m_nItemID, and not the shop row's own m_nID, which the buy button uses.
void ArenaShopItemCtrl::ShopItemOnButtonClick() {
    if (!m_pAreneShopPair || m_pAreneShopPair->m_nItemID <= 0) return;
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>())
        tips->ShowItemDetail(m_pAreneShopPair->m_nItemID, 0, 1);
}

}  // namespace tolvane
