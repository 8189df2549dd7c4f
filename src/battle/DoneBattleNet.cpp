/*
 * Gathers what each request of a fight needs from the game's shared managers, fills the message
 * and sends it. A normal fight opens with ReqStartFight; when the server accepts, the answer side
 * calls StartChangMap, which uses the encounter UpdateFightInfo stored, so that one has to be
 * stored by then. ReqBatleResult, and ReqServerFightResult on a win, also put the result window
 * into waiting and take the common lock, which CloseResultWait releases when the answer comes. If
 * the message cannot be created, nothing is sent.
 */
#include "battle/DoneBattleNet.h"

#include <memory>

#include "battle/DoneBattleLogic.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "messages/BattleRequests.h"
#include "messages/BinaryMessages.h"
#include "net/CacheMsg.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using common_net::Create;
using common_net::Send;

bool InGameState(eGameState eState) { return GameMain::GetInstance().GetGameState() == eState; }

// With no exploration window the answer is false, so its absence does not hold up a fight.
bool WaitReturnCity() {
    const MainProbeLogic* probe = Window<MainProbeLogic>();
    return probe && probe->IsWaitReturnCity();
}

// The server reads the eleven second-level fight values of each fighter.
S_HeroProData HeroProData(CHero& hero) {
    S_HeroProData data;
    data.lHeroOnlyID = hero.OnlyID();
    // The attribute enum is read from 1 and the array from 0: slot 0 takes attribute 1, slot 10
    // takes attribute 11.
    for (int32_t i = 0; i < S_HeroProData::kFightValueCount; ++i)
        data.lstHeroProLv2[static_cast<std::size_t>(i)] = hero.GetAttribute(static_cast<enumFightingLV2>(i + 1));
    return data;
}

}  // namespace

void DoneBattleNet::ReqStartFight(int32_t nElementPointID, int32_t nHardLv, int32_t nMonsterID, int32_t nNpcID,
                                  int32_t nNpcType, bool bNeedMonster) {
    // Returning here leaves the kept arguments of the earlier request untouched.
    if (InGameState(eGameState::eLoading) || InGameState(eGameState::eFight)) return;
    // On the way back to the city the start is dropped and the chosen map point reset; false keeps
    // the monster on the map.
    if (WaitReturnCity()) {
        ClearStartFightResult(false);
        return;
    }
    // Kept before the message is built, because AckVersifyHeroAttr calls this method again with
    // exactly these values.
    m_nElementPointID = nElementPointID;
    m_nHardLv = nHardLv;
    m_nMonsterID = nMonsterID;
    m_nNpcID = nNpcID;
    m_nNpcType = nNpcType;
    m_bNeedMonster = bNeedMonster;
    // Has to come before the answer: AckStartFight later puts the new fight's key into this same
    // object.
    FightVerifyMgr::GetInstance().ClearData(true);
    auto msg = Create<Msg_C_S_ReqStartFight>();
    if (!msg) return;
    msg->nElementPointID = nElementPointID;
    msg->nHardLv = nHardLv;
    msg->nMonsterID = nMonsterID;
    msg->nNpcID = nNpcID;
    msg->nNpcType = nNpcType;
    msg->bNeedMonster = bNeedMonster;
    for (const auto& hero : GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight)) {
        if (!hero || hero->OnlyID() <= 0) continue;
        // Update comes before HeroProData reads the attributes, so the message carries the values
        // as they stand after it.
        hero->Update();
        msg->lstHeroProData.push_back(HeroProData(*hero));
    }
    Send(msg);
    FightVerifyMgr::GetInstance().SetStartFightTime(false);
    // Set after sending; the early returns above leave it as it was.
    m_bIsReqBattle = true;
}

// Keeps the pointer, not a copy of the row, so the row has to stay alive until StartChangMap has
// used it. Nothing is sent here.
void DoneBattleNet::UpdateFightInfo(const CSceneMapPointPair* pair, int32_t nBossID, bool bCanLoad, bool bBoss,
                                    bool bPaTaBoss) {
    m_pSelPair = pair;
    m_nBossID = nBossID;
    m_bIsCanLoad = bCanLoad;
    m_bBoss = bBoss;
    m_bPaTaBoss = bPaTaBoss;
}

void DoneBattleNet::StartChangMap() {
    GameLogicManager::GetInstance().StartChangMap(m_pSelPair, m_nBossID, m_bIsCanLoad, m_bBoss, m_bPaTaBoss);
}

void DoneBattleNet::ReqServerFightData(int32_t nElementPointID, int32_t nHardLv, int32_t nMonsterID, int32_t nNpcID,
                                       int32_t nNpcType) {
    if (InGameState(eGameState::eFight)) return;
    // The hard level doubles as the current scene map point; OnServerFightData looks up the cut
    // scenes of the fight by it.
    GameLogicManager::GetInstance().CurSceneMapPointID = nHardLv;
    ServerFightMgr& steps = ServerFightMgr::GetInstance();
    steps.ClearData();
    // OnServerFightData loads the teams itself if this is true when the data comes, so it starts
    // each request as false.
    steps.m_bNeedLoadTeam = false;
    auto msg = Create<Msg_C_S_ReqFightDataEx>();
    if (!msg) return;
    msg->nElementPointID = nElementPointID;
    msg->nHardLv = nHardLv;
    msg->nMonsterID = nMonsterID;
    msg->nNpcID = nNpcID;
    msg->nNpcType = nNpcType;
    Send(msg);
}

void DoneBattleNet::ReqServerFightResult(bool bDoneSucc) {
    const int64_t lKey = ServerFightMgr::GetInstance().GetKey();
    // Without a key of at least 1 there is no step fight to report, and the return comes before
    // the lock is taken.
    if (lKey < 1) return;
    // Waiting and locking need both the stored fight and the caller to say it was won; a loss is
    // sent without waiting for an answer.
    if (ServerFightMgr::GetInstance().IsWin() && bDoneSucc) {
        if (DoneBattleLogic* result = Window<DoneBattleLogic>()) {
            result->m_bWaitServerResult = true;
            result->m_fWaitResultTime = 0.0f;
        }
        LogicCommonNet::IsLock(true);
    }
    auto msg = Create<Msg_C_S_ReqFightResult>();
    if (!msg) return;
    msg->lKey = lKey;
    msg->bWin = bDoneSucc;
    Send(msg);
}

void DoneBattleNet::ReqFightVerify() {
    auto msg = Create<Msg_C_S_ReqFightVersifyEx1>();
    if (!msg) return;
    const FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
    // The message gets a record of its own through a shared pointer. CheckFightKey relies on that:
    // it swaps the pointer for a copy with the new key.
    auto record = std::make_shared<SVersifyFightData>();
    record->SetDataEx(verify.m_pFightData.get());
    msg->sData = record;
    msg->nFightRealTime = verify.GetFightRealTime();
    msg->nFightTime = verify.GetFightTimeEx();
    Send(msg);
}

void DoneBattleNet::ReqFightVerify_v2(bool bCall) {
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    // bCall true sends regardless; otherwise CanSendWin decides.
    if (!bCall && !server.CanSendWin()) return;
    auto msg = Create<Msg_C_S_ReqFightVersify1>();
    if (!msg) return;
    msg->lKey = server.GetServerFightKey();
    msg->bWin = server.IsServerWin();
    msg->nRounds = server.m_nSumFightRound;
    msg->nFightRealTime = static_cast<int32_t>(server.GetFightRealTime());
    msg->nFightTime = FightVerifyMgr::GetInstance().GetFightTimeEx();
    // With three item ids and two rounds the flag below is false, yet both lists still go out in
    // the message.
    server.GetUseFightItemList(&msg->lstUseItemID, &msg->lstUseItemRound);
    // The server pairs each item with its turn: a list it cannot pair is not
    // reported as item use.
    msg->bUseItem = !msg->lstUseItemID.empty() && msg->lstUseItemID.size() == msg->lstUseItemRound.size();
    Send(msg);
}

void DoneBattleNet::ReqBatleResult(int32_t nElementPointID, bool bBoomFight) {
    m_bIsReqBattle = false;
    DoneBattleLogic* result = Window<DoneBattleLogic>();
    if (result) result->m_bWaitServerResult = true;
    LogicCommonNet::IsLock(true);
    auto msg = Create<Msg_C_S_ReqBattleResult>();
    if (!msg) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(hub.m_nLastFlyMapID) : nullptr;
    // The speed fight flag is passed on only when the last map has no table row or is the main
    // city; elsewhere bCityFight keeps its default.
    if (!row || row->IsMainCity()) msg->bCityFight = LogicCommon::Instance().IsSpeedFight();
    // The counts are unrolled into single ids: 7 with count 2 and 9 with count 1 become 7, 7, 9. A
    // count of zero adds nothing.
    for (const auto& entry : hub.m_dicCurBattleRival)
        for (int32_t i = 0; i < entry.Value; ++i) msg->lstMonsterIDs.push_back(entry.Key);
    msg->bStartBoom = bBoomFight;
    msg->nElementPointID = nElementPointID;
    msg->nDiff = hub.CurSceneMapPointID;
    msg->lKey = FightVerifyMgr::GetInstance().GetKey();
    for (const auto& entry : GameHeroMgr::GetInstance().GetWaitSynHeroHP()) msg->dicHeroHP.Set(entry.Key, entry.Value);
    Send(msg);
    // Zero starts the window's wait once the request is out; CloseResultWait puts the time back to
    // -1.
    if (result) result->m_fWaitResultTime = 0.0f;
}

void DoneBattleNet::ReqUpdateHeroHP(int32_t nElementPointID) {
    const auto heroes = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    if (heroes.empty()) return;
    auto msg = Create<Msg_C_S_ReqUpdateHP>();
    if (!msg) return;
    for (const auto& hero : heroes)
        if (hero) msg->dicHeroHP.Set(hero->OnlyID(), hero->HP());
    msg->nElementPointID = nElementPointID;
    Send(msg);
}

// The monster is found through the result window's element point, so without that window none is
// removed. The map point is reset in both cases.
void DoneBattleNet::ClearStartFightResult(bool bDelMonster) {
    if (bDelMonster) {
        if (DoneBattleLogic* result = Window<DoneBattleLogic>()) {
            result->DelMonsterMapPoint(0);
            GameMonsterMgr::GetInstance().RemoveMonster(static_cast<uint64_t>(result->m_nElementPointID));
        }
    }
    GameLogicManager::GetInstance().SetMapPointID(-1, 0, 0, -10000.0f, -10000.0f);
}

// Reads the key from FightVerifyMgr, so SetKey has to run first, as it does in AckStartFight.
void DoneBattleNet::CheckFightKey() {
    const int64_t lKey = FightVerifyMgr::GetInstance().GetKey();
    const CacheMsg& cache = CacheMsg::GetInstance();
    // The cached record is shared with the request already written once: a
    // new key goes into a copy.
    auto rekey = [lKey](std::shared_ptr<const IVersifyFightData>& sData) {
        const auto* record = dynamic_cast<const SVersifyFightData*>(sData.get());
        // A missing record, or one that already has this key, stays as it is.
        if (!record || record->lKey == lKey) return;
        auto copy = std::make_shared<SVersifyFightData>(*record);
        copy->lKey = lKey;
        sData = std::move(copy);
    };
    if (auto msg = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersify>(cache.GetCacheMsg(202))) rekey(msg->sData);
    for (const int32_t code : {207, 223})
        if (auto msg = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersifyEx>(cache.GetCacheMsg(code))) rekey(msg->sData);
    // These two messages hold the key themselves, not in a shared record, so it is overwritten in
    // place. An empty cache slot casts to null and is skipped.
    if (auto msg = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersify1>(cache.GetCacheMsg(320))) msg->lKey = lKey;
    if (auto msg = std::dynamic_pointer_cast<Msg_C_S_ReqBattleResult>(cache.GetCacheMsg(42))) msg->lKey = lKey;
}

template class StaticInstance<DoneBattleNet>;

}  // namespace tolvane
