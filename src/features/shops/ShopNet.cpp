/*
 * Sends the two kinds of purchase request and turns their answers into window updates or tips. A
 * request takes the common lock of LogicCommonNet and queues its message; the answer comes in
 * through the handler InstallMsgHandlers sets up, is told apart by its code, and releases the lock
 * as its last step. Both kinds share that one lock, so a purchase of either kind holds back the
 * other until it is answered.
 */
#include "features/shops/ShopNet.h"

#include <memory>

#include "character/LogicCommonNet.h"
#include "features/shops/ShopLogic.h"
#include "features/shops/ShopTexts.h"
#include "frame/GameMain.h"
#include "messages/ShopMessages.h"
#include "messages/ShopRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "tables/eString_EnumType.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The tip of a refused purchase. The two answers share the table but for
// the codes the shelf purchase adds (prestige, hidden goods, bad shelf).
int32_t RefusalText(int32_t nResult, bool bShelf) {
    // Result 0 does not come here, as both callers take it for a success. As an example, 24 gives
    // the prestige text for a shelf purchase but the log-in-again text for a plain one.
    switch (nResult) {
        case 1:
        case 4: return eEnumType_NoItem;
        case 8: return eEnumType_HeroMax;
        case 15: return eEnumType_NoMoneyOrSilver;
        case 16: return eEnumType_PackIsFull;
        case 24: return bShelf ? eEnumType_notPrestige : eEnumType_DataError_ReLogin;
        case 32: return bShelf ? eEnumType_ErrBuyCountOrHide : eEnumType_DataError_ReLogin;
        case 33: return bShelf ? eEnumType_ErrShelfType : eEnumType_DataError_ReLogin;
        default: return eEnumType_DataError_ReLogin;
    }
}

// A successful purchase: the window's answer step, then the wine house
// (which opened the shop over itself) loses the shop, the preview card
// closes, and every shown window redraws on the next frame.
void Bought(int32_t nShopID, int32_t nShopType, bool bShelf) {
    // Without a main role nothing is redrawn; the caller still releases the request lock.
    if (!GameMain::MainRole()) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (const auto shop = Window<ShopLogic>()) {
        if (bShelf) shop->AckTryByShopItemEx(nShopID, 0, nShopType);
        else shop->AckTryByShopItem(nShopID, 0);
    }
    if (const auto wine = hub.FindLogicModule(eAllUIs::eUI_WineHouseScene); wine && wine->IsShow())
        hub.SetUIVisable(eAllUIs::eUI_Shop, false);
    if (const auto card = hub.FindLogicModule(eAllUIs::eUI_HeroCommon); card && card->IsShow()) card->SetVisible(false);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

}  // namespace

void ShopNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("ShopNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void ShopNet::ReqTryByShopItemEx(int32_t nShopID, int32_t nBuyCount, int32_t nType) {
    // A second press while an answer is pending is dropped without a tip.
    if (LogicCommonNet::IsLock()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqTryByShopItemEx>(Msg_C_S_ReqTryByShopItemEx::kCode);
    if (!msg) return;
    // The lock is taken only once the message exists. Taken earlier, a failed creation would leave
    // it held with no answer on the way to release it.
    LogicCommonNet::IsLock(true);
    msg->nShopID = nShopID;
    msg->nBuyCount = nBuyCount;
    msg->nShopType = nType;
    MsgMgr::InsertMsg(msg, 0, true);
}

void ShopNet::ReqTryByShopItem(int32_t nShopID, int32_t nBuyCount) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqTryByShopItem>(Msg_C_S_ReqTryByShopItem::kCode);
    if (!msg) return;
    // Same order as in the shelf request: message first, then the lock.
    LogicCommonNet::IsLock(true);
    msg->m_nShopID = nShopID;
    msg->m_nByCount = nBuyCount;
    MsgMgr::InsertMsg(msg, 0, true);
}

bool ShopNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case MSG_S_C_AckTryByShopItemEx::kCode: AckTryByShopItemEx(*msg); break;
        case MSG_S_C_AckTryByShopItem::kCode: AckTryByShopItem(*msg); break;
        default: break;
    }
    return true;
}

void ShopNet::AckTryByShopItem(MsgBase& msg) {
    // The code chose this method, but the fields are read only if the message really is of that
    // type; otherwise no tip and no redraw follow.
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckTryByShopItem*>(&msg)) {
        if (ack->m_nResult == 0) Bought(ack->m_nShopID, eShelfType_Shop, false);
        else ShopTexts::Tip(RefusalText(ack->m_nResult, false));
    }
    LogicCommonNet::IsLock(false);
}

void ShopNet::AckTryByShopItemEx(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckTryByShopItemEx*>(&msg)) {
        if (ack->m_nResult == 0) Bought(ack->m_nShopID, ack->m_nShopType, true);
        else ShopTexts::Tip(RefusalText(ack->m_nResult, true));
    }
    // Released for a success, a refusal and a message of the wrong type alike; while it stays
    // held, both request methods return at their first line.
    LogicCommonNet::IsLock(false);
}

// The one instantiation that the extern template line in the header refers to.
template class StaticInstance<ShopNet>;

}  // namespace tolvane
