// The prayer request and its answer (1567).

#include "features/exploration/QiFuNet.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/exploration/QiFuLogic.h"
#include "messages/QuestRequests.h"
#include "messages/WorldMapMessages.h"
#include "net/JasonMsgProcess.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Create;
using common_net::Send;
using common_net::ShowTip;
using common_net::Text;

namespace {

// A refused prayer's tip by its code; codes without one show nothing.
void ShowRefusedPrayer(int32_t nResult) {
    switch (nResult) {
        case 1: ShowTip(eEnumType_QiFuTestNoGet); break;
        // The tip needs the map's name, so it appears only when the configured id is at least 1
        // and leads to a map row; otherwise this refusal shows nothing.
        case 2: {
            const int32_t nMapID = CommonXML::Instance().m_nQiFuPreMapID;
            const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
            const CWorldMapCfgPair* map = nMapID >= 1 && maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
            if (map) ShowTip(FormatComposite(Text(eEnumType_NoPreMapPass), {map->m_strMapName}));
            break;
        }
        case 3: ShowTip(eEnumType_NoOpenFunction); break;
        case 5: ShowTip(eEnumType_QiFuAlready); break;
        case 8: ShowTip(eEnumType_QiFuMaxCount); break;
        case 15: ShowTip(eEnumType_notsliver); break;
        default: break;
    }
}

}  // namespace

void QiFuNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("QiFuNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void QiFuNet::ReqQiFuOpe(int32_t nOpeType) {
    auto msg = Create<Msg_C_S_ReqQiFuOpe>();
    // Without a message object the request ends here and no answer will follow.
    if (!msg) return;
    msg->nOpeType = nOpeType;
    Send(msg);
}

bool QiFuNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // The cast picks out the answer. Another message class is ignored, yet the method still
    // returns true for it.
    if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_QiFuOpe*>(msg)) AckQiFuOpe(*ack);
    return true;
}

void QiFuNet::AckQiFuOpe(const Msg_S_C_Ack_QiFuOpe& msg) {
    QiFuLogic* window = Window<QiFuLogic>();
    // The answer may arrive after the window was closed; a hidden window then neither plays the
    // effect nor redraws.
    const bool bShown = window && window->IsShow();
    // The result is tested before the operation, so a refused prayer gets its tip while a refused
    // reward passes without one.
    if (msg.nResult != 0) {
        if (msg.nOpeType == eQiFuOpeType_QiYuan) ShowRefusedPrayer(msg.nResult);
    } else if (msg.nOpeType == eQiFuOpeType_QiYuan) {
        // The effect starts from the old tier and the success type decides how it goes on, so both
        // come from the answer itself.
        if (bShown) window->ShowQiFuSucc(msg.nOldQiFuID, msg.nSuccType);
    } else if (msg.nOpeType == eQiFuOpeType_Reward) {
        if (bShown) window->Refresh();
    }
    // Every branch above falls through to this release; an early return added there would skip it.
    LogicCommonNet::IsLock(false);
}

template class StaticInstance<QiFuNet>;

}  // namespace tolvane
