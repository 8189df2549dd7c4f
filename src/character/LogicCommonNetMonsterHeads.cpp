/*
 * Sends the server two kinds of map request, monsters to refresh and scene points to save, and
 * applies the answer to the first. Both requests give up silently on an empty list or when no
 * message could be created, then hand over through MsgMgr. A refresh answer is passed on, id by
 * id, to GameMonsterMgr.
 */
#include "character/LogicCommonNet.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "world/GameMonsterMgr.h"
#include "world/SceneItemPoint.h"

namespace tolvane {

void LogicCommonNet::ReqUpdateMonster(const std::vector<int64_t>& lstMonsterID) {
    if (lstMonsterID.empty()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqUpdateMonster>(112);
    if (!msg) return;
    msg->lstMonsterID = lstMonsterID;
    MsgMgr::InsertMsg(msg, 0, true);
}

void LogicCommonNet::ReqSaveMapElement(const std::vector<std::shared_ptr<SceneItemPoint>>& lstPoint, int32_t nMaxCount,
                                       bool bCheck) {
    // The check merges the points into the logic hub's live table and sends
    // only a change; until the hub keeps that table every point goes out.
    (void)bCheck;
    if (lstPoint.empty()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqSaveMapElement>(45);
    if (!msg) return;
    std::vector<S_SceneItemPoint> records;
    records.reserve(lstPoint.size());
    for (const auto& point : lstPoint) {
        // Null entries are skipped, so three points with one null give two records, and a list of
        // nulls still sends a message with no elements.
        if (!point) continue;
        S_SceneItemPoint& record = records.emplace_back();
        record.m_fPosX = point->m_vTileCenter.x;
        record.m_fPosY = point->m_vTileCenter.y;
        record.m_fPosZ = point->m_vTileCenter.z;
        record.m_iTileIndex = point->m_iTileIndex;
        record.m_itype = point->m_type;
        record.m_iState = point->m_state;
        record.m_iID = point->m_iID;
        record.m_nCnt = point->m_nCnt;
        record.m_iRotate = point->m_iRotate;
    }
    msg->vecElement = std::move(records);
    msg->nElementMaxCount = nMaxCount;
    MsgMgr::InsertMsg(msg, 0, true);
}

void LogicCommonNet::OnMsgAckUpdateMonster(const Msg_S_C_AckUpdateMonster& msg) {
    // Any result but 0 leaves the monsters as they are.
    if (msg.nResult != 0) return;
    for (int64_t lID : msg.lstMonsterID) GameMonsterMgr::GetInstance().AckUpdateMonster(lID);
}

}  // namespace tolvane
