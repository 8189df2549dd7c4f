/*
 * Sends the NPC requests for resting, travelling and operations, and handles the server's answers
 * to them. Answers enter through ProcessMsg, which picks a handler by the code in the received
 * header. Requests and answers share the lock in LogicCommonNet: resting and operations take it
 * when they send, and the handlers of the three result answers release it whether the result is a
 * success or a refusal. The dialog message leaves the lock alone.
 */
#include "features/exploration/NpcAskNet.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "environment/GameTime.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/exploration/SleepLogic.h"
#include "frame/GameMain.h"
#include "messages/MapElementRequests.h"
#include "messages/TravelRequests.h"
#include "messages/WorldMapMessages.h"
#include "net/JasonMsgProcess.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CQuestTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/UIDefines.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Create;
using common_net::Send;
using common_net::ShowTip;

namespace {

// Results 14 and 15 are short money or silver; any other refusal asks the
// player to log in again.
void ShowResultTip(int32_t nResult) {
    ShowTip(nResult == 14 || nResult == 15 ? eEnumType_NoMoneyOrSilver : eEnumType_DataError_ReLogin);
}

}  // namespace

void NpcAskNet::InstallMsgHandlers() {
    // The handler looks up the instance when a message arrives, so registering it does not tie it
    // to an object.
    JasonMsgProcess::GetInstance().InstallHandler("NpcAskNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

// Dropped without a tip while another request holds the lock. The lock is taken only once the
// message exists, because without a sent message no answer would come to release it.
void NpcAskNet::ReqSleep(int32_t nID) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqSleep>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->nEventID = nID;
    Send(msg);
}

// Unlike the other two requests, this one neither tests nor takes the lock.
void NpcAskNet::ReqFlyMap(int32_t nOprateID) {
    auto msg = Create<Msg_C_S_ReqFlyMap>();
    if (!msg) return;
    msg->nOprateID = nOprateID;
    Send(msg);
}

// Takes the lock but does not test it first, so it is sent even while another request is waiting.
void NpcAskNet::ReqNpcOperation(int32_t nOpeID) {
    auto msg = Create<Msg_C_S_ReqNpcOperation>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->nOpeID = nOpeID;
    Send(msg);
}

// False means just a null message; a code without a case here still returns true. The casts make
// sure that a message whose class does not fit its header code is dropped and not read as the
// wrong type.
bool NpcAskNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // The travel answer's class carries the inn's code; the received header
    // tells the two apart.
    switch (msg->m_sMsgHead.m_stMsgType) {
        case Msg_S_C_AckSleep::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_AckSleep*>(msg)) OnMsgAckSleep(*ack);
            break;
        case Msg_S_C_AckFlyMap::kWireCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_AckFlyMap*>(msg)) OnMsgAckFlyMap(*ack);
            break;
        case Msg_S_C_AckShowDialog::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_AckShowDialog*>(msg)) OnMsgAckShowDialog(*ack);
            break;
        case Msg_S_C_Ack_NpcOperation::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_NpcOperation*>(msg)) AckNpcOperation(*ack);
            break;
        default: break;
    }
    return true;
}

void NpcAskNet::OnMsgAckSleep(const Msg_S_C_AckSleep& msg) {
    if (msg.nResult == 0) {
        // The rest shows first, so the hour triggers of the new time run
        // while it is on screen.
        if (SleepLogic* sleep = Window<SleepLogic>()) sleep->Show();
        GameTime::Instance().SetTime(static_cast<float>(msg.nCurGameTime));
    } else {
        ShowResultTip(msg.nResult);
    }
    LogicCommonNet::IsLock(false);
}

void NpcAskNet::OnMsgAckFlyMap(const Msg_S_C_AckFlyMap& msg) {
    if (msg.nResult != 0) {
        ShowResultTip(msg.nResult);
    } else if (const CNpcOperateTable* opes = CNpcOperateTable::Instance()) {
        const CNpcOperatePair* row = opes->GetNpcOperatePair(msg.nOprateID);
        GameLogicManager& hub = GameLogicManager::GetInstance();
        const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
        // Looked up by the current map, not by the answer, and only if the operation has a row. If
        // either row is absent, the role keeps walking and only the lock is released.
        const CWorldMapCfgPair* map = row && maps ? maps->GetWorldMapCfgPair(hub.CurMapID()) : nullptr;
        // The map row is looked up before the role stops walking: without
        // one no land change would follow to give the role its agent back.
        if (row && map) {
            CMainRole* role = GameMain::MainRole();
            // The agent is switched off before the land change, so it does not go on steering the
            // role while the role is being placed at the row's x and z.
            if (platform::NavMeshAgent* agent = role ? role->GetNav() : nullptr) agent->enabled = false;
            const int32_t nSceneID = hub.GetEnterMapSceneID(map);
            GameMain::GetInstance().ChangeLand(static_cast<uint32_t>(nSceneID), row->m_vecMapPos_x, row->m_vecMapPos_z,
                                               0.0f, 0, true, true, false, hub.CurMapID(), 0, 0.0f);
        }
    }
    LogicCommonNet::IsLock(false);
}

// Ids below 1 and quests without a row are ignored without a tip. The talk opens with no further
// objects passed along.
void NpcAskNet::OnMsgAckShowDialog(const Msg_S_C_AckShowDialog& msg) {
    if (msg.nTaskID < 1) return;
    const CQuestTable* quests = CQuestTable::Instance();
    const CQuestPair* quest = quests ? quests->GetQuestByQuestID(msg.nTaskID) : nullptr;
    if (!quest) return;
    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>())
        dialog->ShowQuestTalk(msg.nTaskID, quest, nullptr, nullptr);
}

void NpcAskNet::AckNpcOperation(const Msg_S_C_Ack_NpcOperation& msg) {
    if (msg.nResult == 0) {
        GuideData& guide = GuideData::GetInstance();
        // A finished operation may be the step a running guide was waiting for, so that guide
        // moves on; with none running, the main-game guides are checked instead. A refusal shows
        // no tip and just releases the lock.
        if (guide.IsGuiding()) guide.ShowNextStepGuide();
        else guide.CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    }
    LogicCommonNet::IsLock(false);
}

// Explicit instantiation: the members of the singleton base for this class are generated in this
// source file.
template class StaticInstance<NpcAskNet>;

}  // namespace tolvane
