// The logic hub's boss drop boxes: the server keeps each map's boxes, the
// client proposes their places, shows them as box items and keeps them in
// place across map visits. Everything here runs only while the boss switch
// is on.

#include <memory>
#include <string>
#include <utility>

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "frame/GameMain.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "net/JasonMsgProcess.h"
#include "platform/Random.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/eString_EnumType.h"
#include "world/GameDropItemMgr.h"
#include "world/GameEffectMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The effect played where the beaten boss stood when its boxes arrive.
constexpr uint32_t kBossBoxArriveEffect = 1060;
// Request 322 carries at most this many boxes.
constexpr std::size_t kMaxCheckedBoxes = 30;
// Unplaced boxes land at most this far from the main role.
constexpr float kBossBoxPlaceRadius = 4.0f;
// Box items may not be picked during their first seconds.
constexpr float kBossBoxProtectTime = 3.0f;

bool IsZero(const platform::Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

bool BossSwitchOn() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenBoss();
}

}  // namespace

void GameLogicManager::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("GameLogicManager.OnMsgAckBossBox",
                                                  [](MsgBase& msg) { return GetInstance().OnMsgAckBossBox(&msg); });
}

bool GameLogicManager::OnMsgAckBossBox(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckBossBox*>(msg);
    if (!ack) return false;
    m_DicBossDropItemPoint.clear();
    const int32_t nRotate = m_BossScenePoint ? m_BossScenePoint->m_iRotate : 0;
    for (const SBossBoxPoint& box : ack->lstBoxInfo) {
        auto point = std::make_shared<SceneItemPoint>();
        point->m_vTileCenter = {box.fPosX, box.fPosY, box.fPosZ};
        point->m_iTileIndex = box.nPointID;
        point->m_state = e_Avaliable;
        point->m_iRotate = nRotate;
        point->m_type = eMatchType_TreasureBoxBoss;
        point->m_iID = box.nID;
        point->m_nCnt = box.nItemCnt;
        m_DicBossDropItemPoint.push_back(std::move(point));
    }
    if (m_BossScenePoint) {
        // The answer to a boss won in its fight comes while the role is still
        // on the fight map, whose effects go at the land change: the boss's
        // spot lights up when the role is back on the boss's map.
        const eGameState eState = GameMain::GetInstance().GetGameState();
        if (eState == eGameState::eFight || eState == eGameState::eLoading)
            m_vBossBoxArrive = m_BossScenePoint->m_vTileCenter;
        else PlayBossBoxArrive(m_BossScenePoint->m_vTileCenter);
        m_BossScenePoint.reset();
        if (!m_DicBossDropItemPoint.empty()) m_bNewCreateBossBox = true;
    }
    return true;
}

void GameLogicManager::PlayBossBoxArrive(const platform::Vector3& vPos) {
    GameEffectMgr::GetInstance().CreateEffect(kBossBoxArriveEffect, vPos, platform::Quaternion::identity, -1.0f);
}

void GameLogicManager::ReqCheckBossBoxPos() {
    auto msg = common_net::Create<Msg_C_S_ReqCheckBossBoxPos>();
    if (!msg) return;
    for (const auto& point : m_DicBossDropItemPoint) {
        if (msg->m_vBossBoxs.size() >= kMaxCheckedBoxes) break;
        if (!point || point->m_iTileIndex <= 0 || point->m_iID <= 0 || point->m_type != eMatchType_TreasureBoxBoss)
            continue;
        SBossBoxPoint box;
        box.nTileIndex = point->m_iTileIndex;
        box.nPointID = point->m_iTileIndex;
        box.fPosX = point->m_vTileCenter.x;
        box.fPosY = point->m_vTileCenter.y;
        box.fPosZ = point->m_vTileCenter.z;
        box.nID = point->m_iID;
        msg->m_vBossBoxs.push_back(box);
    }
    common_net::Send(msg);
}

void GameLogicManager::LoadBossDropTreasureMapPointResource() {
    if (!BossSwitchOn()) return;
    const bool bNew = std::exchange(m_bNewCreateBossBox, false);
    GameItemMgr& items = GameItemMgr::GetInstance();
    if (m_DicBossDropItemPoint.empty()) {
        items.ClearBossDropBox();
        return;
    }
    bool bCreated = false;
    // Creating an item never touches the list, so a plain walk is safe.
    for (const auto& point : m_DicBossDropItemPoint) {
        if (!point || point->m_type != eMatchType_TreasureBoxBoss) continue;
        const float fx = point->m_vTileCenter.x;
        const float fz = point->m_vTileCenter.z;
        if (const auto item = items.GetByPointIndex(point->m_iTileIndex)) {
            const platform::Vector3 pos = item->GetPos();
            // Only a box off the point on both axes is moved.
            if (pos.x != fx && pos.z != fz) item->SetPos(fx, fz, pos.y);
            item->m_nPointIndex = point->m_iTileIndex;
            item->m_uItemBaseID = static_cast<uint16_t>(point->m_iID);
            item->m_ustItemCnt = static_cast<uint16_t>(point->m_nCnt);
            continue;
        }
        point->m_uOnlyID = GameMain::GetInstance().CreateItem(point->m_iID, point->m_nCnt, fx, fz,
                                                              static_cast<float>(point->m_iRotate), point->m_iTileIndex,
                                                              true, kBossBoxProtectTime, true, false);
        bCreated = true;
    }
    items.CheckBossDropItem();
    if (!bCreated) return;
    m_lstBossDropTips.push_back(common_net::Text(bNew ? eEnumType_BossNewDropInfo : eEnumType_BossOldDropInfo));
    ShowBossDropTips();
}

void GameLogicManager::ShowBossDropTips() {
    // A tip may queue another: show what was queued before.
    std::vector<std::string> tips = std::move(m_lstBossDropTips);
    m_lstBossDropTips.clear();
    for (const std::string& strText : tips) common_net::ShowTip(strText);
}

void GameLogicManager::PlaceBossDropBoxes(bool bGenerated) {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const platform::Vector3 vCenter = role->GetPos();
    const auto fMin = static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis);
    bool bMoved = false;
    for (const auto& point : m_DicBossDropItemPoint) {
        if (!point || !IsZero(point->m_vTileCenter)) continue;
        const platform::Vector3 pos = bGenerated ? RandomPosInRange(vCenter, kBossBoxPlaceRadius, fMin)
                                                 : RandomPosInRangeEx(vCenter, kBossBoxPlaceRadius, fMin);
        // A zero draw leaves the box for the next pass.
        if (IsZero(pos)) continue;
        point->m_vTileCenter = pos;
        bMoved = true;
    }
    if (bMoved) ReqCheckBossBoxPos();
    LoadBossDropTreasureMapPointResource();
    // The boss's boxes came during its fight: the role is back on its map.
    if (m_vBossBoxArrive) PlayBossBoxArrive(*std::exchange(m_vBossBoxArrive, std::nullopt));
}

void GameLogicManager::UpdateBossScenePointEx() {
    if (m_BossScenePoint) return;
    PlaceBossDropBoxes(true);
}

void GameLogicManager::UpdateBossScenePoint(int32_t iTitle) {
    m_BossScenePoint.reset();
    const auto point = GetScenePoint(iTitle);
    if (!point || point->m_type != eMatchType_BOSS) return;
    m_BossScenePoint = *point;
    LogicCommonNet::Instance().ReqCreateBossDropBox(iTitle, m_nLastFlyMapID);
}

void GameLogicManager::CheckUpdateBossScenePoint(int32_t iTitle) {
    m_BossScenePoint.reset();
    const auto point = GetScenePoint(iTitle);
    if (!point || point->m_type != eMatchType_BOSS) return;
    // The boss of a quest fight brings no boxes.
    const CSceneMapPointTable* table = CSceneMapPointTable::Instance();
    const CSceneMapPointPair* row = table ? table->GetSceneMapPointPair(CurSceneMapPointID) : nullptr;
    if (row && row->m_nQuestMonstrID == point->m_iID) return;
    m_BossScenePoint = *point;
}

bool GameLogicManager::IsBossDropPoint(uint64_t ulOnlyID) const {
    if (ulOnlyID == 0) return false;
    for (const auto& point : m_DicBossDropItemPoint)
        if (point && point->m_uOnlyID == ulOnlyID) return true;
    return false;
}

bool GameLogicManager::RemoveSceneDropPoint(uint64_t ulOnlyID) {
    for (auto it = m_DicBossDropItemPoint.begin(); it != m_DicBossDropItemPoint.end(); ++it) {
        if (*it && (*it)->m_uOnlyID == ulOnlyID) {
            m_DicBossDropItemPoint.erase(it);
            return true;
        }
    }
    return false;
}

platform::Vector3 GameLogicManager::RandomPosInRange(const platform::Vector3& pos, float fRadius, float fMinRadius) {
    return SceneManager::RandomPosInRange(pos, fRadius, fMinRadius);
}

platform::Vector3 GameLogicManager::RandomPosInRangeEx(const platform::Vector3& pos, float fRadius, float fMinRadius) {
    auto& random = platform::GetRandomSource();
    platform::Vector3 dir{static_cast<float>(random.Range(-180, 180)), 0.0f,
                          static_cast<float>(random.Range(-180, 180))};
    dir = dir.magnitude() > 0.00001f ? dir.normalized() : platform::Vector3{};
    float fDist = random.Range(fMinRadius, fRadius);
    if (fDist > fRadius) fDist = fRadius;
    return {pos.x + dir.x * fDist, pos.y, pos.z + dir.z * fDist};
}

}  // namespace tolvane
