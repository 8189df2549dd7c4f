/*
 * Sends gift purchases to the server and applies its two answers. InstallMsgHandlers routes
 * incoming messages to ProcessMsg, which picks the handler by message type. A purchase result
 * becomes a tip or a UI refresh, and a bought list goes to the main role, where the gift cells
 * look up their bought mark. Both handlers end by releasing the request lock.
 */
#include "features/shops/GiftNet.h"

#include <vector>

#include "character/LogicCommonNet.h"
#include "features/shops/ShopTexts.h"
#include "frame/GameMain.h"
#include "messages/GiftMessages.h"
#include "messages/ShopRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CMainRole.h"
#include "tables/eString_EnumType.h"
#include "ui/UIUpdate.h"

namespace tolvane {

void GiftNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("GiftNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void GiftNet::ReqByGiftItem(int32_t nGiftID) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqByGiftItem>(Msg_C_S_ReqByGiftItem::kCode);
    if (!msg) return;
    msg->nGiftID = nGiftID;
    MsgMgr::InsertMsg(msg, 0, true);
}

bool GiftNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case Msg_S_C_Ack_ByGiftItem::kCode: AckByGiftItem(msg); break;
        case Msg_S_C_Ack_GiftInfo::kCode: AckGiftInfo(msg); break;
        default: break;
    }
    // Unknown message types also return true; only a null message gives false.
    return true;
}

void GiftNet::AckByGiftItem(MsgBase* msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_ByGiftItem*>(msg)) {
        switch (ack->nResult) {
            // Success only flags the UI for an update; the bought ids are set by AckGiftInfo.
            case 0: UIUpdate::Instance().m_bNeedUpdateUI = true; break;
            case 1: ShopTexts::Tip(eEnumType_ReBuy); break;
            case 3: ShopTexts::Tip(eEnumType_NoOpenFunction); break;
            case 15: ShopTexts::Tip(eEnumType_notsliver); break;
            case 16: ShopTexts::Tip(eEnumType_Pack_NoEnoughtCount); break;
            // Result codes not listed pass without a tip, but the lock is still released below.
            default: break;
        }
    }
    LogicCommonNet::IsLock(false);
}

void GiftNet::AckGiftInfo(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_GiftInfo*>(msg);
    CMainRole* role = GameMain::MainRole();
    if (ack && role) {
        // The server's list is data: only ids above 0 are packs, and a kind
        // outside the three changes no list.
        std::vector<int32_t> ids;
        if (ack->lstGiftID)
            for (int32_t nID : *ack->lstGiftID)
                if (nID > 0) ids.push_back(nID);
        // With kind 2, a list of 12, 0, -4, 15 is stored as 12, 15. A null list with a valid kind
        // stores an empty one.
        if (ack->nType >= 1 && ack->nType <= 3) role->SetGiftID(ack->nType, ids);
    }
    LogicCommonNet::IsLock(false);
}

// The one instantiation behind the header's extern template declaration; without it the
// singleton's members would not link.
template class StaticInstance<GiftNet>;

}  // namespace tolvane
