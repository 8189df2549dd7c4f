/*
 * Sends the request to create a role and applies the server's answer. ReqCreate clears the marks
 * of the previous answer, and ProcessMsg passes a matching message to OnMsgAckCreate, which either
 * hands the new role to the CreateLogic window or shows a tip with the reason for refusal.
 */
#include "account/CreateNet.h"

#include "account/CreateLogic.h"
#include "account/LoginLogic.h"
#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "messages/AccountMessages.h"
#include "messages/LoginRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

void CreateNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("CreateNet.ProcessMsg",
                                                  [](MsgBase& msg) { return GetInstance().ProcessMsg(&msg); });
}

// An empty name or a failed message creation returns early, leaving the marks of the previous
// request untouched.
void CreateNet::ReqCreate(const std::string& strName, int32_t nSex, int32_t nGeniusID, int32_t nRoleID) {
    if (strName.empty()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqCreate>(88);
    if (!msg) return;
    msg->strName = strName;
    msg->nSex = nSex;
    msg->nGeniusID = nGeniusID;
    msg->nRoleID = nRoleID;
    MsgMgr::InsertMsg(msg, 0, true);
    m_bCreated = false;
    m_nLastCreateRet.reset();
}

bool CreateNet::ProcessMsg(MsgBase* msg) {
    // The type number is tested before the cast; a message of another type or class is dropped,
    // yet still reported as handled.
    if (msg && msg->m_sMsgHead.m_stMsgType == 1183)
        if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_Create*>(msg)) OnMsgAckCreate(*ack);
    return true;
}

void CreateNet::OnMsgAckCreate(const Msg_S_C_Ack_Create& msg) {
    // With two requests sent before any answer, a first result of 0 creates the role and the
    // second answer, perhaps a refusal, ends here without a tip.
    if (m_bCreated) {
        DebugCustom::LogWarning("CreateNet: a create-role answer (result " + IntToString(msg.nResult) +
                                ") after the role was created is ignored");
        return;
    }
    m_nLastCreateRet = msg.nResult;
    // Result codes without a case of their own keep this text.
    eString_EnumType eTip = eEnumType_DataError_ReLogin;
    switch (msg.nResult) {
        case 0:
            if (CreateLogic* window = Window<CreateLogic>())
                window->AckCreate(msg.strName, msg.nSex, msg.nGeniusID, msg.nRoleID);
            // Set even if the window is gone, so a repeated success cannot run AckCreate again.
            m_bCreated = true;
            UIUpdate::Instance().m_bNeedUpdateUI = true;
            LogicCommonNet::IsLock(false);
            return;
        case 25: eTip = eEnumType_NotReName5; break;
        case 26: eTip = eEnumType_NotReName; break;
        case 27: eTip = eEnumType_NotReName4; break;
        case 28: eTip = eEnumType_NotReName3; break;
        default: break;
    }
    // The window stays open with the typed name for another try.
    const std::string strTip = AccountText(eTip);
    if (!strTip.empty()) MessageTipsLogic::ShowTips(strTip);
    LogicCommonNet::IsLock(false);
}

// The header declares this instantiation extern, so the one definition that other units link
// against is made here.
template class StaticInstance<CreateNet>;

}  // namespace tolvane
