#include <algorithm>
#include <string_view>

#include "attributes/DataWeight.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/MasterDataInfo.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "core/DebugCustom.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "resources/LauncherLog.h"
#include "scene/CachInfo.h"
#include "scene/Entity.h"
#include "scene/EntityBaseInfo.h"
#include "scene/EntityManager.h"
#include "scene/EntityParentSingleton.h"
#include "settings/CommonXML.h"
#include "tables/CMapPointTable.h"
#include "tables/CNpcTable.h"
#include "tables/CPreloadResourceTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/SceneItemPoint.h"

namespace tolvane {

int32_t TableCommon::s_nCalls = 0;

namespace {
const bool kResetTableCommonSpawn = platform::RegisterProcessReset(&TableCommon::Reset);

// NPC and show rates are out of this.
constexpr int32_t kNpcRateTotal = 10000;
// The NPC id every transporter and hidden-map entrance uses.
constexpr int32_t kTransportNpcID = 1;
// The fate type whose fate-copy element is a box rather than a monster.
constexpr int32_t kFateTypeBox = 3;
// The character attribute of the role's view range.
// Height over the ground at which NPCs and items are checked when placed.
constexpr float kVerifyHeightStanding = 0.3f;

CharInfo* RoleCharInfo(CMainRole* role) { return role ? &role->GetCharInfo() : nullptr; }

// The task-NPC show flag the master record keeps for the point; shown unless
// it holds false.
bool TaskNpcPointShown(CMainRole* role, int64_t lPointID) {
    const CharInfo* info = RoleCharInfo(role);
    const MasterDataInfo* master = info ? info->m_masterinfo : nullptr;
    return !master || master->IsShowTaskNpc(lPointID);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

int32_t UniformEntry(const std::vector<int32_t>& list) {
    return list[static_cast<size_t>(UnManagedHelper::rand(0, static_cast<int32_t>(list.size())))];
}

int32_t SceneOfMap(int32_t nMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    return map ? map->m_nSceneID : 0;
}

// The game driver places a created thing at its point (which sets up its
// model first): direction 0, height 0, the row's turn angle.
void EnterAtPoint(CBiology& thing, const CMapPointPair& pair, float fVerifyHeight) {
    GameMain::GetInstance().EnterScene(&thing, pair.m_fX, pair.m_fY, 0.0f, 0.0f, static_cast<float>(pair.m_nFaceDir),
                                       fVerifyHeight, 0.0f);
}

std::shared_ptr<SceneItemPoint> NewPoint(int32_t nPointID, eMapPoint_MatchType eType, int32_t nID, int32_t nCount) {
    auto point = std::make_shared<SceneItemPoint>();
    point->m_iTileIndex = nPointID;
    point->m_type = eType;
    point->m_iID = nID;
    point->m_nCnt = nCount;
    return point;
}

// Without a fog record monsters show their names and NPCs do not.
bool NameShown(const CMapInfo* fog, int32_t nPointID, bool bWithoutFog) {
    return fog ? !fog->IsMask(nPointID) : bWithoutFog;
}
}  // namespace

// ---- remembered rolls ----

bool TableCommon::HasMat(int32_t nMapPointID, int32_t& nID, int32_t& nCount) const {
    CharInfo* info = RoleCharInfo(GameMain::MainRole());
    if (!info || !info->m_baseinfo || !info->m_autoSceneinfo) return false;
    if (!info->m_autoSceneinfo->HasPoint(nMapPointID)) return false;
    int32_t id = 0;
    int32_t count = 0;
    if (!info->m_baseinfo->GetMat(nMapPointID, id, count)) return false;
    nID = id;
    nCount = count;
    return true;
}

const S_SceneItemPoint* TableCommon::GetFatePoint(int32_t nMapPointID) const {
    CharInfo* info = RoleCharInfo(GameMain::MainRole());
    if (!info || !info->m_baseinfo) return nullptr;
    return info->m_baseinfo->GetFateCopyMat(nMapPointID);
}

void TableCommon::ClearSaveData(int32_t nMapID) const {
    CharInfo* info = RoleCharInfo(GameMain::MainRole());
    if (!info || !info->m_baseinfo) return;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    const CMapPointTable* points = CMapPointTable::Instance();
    if (!map || !points) return;
    for (const auto& row : points->GetList())
        if (row->m_nSceneID == map->m_nSceneID) info->m_baseinfo->DelMat(row->m_nID);
}

// ---- creating the thing of a point ----

bool TableCommon::CreateBiology(int32_t nMapPointID, int32_t nMapID, int32_t nIndex,
                                std::shared_ptr<SceneItemPoint>& pNewPoint, bool bTime, bool bCreate) {
    pNewPoint.reset();
    const CMapPointTable* points = CMapPointTable::Instance();
    const CMapPointPair* pair = points ? points->GetMapPointPair(nMapPointID) : nullptr;
    if (!pair) return false;
    return CreateBiology(*pair, CMapPointTable::GetMatchType(pair->m_strMatchType), nMapID, nIndex, pNewPoint, bTime,
                         bCreate);
}

bool TableCommon::CreateBiology(const CMapPointPair& rPair, eMapPoint_MatchType type, int32_t nMapID, int32_t nIndex,
                                std::shared_ptr<SceneItemPoint>& pNewPoint, bool bTime, bool bCreate) {
    pNewPoint.reset();
    const CMapPointPair* pair = &rPair;
    CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    if (pair->m_nStationID > 0 && !bCreate && pair->m_nStationID != role->GetCurStationID()) return false;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    if (!map) return false;
    CharInfo* info = RoleCharInfo(role);
    const std::shared_ptr<CMapInfo> fog = role->GetMapInfoByID(nMapID);
    if (info && nIndex < 0 && !GameLogicManager::GetInstance().IsAdventureMap()) {
        if (!fog || fog->IsDone(pair->m_nID)) return false;
        if (pair->m_nPrePointID > 0 && !fog->IsDone(pair->m_nPrePointID)) return false;
    }
    const CSceneMapPointTable* pools = CSceneMapPointTable::Instance();
    const CSceneMapPointPair* pool = pools ? pools->GetSceneMapPointPair(map->m_nRandMonsterMaxLevel) : nullptr;
    if (!pool) return false;
    if (!role->IsInDistance(pair->m_fX, pair->m_fY)) return false;

    const int32_t pointID = pair->m_nID;
    const auto uId = static_cast<uint64_t>(static_cast<uint32_t>(pointID));
    BaseDataInfo* base = info ? info->m_baseinfo : nullptr;
    const MasterDataInfo* master = info ? info->m_masterinfo : nullptr;
    const bool refreshPending = master && master->IsHaveMatRefTime(pointID);
    GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    GameNpcMgr& npcs = GameNpcMgr::GetInstance();
    GameItemMgr& items = GameItemMgr::GetInstance();
    const auto remember = [&](int32_t nID, int32_t nCount) {
        if (base) base->AddMat(pointID, nID, nCount);
    };
    const auto giveUId = [&] {
        if (pNewPoint) pNewPoint->m_uOnlyID = uId;
    };
    // A monster standing on the point; the point keeps only its unique id.
    const auto createMonster = [&](int32_t nMonsterID, int32_t nCount) {
        auto monster = monsters.Create(tEntity_Class_Monster, tEntity_Class_Monster, uId, false);
        monster->m_bOldMapPoint = true;
        monster->m_nPointIndex = pointID;
        monster->m_bCheckMessage = bTime;
        monster->m_nMonsterID = nMonsterID;
        EnterAtPoint(*monster, *pair, 0.0f);
        monsters.AddMapPointMonster(monster, pointID);
        monster->ShowName(NameShown(fog.get(), pointID, true));
        remember(nMonsterID, nCount);
        giveUId();
    };
    const auto createItem = [&](int32_t nItemID, int32_t nCount, bool bBox) {
        // A dropped item, so that the automatic pick finds it in the drop table.
        auto item = GameMain::GetInstance().CreateItem(tEntity_Class_Item, uId, static_cast<uint16_t>(nItemID),
                                                       static_cast<uint16_t>(nCount), 0, false, -1.0f, pair->m_fX,
                                                       pair->m_fY, 1, 1);
        if (!item) return;
        item->m_bBox = bBox;
        item->m_bOldMapPoint = true;
        item->m_nPointIndex = pointID;
        EnterAtPoint(*item, *pair, kVerifyHeightStanding);
        remember(nItemID, nCount);
        giveUId();
    };
    const auto createNpc = [&](int32_t nNpcID, bool bTransport, bool bIsArea, int32_t nFateType) {
        auto npc = npcs.Create(uId, bIsArea, nFateType);
        npc->m_nNpcID = nNpcID;
        npc->m_bIsTransport = bTransport;
        npc->m_bOldMapPoint = true;
        npc->m_nPointIndex = pointID;
        return npc;
    };

    int32_t rolledID = 0;
    int32_t rolledCount = 0;
    switch (type) {
        case eMatchType_Monster:
        case eMatchType_BOSS: {
            const CSceneMapPointPair* monsterPool = pools->GetSceneMapPointPair(pair->m_nNpcID);
            if (!monsterPool || monsterPool->m_lstMonsterID.empty() || refreshPending) return false;
            if (monsters.Get(uId)) return false;
            if (!HasMat(pointID, rolledID, rolledCount)) {
                rolledID = monsterPool->m_lstBossID.empty() ? monsterPool->m_lstMonsterID.front()
                                                            : monsterPool->m_lstBossID.front();
                rolledCount = 1;
                pNewPoint = NewPoint(pointID, type, rolledID, rolledCount);
            }
            createMonster(rolledID, rolledCount);
            return false;
        }
        case eMatchType_PickItem:
        case eMatchType_Material: {
            if (items.Get(uId)) return false;
            if (!HasMat(pointID, rolledID, rolledCount)) {
                // An empty material list has nothing to roll.
                if (pool->m_lstMaterialID.empty()) return false;
                rolledID = UniformEntry(pool->m_lstMaterialID);
                rolledCount = UnManagedHelper::rand(pool->m_nMaterialCountMin, WrapAdd(pool->m_nMaterialCountMax, 1));
                pNewPoint = NewPoint(pointID, eMatchType_PickItem, rolledID, rolledCount);
            }
            createItem(rolledID, rolledCount, false);
            return false;
        }
        case eMatchType_NPC:
        case eMatchType_TaskNpc:
        case eMatchType_ExpNpc: {
            if (refreshPending || !TaskNpcPointShown(role, pointID)) return false;
            if (npcs.Get(uId)) return false;
            bool rolledNew = false;
            if (pair->m_nNpcID >= 1) {
                rolledID = pair->m_nNpcID;
            } else if (!HasMat(pointID, rolledID, rolledCount)) {
                if (nIndex >= 0) {
                    if (nIndex >= static_cast<int32_t>(pool->m_lstNpcID.size())) return false;
                    rolledID = pool->m_lstNpcID[static_cast<size_t>(nIndex)];
                } else {
                    if (pool->m_lstNpcID.empty()) return false;
                    rolledID = UniformEntry(pool->m_lstNpcID);
                }
                const CNpcTable* npcTable = CNpcTable::Instance();
                const CNpcPair* npcRow = npcTable ? npcTable->GetNpcPair(rolledID) : nullptr;
                const bool appears = UnManagedHelper::rand(0, kNpcRateTotal) < pool->m_nNPCRate && npcRow &&
                                     UnManagedHelper::rand(0, kNpcRateTotal) < npcRow->m_nShowRate;
                if (!appears) {
                    if (fog) fog->Done(pointID, true);
                    return false;
                }
                rolledCount = 0;
                pNewPoint = NewPoint(pointID, eMatchType_NPC, rolledID, rolledCount);
                rolledNew = true;
            }
            auto npc = createNpc(rolledID, false, false, 0);
            EnterAtPoint(*npc, *pair, kVerifyHeightStanding);
            npcs.AddMapPointNpc(npc, pointID);
            npc->ShowName(NameShown(fog.get(), pointID, false));
            remember(rolledID, rolledCount);
            giveUId();
            return rolledNew;
        }
        case eMatchType_Transport: {
            if (npcs.Get(uId)) return false;
            auto npc = createNpc(kTransportNpcID, true, false, 0);
            EnterAtPoint(*npc, *pair, kVerifyHeightStanding);
            return false;
        }
        case eMatchType_TreasureBox: {
            if (items.Get(uId)) return false;
            if (!HasMat(pointID, rolledID, rolledCount)) {
                rolledID = pool->m_lstTreasureBoxID.empty() ? pair->m_nNpcID : UniformEntry(pool->m_lstTreasureBoxID);
                rolledCount = 1;
                pNewPoint = NewPoint(pointID, eMatchType_TreasureBox, rolledID, rolledCount);
            }
            createItem(rolledID, rolledCount, true);
            return false;
        }
        case eMatchType_QuYu: {
            const int32_t fishNpc = CommonXML::Instance().m_nFishAreaNpcID;
            if (fishNpc <= 0 || npcs.Get(uId)) return false;
            auto npc = createNpc(fishNpc, false, true, 0);
            EnterAtPoint(*npc, *pair, kVerifyHeightStanding);
            npc->ShowName(false);
            return false;
        }
        case eMatchType_BoxShop: {
            if (!npcs.Get(uId) && TaskNpcPointShown(role, pointID)) {
                auto npc = createNpc(pair->m_nNpcID, false, false, 0);
                EnterAtPoint(*npc, *pair, kVerifyHeightStanding);
                npcs.AddMapPointNpc(npc, pointID);
                npc->ShowName(NameShown(fog.get(), pointID, false));
                remember(pair->m_nNpcID, 0);
            }
            role->AddBoxShop(pair->m_nNpcID);
            return false;
        }
        case eMatchType_Area:
            if (!npcs.Get(uId) && pair->m_nNpcID > 0) role->CreateAreaBiology(pair);
            return false;
        case eMatchType_HideMap: {
            if (npcs.Get(uId)) return false;
            auto npc = createNpc(kTransportNpcID, true, false, 0);
            npc->m_nHideMapEnterID = pair->m_nFlyMapID;
            EnterAtPoint(*npc, *pair, kVerifyHeightStanding);
            return false;
        }
        case eMatchType_FateTransport: {
            const std::shared_ptr<CMapInfo> current = role->GetMapInfoByID(GameLogicManager::GetInstance().CurMapID());
            const S_SceneItemPoint* fate = GetFatePoint(pointID);
            if (!current || !current->m_bUnLock || !current->m_bDoneFullExplore || !fate) return false;
            if (npcs.Get(uId)) return false;
            auto npc = createNpc(kTransportNpcID, true, false, fate->m_nCnt);
            EnterAtPoint(*npc, *pair, kVerifyHeightStanding);
            return false;
        }
        case eMatchType_FateMonster: {
            const S_SceneItemPoint* fate = GetFatePoint(pointID);
            if (!fate) return false;
            const bool box = fate->m_nCnt == kFateTypeBox;
            if (box ? static_cast<bool>(items.Get(uId)) : static_cast<bool>(monsters.Get(uId))) return false;
            if (!HasMat(pointID, rolledID, rolledCount))
                pNewPoint = NewPoint(pointID, eMatchType_FateMonster, fate->m_iID, fate->m_nCnt);
            if (box) createItem(fate->m_iID, 1, true);
            else createMonster(fate->m_iID, 1);
            return false;
        }
        default: return false;
    }
}

// ---- the minimap, the fog and the main city ----

std::optional<std::vector<const CMapPointPair*>> TableCommon::GetListMapPoint(int32_t nMapID, bool bDone) const {
    if (nMapID <= 0) return std::nullopt;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    if (!map || map->m_nSceneID <= 0) return std::nullopt;
    std::vector<const CMapPointPair*> list;
    const CMapPointTable* points = CMapPointTable::Instance();
    if (!points) return list;
    CMainRole* role = GameMain::MainRole();
    const bool filter = bDone && RoleCharInfo(role);
    const std::shared_ptr<CMapInfo> fog = filter ? role->GetMapInfoByID(nMapID) : nullptr;
    for (const auto& row : points->GetList()) {
        if (row->m_nSceneID != map->m_nSceneID) continue;
        if (filter && IsLeftOffList(*row, CMapPointTable::GetMatchType(row->m_strMatchType), fog.get())) continue;
        list.push_back(row.get());
    }
    return list;
}

bool TableCommon::IsLeftOffList(const CMapPointPair& rPair, eMapPoint_MatchType eType, CMapInfo* pMapInfo) {
    if (eType == eMatchType_NavPoint) return true;
    if (!pMapInfo) return false;
    if (pMapInfo->IsDone(rPair.m_nID)) return true;
    return rPair.m_nPrePointID > 0 && !pMapInfo->IsDone(rPair.m_nPrePointID);
}

std::vector<int32_t> TableCommon::GetBuildBindNpc(int32_t nBuildID) const {
    std::vector<int32_t> list;
    const CNpcTable* npcs = CNpcTable::Instance();
    const auto* bound = npcs ? npcs->GetBuildNpc() : nullptr;
    CMainRole* role = GameMain::MainRole();
    if (!bound || !role) return list;
    const auto found = bound->find(nBuildID);
    if (found == bound->end()) return list;
    for (int32_t npc : found->second)
        if (role->IsTaskNpcShowByID(npc)) list.push_back(npc);
    return list;
}

void TableCommon::CheckMapPointIsMask(CMapInfo* pMapInfo, const platform::Vector3& vPos) const {
    const CMapPointTable* points = CMapPointTable::Instance();
    if (!pMapInfo || !points || points->GetList().empty()) return;
    if (pMapInfo->GetMaskCount() >= static_cast<int32_t>(points->GetList().size())) return;
    CMainRole* role = GameMain::MainRole();
    const float radius = role ? DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_View)}._fVal() / 2.0f : 1.0f;
    const int32_t scene = SceneOfMap(pMapInfo->m_ustMapID);
    for (const auto& row : points->GetList()) {
        if (row->m_nSceneID != scene) continue;
        const float dx = vPos.x - row->m_fX;
        const float dz = vPos.z - row->m_fY;
        if (dx * dx + dz * dz > radius * radius) continue;
        pMapInfo->AddMask(row->m_nID);
        switch (CMapPointTable::GetMatchType(row->m_strMatchType)) {
            case eMatchType_Monster:
                if (auto monster = GameMonsterMgr::GetInstance().FindMapPointMonster(row->m_nID))
                    monster->ShowName(true);
                break;
            case eMatchType_NPC:
            case eMatchType_ExpNpc:
                if (auto npc = GameNpcMgr::GetInstance().FindMapPointNpc(row->m_nID)) npc->ShowName(true);
                break;
            default: break;
        }
    }
}

// ---- map-point colliders ----

bool TableCommon::IsCanPassCollider(int32_t nID, const std::string& strDesc) {
    (void)nID;
    (void)strDesc;
    return true;
}

void TableCommon::ProcessCollider(platform::GameObject* pObject, const std::string& strName) const {
    (void)pObject;
    if (strName.empty() || Contains(strName, "DropItem")) return;
    if (Contains(strName, "NavPoint")) {
        // A role that just arrived on a navigation point stands in its
        // trigger: it must step out once before the next one transports it.
        CMainRole* role = GameMain::MainRole();
        if (role && role->IsFristMoveing()) GameNpcMgr::GetInstance().TransportCallBack(true);
        return;
    }
    if (Contains(strName, "Monster")) return;
    DebugCustom::LogError("错误的MapPoint类型");
}

void TableCommon::ProcessColliderExit(platform::GameObject* pObject, const std::string& strName) const {
    (void)pObject;
    if (strName.empty() || !Contains(strName, "NavPoint") || Contains(strName, "DropItem")) return;
    if (CMainRole* role = GameMain::MainRole()) role->SetIsFristMoveing(true);
}

// ---- preloading ----

namespace {
float PercentOf(eResLoadStage eStage) {
    const StageInfo* stage = LauncherLog::Instance().Stage(eStage);
    return stage ? stage->m_fPercent : 0.0f;
}
}  // namespace

void TableCommon::Reset() { s_nCalls = 0; }

void TableCommon::ParseData(const std::function<std::shared_ptr<ResInfo>(const std::string&)>& catalogue) {
    CPreloadResourceTable* table = CPreloadResourceTable::Instance();
    if (!table) return;
    table->GroupByResType(catalogue, [](ResInfo& info) { BuildPreloadCache(info); });
    PreLoadResource();
}

void TableCommon::BuildPreloadCache(ResInfo& info) {
    // Preloaded resources pool under the persistent parents, so that their
    // instances survive every scene change.
    EntityParentSingleton& parents = EntityParentSingleton::GetInstance();
    const std::shared_ptr<platform::GameObject>* parent = &parents.EffectEntityPersistGoParent;
    if (info.iType == eRT_Bone) parent = &parents.BoneEntityPersistGoParent;
    else if (info.iType == eRT_Model) parent = &parents.StaticEntityObjParent;
    PrefabPoolSetting setting;
    setting._logMessages = CachInfo::g_bResInstantiateLog;
    BuildResCacheInfo(info, *parent ? &(*parent)->transform() : nullptr, nullptr, &setting);
}

void TableCommon::PreLoadResource() {
    const CPreloadResourceTable* table = CPreloadResourceTable::Instance();
    if (!table) return;
    // The effect objects' layer.
    constexpr int32_t kEffectLayer = 9;
    for (const auto& [type, record] : table->GetPreloadTable()) {
        eEntityType entityType = eStaticEntity;
        ResType resType = eRT_Bone;
        int32_t layer = 0;
        switch (type) {
            case eRT_Model: break;
            case eRT_Bone: entityType = eBoneEntity; break;
            case eRT_Effect:
                entityType = eEffectEntity;
                resType = eRT_Effect;
                layer = kEffectLayer;
                break;
            default: continue;
        }
        for (uint32_t resID : record.m_resIDList) {
            auto info = std::make_shared<EntityBaseInfo>();
            info->m_bStatic = false;
            info->m_nResID = resID;
            info->m_eResType = resType;
            info->ilayer = layer;
            const uint32_t handle = EntityManager::CreateEntity(entityType, &TableCommon::OnPreloadObjectLoaded, info);
            if (handle != UINT32_MAX)
                EntityManager::AddPreLoadEntity(EntityManager::preloadResType_GamePersist, handle);
        }
    }
}

void TableCommon::OnPreloadObjectLoaded(Entity& entity, const std::any& userObject) {
    (void)userObject;
    entity.SetActive(false);
    CalcLoadPercent();
}

void TableCommon::CalcLoadPercent() {
    const CPreloadResourceTable* preload = CPreloadResourceTable::Instance();
    if (!preload) return;
    ++s_nCalls;
    const auto types = static_cast<int32_t>(preload->GetPreloadTable().Count());
    GameLaunch& launch = GameLaunch::GetInstance();
    const int32_t steps = types + launch.GetTotalNecessaryFileCount() - 1;
    // A bar with no steps left to show stays where it is.
    if (steps <= 0) return;
    const float from = PercentOf(eResLoadStage_Start_Other);
    const float to = PercentOf(eResLoadStage_Other_Objects);
    const float percent = from + (to - from) * static_cast<float>(s_nCalls) / static_cast<float>(steps);
    launch.DrawResLoadeInfo(std::min(percent, to));
}

}  // namespace tolvane
