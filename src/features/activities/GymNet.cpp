/*
 * Carries the stake operations to the server and stores the answered records in the main role's
 * hero block. A request takes the common lock and stays a plain message; nothing changes locally
 * until the answer arrives through the installed handler. The answer's operation code then decides
 * whether the whole list or one slot is written and which hero model call follows. A refusal
 * changes no slot and at most shows a tip.
 */
#include "features/activities/GymNet.h"

#include <memory>

#include "character/CWSInfo.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "frame/GameMain.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgBase.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"

namespace tolvane {

using common_net::Create;
using common_net::NeedUpdateUI;
using common_net::Send;
using common_net::ShowTip;

namespace {

// The slot of the index, made when missing; none without the hero block or
// for an index outside the five stakes.
CWSInfo* StakeSlot(int32_t nIndex) {
    // The range test comes before the cast to size_t, where -1 would become a huge index. Callers
    // must expect a null result.
    CMainRole* role = GameMain::MainRole();
    HeroDataInfo* block = role ? role->GetCharInfo().m_heroinfo : nullptr;
    if (!block || nIndex < 0 || nIndex >= GameHeroMgr::kWoodenStakeSlots) return nullptr;
    auto& slot = block->m_vWsInfo[static_cast<size_t>(nIndex)];
    if (!slot) slot = std::make_shared<CWSInfo>();
    return slot.get();
}

// Zero means no tip, and the caller tests for it, so result 34 stays silent. A code without its
// own case falls to the default tip.
int32_t TipOf(int32_t nResult) {
    switch (nResult) {
        case 4: return eEnumType_NoItem;
        case 5: return eEnumType_WSErrTip1;
        case 11: return eEnumType_WSErrTip2;
        case 15: return eEnumType_NoMoneyOrSilver;
        case 16: return eEnumType_PackIsFull;
        case 17:
        case 35: return eEnumType_NoFindHero;
        case 29: return eEnumType_MaxLevel;
        case 33: return eEnumType_WSErrTip3;
        case 34: return 0;  // refused without a word
        case 36: return eEnumType_TodayNotCount;
        case 37: return eEnumType_WSErrTip4;
        default: return eEnumType_DataError_ReLogin;
    }
}

}  // namespace

void GymNet::ReqWSOpe(eWSOpeType eOpe, int32_t nWSIndex, int64_t lHeroOnlyID) {
    // The lock is taken only once the message exists, so a failed Create leaves it free for the
    // next request.
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqWoodenStakeOpe>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->nOpe = static_cast<int32_t>(eOpe);
    msg->nWSIndex = nWSIndex;
    msg->lHeroOnlyID = lHeroOnlyID;
    Send(msg);
}

void GymNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("GymNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

bool GymNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // Other message types pass through untouched and still return true; only a null message gives
    // false.
    if (msg->m_sMsgHead.m_stMsgType == 1553) OnMsgAckWSOpe(*msg);
    return true;
}

void GymNet::AckWS_Data(const std::vector<S_WSInfo>& lst) {
    // Entry i belongs to stake i: three entries write slots 0 to 2, and with seven the last two
    // are ignored.
    for (size_t i = 0; i < lst.size() && i < static_cast<size_t>(GameHeroMgr::kWoodenStakeSlots); ++i)
        if (CWSInfo* slot = StakeSlot(static_cast<int32_t>(i))) slot->SetServerData(&lst[i]);
}

void GymNet::AckWS_SetData(int32_t nWSIndex, const std::vector<S_WSInfo>& lst) {
    CWSInfo* slot = StakeSlot(nWSIndex);
    if (slot && !lst.empty()) slot->SetServerData(&lst.front());
}

void GymNet::OnMsgAckWSOpe(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<Msg_S_C_AckWoodenStakeOpe*>(&msg)) {
        if (ack->nResult == 0) {
            // Without a main role there is no hero block to write, so the UI update is skipped
            // too, but the lock below is still released.
            if (GameMain::MainRole()) {
                GameMain& main = GameMain::GetInstance();
                switch (static_cast<eWSOpeType>(ack->nOpe)) {
                    case eWSOpeType::eWSOT_ReqData:
                    case eWSOpeType::eWSOT_ReqCalc:
                    case eWSOpeType::eWSOT_GetAllTrick: AckWS_Data(ack->lstWSInfo); break;
                    case eWSOpeType::eWSOT_GetAll:
                        // The records go in before the model call, so the slots already hold the
                        // answer when it runs. The same order is kept for start and stop.
                        AckWS_Data(ack->lstWSInfo);
                        main.ClearHeroPosModel();
                        break;
                    case eWSOpeType::eWSOT_Start:
                    case eWSOpeType::eWSOT_Stop:
                        AckWS_SetData(ack->nWSIndex, ack->lstWSInfo);
                        main.UpdateHeroPosModel(ack->nWSIndex);
                        break;
                    case eWSOpeType::eWSOT_LvUp:
                    case eWSOpeType::eWSOT_Teach: AckWS_SetData(ack->nWSIndex, ack->lstWSInfo); break;
                    default: break;  // the quick collection and unknown operations change no slot
                }
                NeedUpdateUI();
            }
        } else if (const int32_t nTip = TipOf(ack->nResult)) {
            ShowTip(nTip);
        }
    }
    // Reached after success, refusal and a failed cast alike. An early return above would keep the
    // lock held, and ReqWSOpe would drop each later request.
    LogicCommonNet::IsLock(false);
}

template class StaticInstance<GymNet>;

}  // namespace tolvane
