// The game main driver's map change: a move inside the loaded scene, or the
// tear-down of the old world, the loading state and the scene load; the
// scene-loaded callback then reports the map to the server (44, then the
// move report 122) before the loading step switches the state by the map's
// kind. Also the entry points that pick the target map and the bookkeeping
// of the scene and map ids with its entity cache rules.

#include "battle/FightVerifyMgr.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "creatures/CBiology.h"
#include "environment/GameTime.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/TournData.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/EntityManager.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "ui/UIUpdate.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GamePointMgr.h"

namespace tolvane {

namespace {

// Static entities of an explore map stay cached this long after it is left.
constexpr float kExploreCacheSeconds = 180.0f;
constexpr float kExploreCameraSize = 10.0f;
// "{0}" names the area whose arena level opens the treasure house.
constexpr int32_t kLockedTHouseTip = 1047;

const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

bool IsExploreType(uint32_t nMapID) {
    const CWorldMapCfgPair* row = MapRow(static_cast<int32_t>(nMapID));
    return row && CWorldMapCfgTable::GetWordMapType(row) == eWorldMapCfg_MapType::eMapType_TanSuo;
}

bool Is2DScene(const CWorldMapCfgPair& row) {
    if (row.IsExploreMapEx() || GameMain::IsTHouseMap(row.m_nMapId)) return true;
    const SceneInfo* scenes = SceneInfo::Instance();
    const SceneData* scene = scenes ? scenes->GetSceneData(row.m_nSceneID) : nullptr;
    return scene && SceneInfo::Is2DMap(*scene);
}

void SetNavAgent(bool bEnabled) {
    if (CMainRole* role = GameMain::m_GameMainPlayer.get())
        if (platform::NavMeshAgent* agent = role->GetNav()) agent->enabled = bEnabled;
}

}  // namespace

bool GameMain::IsTHouseMap(int32_t nMapID) { return nMapID >= 1 && nMapID == CommonXML::Instance().GetTHouseMapID(); }

// ---- ChangeLand -------------------------------------------------------------------

bool GameMain::ChangeLand(uint32_t uSceneID, float fx, float fy, float dir, int32_t iTimes, bool bFirstEnterWorld,
                          bool bDirectEnterWorld, bool bSameMap, int32_t nMapID, int32_t nOldMapID, float fPosY) {
    const CWorldMapCfgPair* target = MapRow(nMapID);
    GlobleConfig::g_CloseMonsterTrigger = target ? target->m_bIsDisableBoom : false;
    UIUpdate::Instance().SetLastSaveTime();
    CMainRole* role = m_GameMainPlayer.get();
    if (role && !bFirstEnterWorld) role->SaveExploredMapData(true, nOldMapID);
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* mainCity = maps ? maps->GetMainCity() : nullptr;
    const bool bTargetMainCity = mainCity && static_cast<uint32_t>(mainCity->m_nSceneID) == uSceneID;
    if (!bDirectEnterWorld && !bTargetMainCity && !IsWorldLoadComplete() && !bFirstEnterWorld) return false;

    SceneManager& scenes = SceneManager::GetInstance();
    if (!bDirectEnterWorld && uSceneID == scenes.GetCurSceneID() && role) {
        const platform::Vector3 now = role->GetPos();
        if (now.x == fx && now.z == fy) return true;
        if (fPosY != 0.0f) role->PlayerFlyToPos(platform::Vector3{fx, fPosY, fy}, dir, 0.0f);
        else role->PlayerFlyToPos(fx, fy, dir, 0.0f);
        return true;
    }

    SetUpCamerasForMap(nMapID);
    if (!BeforeLandChanged(uSceneID, fx, fy, dir, iTimes, false, nMapID)) return false;
    SwitchGameState(eGameState::eLoading);
    const int32_t nLightMap = target && target->IsMainCity() ? GameTime::Instance().GetCurLightMapIndex() : 0;
    scenes.GoScene(uSceneID, m_sceneProcessInfo, nLightMap);
    if (role) {
        EnterScene(role, fx, fy, dir, 0.0f, 0.0f, 0.0f, fPosY);
        if (m_bIsReLogining && bSameMap) SceneLoadedCallBack();
    }
    return false;
}

void GameMain::SetUpCamerasForMap(int32_t nMapID) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const CWorldMapCfgPair* row = MapRow(nMapID != 0 ? nMapID : hub.m_nCurMapID);
    platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
    if (camera) camera->orthographic = true;
    SetNavAgent(true);
    if (!row) return;
    CMainRole* role = m_GameMainPlayer.get();
    SceneManager& scenes = SceneManager::GetInstance();
    if (row->IsMainCity()) GameTime::Instance().ReLoadLightInfo();
    const bool bInBuilding = role && role->GetEnterBuildID() > 0;
    scenes.SetIsInRoom(bInBuilding);
    const CWorldMapCfgPair* lastFly = MapRow(hub.m_nLastFlyMapID);
    if ((row->IsExploreMap() || row->IsFightMap() || row->IsBuildMap() || bInBuilding) && lastFly &&
        lastFly->IsMainCity() && scenes.GetCurScene())
        scenes.GetCurScene()->SetSceneCacheTime(true, kExploreCacheSeconds);

    if (row->IsFightMap()) {
        RotateInWorld = 60;
        if (camera) camera->orthographic = false;
    } else if (row->IsExploreMap() || row->IsBuildMap()) {
        SetNavAgent(false);
        if (Is2DScene(*row)) {
            RotateInWorld = 60;
        } else {
            RotateInWorld = 0;
            if (camera) camera->orthographicSize = kExploreCameraSize;
        }
    } else if (!bInBuilding && row->IsMainCity()) {
        RotateInWorld = 60;
        UpdateGameMainCamera(true);
    } else {
        RotateInWorld = 60;
    }
}

bool GameMain::BeforeLandChanged(uint32_t uSceneID, float fx, float fy, float dir, int32_t iTimes, bool bMainCity,
                                 int32_t nMapID) {
    (void)fx;
    (void)fy;
    (void)dir;
    (void)iTimes;
    (void)bMainCity;
    SceneManager& scenes = SceneManager::GetInstance();
    const auto data = scenes.GetMapData(uSceneID);
    if (!data) {
        DebugCustom::LogError("not found scend ID :" + IntToString(uSceneID));
        return false;
    }
    const uint32_t uPreviousNew = m_uNewSceneID;
    RecordSceneID(uSceneID, static_cast<uint32_t>(nMapID));
    ForceClearCachedEntityBySceneType(m_uNewSceneID, uPreviousNew);
    SetCacheTimeBySceneType(m_uNewSceneID);
    scenes.SetCallBackWhenSceneLoaded([] { GameMain::GetInstance().SceneLoadedCallBack(); });
    CleanBiologyManager(true);
    GameEffectMgr::GetInstance().DeleteAllEffect(false);
    if (m_sceneProcessInfo) m_sceneProcessInfo->ResetLoadProcess();
    if (CMainRole* role = m_GameMainPlayer.get()) {
        role->PushCommand(StateID_Stand);
        if (data->uType != 0) role->DownRide();
        role->ClearState();
        // A soul stays the target across the change; anything else is gone
        // with the old world.
        if (const auto target = role->GetTarget(); target && !target->IsSoul()) role->SetTarget(nullptr);
        GamePointMgr::GetInstance().s_TargetBiology(nullptr);
    }
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    scenes.m_bReCreateMap = NeedUpdateGenMap();
    return true;
}

void GameMain::RecordSceneID(uint32_t uSceneID, uint32_t nMapID) {
    if (m_uOldSceneID == 0 && m_uNewSceneID == 0 && m_uOldMapID == 0 && m_uNewMapID == 0) {
        m_uOldSceneID = m_uNewSceneID = uSceneID;
        m_uOldMapID = m_uNewMapID = nMapID;
        return;
    }
    m_uOldSceneID = m_uNewSceneID;
    m_uOldMapID = m_uNewMapID;
    m_uNewSceneID = uSceneID;
    m_uNewMapID = nMapID;
}

bool GameMain::ForceClearCachedEntityBySceneType(uint32_t uNewSceneID, uint32_t uOldScene) {
    if (uNewSceneID == uOldScene && m_uOldMapID == m_uNewMapID) return false;
    if (!IsExploreType(m_uNewMapID) || !IsExploreType(m_uOldMapID)) return false;
    EntityManager::ForceClearAllCachedEntity();
    return true;
}

void GameMain::SetCacheTimeBySceneType(uint32_t uSceneID) {
    (void)uSceneID;
    EntityManager::SetGlobalCacheTime(eStaticEntity, IsExploreType(m_uNewMapID) ? kExploreCacheSeconds : 0.0f);
}

// ---- the loaded scene ----------------------------------------------------------------

void GameMain::SceneLoadedCallBack() {
    AfterChangeLanded();
    if (CMainRole* role = m_GameMainPlayer.get()) {
        role->SetIsLoadingMap(false);
        role->SetTrigMonsterID(0);
    }
}

void GameMain::AfterChangeLanded() {
    GameTime::Instance().UpdateHeroLight(false, true);
    LogicCommon::Instance().Info("changemap");
    ForceClearCachedEntityBySceneType(m_uNewSceneID, m_uOldSceneID);
    SendMapLoaded(false);
    SceneManager& scenes = SceneManager::GetInstance();
    if (const auto data = scenes.GetMapData(scenes.GetCurSceneID())) DebugCustom::Log(data->strName + "地图加载完成");
}

void GameMain::SendMapLoaded(bool bChangeMap) {
    (void)bChangeMap;
    const bool bGenerated = SceneManager::GetInstance().IsAutoGenMap();
    LogicCommon& common = LogicCommon::Instance();
    common.ShowAutoGenMapFogOfWar(bGenerated, false);
    if (bGenerated) common.CreateAutoGenerateMapTex();
    CMainRole* role = m_GameMainPlayer.get();
    if (!role) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const CWorldMapCfgPair* row = MapRow(hub.m_nCurMapID);
    if (!row) {
        DebugCustom::LogError("No Find The WorldMapCfgPair! MapID=" + IntToString(hub.m_nCurMapID));
        return;
    }
    role->SetBoomStopMove(false);
    std::shared_ptr<CMapInfo> record;
    if (const WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo) record = fog->GetMapInfoPair(row->m_nMapId);
    if (record && row->IsExploreMap()) role->SetIsEnterFightMap(true);
    const platform::Vector3 pos = role->GetPos();
    role->ChangeMapIDAndPos(row->m_nMapId, pos.x, pos.y, pos.z);
    hub.ChangeMapInfo(record);
    role->RefeashView();
    if (!row->IsFightMap()) LogicCommonNet::Instance().ReqSendMapLoader(hub.m_nCurMapID);
    if (row->IsMainCity()) {
        UpdateGameMainCamera(true);
        LoadHeroPosModel();
    } else {
        ClearHeroPosModel();
    }
}

// ---- entry points ----------------------------------------------------------------------

void GameMain::EnterMainCity(bool bFristEnterTheWorld, bool bDirectEnterWorld) {
    CMainRole* role = m_GameMainPlayer.get();
    if (!role) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    role->SetIsLoadingMap(true);
    role->ClearNeedReResetPos();
    int32_t nMapID = static_cast<int32_t>(role->GetCharAttr(eCharAttr_CurMapID));
    if (nMapID < 2) nMapID = 1;
    if (bFristEnterTheWorld) {
        hub.m_nLastFlyMapID = static_cast<int32_t>(role->GetCharAttr(eCharAttr_LastMapID));
        UIUpdate::Instance().m_bNowUpdateAlert = true;
    } else {
        role->SetIsEnterFightMap(false);
        const int32_t nPrevious = hub.m_nLastFlyMapID;
        hub.m_nLastFlyMapID = nMapID;
        role->SetCharAttr(eCharAttr_LastMapID, nMapID);
        if (nMapID != nPrevious) {
            if (AutoSceneDataInfo* record = role->GetCharInfo().m_autoSceneinfo) record->ClearMapInfo();
            LogicCommon::Instance().ClearMapPointInfo(nMapID);
        }
        GameTime::Instance().UpdateView();
    }
    hub.ClearBossDropItemPoint();
    hub.m_nCurRandAdventureID = 0;
    const CWorldMapCfgPair* row = MapRow(nMapID);
    LogicCommonNet& net = LogicCommonNet::Instance();
    if (!row) {
        DebugCustom::LogError("找不到当前地图的配置！ID=" + IntToString(nMapID));
    } else if (row->IsMainCity()) {
        net.ReqFlyToMap(nMapID, false);
        const bool bMoved =
            ChangeLand(static_cast<uint32_t>(hub.GetEnterMapSceneID(row)), row->m_fBronPointX, row->m_fBronPointY, 0.0f,
                       0, bFristEnterTheWorld, bDirectEnterWorld, false, nMapID, 0, 0.0f);
        net.ReqChangeMainRolePos("GameMain-EnterMainCity-MainCity-ChangeLand",
                                 platform::Vector3{row->m_fBronPointX, 0.0f, row->m_fBronPointY});
        if (bMoved) {
            net.ReqSendMapLoader(nMapID);
            DebugCustom::Log("-------------EnterMainCity.ReqSendMapLoader----bLoaderSucc=true------------");
        }
    } else if (row->IsExploreMap() || row->IsBuildMap()) {
        const BaseDataInfo* base = role->GetBaseInfo();
        platform::Vector3 pos{base ? base->m_vecPos.x : 0.0f, 0.0f, base ? base->m_vecPos.z : 0.0f};
        if (pos.x == 0.0f && pos.z == 0.0f) {
            pos = {row->m_fBronPointX, 0.0f, row->m_fBronPointY};
            DebugCustom::LogError("当前探索地图保存的坐标位置不对！ID=" + IntToString(nMapID));
        }
        ChangeLand(static_cast<uint32_t>(hub.GetEnterMapSceneID(row)), pos.x, pos.z, 0.0f, 0, bFristEnterTheWorld,
                   bDirectEnterWorld, false, nMapID, 0, 0.0f);
        net.ReqChangeMainRolePos("GameMain-EnterMainCity-AutoMap-ChangeLand", pos);
    } else {
        DebugCustom::LogError("当前地图不是探索地图！ID=" + IntToString(nMapID));
    }
    hub.SetCurMapID(nMapID);
}

void GameMain::EnterWineHouseMap(int32_t nWineHouseMapID) {
    GameData::GetInstance().ChangeFogOfWar(false, false);
    if (MapRow(nWineHouseMapID)) LogicCommonNet::Instance().ReqFlyToMap(nWineHouseMapID, true);
}

void GameMain::EnterTreasureHouseMap(int32_t nTHouseMapID) {
    CMainRole* role = m_GameMainPlayer.get();
    const auto record = role ? role->GetMapInfoByID(nTHouseMapID) : nullptr;
    const int32_t nArea = CommonXML::Instance().GetTHouseCfg().nOpenDoneArena;
    if ((!record || !record->UnLock()) && nArea > 0 && !TableCommon::GetInstance().IsPassMapArena(nArea)) {
        // A locked house behind an arena level not passed yet: the tip names
        // the area, and nothing is asked of the server.
        const CWorldMapAreaCfgTable* areas = CWorldMapAreaCfgTable::Instance();
        const CWorldMapAreaCfgPair* area = areas ? areas->GetWorldMapAreaCfgPair(nArea) : nullptr;
        if (area) common_net::ShowTip(FormatComposite(common_net::Text(kLockedTHouseTip), {area->m_strName}));
        return;
    }
    if (MapRow(nTHouseMapID)) LogicCommonNet::Instance().ReqFlyToMap(nTHouseMapID, true);
}

void GameMain::UpdateGameMainCamera(bool bMainCity) {
    m_bShowGameMianView = bMainCity;
    if (!MapRow(1)) return;
    platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
    if (!camera) return;
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
}

}  // namespace tolvane
