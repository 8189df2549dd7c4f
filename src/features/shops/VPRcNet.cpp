#include "features/shops/VPRcNet.h"

#include <memory>

#include "features/shops/WaitingVPLogic.h"
#include "frame/GameMain.h"
#include "messages/PaymentRequests.h"
#include "net/MsgMgr.h"
#include "player/CMainRole.h"
#include "world/Window.h"

namespace tolvane {

void VPRcNet::ReqRc(const std::string& strReceipt, int32_t nServerID, const std::string& strTransactionID,
                    bool bRestore) {
    auto msg = std::make_shared<MsgC_PM_ComCoreB>();
    if (msg->SetTransactionID(strTransactionID)) {
        msg->Init(0);
        msg->m_sMsgHead.m_nServerID = nServerID;
        if (const CMainRole* role = GameMain::MainRole()) msg->m_n64CharacterID = role->OnlyID();
        msg->m_szComCore = strReceipt;
        msg->m_bBy = !bRestore;
        MsgMgr::InsertMsg(msg, 0, true);
    }
    if (WaitingVPLogic* waiting = Window<WaitingVPLogic>()) waiting->ShowWaitInfo(false, "");
}

}  // namespace tolvane
