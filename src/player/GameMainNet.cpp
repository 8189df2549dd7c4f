/*
 * Routes server pushes to their handlers by message code and queues the role's own reports to the
 * server. InstallMsgHandlers must run before any push can arrive through the router. Outgoing
 * requests share one pattern: check the role, create the message, fill it and hand it to Queue. If
 * a check or the creation fails, the request is dropped without a retry.
 */
#include "player/GameMainNet.h"

#include "platform/SceneComponents.h"

#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/MapElementRequests.h"
#include "messages/TravelRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The hub's current map, when the world map table has it.
const CWorldMapCfgPair* CurMapRow() {
    // Null means no table or no row, and the senders then report nothing.
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(GameLogicManager::GetInstance().CurMapID()) : nullptr;
}

bool InFieldState() {
    const eGameState eState = GameMain::GetInstance().GetGameState();
    return IsWorldState(eState);
}

template <class T>
void Queue(const std::shared_ptr<T>& msg) {
    if (msg) MsgMgr::InsertMsg(msg, 0, true);
}

}  // namespace

// An unlisted code changes nothing and still returns true, so the result does not tell whether a
// handler ran.
bool GameMainNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1044: AckMoneyChange(*msg); break;
        case 1047: AckAddItem(*msg); break;
        case 1048: AckRemoveItem(*msg); break;
        case 1097: AckUpdateItem(*msg); break;
        case 1186: AckValueChange(*msg); break;
        case 1234: AckServerMovePos(*msg); break;
        case 1235: AckMoveBaseRate(*msg); break;
        case 1334: AckGetWater(msg); break;
        case 1358: AckUpdateItemCount(*msg); break;
        default: break;
    }
    return true;
}

void GameMainNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("GameMainNet.ProcessMsg",
                                                  [](MsgBase& msg) { return GetInstance().ProcessMsg(&msg); });
}

// Adds the checks on game state and flying, then leaves the sending to SendReqMovePos. Code that
// calls SendReqMovePos directly gets only its map and role checks.
void GameMainNet::ReqSynCharPos(bool bMove) {
    const CMainRole* role = GameMain::MainRole();
    if (!role || role->FlyStopMove() || !InFieldState()) return;
    const CWorldMapCfgPair* row = CurMapRow();
    if (!row || row->IsFightMap() || role->IsFlyMap()) return;
    SendReqMovePos(bMove, "");
}

void GameMainNet::SendReqMovePos(bool bMove, const std::string& strMoveInfo) {
    const CWorldMapCfgPair* row = CurMapRow();
    if (!row || row->IsFightMap()) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    // Height is y, so the born point's second map coordinate is compared with z. The match is
    // exact: a role slightly off the point is reported.
    const platform::Vector3 pos = role->GetPos();
    // Standing on the born point of an explore map is where every entry
    // starts; the server places the role there itself.
    if (row->IsExploreMap() && pos.x == row->m_fBronPointX && pos.z == row->m_fBronPointY) return;
    CServerTime& clock = CServerTime::Instance();
    clock.CheckSendTime(false);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqMove>(122);
    if (!msg) return;
    msg->nMapID = GameLogicManager::GetInstance().CurMapID();
    msg->fPosX = pos.x;
    msg->fPosY = pos.y;
    msg->fPosZ = pos.z;
    msg->lServerTime = clock.GetSendServerTime();
    msg->lClientTime = clock.GetSendClientTime();
    msg->bMove = bMove;
    // Without a navigation agent the report still goes out, with speed 0.
    const platform::NavMeshAgent* agent = role->GetNav();
    msg->fSpeed = agent ? agent->speed : 0.0f;
    msg->m_szInfo = strMoveInfo;
    Queue(msg);
}

// Sends the role's stored last position, not where it stands now, and does so on any map.
void GameMainNet::ReqSynCharLastPos() {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqSynLastPos>(120);
    if (!msg) return;
    const platform::Vector3 pos = role->GetLastPos();
    msg->fPosX = pos.x;
    msg->fPosY = pos.y;
    msg->fPosZ = pos.z;
    Queue(msg);
}

// The count goes out unchecked here; the answer arrives as code 1334 in AckGetWater, which sets
// the water total.
void GameMainNet::ReqGetWater(int32_t nCount) {
    if (!GameMain::MainRole()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqGetWater>(219);
    if (!msg) return;
    msg->nCount = nCount;
    Queue(msg);
}

// Pairs with the extern template declaration in the header: this is the one place the singleton's
// members are instantiated, and other files link to it.
template class StaticInstance<GameMainNet>;

}  // namespace tolvane
