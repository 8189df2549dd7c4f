/*
 * Sends fight-item requests under the common request lock and frees that lock when message 1087
 * comes back, so a second request made in between is dropped.
 */
#include "battle/MainBattleNet.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "messages/BattleMessages.h"
#include "messages/BattleRequests.h"
#include "net/JasonMsgProcess.h"

namespace tolvane {

void MainBattleNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("MainBattleNet.ProcessMsg",
                                                  [](MsgBase& msg) { return GetInstance().ProcessMsg(&msg); });
}

bool MainBattleNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // A message numbered 1087 but of another class fails the cast and leaves the lock held, yet it
    // still counts as handled.
    if (msg->m_sMsgHead.m_stMsgType == 1087)
        if (const auto* ack = dynamic_cast<const Msg_S_C_UseFightItem*>(msg)) OnMsgAckUseFightItem(*ack);
    return true;
}

void MainBattleNet::ReqUseFightItem(int32_t nIndex) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = common_net::Create<Msg_C_S_UseFightItem>();
    if (!msg) return;
    // Locked only once the message exists: a failed Create must not leave a lock that no answer
    // would release.
    LogicCommonNet::IsLock(true);
    msg->nIndex = nIndex;
    common_net::Send(msg);
}

// What the item changes is the server's business: the answer only frees the
// request lock.
void MainBattleNet::OnMsgAckUseFightItem(const Msg_S_C_UseFightItem&) { LogicCommonNet::IsLock(false); }

template class StaticInstance<MainBattleNet>;

}  // namespace tolvane
