// The common request hub's core answers: the rename, the server's tips and
// data error, and the main role's buffs.

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapMessages.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CMainRole.h"
#include "tables/CStringTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace common_net {

const std::string& Text(int32_t nID) {
    static const std::string kEmpty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : kEmpty;
}

void ShowTip(const std::string& strText) {
    if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
}

void ShowTip(int32_t nID) { ShowTip(Text(nID)); }

void ShowFatalBox(const std::string& strText) {
    // The client has stopped: a box that closed would leave the player with
    // nothing on screen to say why.
    MessageBoxLogic::Show(Text(eEnumType_WarmAlarm), strText, {}, eTypeConfirm, true);
}

void NeedUpdateUI() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

}  // namespace common_net

bool LogicCommonNet::OnMsgAckName(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_ReName*>(msg);
    if (!ack) return false;
    if (ack->nResult == 0) {
        if (CMainRole* role = GameMain::MainRole()) role->SetName(ack->strName);
        common_net::NeedUpdateUI();
    } else {
        int32_t nText = eEnumType_DataError_ReLogin;
        switch (ack->nResult) {
            case 13: nText = eEnumType_NoLevel; break;
            case 25: nText = eEnumType_NotReName5; break;
            case 26: nText = eEnumType_NotReName; break;
            case 27: nText = eEnumType_NotReName4; break;
            case 28: nText = eEnumType_NotReName3; break;
            default: break;
        }
        common_net::ShowTip(nText);
    }
    IsLock(false);
    return true;
}

bool LogicCommonNet::OnMsgTips(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Tips*>(msg);
    if (!ack) return false;
    if (ack->bTips) {
        MessageTipsLogic::ShowTips(ack->strText);
    } else {
        // A box that ends the session must not be closed by its buttons.
        MessageBoxLogic::Show(common_net::Text(eEnumType_WarmAlarm), ack->strText, {}, eTypeConfirm, ack->bNotClose);
    }
    if (ack->bNotClose) {
        // The server ends the session: nothing more may go out.
        NetworkUtility::Close(0);
        LogicCommon::m_bNotGame = true;
        MsgMgr::GetInstance().SetCanSendMsg(false);
    }
    return true;
}

bool LogicCommonNet::OnMsgAckDataError(MsgBase* msg) {
    if (!msg) return false;
    GameError(false);
    return true;
}

bool LogicCommonNet::OnMsgAckBuffList(MsgBase* msg) {
    if (!msg) return false;
    CMainRole* role = GameMain::MainRole();
    return role && role->InitBufferList(*msg);
}

bool LogicCommonNet::OnMsgAddBuffer(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AddBuffer*>(msg);
    if (!ack) return false;
    if (CMainRole* role = GameMain::MainRole()) role->ShowGetBufferTips(ack->nBufferID, true);
    return true;
}

}  // namespace tolvane
