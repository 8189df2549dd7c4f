// The logic hub's live map points: placing them on generated maps, turning
// them into creatures, uncovering them, and the saved layout records.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "attributes/DataWeight.h"
#include "character/AutoSceneDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/UnManagedHelper.h"
#include "creatures/CMonster.h"
#include "creatures/CNpc.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/BigMinimapLogic.h"
#include "frame/GameMain.h"
#include "messages/WorldRecords.h"
#include "platform/Physics.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Border colliders of generated maps lie on this layer.
constexpr int32_t kBorderLayerMask = 1 << 13;
constexpr float kBorderRayLength = 4.0f;
// Draws past this many border tiles keep the last one.
constexpr int32_t kMaxBorderDraws = 50;
constexpr int32_t kTriesPerUnit = 10;
// Placed points face a random angle below this.
constexpr int32_t kRotateRange = 180;

AutoSceneDataInfo* SceneBlock(CMainRole* role) { return role ? role->GetCharInfo().m_autoSceneinfo : nullptr; }

bool NeedsRate(eMapPoint_MatchType type) {
    return type == eMatchType_BOSS || type == eMatchType_SpecialNPC || type == eMatchType_Adventure;
}

// A server point without a place: every coordinate within the float noise
// of zero (a NaN from a spoiled record counts as none too).
bool HasNoPlace(const platform::Vector3& v) {
    return LogicCommon::CheckFloatZero(v.x) && LogicCommon::CheckFloatZero(v.y) && LogicCommon::CheckFloatZero(v.z);
}

// A count in [nMin, nMax] when nMin < nMax, else nMin; the bound is made
// inclusive without overflowing at int max.
int32_t CountBetween(int32_t nMin, int32_t nMax) {
    if (nMin >= nMax) return nMin;
    return UnManagedHelper::rand(nMin, static_cast<int32_t>(std::min<int64_t>(int64_t{nMax} + 1, INT32_MAX)));
}

// The fate-copy map's scene (or fight map) when the fate quest has run.
int32_t FateMapOr(const CWorldMapCfgPair& pair, int32_t nDefault, bool bFight) {
    const CommonXML& common = CommonXML::Instance();
    if (!pair.IsFateMap() || pair.m_nMapId == common.m_nFateCopyMapID || common.m_nFateEnterMapVar <= 0)
        return nDefault;
    const int32_t nCount = GameQuestMgr::GetInstance().GetQuestCount(common.m_nFateEnterMapVar, eQT_quest);
    if (nCount <= 0) return nDefault;
    return bFight ? common.GetFateFightMapID(nCount) : common.GetFateSceneID(nCount);
}

}  // namespace

// ---- generated-scene records ---------------------------------------------------------

void GameLogicManager::SaveAutoMapInfo() {
    AutoSceneDataInfo* block = SceneBlock(GameMain::MainRole());
    if (block && block->CurAutoSceneData) block->CurAutoSceneData->m_DicSceneItemPoint = m_DicSceneItemPoint;
}

bool GameLogicManager::RecoverSceneMap(bool bRecover) {
    AutoSceneDataInfo* block = SceneBlock(GameMain::MainRole());
    if (!block) return false;
    if (!block->IsSaved() && !m_bRecoverSceneMap) return false;
    m_bRecoverSceneMap = bRecover;
    // The scene manager rebuilds the saved layout only for the map that has
    // one: a later map without one is generated anew.
    SceneManager::GetInstance().m_bReCoverMap = bRecover && !m_bInOldAutoMap;
    return true;
}

void GameLogicManager::SetCurAutoSceneData(const CWorldMapCfgPair* pair, bool bReset) {
    bool bRecover = false;
    AutoSceneDataInfo* block = SceneBlock(GameMain::MainRole());
    if (pair && pair->IsExploreMap()) {
        bRecover = AutoSceneDataInfo::HasSavedSceneData(pair->m_nMapId);
        if (block) block->SetCurAutoSceneData(AutoSceneDataInfo::GetAndUpdateCurSceneData(pair->m_nMapId));
        if (bReset) bRecover = false;
    } else if (block) {
        block->ClearMapInfo();
    }
    RecoverSceneMap(bRecover);
}

void GameLogicManager::ClearAllAutoSceneData() {
    if (!SceneBlock(GameMain::MainRole())) return;
    AutoSceneDataInfo::ClearAllAutoMapData();
    UIUpdate::Instance().m_bNowSave = true;
}

// ---- drawing tiles -------------------------------------------------------------------

bool GameLogicManager::bHasCollision(const platform::Vector3& src, const platform::Vector3& direction, float fDis) {
    return !platform::Physics::RaycastAll(src, direction, fDis, kBorderLayerMask).empty();
}

bool GameLogicManager::IsBorder(const platform::Vector3& pos, float fRadius) {
    const float r = fRadius;
    const float d = 0.45f * r;
    const platform::Vector3 directions[] = {{0.0f, 0.0f, r},  {d, 0.0f, d},   {r, 0.0f, 0.0f},  {d, 0.0f, -d},
                                            {0.0f, 0.0f, -r}, {-d, 0.0f, -d}, {-r, 0.0f, 0.0f}, {-d, 0.0f, d}};
    for (const platform::Vector3& direction : directions)
        if (bHasCollision(pos, direction, kBorderRayLength)) return true;
    return false;
}

std::optional<GeneratedMapSpawnTile> GameLogicManager::RandomGetWalkableTile(bool bMainRole) {
    SceneManager& scenes = SceneManager::GetInstance();
    std::optional<GeneratedMapSpawnTile> tile = scenes.RandomGetWalkableTile(m_lstTmpScenePoint);
    if (!bMainRole) return tile;
    int32_t nBorderDraws = 0;
    while (tile && IsBorder(tile->vCenter, 1.0f)) {
        ++nBorderDraws;
        if (nBorderDraws > kMaxBorderDraws) break;
        tile = scenes.RandomGetWalkableTile(m_lstTmpScenePoint);
    }
    return tile;
}

// ---- placing points ------------------------------------------------------------------

std::shared_ptr<SceneItemPoint> GameLogicManager::MakePoint(const GeneratedMapSpawnTile& tile, eMapPoint_MatchType type,
                                                            int32_t nID, int32_t nMinCnt, int32_t nMaxCnt) {
    auto point = std::make_shared<SceneItemPoint>();
    point->m_vTileCenter = tile.m_vLowerRight;
    point->m_iTileIndex = tile.m_iTileIndex;
    point->m_state = e_Avaliable;
    point->m_iRotate = UnManagedHelper::rand(0, kRotateRange);
    point->m_type = type;
    point->m_iID = nID;
    point->m_nCnt = CountBetween(nMinCnt, nMaxCnt);
    m_lstTmpScenePoint.push_back(tile.vCenter);
    return point;
}

int32_t GameLogicManager::FillItem(const DictionaryView<int32_t, int32_t>& dicTeam, eMapPoint_MatchType type,
                                   int32_t nMinCnt, int32_t nMaxCnt, int32_t nRate) {
    if (type == eMatchType_NPC || !m_DicSceneItemPoint) return 0;
    int32_t nMade = 0;
    const auto nRateRange = static_cast<int32_t>(GlobleConfig::m_fRate_Per_10000);
    for (const auto& entry : dicTeam) {
        for (int32_t unit = 0; unit < entry.Value; ++unit) {
            for (int32_t attempt = 0; attempt < kTriesPerUnit; ++attempt) {
                const std::optional<GeneratedMapSpawnTile> tile = RandomGetWalkableTile(false);
                if (!tile) break;
                if (m_DicSceneItemPoint->ContainsKey(tile->m_iTileIndex)) continue;
                if (NeedsRate(type) && UnManagedHelper::rand(0, nRateRange) >= nRate) break;
                auto point = MakePoint(*tile, type, entry.Key, nMinCnt, nMaxCnt);
                m_DicSceneItemPoint->Add(point->m_iTileIndex, point);
                ++nMade;
                break;
            }
        }
    }
    return nMade;
}

std::shared_ptr<SceneItemPoint> GameLogicManager::FillNpcItem(int32_t nNpcID, eMapPoint_MatchType type,
                                                              int32_t nCount) {
    CMainRole* role = GameMain::MainRole();
    if (nNpcID <= 0 || !role || !role->IsOpenDuBoNPC()) return nullptr;
    if (type == eMatchType_NPC) {
        const CNpcTable* npcs = CNpcTable::Instance();
        const CNpcPair* row = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
        if (!row) return nullptr;
        const CNpcOperateTable* operations = CNpcOperateTable::Instance();
        const bool bMysteryShop =
            operations &&
            std::any_of(row->m_lstOpeID.begin(), row->m_lstOpeID.end(), [operations](const CNpcEventInfo& info) {
                const CNpcOperatePair* operation = info.m_nID > 0 ? operations->GetNpcOperatePair(info.m_nID) : nullptr;
                return operation && CNpcOperateTable::GetOperateType(operation->m_strOperateType) ==
                                        CNpcOperateTable::eOperateType_ShenMiShangDian;
            });
        if (bMysteryShop && m_DicSceneItemPoint)
            for (const auto& entry : *m_DicSceneItemPoint)
                if (entry.Value && entry.Value->m_type == eMatchType_NPC && entry.Value->m_iID == nNpcID)
                    return nullptr;
    }
    const std::optional<GeneratedMapSpawnTile> tile = RandomGetWalkableTile(false);
    if (!tile || (m_DicSceneItemPoint && m_DicSceneItemPoint->ContainsKey(tile->m_iTileIndex))) return nullptr;
    return MakePoint(*tile, type, nNpcID, nCount, nCount);
}

void GameLogicManager::SendMapElements(int32_t nTotal, bool bCheck) {
    std::vector<std::shared_ptr<SceneItemPoint>> list;
    if (m_DicSceneItemPoint)
        for (const auto& entry : *m_DicSceneItemPoint)
            if (entry.Value) list.push_back(entry.Value);
    LogicCommonNet::Instance().ReqSaveMapElement(list, nTotal, bCheck);
}

void GameLogicManager::FillSceneMapPointRandom() {
    if (!m_DicSceneItemPoint) m_DicSceneItemPoint = std::make_shared<SceneItemPointTable>();
    m_DicSceneItemPoint->Clear();
    m_lstTmpScenePoint.clear();
    if (!SceneManager::GetInstance().GetAutoMapGenerator()) return;
    const CWorldMapCfgPair* row = CurMapRow();
    const CSceneMapPointTable* pools = CSceneMapPointTable::Instance();
    const CSceneMapPointPair* pool = row && pools ? pools->GetSceneMapPointPair(row->m_nRandMonsterMaxLevel) : nullptr;
    if (!pool) return;
    const auto fill = [&](const std::vector<int32_t>& ids, int32_t nTypeCount, bool bOnly, eMapPoint_MatchType type,
                          int32_t nMin, int32_t nMax, int32_t nRate) {
        std::optional<MonsterTeam> team;
        CSceneMapPointPair::GetConfigTeam(team, &ids, nTypeCount, bOnly);
        return team ? FillItem(*team, type, nMin, nMax, nRate) : 0;
    };
    int32_t nTotal = 0;
    nTotal += fill(pool->m_lstBossID, pool->m_nBOSSTypeCount, false, eMatchType_BOSS, 1, 1, pool->m_nBossRate);
    nTotal += fill(pool->m_lstMonsterID, pool->m_nMonsterTypeCount, false, eMatchType_Monster, 1, 1, 0);
    nTotal += fill(pool->m_lstNpcID, pool->m_nNPCTypeCount, true, eMatchType_NPC, 1, 1, pool->m_nNPCRate);
    nTotal += fill(pool->m_lstSpecialNPCID, pool->m_nSpecialNPCTypeCount, true, eMatchType_SpecialNPC, 1, 1,
                   pool->m_nSpecialNPCRate);
    fill(pool->m_lstAltarID, pool->m_nAltarNum, true, eMatchType_SpecialNPC, 1, 1, pool->m_nAltarRate);
    nTotal += fill(pool->m_lstMaterialID, pool->m_nMaterialTypeCount, false, eMatchType_Material,
                   pool->m_nMaterialCountMin, pool->m_nMaterialCountMax, 0);
    const int32_t nBoxes = CountBetween(pool->m_nTreasureBoxCountMin, pool->m_nTreasureBoxCountMax);
    nTotal += fill(pool->m_lstTreasureBoxID, nBoxes, false, eMatchType_TreasureBox, 1, 1, 0);
    nTotal +=
        fill(pool->m_lstAdventureID, pool->m_nAdventureNum, true, eMatchType_Adventure, 1, 1, pool->m_nAdventureRate);
    MonsterTeam transporter;
    transporter.Add(0, 1);
    FillItem(transporter, eMatchType_Transport, 1, 1, 0);
    if (m_curMapInfo) m_curMapInfo->m_nMaxCount = nTotal;
    SendMapElements(nTotal, false);
}

void GameLogicManager::FillSceneMapPointRandom_Server(bool bResetPos) {
    m_lstTmpScenePoint.clear();
    if (!m_DicSceneItemPoint) m_DicSceneItemPoint = std::make_shared<SceneItemPointTable>();
    for (const auto& entry : *m_DicSceneItemPoint) {
        SceneItemPoint* point = entry.Value.get();
        if (!point) continue;
        // The point keeps its tile index and its key; only its place moves.
        if (const std::optional<GeneratedMapSpawnTile> tile = RandomGetWalkableTile(false)) {
            point->m_vTileCenter = tile->m_vLowerRight;
            m_lstTmpScenePoint.push_back(tile->vCenter);
        }
        point->m_iRotate = UnManagedHelper::rand(0, kRotateRange);
    }
    SendMapElements(bResetPos ? -1 : 0, false);
}

void GameLogicManager::UpdateSceneMapPoint(bool bInOldAutoMap) {
    if (!bInOldAutoMap || !m_DicSceneItemPoint) return;
    m_lstTmpScenePoint.clear();
    for (const auto& entry : *m_DicSceneItemPoint) {
        SceneItemPoint* point = entry.Value.get();
        if (!point) continue;
        for (int32_t attempt = 0; attempt < kTriesPerUnit; ++attempt) {
            const std::optional<GeneratedMapSpawnTile> tile = RandomGetWalkableTile(false);
            if (!tile) break;
            if (m_DicSceneItemPoint->ContainsKey(tile->m_iTileIndex)) continue;
            point->m_vTileCenter = tile->m_vLowerRight;
            point->m_iTileIndex = tile->m_iTileIndex;
            m_lstTmpScenePoint.push_back(tile->vCenter);
            break;
        }
    }
}

// ---- spawning ------------------------------------------------------------------------

void GameLogicManager::LoadSceneMapPointResource() {
    GameMain::ClearID();
    if (!m_DicSceneItemPoint) return;
    CMainRole* role = GameMain::MainRole();
    const bool bServerMonsters = role && role->UseServerMonster();
    const CMonsterTable* monsters = CMonsterTable::Instance();
    GameMain& driver = GameMain::GetInstance();
    // A copy: creating a creature may reach back into the table.
    std::vector<std::pair<int32_t, std::shared_ptr<SceneItemPoint>>> points;
    for (const auto& entry : *m_DicSceneItemPoint) points.emplace_back(entry.Key, entry.Value);
    for (const auto& [nTile, point] : points) {
        if (!point) continue;
        if (bServerMonsters && HasNoPlace(point->m_vTileCenter)) continue;
        const bool bShowName = m_curMapInfo && m_curMapInfo->IsMask(nTile);
        const float x = point->m_vTileCenter.x;
        const float z = point->m_vTileCenter.z;
        const auto angle = static_cast<float>(point->m_iRotate);
        switch (point->m_type) {
            case eMatchType_Monster:
            case eMatchType_BOSS:
                if (monsters && monsters->GetMonsterPair(point->m_iID))
                    point->m_uOnlyID =
                        driver.CreateMonster(point->m_iID, x, z, angle, tEntity_Class_Monster, bShowName, nTile);
                break;
            case eMatchType_Material:
                point->m_uOnlyID =
                    driver.CreateItem(point->m_iID, point->m_nCnt, x, z, angle, nTile, false, -1.0f, false, false);
                break;
            case eMatchType_NPC:
            case eMatchType_SpecialNPC:
            case eMatchType_Adventure:
            case eMatchType_EventNPC:
            case eMatchType_ExpNpc:
                if (point->m_uOnlyID == 0)
                    point->m_uOnlyID = driver.CreateNpc(point->m_iID, x, z, angle, false, bShowName, nTile, false, 0);
                break;
            case eMatchType_Transport:
                point->m_uOnlyID = driver.CreateNpc(1, x, z, angle, true, false, nTile, false, 0);
                break;
            case eMatchType_TreasureBox:
            case eMatchType_EventTreasureBox:
                point->m_uOnlyID =
                    driver.CreateItem(point->m_iID, point->m_nCnt, x, z, angle, nTile, true, -1.0f, false, false);
                break;
            case eMatchType_HideMap:
                point->m_uOnlyID = driver.CreateNpc(1, x, z, angle, true, false, nTile, false, point->m_iID);
                break;
            default: break;
        }
    }
}

void GameLogicManager::LoadNpcItemRes(const S_SceneItemPoint& record) {
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenDuBoNPC()) return;
    if (!m_DicSceneItemPoint) m_DicSceneItemPoint = std::make_shared<SceneItemPointTable>();
    if (m_DicSceneItemPoint->ContainsKey(record.m_iTileIndex)) return;
    auto point = std::make_shared<SceneItemPoint>();
    point->SetServerData(record);
    if (point->m_iTileIndex < 1) return;
    m_DicSceneItemPoint->Add(point->m_iTileIndex, point);
    const bool bShowName = m_curMapInfo && m_curMapInfo->IsMask(point->m_iTileIndex);
    const float x = point->m_vTileCenter.x;
    const float z = point->m_vTileCenter.z;
    const auto angle = static_cast<float>(point->m_iRotate);
    GameMain& driver = GameMain::GetInstance();
    uint64_t uID = 0;
    if (point->m_type == eMatchType_NPC) {
        uID = driver.CreateNpc(point->m_iID, x, z, angle, false, bShowName, point->m_iTileIndex, false, 0);
    } else {
        uID = driver.CreateMonster(point->m_iID, x, z, angle, tEntity_Class_Monster, bShowName, point->m_iTileIndex);
        if (m_curMapInfo) ++m_curMapInfo->m_nMaxCount;
    }
    if (uID != 0) point->m_uOnlyID = uID;
    SaveAutoMapInfo();
    const CWorldMapCfgPair* row = CurMapRow();
    if (!row) {
        DebugCustom::LogError("No Find The WorldMapCfgPair! MapID=" + std::to_string(m_nCurMapID));
        return;
    }
    // The new point's marker joins the big minimap.
    if (row->IsExploreMap())
        if (BigMinimapLogic* minimap = Window<BigMinimapLogic>()) {
            minimap->m_bFristShowMap = true;
            minimap->InitWeightInfo();
        }
}

// ---- the table -------------------------------------------------------------------------

void GameLogicManager::SetSceneItemPointNpc(uint64_t uOnlyID, const std::shared_ptr<SceneItemPoint>& point) {
    (void)uOnlyID;
    if (!point || !m_DicSceneItemPoint) return;
    if (std::shared_ptr<SceneItemPoint>* slot = m_DicSceneItemPoint->Find(point->m_iTileIndex)) *slot = point;
}

std::shared_ptr<SceneItemPoint> GameLogicManager::GetScenePoint(int32_t iTile) const {
    if (!m_DicSceneItemPoint) return nullptr;
    const std::shared_ptr<SceneItemPoint>* slot = m_DicSceneItemPoint->Find(iTile);
    return slot ? *slot : nullptr;
}

bool GameLogicManager::RemoveScenePoint(int32_t iTile) {
    const bool bRemoved = m_DicSceneItemPoint && m_DicSceneItemPoint->Remove(iTile);
    SaveAutoMapInfo();
    return bRemoved;
}

bool GameLogicManager::CheckScenePoint(const std::vector<std::shared_ptr<SceneItemPoint>>& lstPoint) {
    if (!m_DicSceneItemPoint) m_DicSceneItemPoint = std::make_shared<SceneItemPointTable>();
    bool bAdded = false;
    for (const auto& point : lstPoint) {
        if (!point) continue;
        std::shared_ptr<SceneItemPoint>* slot = m_DicSceneItemPoint->Find(point->m_iTileIndex);
        if (slot && *slot) {
            (*slot)->SetLocalData(*point);
            continue;
        }
        auto copy = std::make_shared<SceneItemPoint>();
        copy->SetLocalData(*point);
        if (slot) *slot = copy;
        else m_DicSceneItemPoint->Add(point->m_iTileIndex, copy);
        bAdded = true;
    }
    SaveAutoMapInfo();
    return bAdded;
}

std::shared_ptr<SceneItemPoint> GameLogicManager::GetSceneMapPoint(int32_t x, int32_t y) const {
    if (m_DicSceneItemPoint)
        for (const auto& entry : *m_DicSceneItemPoint) {
            if (!entry.Value) continue;
            // Halves round to even.
            const float fX = std::nearbyint(entry.Value->m_vTileCenter.x);
            const float fZ = std::nearbyint(entry.Value->m_vTileCenter.z);
            if (fX == static_cast<float>(x) && fZ == static_cast<float>(y)) return entry.Value;
        }
    DebugCustom::LogError("Not Found Right Scene Point");
    return nullptr;
}

// ---- uncovering ------------------------------------------------------------------------

void GameLogicManager::CheckMask(const platform::Vector3& pos) {
    if (!m_curMapInfo) return;
    if (SceneManager::GetInstance().IsAutoGenMap()) CheckMapPointIsMask(m_curMapInfo.get(), pos);
    else TableCommon::Instance().CheckMapPointIsMask(m_curMapInfo.get(), pos);
}

void GameLogicManager::CheckMapPointIsMask(CMapInfo* info, const platform::Vector3& pos) {
    if (!info || !m_DicSceneItemPoint) return;
    float fRange = 1.0f;
    if (const CMainRole* role = GameMain::MainRole())
        fRange = DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_View)}._fVal() / 2.0f;
    for (const auto& entry : *m_DicSceneItemPoint) {
        const SceneItemPoint* point = entry.Value.get();
        if (!point) continue;
        const float dx = point->m_vTileCenter.x - pos.x;
        const float dz = point->m_vTileCenter.z - pos.z;
        if (dx * dx + dz * dz > fRange * fRange) continue;
        const bool bMarked = info->AddMask(entry.Key) || info->IsMask(entry.Key);
        if (!bMarked) continue;
        if (point->m_type == eMatchType_Monster) {
            if (auto monster = GameMonsterMgr::GetInstance().Get(point->m_uOnlyID)) monster->ShowName(true);
        } else if (point->m_type == eMatchType_NPC || point->m_type == eMatchType_ExpNpc) {
            if (auto npc = GameNpcMgr::GetInstance().Get(point->m_uOnlyID)) npc->ShowName(true);
        }
    }
}

void GameLogicManager::ChangeMapInfo(std::shared_ptr<CMapInfo> info) {
    if (info) {
        m_curMapInfo = std::move(info);
        return;
    }
    const CWorldMapCfgPair* row = CurMapRow();
    CMainRole* role = GameMain::MainRole();
    if (!row || !role) return;
    if (const WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo)
        m_curMapInfo = fog->GetMapInfoPair(row->m_nMapId);
}

// ---- scene and fight map of a world-map row ---------------------------------------------

int32_t GameLogicManager::GetEnterMapSceneID(const CWorldMapCfgPair* pair) const {
    if (!pair) return 0;
    return FateMapOr(*pair, pair->m_nSceneID, false);
}

int32_t GameLogicManager::GetFateEnterFightMapID(const CWorldMapCfgPair* pair) const {
    if (!pair || pair->m_nFightMapID <= 0) return 11;
    return FateMapOr(*pair, pair->m_nFightMapID, true);
}

bool GameLogicManager::IsInManWang() const {
    if (m_nCurMapID < 1) return false;
    return CommonXML::Instance().IsManWang(m_nCurMapID);
}

}  // namespace tolvane
