// The tower's requests and answers (1127, 1128, 1565).

#include "features/exploration/PaTaNet.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "features/exploration/PaTaLogic.h"
#include "messages/ShopRequests.h"
#include "messages/WorldMapMessages.h"
#include "net/JasonMsgProcess.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Create;
using common_net::NeedUpdateUI;
using common_net::Send;
using common_net::ShowTip;

namespace {

constexpr int32_t kTowerError = 356;
constexpr int32_t kLevelTooLow = 314;
constexpr int32_t kCannotSweep = 355;
constexpr int32_t kNoMoneyOrSilver = 317;
constexpr int32_t kAllGifts = 1367;
constexpr int32_t kGiftAhead = 1369;
constexpr int32_t kNothingToClaim = 1040;
constexpr int32_t kBagFull = 66;

// Result 0 sets m_bNeedShow before the refresh is raised, so a refresh that looks at the flag
// finds it set; without a tower window only the refresh is raised. A result other than 0, 3 or 13
// ends in the re-login tip.
void AckFightWin(const Msg_S_C_Ack_PaTaFightWin& msg) {
    switch (msg.nResult) {
        case 0:
            if (PaTaLogic* tower = Window<PaTaLogic>()) tower->m_bNeedShow = true;
            NeedUpdateUI();
            break;
        case 3: ShowTip(kTowerError); break;
        case 13: ShowTip(kLevelTooLow); break;
        default: ShowTip(eEnumType_DataError_ReLogin); break;
    }
}

void AckSaoDang(const Msg_S_C_Ack_SaoDang& msg) {
    switch (msg.nResult) {
        case 0: NeedUpdateUI(); break;
        case 3: ShowTip(kCannotSweep); break;
        case 13: ShowTip(kLevelTooLow); break;
        case 15: ShowTip(kNoMoneyOrSilver); break;
        default: ShowTip(eEnumType_DataError_ReLogin); break;
    }
}

void AckGiftReward(const Msg_S_C_Ack_PaTaGiftReward& msg) {
    switch (msg.nResult) {
        case 0: NeedUpdateUI(); break;
        case 1: ShowTip(kAllGifts); break;
        case 2: ShowTip(kGiftAhead); break;
        case 3: ShowTip(kNothingToClaim); break;
        case 4: ShowTip(kBagFull); break;
        // Unlike the fight and sweep answers, an unlisted result passes without a tip.
        default: break;
    }
}

}  // namespace

void PaTaNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("PaTaNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void PaTaNet::ReqPaTaFightWin(int32_t nLayer) {
    auto msg = Create<Msg_C_S_Req_PaTaFightWin>();
    // The lock comes after this test: a message that could not be made gets no answer, and the
    // lock would stay on, since ProcessMsg is what releases it.
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->nLayer = nLayer;
    Send(msg);
}

void PaTaNet::ReqSaoDang(int32_t nCurLayer) {
    auto msg = Create<Msg_C_S_Req_SaoDang>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->nCurLayer = nCurLayer;
    Send(msg);
}

void PaTaNet::ReqPaTaGiftReward() { Send(Create<Msg_C_S_ReqPaTaGiftReward>()); }

bool PaTaNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // The code picks the branch and the cast then checks the real type. A message whose type does
    // not match its code brings no tip or refresh, yet still reaches the lock release.
    switch (msg->m_sMsgHead.m_stMsgType) {
        case Msg_S_C_Ack_PaTaFightWin::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_PaTaFightWin*>(msg)) AckFightWin(*ack);
            break;
        case Msg_S_C_Ack_SaoDang::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_SaoDang*>(msg)) AckSaoDang(*ack);
            break;
        case Msg_S_C_Ack_PaTaGiftReward::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_PaTaGiftReward*>(msg)) AckGiftReward(*ack);
            break;
        default: break;
    }
    // Reached by every message that is not null, whatever its code or result, so a refusal frees
    // the lock as a success does. An early return from a case above would skip this.
    LogicCommonNet::IsLock(false);
    return true;
}

// The one definition behind the header's extern template declaration.
template class StaticInstance<PaTaNet>;

}  // namespace tolvane
