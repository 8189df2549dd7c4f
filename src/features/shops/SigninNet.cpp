/*
 * Sends the daily sign-in request and handles the server's answer. The request is queued only
 * while the common request lock is free, and the answer reaches AckSignin through the handler that
 * InstallMsgHandlers registers, so that call has to come before the first answer. Success raises
 * two UIUpdate flags instead of drawing a window itself, and a refusal becomes a tip chosen by
 * result code.
 */
#include "features/shops/SigninNet.h"

#include "character/LogicCommonNet.h"
#include "features/shops/ShopTexts.h"
#include "messages/GiftMessages.h"
#include "messages/QuestRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "tables/eString_EnumType.h"
#include "ui/UIUpdate.h"

namespace tolvane {

void SigninNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("SigninNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void SigninNet::ReqSignin(int32_t nID) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqSignin>(Msg_C_S_ReqSignin::kCode);
    if (!msg) return;
    msg->nID = nID;
    MsgMgr::InsertMsg(msg, 0, true);
}

bool SigninNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    if (msg->m_sMsgHead.m_stMsgType == Msg_S_C_Ack_Signin::kCode) AckSignin(msg);
    return true;
}

void SigninNet::AckSignin(MsgBase* msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_Signin*>(msg)) {
        switch (ack->nResult) {
            case 0:
                UIUpdate::Instance().m_bNeedUpdateUI = true;
                UIUpdate::Instance().m_bNowUpdateAlert = true;
                break;
            case 3: ShopTexts::Tip(eEnumType_HeroMax); break;
            case 16: ShopTexts::Tip(eEnumType_PackIsFull); break;
            case 21: ShopTexts::Tip(eEnumType_HasGeted); break;
            case 28: ShopTexts::Tip(eEnumType_NoOpenFunction); break;
            case 29: ShopTexts::Tip(eEnumType_AllRewardFinish); break;
            default: ShopTexts::Tip(eEnumType_DataError_ReLogin); break;
        }
    }
    // Runs for success, for refusal and for a message that fails the cast, so an answer with this
    // code cannot leave the lock held.
    LogicCommonNet::IsLock(false);
}

template class StaticInstance<SigninNet>;

}  // namespace tolvane
