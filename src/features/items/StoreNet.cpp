/*
 * Sends the requests of the bag and the warehouse, and carries out the server's answers on the
 * main role. A request changes nothing locally; the item moves, or gets its new lock state, only
 * once an answer with result 0 arrives. ProcessMsg picks the answer handler by message code, and
 * the handler then either updates the role and raises the redraw flag or shows a tip for the
 * refusal.
 */
#include "features/items/StoreNet.h"

#include "character/LogicCommonNet.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

void RaiseRefresh() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

}  // namespace

void StoreNet::ReqMoveItemToBag(int64_t lItemOnlyID, ePackType eSrcPackType, ePackType eDesPackType) {
    // A request made while the common lock is held is dropped without a tip, not queued. The lock
    // belongs to LogicCommonNet, so whatever else takes it there blocks this move too.
    if (LogicCommonNet::IsLock()) return;
    LogicCommonNet::IsLock(true);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqMoveItemToBag>(Msg_C_S_ReqMoveItemToBag::kCode);
    if (!msg) return;
    msg->m_lOnlyItemID = lItemOnlyID;
    msg->m_eSrcPackType = eSrcPackType;
    msg->m_eDesPackType = eDesPackType;
    MsgMgr::InsertMsg(msg, 0, true);
}

void StoreNet::ReqLockItem(int64_t lItemOnlyID, bool bLock) {
    if (LogicCommonNet::IsLock()) return;
    LogicCommonNet::IsLock(true);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqLockItem>(Msg_C_S_ReqLockItem::kCode);
    if (!msg) return;
    msg->lItemOnlyID = lItemOnlyID;
    msg->bIsLock = bLock;
    MsgMgr::InsertMsg(msg, 0, true);
}

void StoreNet::ReqAddSpoilBagCount() {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqAddSpoilBagCount>(Msg_C_S_ReqAddSpoilBagCount::kCode);
    if (!msg) return;
    MsgMgr::InsertMsg(msg, 0, true);
}

void StoreNet::InstallMsgHandlers() {
    // The handler captures nothing and looks the instance up again for each message.
    JasonMsgProcess::GetInstance().InstallHandler("StoreNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

bool StoreNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // The code only selects a handler. Each handler checks the real type again with dynamic_cast,
    // so a message of another class under the same code changes no item.
    switch (msg->m_sMsgHead.m_stMsgType) {
        case MSG_S_C_AckMoveItemToBag::kCode: AckMoveItemToBag(*msg); break;
        case Msg_S_C_AckLockItem::kCode: AckLockItem(*msg); break;
        case Msg_S_C_Ack_AddSpoilBagCount::kCode: AckAddSpoilBagCount(*msg); break;
        default: break;
    }
    return true;
}

void StoreNet::AckMoveItemToBag(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckMoveItemToBag*>(&msg)) {
        switch (ack->m_nResult) {
            case 0:
                // The move is replayed with the item and pack types of the answer, not with those
                // of the request. Without a main role only the redraw is asked for.
                if (CMainRole* role = GameMain::MainRole())
                    role->MoveItemToBag(ack->m_lOnlyItemID, ack->m_eSrcPackType, ack->m_eDesPackType);
                RaiseRefresh();
                break;
            case 1: break;
            case 16: ItemTips::Show(140); break;
            case 17: ItemTips::Show(1398); break;
            case 18: ItemTips::Show(319); break;
            case 19: ItemTips::Show(318); break;
            default: ItemTips::Show(299); break;
        }
    }
    // Stands outside the cast and the switch, so each result frees the lock, refusals included.
    LogicCommonNet::IsLock(false);
}

void StoreNet::AckLockItem(MsgBase& msg) {
    // Freed first because the paths below leave early.
    LogicCommonNet::IsLock(false);
    const auto* ack = dynamic_cast<const Msg_S_C_AckLockItem*>(&msg);
    if (!ack) return;
    switch (ack->m_nResult) {
        case 0: {
            CMainRole* role = GameMain::MainRole();
            CPack* bag = role ? role->GetBag() : nullptr;
            const CPack::ItemPtr item = bag ? bag->GetItemByOnlyeID(ack->m_lItemOnlyID) : nullptr;
            // An item no longer in the bag gets neither the change nor a redraw.
            if (!item) break;
            // The state comes from the answer and is not toggled, so the same answer twice leaves
            // the same state.
            item->IsLock(ack->bIsLock);
            RaiseRefresh();
            break;
        }
        case 1: ItemTips::Show(309); break;
        default: ItemTips::Show(299); break;
    }
}

void StoreNet::AckAddSpoilBagCount(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_AddSpoilBagCount*>(&msg)) {
        switch (ack->nResult) {
            // The warehouse reads its capacity from the role's attribute on
            // every redraw; the answer only asks for one.
            case 0: RaiseRefresh(); break;
            case 15: ItemTips::Show(11); break;
            case 16: ItemTips::Show(1400); break;
            default: break;
        }
    }
    LogicCommonNet::IsLock(false);
}

template class StaticInstance<StoreNet>;

}  // namespace tolvane
