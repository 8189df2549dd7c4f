// The server's answers about a fight, routed to DoneBattleNet.ProcessMsg by
// code.

#include <memory>
#include <vector>

#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "messages/BinaryMessages.h"
#include "net/JasonMsgProcess.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "scripted/CutSceneMgr.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/eString_EnumType.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kTipTPNone = 786;            // the role lacks the TP the encounter costs
constexpr int32_t kTipDataErrorReLogin = 299;  // the server refused the fight's data
constexpr int32_t kVerifyNotCounted = 8;       // 1394: refused without telling the player

bool WaitReturnCity() {
    const MainProbeLogic* probe = Window<MainProbeLogic>();
    return probe && probe->IsWaitReturnCity();
}

// Raises a flag and redraws nothing itself.
void NeedUpdateUI() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

void ClearSpeedFight() {
    LogicCommon& common = LogicCommon::Instance();
    if (common.IsSpeedFight()) common.ClearSpeedFight();
}

// 1224 and 1233 share everything once their own record is read.
void OnServerFightData(int32_t nResult, const SServerFightData& data, const std::vector<SArenaFightDetail>& steps) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Compared unsigned: only 0 and 1 go on, negative codes are failures.
    if (static_cast<uint32_t>(nResult) > 1u) {
        if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->DoneFight();
        common_net::ShowTip(kTipDataErrorReLogin);
        // The window is fetched again because DoneFight and the tip ran in between. Only result 3,
        // with a current map point above 0, also takes the monster's point off the map.
        if (DoneBattleLogic* result = Window<DoneBattleLogic>(); result && (nResult == 3 && hub.m_nCurMapPointID > 0))
            result->DelMonsterMapPoint(0);
        return;
    }
    ServerFightMgr& replay = ServerFightMgr::GetInstance();
    // Record and steps are copied into shared objects, so they outlive the message they came in.
    // If the replay refuses them, no cut scene is loaded and the fight map is not entered.
    if (!replay.SetServerFightData(std::make_shared<const SServerFightData>(data),
                                   std::make_shared<const ServerFightMgr::StepList>(steps)))
        return;
    // ReqServerFightData set this id from its hard level. With no table or no row for it the fight
    // goes on without cut scenes.
    if (hub.CurSceneMapPointID > 0) {
        const CSceneMapPointTable* points = CSceneMapPointTable::Instance();
        if (const CSceneMapPointPair* point = points ? points->GetSceneMapPointPair(hub.CurSceneMapPointID) : nullptr) {
            CutSceneMgr& cuts = CutSceneMgr::GetInstance();
            cuts.LoadCut(point->m_strCutBeforeFight, false);
            cuts.LoadCut(point->m_strCutAfterFight, false);
        }
    }
    GameMain& driver = GameMain::GetInstance();
    driver.EnterFightMap(2, 0);
    // The fight map laid out before the data came: the teams come now.
    if (replay.m_bNeedLoadTeam) {
        driver.LoadTeamMember();
        // Cleared once the teams are in, so that they are not loaded a second time.
        replay.m_bNeedLoadTeam = false;
    }
    NeedUpdateUI();
}

// The HP list of 1050 and 1395. bRecordHP: 1050 writes only the unit's
// record, 1395 also its fight attribute set. bNeedID: 1050 skips entries
// without an only id.
void ApplyHeroHP(const std::vector<CUpdateHeroHP>& list, bool bRecordHP, bool bNeedID) {
    if (list.empty()) return;
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    // Becomes true only when a hero falls or comes back. The hero list is then rebuilt once after
    // the loop, not while entries are still being applied; a plain change of HP does not rebuild
    // it.
    bool bChanged = false;
    for (const CUpdateHeroHP& entry : list) {
        // For 1395 an id of 0 is not skipped here; it goes to the lookup and is logged if no hero
        // is found.
        if (bNeedID && entry.m_lOnlyID <= 0) continue;
        const auto hero = roster.FindHero(entry.m_lOnlyID, false);
        if (!hero) {
            DebugCustom::LogError("HeroHP FindHero null " + IntToString(entry.m_lOnlyID));
            continue;
        }
        // A dead hero with an entry of 0 stays dead. With an entry of 120 it returns to the fight
        // state, gets 120 HP and loses its dead mark. The continue keeps it out of the checks for
        // living heroes below.
        if (hero->Die()) {
            if (entry.m_nHP <= 0) continue;
            hero->State(eHS_Fight);
            if (bRecordHP) hero->HP(entry.m_nHP);
            else hero->SetHP(entry.m_nHP);
            hero->Die(false);
            bChanged = true;
            continue;
        }
        if (hero->HP() != entry.m_nHP) {
            if (bRecordHP) hero->HP(entry.m_nHP);
            else hero->SetHP(entry.m_nHP);
        }
        // Tested on the server's value, outside the comparison above: a hero already at 0 HP but
        // not yet marked dead skips the write and is still marked here.
        if (entry.m_nHP < 1) {
            hero->SetDie();
            bChanged = true;
        }
    }
    if (bChanged) roster.ResetHeroList();
}

}  // namespace

void DoneBattleNet::InstallMsgHandlers() {
    // The handler captures nothing and looks up the instance when a message arrives.
    JasonMsgProcess::GetInstance().InstallHandler("DoneBattleNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

// Picks the handler by code alone. The handlers that take the message then check its type by
// dynamic_cast, so a message with a known code but another type changes nothing and still returns
// true.
bool DoneBattleNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1050: AckBattleResult(*msg); break;
        case 1224: AckServerFightData(*msg); break;
        case 1225: AckServerFightResult(*msg); break;
        case 1233: AckServerFightDataEx(*msg); break;
        case 1252: AckStartFight(*msg); break;
        case 1253: AckFightVerify(*msg); break;
        case 1303: AckFightMonster(*msg); break;
        case 1304: AckFightMonster_Single(*msg); break;
        case 1393: AckServerFightResult_v2(*msg); break;
        case 1394: AckFightVerify1(*msg); break;
        case 1395: AckFightHeroHP(*msg); break;
        case 2338: AckVersifyHeroAttr(); break;
        default: break;
    }
    return true;
}

void DoneBattleNet::AckStartFight(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_StartFight*>(&msg);
    // An answer that arrives while the role is returning to the city is dropped, even an accepted
    // one, so the map change does not start.
    if (!ack || WaitReturnCity()) return;
    switch (ack->nResult) {
        case 0:
            StartChangMap();
            // The key has to be in place before CheckFightKey, which reads it back from
            // FightVerifyMgr to update the requests in the resend cache.
            FightVerifyMgr::GetInstance().SetKey(ack->lFightKey);
            CheckFightKey();
            NeedUpdateUI();
            return;
        // The one refusal that also removes the monster and its map point.
        case 3:
            ClearStartFightResult(true);
            ClearSpeedFight();
            NeedUpdateUI();
            return;
        // Leaves everything as it is: the chosen map point stays and no tip is shown.
        case 4: return;
        // Shows the tip and then goes on as any other refusal: the map point is reset but the
        // monster stays.
        case 2: common_net::ShowTip(kTipTPNone); [[fallthrough]];
        default:
            ClearStartFightResult(false);
            ClearSpeedFight();
            NeedUpdateUI();
            return;
    }
}

void DoneBattleNet::AckVersifyHeroAttr() {
    DebugCustom::Log("-------------------AckVersifyHeroAttr---------------");
    // The heroes are updated first because ReqStartFight reads their attributes into the new
    // message. Its own checks still apply, so nothing is resent while loading, in a fight or on
    // the way back to the city.
    GameHeroMgr::GetInstance().UpdateFightHero();
    ReqStartFight(m_nElementPointID, m_nHardLv, m_nMonsterID, m_nNpcID, m_nNpcType, m_bNeedMonster);
}

void DoneBattleNet::AckFightMonster(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_FightMonsterID*>(&msg);
    if (!ack) return;
    // Passes a pointer into the message, which this method does not keep alive after it returns.
    FightVerifyMgr::GetInstance().AckServerFightMonster(&ack->dicMonsterID);
}

void DoneBattleNet::AckFightMonster_Single(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_FightMonsterID_Single*>(&msg);
    // An answer without its monster record is ignored.
    if (!ack || !ack->sMonsterID) return;
    FightVerifyMgr::GetInstance().AckServerFightMonster_Single(*ack->sMonsterID);
}

void DoneBattleNet::AckServerFightResult_v2(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Send_ServerFightResult*>(&msg);
    if (!ack) return;
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    // A verdict whose body could not be read decides nothing: the fight
    // cannot be settled without it.
    if (server.m_nFightServerVer >= 2 && (!ack->vFightRandMod || !ack->sData || ack->sData->lKey < 1)) {
        server.Undecided("its verdict (1393) could not be read");
        return;
    }
    // A fight already given up stays so: its late verdict is not replayed.
    if (server.IsUndecided()) {
        DebugCustom::LogWarning("server fight: a verdict (1393) after the fight was given up is not used");
        return;
    }
    if (ack->vFightRandMod) {
        const std::vector<int32_t> values(ack->vFightRandMod->begin(), ack->vFightRandMod->end());
        // The values are copied into a local vector that ends with this block, so the pointer is
        // good for this call only.
        server.InitFightRandMod(&values);
    } else {
        server.InitFightRandMod(nullptr);
    }
    server.SetServerFightData_v2(ack->sData ? &*ack->sData : nullptr);
}

void DoneBattleNet::AckServerFightData(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckFightData*>(&msg);
    // Data for a step fight that arrives during a running fight is dropped, so it cannot replace
    // the fight in progress.
    if (!ack || GameMain::GetInstance().GetGameState() == eGameState::eFight) return;
    // Stands in when the answer has no fight data, so the result code is still judged: a refusal
    // without a body takes the normal failure path. Being static, it stays valid for the reference
    // below.
    static const SServerFightData_Json kNone;
    const SServerFightData_Json& data = ack->sFightData ? *ack->sFightData : kNone;
    OnServerFightData(ack->nResult, data, data.sFightDetail);
}

void DoneBattleNet::AckServerFightDataEx(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckFightDataEx*>(&msg);
    if (!ack || GameMain::GetInstance().GetGameState() == eGameState::eFight) return;
    OnServerFightData(ack->nResult, ack->sFightData, ack->sFightData.sFightDetail);
}

void DoneBattleNet::AckServerFightResult(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckFightResult*>(&msg);
    if (!ack) return;
    // The rewards go in before CloseResultWait, which may call DoneFight at once. Parts the server
    // left out are passed as null.
    if (DoneBattleLogic* result = Window<DoneBattleLogic>())
        result->AddServerFightResult(ack->sBattleHeroExp ? &*ack->sBattleHeroExp : nullptr,
                                     ack->nMaterial ? &*ack->nMaterial : nullptr,
                                     ack->nDropItemID ? &*ack->nDropItemID : nullptr);
    CloseResultWait();
}

void DoneBattleNet::AckFightVerify(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_FightVerify*>(&msg);
    // Above fight version 1 this answer is ignored; 1394 has no such limit.
    if (!ack || ServerFightMgrEx::Instance().m_nFightServerVer > 1) return;
    FightVerifyMgr::GetInstance().AckServerVersify(ack->nResult == 0, ack->bShowTip, ack->bKill);
    if (ack->nResult != 0) common_net::ShowTip(kTipDataErrorReLogin);
}

void DoneBattleNet::AckFightVerify1(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_FightVerify1*>(&msg);
    if (!ack) return;
    FightVerifyMgr::GetInstance().AckServerVersify(ack->nResult == 0, ack->bShowTip, ack->bKill);
    // Code 8 is still passed on above as a failed verification; only the tip is left out.
    if (ack->nResult != 0 && ack->nResult != kVerifyNotCounted) common_net::ShowTip(kTipDataErrorReLogin);
}

void DoneBattleNet::AckBattleResult(MsgBase& msg) {
    const auto* ack = dynamic_cast<const MSG_S_C_AckBattleResult*>(&msg);
    if (!ack) return;
    // The result is stored first, since CloseResultWait may finish the fight at once. The HP list
    // comes last and does not need the window.
    if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->AddBattleResult(ack);
    CloseResultWait();
    if (ack->vHeroHP) ApplyHeroHP(*ack->vHeroHP, true, true);
}

void DoneBattleNet::AckFightHeroHP(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_SendFightHeroHP*>(&msg);
    if (!ack) return;
    ApplyHeroHP(ack->vHeroHP, false, false);
}

void DoneBattleNet::CloseResultWait() {
    // Released before the window is looked up, so the lock ends even when there is no window.
    LogicCommonNet::IsLock(false);
    DoneBattleLogic* result = Window<DoneBattleLogic>();
    if (!result) return;
    // When m_bNeedDone is set, the fight is finished here, now that the answer is in. DoneFight
    // runs while the element ids and the wait flag still hold their values; they are reset only
    // afterwards.
    if (result->m_bNeedDone) {
        DebugCustom::Log("ServerResult->DoneFight");
        result->DoneFight();
    }
    result->m_lElementOnlyID = 0;
    result->m_nElementPointID = 0;
    result->m_bWaitServerResult = false;
    // Back to the value the field starts with, which is below the 0 that marks the start of a
    // wait.
    result->m_fWaitResultTime = -1.0f;
}

}  // namespace tolvane
