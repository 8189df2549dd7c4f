/*
 * Sends the two achievement claims and applies the server's answers to them. ProcessMsg,
 * registered with JasonMsgProcess, picks the handler by message type; the handler casts to the
 * concrete answer, shows a tip or asks for a UI refresh, and then frees the lock shared through
 * LogicCommonNet. The level answer also writes its values into the main role, which the refreshed
 * windows can then read.
 */
#include "features/activities/AchievementNet.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "frame/GameMain.h"
#include "messages/QuestRequests.h"
#include "messages/TaskMessages.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgBase.h"
#include "player/CMainRole.h"
#include "tables/CItemTable.h"

namespace tolvane {

using common_net::Create;
using common_net::NeedUpdateUI;
using common_net::Send;
using common_net::ShowTip;
using common_net::Text;

namespace {

// The item that stands for achievement experience in reward slots and tips.
constexpr int32_t kAchExpItemID = 9;

}  // namespace

void AchievementNet::ReqDoneAchievement(int32_t nAchiID) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqDoneAchieve>();
    if (!msg) return;
    // Taken only once the message exists. If it were taken earlier, a failed Create would leave
    // the lock held with no answer coming to release it.
    LogicCommonNet::IsLock(true);
    msg->m_nAchiID = nAchiID;
    Send(msg);
}

void AchievementNet::ReqAchLevelReward(int32_t nAchLevel) {
    auto msg = Create<Msg_C_S_ReqAchLevelReward>();
    if (!msg) return;
    msg->nAchLevel = nAchLevel;
    Send(msg);
}

void AchievementNet::InstallMsgHandlers() {
    // The lambda captures nothing and looks the hub up on each message, so the registration holds
    // no pointer to it.
    JasonMsgProcess::GetInstance().InstallHandler("AchievementNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

bool AchievementNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1038: AckDoneAchievement(*msg); break;
        case 1554: AckAchLevelExp(*msg); break;
        default: break;
    }
    return true;
}

void AchievementNet::AckDoneAchievement(MsgBase& msg) {
    // The counters and rewards arrive with the server's own updates; the
    // answer only tells how the claim went.
    if (const auto* ack = dynamic_cast<MSG_S_C_AckDoneAchieve*>(&msg)) {
        switch (ack->m_nResult) {
            case 0: NeedUpdateUI(); break;
            case 1:
            case 2:
            case 3: ShowTip(eEnumType_NoMeetCond); break;
            case 8: ShowTip(eEnumType_HasGeted); break;
            case 16: ShowTip(eEnumType_PackIsFull); break;
            default: ShowTip(eEnumType_DataError_ReLogin); break;
        }
    }
    // Stands outside the cast, so an answer of an unexpected type still frees the lock.
    LogicCommonNet::IsLock(false);
}

void AchievementNet::AckAchLevelExp(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<Msg_S_C_Ack_AchLevelExp*>(&msg)) {
        // The server's level, reward level and experience hold whatever the
        // result says.
        if (CMainRole* role = GameMain::MainRole()) {
            // Stored before the switch, so the new values are in place when NeedUpdateUI is
            // called.
            role->SetAchLevel(ack->nAchLevel);
            role->SetAchRewardLevel(ack->nAchRewardLevel);
            role->SetAchExp(ack->nAchExp);
        }
        switch (ack->nResult) {
            case 0: {
                const CItemTable* items = CItemTable::Instance();
                const CItemPair* item = items ? items->GetItemPair(kAchExpItemID) : nullptr;
                // A gain of 0 or a missing item row drops only the tip; the refresh below still
                // runs.
                if (ack->nAddExp > 0 && item)
                    ShowTip(FormatComposite(Text(eEnumType_AddItemInfo), {item->m_strName, ack->nAddExp}));
                NeedUpdateUI();
                break;
            }
            case 16: ShowTip(eEnumType_PackIsFull); break;
            case 8: ShowTip(eEnumType_MaxLevel); break;
            default: break;
        }
    }
    LogicCommonNet::IsLock(false);
}

// Pairs with the extern template in the header: the singleton is instantiated here alone, and
// without this line its users would not link.
template class StaticInstance<AchievementNet>;

}  // namespace tolvane
