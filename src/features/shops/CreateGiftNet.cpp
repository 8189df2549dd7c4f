/*
 * Sends the two new-role gift requests and turns the server's answers into tips. Each request is
 * built, given its index and queued through MsgMgr; the answer comes back through the handler that
 * InstallMsgHandlers registers, which must therefore run before an answer is due. No state is kept
 * here between a request and its answer.
 */
#include "features/shops/CreateGiftNet.h"

#include "character/LogicCommonNet.h"
#include "features/shops/ShopTexts.h"
#include "messages/GiftMessages.h"
#include "messages/QuestRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "tables/eString_EnumType.h"

namespace tolvane {

void CreateGiftNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("CreateGiftNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void CreateGiftNet::ReqCreateGift(int32_t nIndex) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqCreateGift>(Msg_C_S_ReqCreateGift::kCode);
    if (!msg) return;
    msg->nIndex = nIndex;
    MsgMgr::InsertMsg(msg, 0, true);
}

void CreateGiftNet::ReqRewardCreateGift(int32_t nIndex) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqRewardCreateGift>(Msg_C_S_ReqRewardCreateGift::kCode);
    if (!msg) return;
    msg->nIndex = nIndex;
    MsgMgr::InsertMsg(msg, 0, true);
}

// A null message gives false; a message that is neither answer passes through and still gives
// true. Results without a tip end silently, but for both answers the lock is released whatever the
// result.
bool CreateGiftNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    if (const auto* created = dynamic_cast<const Msg_S_C_Ack_CreateGiftResult*>(msg)) {
        if (created->m_nResult == 2) ShopTexts::Tip(eEnumType_NoCanCreateGift);
        LogicCommonNet::IsLock(false);
    } else if (const auto* claimed = dynamic_cast<const Msg_S_C_Ack_RewardCreateGift*>(msg)) {
        switch (claimed->m_nResult) {
            case 1: ShopTexts::Tip(eEnumType_AlreadyRewardCreateGift); break;
            case 2: ShopTexts::Tip(eEnumType_NoCreateGift); break;
            case 4: ShopTexts::Tip(eEnumType_Pack_NoEnoughtCount); break;
            default: break;
        }
        LogicCommonNet::IsLock(false);
    }
    return true;
}

template class StaticInstance<CreateGiftNet>;

}  // namespace tolvane
