/*
 * Sends the client's requests for pool tasks, bounties and quests, and applies the server's
 * answers to the role, the managers and the open windows. A request builds a message, fills in its
 * arguments and sends it. Answers come back through ProcessMsg, which picks a handler by the
 * header's code; the handler casts the message to its own type and acts only on what it can use.
 * The common request lock is the shared state: ReqDoneTask takes it, and many answers release it,
 * even answers to requests that never took it.
 */
#include "features/activities/TaskPoolNet.h"

#include <memory>
#include <string>
#include <string_view>

#include "character/CharInfo.h"
#include "character/CharRecords.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "character/MasterDataInfo.h"
#include "core/DebugCustom.h"
#include "core/DictionaryView.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskMgr.h"
#include "features/activities/TaskRewardLogic.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/QuestRecords.h"
#include "messages/QuestRequests.h"
#include "messages/TaskMessages.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgBase.h"
#include "player/CMainRole.h"
#include "tables/CGuideTables.h"
#include "tables/CQuestTable.h"
#include "ui/Logic.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Create;
using common_net::NeedUpdateUI;
using common_net::Send;
using common_net::ShowTip;

namespace {

// One null result covers a missing table as well as a missing row, so callers test a single
// pointer.
const CQuestPair* Quest(int32_t nQuestID) {
    const CQuestTable* table = CQuestTable::Instance();
    return table ? table->GetQuestPair(nQuestID) : nullptr;
}

// A window that does not exist counts as not shown, so callers need no null check of their own.
template <class W>
bool Shown() {
    W* window = Window<W>();
    return window && window->IsShow();
}

// Releases the lock without asking who took it. A handler that calls this does so on every path,
// so a failed or unusable answer cannot leave later requests blocked.
void Unlock() { LogicCommonNet::IsLock(false); }

}  // namespace

// ---- requests ----------------------------------------------------------------------

void TaskPoolNet::ReqDoneTask(int32_t nTaskIndex) {
    // A second tap finds the lock still held and ends here, so no further completion goes out
    // until an answer releases it.
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqDoneTask>();
    if (!msg) return;
    // Taken only once the message exists. Taken earlier, it would stay held after a failed
    // creation, with no answer on its way to release it.
    LogicCommonNet::IsLock(true);
    msg->m_nTaskIndex = nTaskIndex;
    Send(msg);
}

// Neither looks at the lock nor takes it, so repeated calls each send a request. The answer's
// handler leaves the lock alone as well.
void TaskPoolNet::ReqTaskScoreReward(int32_t nID) {
    auto msg = Create<Msg_C_S_ReqTaskScoreReward>();
    if (!msg) return;
    msg->nID = nID;
    Send(msg);
}

// Nothing is checked here. TaskRewardLogic::TryStarTaskReward tests the daily limit, the progress
// and the bag first, then passes the ID of the bounty's table row.
void TaskPoolNet::ReqTaskReward(int32_t nTaskID) {
    auto msg = Create<Msg_C_S_ReqTaskReward>();
    if (!msg) return;
    msg->nTaskID = nTaskID;
    Send(msg);
}

// No argument goes along, so the caller decides beforehand whether an exchange makes sense, as
// TryRefTaskReward does. The lock is not taken, though the answer releases it.
void TaskPoolNet::ReqTaskRewardRef() { Send(Create<Msg_C_S_ReqTaskRewardRef>()); }

void TaskPoolNet::ReqCheckQuest(int32_t nType, int32_t nTargetID, int32_t nCount, const platform::Vector3& vecPos,
                                bool bCheckRequire, bool bCheckAch) {
    // Two checks in a row can both go out, because this does not take the lock; a pending
    // completion holds them back.
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqCheckQuest>();
    if (!msg) return;
    msg->m_nReqType = nType;
    msg->m_nTargetID = nTargetID;
    msg->m_nCount = nCount;
    msg->m_fPosX = vecPos.x;
    // With vecPos at (3, 10, 7) the message holds X 3 and Y 7; the height is not sent.
    msg->m_fPosY = vecPos.z;
    msg->m_bCheckRequire = bCheckRequire;
    msg->m_bCheckAchieve = bCheckAch;
    Send(msg);
}

void TaskPoolNet::ReqChangeQuest(int32_t nQuestID) {
    auto msg = Create<Msg_C_S_ReqChangeQuest>();
    if (!msg) return;
    msg->m_nQuestID = nQuestID;
    Send(msg);
}

// Carries the same target, count and position as ReqCheckQuest, but without the two flags, and
// goes out even while the lock is held.
void TaskPoolNet::ReqCheckRequire(int32_t nType, int32_t nTargetID, int32_t nCount, const platform::Vector3& vecPos) {
    auto msg = Create<Msg_C_S_ReqCheckRequire>();
    if (!msg) return;
    msg->m_nReqType = nType;
    msg->m_nTargetID = nTargetID;
    msg->m_nCount = nCount;
    msg->m_fPosX = vecPos.x;
    msg->m_fPosY = vecPos.z;
    Send(msg);
}

void TaskPoolNet::ReqQuestProcess(int32_t nID) {
    auto msg = Create<Msg_C_S_ReqQuestProcess>();
    if (!msg) return;
    msg->m_nID = nID;
    Send(msg);
}

void TaskPoolNet::ReqAddQuest(int32_t nID) {
    auto msg = Create<Msg_C_S_ReqAddQuest>();
    if (!msg) return;
    msg->m_nID = nID;
    Send(msg);
}

void TaskPoolNet::ReqAreaCollider(int32_t nAreaEventID, int32_t nTriggerType) {
    auto msg = Create<Msg_C_S_ReqAreaCollider>();
    if (!msg) return;
    msg->nAreaEventID = nAreaEventID;
    msg->nTriggerType = nTriggerType;
    Send(msg);
}

// ---- routing -----------------------------------------------------------------------

void TaskPoolNet::InstallMsgHandlers() {
    // The lambda fetches the instance for each message, so it captures nothing. It passes the
    // address of a reference, so ProcessMsg's null case does not arise on this route.
    JasonMsgProcess::GetInstance().InstallHandler("TaskPoolNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

bool TaskPoolNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // The code alone picks the handler. If the message is of another type than the code promises,
    // the handler's cast gives null and its data is skipped, while a handler that unlocks still
    // does so.
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1031: AckDoneTask(*msg); break;
        case 1086: AckTaskPool(*msg); break;
        case 1562: AckTaskScoreReward(*msg); break;
        case 1561: AckTaskReward(*msg); break;
        case 1570: AckTaskRewardRef(*msg); break;
        case 1206: AckCheckQuest(*msg); break;
        // The quest and requirement answers carry nothing the client reads.
        case 1207:
        case 1208: Unlock(); break;
        case 1209: AckFinishQuest(*msg); break;
        case 1210: AckShowGuideArrow(*msg); break;
        case 1211: AckAddTaskMonster(*msg); break;
        case 1212: AckCreateTaskMonster(*msg); break;
        case 1213: AckMapPointNpcShow(*msg); break;
        case 1214: AckShowTalkOrTips(*msg); break;
        case 1215: AckDeleteQuest(*msg); break;
        case 1226: break;  // the area answer leaves everything, the lock too
        case 1227: AckChangeState(*msg); break;
        default: break;
    }
    return true;
}

// ---- the task pool -----------------------------------------------------------------

void TaskPoolNet::AckDoneTask(MsgBase& msg) {
    // The unlock stands outside this block, so an answer of the wrong type releases the lock too.
    // Results without a case of their own, such as 1 and 2, end in the re-login tip.
    if (const auto* ack = dynamic_cast<MSG_S_C_AckDoneTask*>(&msg)) {
        switch (ack->m_nResult) {
            case 0: NeedUpdateUI(); break;
            case 4: ShowTip(eEnumType_GetRewardEnd); break;
            case 3: ShowTip(eEnumType_NoMeetCond); break;
            default: ShowTip(eEnumType_DataError_ReLogin); break;
        }
    }
    Unlock();
}

void TaskPoolNet::AckTaskPool(MsgBase& msg) {
    // Comes before the checks, because the return below would otherwise skip it.
    Unlock();
    const auto* ack = dynamic_cast<Msg_S_C_AckTaskPool*>(&msg);
    if (!ack || !GameMain::MainRole() || !ack->sTaskInfo) return;
    GameTaskMgr::GetInstance().SetServerTaskByIndex(*ack->sTaskInfo, ack->nTaskIndex);
    NeedUpdateUI();
}

void TaskPoolNet::AckTaskScoreReward(MsgBase& msg) {
    const auto* ack = dynamic_cast<Msg_S_C_Ack_TaskScoreReward*>(&msg);
    if (!ack || ack->nResult != 0) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    // The pointer leads into the message, or is null when the answer brought no score data, so the
    // role is told about both cases.
    role->SetTaskScoreData(ack->sTaskScore ? &*ack->sTaskScore : nullptr);
    NeedUpdateUI();
}

// ---- bounties ----------------------------------------------------------------------

void TaskPoolNet::AckTaskReward(MsgBase& msg) {
    const auto* ack = dynamic_cast<Msg_S_C_Ack_TaskReward*>(&msg);
    if (!ack || ack->nResult != 0) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    // An answer without a bounty is written as zeros. The bounty window takes a task ID of 0 or
    // less for no bounty and closes itself on its next redraw.
    if (ack->sRewardTask) role->SetRewardTaskData(&*ack->sRewardTask);
    else role->SetRewardTaskData(0, 0);
    if (TaskRewardLogic* window = Window<TaskRewardLogic>()) window->ShowRefTask(false);
    NeedUpdateUI();
}

void TaskPoolNet::AckTaskRewardRef(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<Msg_S_C_Ack_TaskRewardRef*>(&msg)) {
        // Result 0 stores no new bounty: nothing but the result is read here. A result without a
        // case, such as 2, passes silently but still releases the lock.
        switch (ack->nResult) {
            case 0: NeedUpdateUI(); break;
            case 1: ShowTip(eEnumType_RewardTaskMax); break;
            case 3: ShowTip(eEnumType_NoOpenFunction); break;
            case 4: ShowTip(eEnumType_NoMaterial); break;
            case 5: ShowTip(eEnumType_GetRewardTask); break;
            default: break;
        }
    }
    Unlock();
}

// ---- quests ------------------------------------------------------------------------

void TaskPoolNet::AckCheckQuest(MsgBase& msg) {
    Unlock();
    const auto* ack = dynamic_cast<MSG_S_C_AckCheckQuest*>(&msg);
    // Only request type 1 with a quest found in the client's table goes on; other types end with
    // the unlock.
    if (!ack || ack->m_nResult != 0 || ack->m_nReqType != 1 || !Quest(ack->m_nQuestID)) return;
    NeedUpdateUI();
    GuideData::GetInstance().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
}

void TaskPoolNet::AckFinishQuest(MsgBase& msg) {
    Unlock();
    const auto* ack = dynamic_cast<MSG_S_C_AckFinishQuest*>(&msg);
    if (!ack || ack->m_nResult != 0) return;
    // Three cases follow: with a talk or ask window open the check is put off through
    // m_bNeedCheck, with neither open and no guide running it is made at once, and during a
    // running guide neither happens.
    GuideData& guide = GuideData::GetInstance();
    // A dialog on screen checks the guide itself once it ends.
    if (Shown<NpcChatDialogLogic>() || Shown<NpcAskLogic>()) guide.m_bNeedCheck = true;
    else if (!guide.IsGuiding()) guide.CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    // The NPC quest state is only flagged as stale, not updated here. Deleting a quest and
    // changing its state raise the same flag.
    GameNpcMgr::GetInstance().m_bUpdateNpcQuest = true;
    NeedUpdateUI();
}

void TaskPoolNet::AckShowGuideArrow(MsgBase& msg) {
    Unlock();
    // The quest is looked up, but no arrow is drawn for it.
    (void)msg;
}

void TaskPoolNet::AckAddTaskMonster(MsgBase& msg) {
    Unlock();
    const auto* ack = dynamic_cast<MSG_S_C_AckAddTaskMonster*>(&msg);
    if (!ack || ack->m_nMapID < 1 || !ack->pInfo) return;
    CMainRole* role = GameMain::MainRole();
    MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (!master) return;
    // The record is filled field by field, so what the master data receives does not depend on the
    // message living on.
    auto monster = std::make_shared<CTaskMonster>();
    monster->m_lOnlyID = ack->pInfo->lOnlyID;
    monster->m_fPosX = ack->pInfo->fPosX;
    monster->m_fPosY = ack->pInfo->fPosY;
    monster->SetMonsterDiff(ack->pInfo->nMonsterDiff);
    monster->m_nStationID = ack->pInfo->nStationID;
    master->AddTaskMonster(ack->m_nMapID, std::move(monster));
}

void TaskPoolNet::AckCreateTaskMonster(MsgBase& msg) {
    Unlock();
    const auto* ack = dynamic_cast<MSG_S_C_AckCreateTaskMonster*>(&msg);
    const CMainRole* role = GameMain::MainRole();
    if (!ack || ack->m_nResult != 0 || !role) return;
    // Uses the station the role is in when the answer arrives; the message contributes nothing but
    // its result.
    GameLogicManager::GetInstance().CreateTaskMonster(role->GetCurStationID());
}

void TaskPoolNet::AckMapPointNpcShow(MsgBase& msg) {
    Unlock();
    const auto* ack = dynamic_cast<MSG_S_C_AckMapPointNpcShow*>(&msg);
    if (!ack) return;
    // The block inflates under the common cap; a length of 0 or less takes
    // whatever it inflates to.
    const auto data = LogicCommonNet::GetServerUnCompress(ack->sData.m_nDataInfo, ack->sData.nDataLength);
    if (!data) return;
    // This only views the inflated bytes, so data has to stay alive until DecodeText is done.
    const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
    S_MapPointNpcShowInfo info;
    DecodeError error;
    if (!wire::DecodeText(info, text, error)) {
        DebugCustom::LogError("AckMapPointNpcShow " + error.Text());
        return;
    }
    DictionaryView<int32_t, bool> dicShow;
    // Any value but 0 means shown: 12 with 1, 15 with 0 and 18 with 2 become shown, hidden and
    // shown.
    for (const auto& [nNpcID, nValue] : info.dicNpcShow) dicShow.Set(nNpcID, nValue != 0);
    if (dicShow.Count() == 0) return;
    // Without a role or master data this step is skipped and the NPC manager is still updated. IDs
    // of 0 or less stay out of the master data, yet reach the manager in dicShow.
    if (CMainRole* role = GameMain::MainRole())
        if (MasterDataInfo* master = role->GetCharInfo().m_masterinfo)
            for (const auto& [nNpcID, bShow] : dicShow)
                if (nNpcID > 0) master->SetTaskNpc(nNpcID, bShow);
    GameNpcMgr::GetInstance().UpdateMapPointNpcShow(dicShow);
}

void TaskPoolNet::AckShowTalkOrTips(MsgBase& msg) {
    Unlock();
    // Reset before the answer is checked, so an unusable answer or an unknown quest clears the
    // flag too.
    GameQuestMgr::GetInstance().IsSendMsg(false);
    const auto* ack = dynamic_cast<MSG_S_C_AckShowTalkOrTips*>(&msg);
    if (!ack || ack->m_nID < 1) return;
    const CQuestPair* quest = Quest(ack->m_nID);
    if (!quest) return;
    // Without auto talk the quest's talk opens whatever its row says, and no tip follows. With it,
    // the row must have m_bSpecialRequire set, and its tip text, if there is one, comes after the
    // talk.
    if (!ack->m_bAutoTalk) {
        GameNpcMgr::GetInstance().ShowTalk(quest->m_nTalk, quest);
        return;
    }
    if (!quest->m_bSpecialRequire) return;
    GameNpcMgr::GetInstance().ShowTalk(quest->m_nTalk, quest);
    if (!quest->m_strTipsInfo.empty()) ShowTip(quest->m_strTipsInfo);
}

void TaskPoolNet::AckDeleteQuest(MsgBase& msg) {
    Unlock();
    const auto* ack = dynamic_cast<MSG_S_C_AckDeleteQuest*>(&msg);
    if (!ack || ack->m_nID <= 0) return;
    // Removed before the flag is raised, so an update prompted by the flag no longer meets the
    // quest.
    GameQuestMgr::GetInstance().DeleteQuest(ack->m_nID);
    GameNpcMgr::GetInstance().m_bUpdateNpcQuest = true;
}

void TaskPoolNet::AckChangeState(MsgBase& msg) {
    const auto* ack = dynamic_cast<Msg_S_C_SendChangeState*>(&msg);
    // Leaves the lock as it is, unlike the quest handlers above.
    if (ack && ack->m_nResult == 0) GameNpcMgr::GetInstance().m_bUpdateNpcQuest = true;
}

// Pairs with the header's extern template: the singleton's code is instantiated here, and other
// users of the header link to it.
template class StaticInstance<TaskPoolNet>;

}  // namespace tolvane
