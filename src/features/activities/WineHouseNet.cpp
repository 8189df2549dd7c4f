/*
 * Sends two wine house requests under the shared network lock and registers a handler that accepts
 * the answers.
 */
#include "features/activities/WineHouseNet.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "messages/HeroRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgBase.h"

namespace tolvane {

using common_net::Create;
using common_net::Send;

void WineHouseNet::ReqTryUpdateHero(bool bMoney) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqTryUpdateHero>();
    if (!msg) return;
    // The lock is taken after the message exists, so a failed Create doesn't leave it held with
    // nothing sent.
    LogicCommonNet::IsLock(true);
    msg->m_bMoney = bMoney;
    Send(msg);
}

void WineHouseNet::ReqTryHeroRecruit(int32_t nIndex) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqTryHeroRecruit>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->m_nIndex = nIndex;
    Send(msg);
}

bool WineHouseNet::ProcessMsg(MsgBase* msg) { return msg != nullptr; }

void WineHouseNet::InstallMsgHandlers() {
    // The handler passes the address of a reference, so ProcessMsg gets a non-null pointer and
    // returns true.
    JasonMsgProcess::GetInstance().InstallHandler("WineHouseNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

template class StaticInstance<WineHouseNet>;

}  // namespace tolvane
