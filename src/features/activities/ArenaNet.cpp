/*
 * Sends the arena requests and turns the server's answers into the rankings, opponents and top
 * list kept here. A request goes out only when the common lock is free, and takes it. The answers
 * arrive through ProcessMsg, which picks a handler by message type; the handler frees the lock and
 * stores what came or passes it on, to the arena window, to a message box or, for a fight, to
 * ArenaFightMgr and LogicCommon. InstallMsgHandlers has to run before answers can reach ProcessMsg
 * by that route.
 */
#include "features/activities/ArenaNet.h"

#include <algorithm>
#include <array>
#include <memory>

#include "battle/ArenaFightMgr.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "features/activities/ArenaLogic.h"
#include "messages/ArenaMessages.h"
#include "messages/ShopRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgBase.h"
#include "tables/CRankRewardArenaTables.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Create;
using common_net::NeedUpdateUI;
using common_net::Send;
using common_net::ShowTip;
using common_net::Text;

namespace {

// The lock is taken only once the message exists. Were it taken before a failed Create, no answer
// would ever come to release it and later requests would be dropped.
template <class T>
void SendLocked() {
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<T>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    Send(msg);
}

// Turns a refusal code into a tip: 14, for example, shows the text for missing money or silver. A
// code without a case of its own falls back to the relogin text.
void TipOf(int32_t nResult) {
    int32_t nID = eEnumType_DataError_ReLogin;
    switch (nResult) {
        case 3: nID = eEnumType_NoMeetCond; break;
        case 5: nID = eEnumType_NoFightMySelf; break;
        case 13: nID = eEnumType_NoLevel; break;
        case 14: nID = eEnumType_NoMoneyOrSilver; break;
        case 31: nID = eEnumType_HasGeted; break;
        case 33: nID = eEnumType_NoFightArenaRank; break;
        default: break;
    }
    ShowTip(nID);
}

}  // namespace

void ArenaNet::ReqArenaData() { SendLocked<Msg_C_S_ReqArenaData>(); }
void ArenaNet::ReqArenaReward() { SendLocked<Msg_C_S_ReqArenaReward>(); }
void ArenaNet::ReqArenaReplace() { SendLocked<Msg_C_S_ReqArenaReplace>(); }
void ArenaNet::ReqArenaTopData() { SendLocked<Msg_C_S_ReqArenaTopData>(); }

// Keeps the order of SendLocked but is written out, because the ranking and character id have to
// be in the message before it is sent.
void ArenaNet::ReqArenaFight(int32_t nRanking, int64_t nDBID) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqArenaFight>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->nDstRanking = nRanking;
    msg->nDstDBID = nDBID;
    Send(msg);
}

void ArenaNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("ArenaNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

// False comes back only for a null message. A type without a case is ignored and still gives true.
bool ArenaNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1153: OnMsgAckArenaReward(*msg); break;
        case 1154: OnMsgAckArenaRanking(*msg); break;
        case 1155: OnMsgAckArenaTopData(*msg); break;
        case 1156: OnMsgAckArenaEnemyData(*msg); break;
        case 1157: OnMsgAckArenaFightData(*msg); break;
        default: break;
    }
    return true;
}

// The lock is released before the cast, so an answer of an unexpected class cannot leave requests
// blocked. Results 1 and 2 concern the chosen opponent of a fight, not a reward.
void ArenaNet::OnMsgAckArenaReward(MsgBase& msg) {
    LogicCommonNet::IsLock(false);
    const auto* ack = dynamic_cast<Msg_S_C_Ack_ArenaReward*>(&msg);
    if (!ack) return;
    switch (ack->nResult) {
        case 0:
            if (ack->bSendReward) ArenaLogic::ShowRewardBox();
            NeedUpdateUI();
            break;
        case 1:
            // The box's answer goes to ReturnRankingChangeCallBack, so the chosen opponent is kept
            // until the player decides.
            MessageBoxLogic::Show(Text(eEnumType_WarmAlarm), Text(eEnumType_DstArenaRankingDiff),
                                  &ArenaNet::ReturnRankingChangeCallBack, eTypeYesNo);
            ShowTip(eEnumType_DstArenaRankingDiff);
            break;
        case 2:
            // Here the target is forgotten at once, and the box only informs: it has no callback.
            if (ArenaLogic* arena = Window<ArenaLogic>()) arena->ClearFightData();
            MessageBoxLogic::Show(Text(eEnumType_WarmAlarm), Text(eEnumType_MyArenaRankingDiff));
            break;
        default: TipOf(ack->nResult); break;
    }
}

void ArenaNet::OnMsgAckArenaRanking(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<Msg_S_C_Ack_ArenaRanking*>(&msg)) {
        m_nTodayRanking = ack->nTodayRanking;
        m_nYesterdayRanking = ack->nYesterdayRanding;
    }
    // This has to come before the claim below, since a request made while the lock is held is
    // dropped.
    LogicCommonNet::IsLock(false);
    // Yesterday's reward is claimed as soon as it is known, pressed or not.
    if (ArenaLogic* arena = Window<ArenaLogic>()) arena->Button_RewardOnButtonClick();
}

void ArenaNet::OnMsgAckArenaTopData(MsgBase& msg) {
    // Emptied before the cast, so an unexpected message leaves an empty list and not an old one.
    m_dicArenaTopData.Clear();
    if (const auto* ack = dynamic_cast<Msg_S_C_Ack_ArenaTopData*>(&msg)) {
        if (ack->sData)
            for (const auto& slot : *ack->sData) {
                const SArenaDataServer& entry = *slot;
                // Monsters are left out, and if two entries share a ranking the first one is kept.
                if (!entry.bMonster && !m_dicArenaTopData.ContainsKey(entry.sDataBase.nRanking))
                    m_dicArenaTopData.Add(entry.sDataBase.nRanking, entry);
            }
        // An empty list is tipped and the panel stays shut.
        if (ArenaLogic* arena = Window<ArenaLogic>()) arena->ShowArenTop(true);
        NeedUpdateUI();
    }
    LogicCommonNet::IsLock(false);
}

void ArenaNet::OnMsgAckArenaEnemyData(MsgBase& msg) {
    m_dicArenaData.Clear();
    if (const auto* ack = dynamic_cast<Msg_S_C_Ack_ArenaEnemyData*>(&msg); ack && ack->sData) {
        const CArenaTable* table = CArenaTable::Instance();
        for (const auto& slot : *ack->sData) {
            // A copy is taken because a monster's name and level are filled in from the arena
            // table's row for its ranking. Without such a row the values that came with the
            // message stay.
            SArenaDataServer entry = *slot;
            if (entry.bMonster && table)
                if (const CArenaPair* row = table->GetArenaPair(entry.sDataBase.nRanking)) {
                    entry.sDataBase.szCharName = row->m_strDefMonsterName;
                    entry.sDataBase.nLevel = row->m_nDefMonsterLv;
                }
            // The key is read out first, because the entry itself is moved into the dictionary.
            const int32_t nRanking = entry.sDataBase.nRanking;
            if (!m_dicArenaData.ContainsKey(nRanking)) m_dicArenaData.Add(nRanking, std::move(entry));
        }
        NeedUpdateUI();
    }
    LogicCommonNet::IsLock(false);
}

void ArenaNet::OnMsgAckArenaFightData(MsgBase& msg) {
    LogicCommonNet::IsLock(false);
    const auto* ack = dynamic_cast<Msg_S_C_Ack_ArenaFightData*>(&msg);
    // The unsigned cast turns negative results into huge numbers, -1 into 4294967295, so one
    // comparison lets only 0 and 1 through.
    if (!ack || static_cast<uint32_t>(ack->nResult) > 1) return;
    // Five counts are always handed on: with three in the message the last two stay 0, and with
    // seven only the first five are copied.
    std::array<int32_t, 5> nMaterial{};
    if (ack->nMaterial)
        std::copy_n(ack->nMaterial->begin(), std::min(nMaterial.size(), ack->nMaterial->size()), nMaterial.begin());
    // The fight gets its own read-only copy, which does not depend on how long the message lives.
    std::shared_ptr<const SArenaFightData> pData =
        ack->sData ? std::make_shared<const SArenaFightData>(*ack->sData) : nullptr;
    // The fight data is handed over before ArenaFight is called, so it is already in place when
    // the fight is started.
    ArenaFightMgr::GetInstance().SetServerFightData(pData, nMaterial, ack->nDropItemID);
    LogicCommon::Instance().ArenaFight(ack->nFightRanking);
    NeedUpdateUI();
}

void ArenaNet::ReturnRankingChangeCallBack(bool bPressed) {
    ArenaLogic* arena = Window<ArenaLogic>();
    if (!arena) return;
    if (bPressed) arena->ReturnChCallBack();
    else arena->ClearFightData();
}

void ArenaNet::ClearData() {
    m_nTodayRanking = 0;
    m_nYesterdayRanking = 0;
    m_dicArenaData.Clear();
    m_dicArenaTopData.Clear();
}

// Matches the extern template declaration in the header: the singleton's code is instantiated here
// once, and units that include the header link to it.
template class StaticInstance<ArenaNet>;

}  // namespace tolvane
