/*
 * Sends the market's two requests and applies their answers to the role's bags. Both requests take
 * the common lock shared with other requests, and both answer handlers release it as their last
 * step. A purchase moves an instance from the market bag to the main bag, while a refresh replaces
 * the market bag's contents. Neither draws the window directly; they raise update flags for the
 * interface.
 */
#include "features/shops/MarketNet.h"

#include <memory>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "features/shops/MarketLogic.h"
#include "features/shops/ShopTexts.h"
#include "frame/GameMain.h"
#include "messages/ShopMessages.h"
#include "messages/ShopRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "tables/eString_EnumType.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The sound of a bought market instance.
constexpr int32_t kBoughtSound = 9;

// Reads as closed while there is no main role.
bool MarketOpen() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenDuBoNPC();
}

}  // namespace

void MarketNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("MarketNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void MarketNet::ReqByMarket(int64_t nOnlyID) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ByMarketItem>(Msg_C_S_ByMarketItem::kCode);
    if (!msg) return;
    // Taken after the message exists, so a failed creation does not leave the lock held with no
    // answer to free it.
    LogicCommonNet::IsLock(true);
    msg->nOnlyInt = nOnlyID;
    MsgMgr::InsertMsg(msg, 0, true);
}

void MarketNet::ReqTryUpdateMarket(bool bMoney) {
    // Tests the switch here as well, so the rule holds for callers other than the window.
    if (!MarketOpen() || LogicCommonNet::IsLock()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqTryUpdateMarket>(Msg_C_S_ReqTryUpdateMarket::kCode);
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->m_bMoney = bMoney;
    MsgMgr::InsertMsg(msg, 0, true);
}

bool MarketNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case Msg_S_C_ByMarketItem::kCode: AckByMarketItem(*msg); break;
        case MSG_S_C_AckTryUpdateMarket::kCode: AckTryUpdateMarket(*msg); break;
        default: break;
    }
    return true;
}

void MarketNet::AckByMarketItem(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_ByMarketItem*>(&msg)) {
        switch (ack->nResult) {
            case 0: {
                CMainRole* role = GameMain::MainRole();
                CPack* market = role ? role->GetMarketBag() : nullptr;
                // Fetched while the instance is still in the market bag, because the move below
                // takes it from there and the notice needs its id and count.
                const CPack::ItemPtr item = market ? market->GetItemByOnlyeID(ack->nOnlyInt) : nullptr;
                const bool bMoved =
                    role && role->MoveItemToBag(ack->nOnlyInt, ePackType::eType_Market, ePackType::eType_Pack);
                GameLogicManager::GetInstance().PlaySound(kBoughtSound, {}, false, 1.0f);
                // The sound follows the server's success, but the gain notice also needs the
                // instance to have been found and moved on this side.
                if (item && bMoved)
                    LogicCommon::Instance().ShowGetItem(item->GetItemID(), item->GetItemCount(), true, -1, -1);
                UIUpdate::Instance().m_bNowUpdateAlert = true;
                UIUpdate::Instance().m_bNeedUpdateUI = true;
                break;
            }
            case 16: ShopTexts::Tip(eEnumType_PackIsFull); break;
            case 14: ShopTexts::Tip(eEnumType_NoMoneyOrSilver); break;
            default: ShopTexts::Tip(eEnumType_DataError_ReLogin); break;
        }
    }
    // Reached for each result code and also when the cast fails; otherwise later requests would be
    // turned away by the lock.
    LogicCommonNet::IsLock(false);
}

void MarketNet::AckTryUpdateMarket(MsgBase& msg) {
    // Runs before the result is examined, so a refused refresh also gives the remembered button
    // back.
    if (MarketLogic* market = Window<MarketLogic>()) market->SetMarketByEnable(nullptr, true);
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckTryUpdateMarket*>(&msg)) {
        if (ack->m_nResult == 38) {
            ShopTexts::Tip(eEnumType_NoMoneyOrSilver);
        } else if (ack->m_nResult != 0) {
            ShopTexts::Tip(eEnumType_DataError_ReLogin);
        } else if (CMainRole* role = GameMain::MainRole()) {
            if (CPack* bag = role->GetMarketBag()) {
                // The answer carries the whole new stock, not a change to it, so the old goods go
                // first. An answer without a list leaves the market empty.
                bag->Clear();
                if (ack->lstItems)
                    for (const S_CharItem& record : *ack->lstItems) {
                        // Each record gets its own instance, since the bag and the cells share
                        // these pointers.
                        auto item = std::make_shared<CCharItem>();
                        item->SetServerData(record);
                        bag->InitBag(item);
                    }
                // Raised after the bag is filled, so the redraw finds the new goods.
                UIUpdate::Instance().m_bNeedUpdateUI = true;
            }
        }
    }
    LogicCommonNet::IsLock(false);
}

// Matches the extern declaration in the header: the singleton's code is generated in this
// translation unit alone.
template class StaticInstance<MarketNet>;

}  // namespace tolvane
