// The game main driver's map change: a move inside the loaded scene, or the
// tear-down of the old world, the loading state and the scene load; the
// scene-loaded callback then reports the map to the server (44, then the
// move report 122) before the loading step switches the state by the map's
// kind. Also the entry points that pick the target map and the bookkeeping
// of the scene and map ids with its entity cache rules.

#include "attributes/DataWeight.h"
#include "battle/DoneBattleLogic.h"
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
#include "core/MathEx.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "creatures/CBiology.h"
#include "environment/CameraZoom.h"
#include "environment/GameMainCamera.h"
#include "environment/GameTime.h"
#include "environment/WeatherInstance.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/TournData.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeData.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/enumPartId.h"
#include "platform/Camera.h"
#include "platform/RenderSettings.h"
#include "platform/SceneComponents.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "resources/BackDownLoadMgr.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/AutoGenMapInfo.h"
#include "scene/EntityManager.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scripted/CutSceneMgr.h"
#include "settings/CommonXML.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "ui/GameMainLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GamePointMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Static entities of an explore map stay cached this long after it is left.
constexpr float kExploreCacheSeconds = 180.0f;
// Set by SetUpCamerasForMap on explore and build maps whose scene isn't 2D; the other map kinds
// there leave the switch's default size alone.
constexpr float kExploreCameraSize = 10.0f;
// "{0}" names the area whose arena level opens the treasure house.
constexpr int32_t kLockedTHouseTip = 1047;
// The fight camera's view and the main city's view when its scene row is
// missing (view angle, x-angle looking straight down).
constexpr float kFightView = 20.0f;
constexpr float kDefaultCityViewAngle = 25.0f;
// UpdateGameMainCamera also starts from this value outside the main city, where only the view
// angle is replaced, so the locked x-angle stays at -90 there.
constexpr float kTopDownAngleX = -90.0f;
// The UI's design scale: a smaller root scale means a screen wider than the
// design, and the main city's camera backs off for it.
constexpr float kDesignUIScale = 0.0015625f;
// A saved explore position 5 units or more from the born point (squared).
constexpr float kFirstMoveSquaredDistance = 25.0f;

// Gives null both while the table isn't there and when the lookup finds no row, so callers test
// one pointer for both cases.
const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

// A map without a row counts as not being an explore map. The two cache rules built on this then
// neither drop cached entities for it nor give it a cache time.
bool IsExploreType(uint32_t nMapID) {
    const CWorldMapCfgPair* row = MapRow(static_cast<int32_t>(nMapID));
    return row && CWorldMapCfgTable::GetWordMapType(row) == eWorldMapCfg_MapType::eMapType_TanSuo;
}

// The map's own kind is asked first, and the scene row decides only for the rest. A missing scene
// table or scene row means the map isn't 2D, which gives an explore map the 3D camera set-up in
// SetUpCamerasForMap.
bool Is2DScene(const CWorldMapCfgPair& row) {
    if (row.IsExploreMapEx() || GameMain::IsTHouseMap(row.m_nMapId)) return true;
    const SceneInfo* scenes = SceneInfo::Instance();
    const SceneData* scene = scenes ? scenes->GetSceneData(row.m_nSceneID) : nullptr;
    return scene && SceneInfo::Is2DMap(*scene);
}

// Does nothing without a main role or without an agent on it, so it can be called before the role
// exists.
void SetNavAgent(bool bEnabled) {
    if (CMainRole* role = GameMain::MainRole())
        if (platform::NavMeshAgent* agent = role->GetNav()) agent->enabled = bEnabled;
}

}  // namespace

// The lower bound keeps map 0, which callers here pass for "no map given", from matching a
// configured id of 0.
bool GameMain::IsTHouseMap(int32_t nMapID) { return nMapID >= 1 && nMapID == CommonXML::Instance().GetTHouseMapID(); }

// ---- ChangeLand -------------------------------------------------------------------

bool GameMain::ChangeLand(uint32_t uSceneID, float fx, float fy, float dir, int32_t iTimes, bool bFirstEnterWorld,
                          bool bDirectEnterWorld, bool bSameMap, int32_t nMapID, int32_t nOldMapID, float fPosY) {
    const CWorldMapCfgPair* target = MapRow(nMapID);
    GlobleConfig::g_CloseMonsterTrigger = target ? target->m_bIsDisableBoom : false;
    UIUpdate::Instance().SetLastSaveTime();
    CMainRole* role = MainRole();
    // Explored ground has to be stored while the old map's data is still there, before
    // BeforeLandChanged starts the tear-down. On the first entry nothing has been explored yet in
    // this session.
    if (role && !bFirstEnterWorld) role->SaveExploredMapData(true, nOldMapID);
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* mainCity = maps ? maps->GetMainCity() : nullptr;
    // Compared by scene id, not map id, so a map that shares the main city's scene counts as the
    // city here.
    const bool bTargetMainCity = mainCity && static_cast<uint32_t>(mainCity->m_nSceneID) == uSceneID;
    DestroyPreLoadCut();
    // A change asked for while the world is still loading is dropped. Direct entries, the first
    // entry and the way to the main city get through regardless.
    if (!bDirectEnterWorld && !bTargetMainCity && !IsWorldLoadComplete() && !bFirstEnterWorld) return false;

    SceneManager& scenes = SceneManager::GetInstance();
    // Same scene and not a direct entry: the role is flown to the spot and nothing is torn down. A
    // direct entry skips this branch, so it reloads even when the scene id is unchanged.
    if (!bDirectEnterWorld && uSceneID == scenes.GetCurSceneID() && role) {
        const platform::Vector3 now = role->GetPos();
        if (now.x == fx && now.z == fy) return true;
        // A height of 0 means none was given, so the overload without a height is used.
        if (fPosY != 0.0f) role->PlayerFlyToPos(platform::Vector3{fx, fPosY, fy}, dir, 0.0f);
        else role->PlayerFlyToPos(fx, fy, dir, 0.0f);
        return true;
    }

    SetUpCamerasForMap(nMapID);
    // Must come before GoScene, since it registers the scene-loaded callback and sets
    // m_bReCreateMap. When the scene has no map data it fails, and the change stops before the
    // game enters the loading state.
    if (!BeforeLandChanged(uSceneID, fx, fy, dir, iTimes, false, nMapID)) return false;
    SwitchGameState(eGameState::eLoading);
    // Only the main city picks a light map by the game time; the other maps load with index 0.
    const int32_t nLightMap = target && target->IsMainCity() ? GameTime::Instance().GetCurLightMapIndex() : 0;
    scenes.GoScene(uSceneID, m_sceneProcessInfo, nLightMap);
    // The pointer of the map left means nothing on the new one.
    GamePointMgr::GetInstance().SetPointer(eCommon);
    if (role) {
        EnterScene(role, fx, fy, dir, 0.0f, 0.0f, 0.0f, fPosY);
        // On a re-login into the same map the follow-up work is run at once from here, not left to
        // the callback.
        if (m_bIsReLogining && bSameMap) SceneLoadedCallBack();
    }
    // Reached after a load was started; see above for why that isn't reported as true.
    return false;
}

void GameMain::SetUpCamerasForMap(int32_t nMapID) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Map id 0 stands for the current map. Callers that pass 0, such as EnterAdventureMap,
    // therefore have to set the current map id first.
    const CWorldMapCfgPair* row = MapRow(nMapID != 0 ? nMapID : hub.m_nCurMapID);
    GameData& data = GameData::GetInstance();
    platform::SceneCamera* camera = data.GetGameMainCamera();
    platform::SceneCamera* roleCamera = data.GetGameMainRoleCamera();
    // The defaults, which a map kind below may change.
    CameraSwitches set;
    // Without a row the map's kind is unknown, so only the default switches are applied, and sun,
    // weather and RotateInWorld keep their state.
    if (!row) {
        set.Apply(camera, roleCamera);
        return;
    }
    CMainRole* role = MainRole();
    SceneManager& scenes = SceneManager::GetInstance();
    if (row->IsMainCity()) GameTime::Instance().ReLoadLightInfo();
    const bool bInBuilding = role && role->GetEnterBuildID() > 0;
    scenes.SetIsInRoom(bInBuilding);
    const CWorldMapCfgPair* lastFly = MapRow(hub.m_nLastFlyMapID);
    // GoScene hasn't run yet, so GetCurScene is still the scene being left. When the last map
    // flown to was the main city, its scene stays cached for a while, for a quicker way back from
    // a fight, an explore trip or a building.
    if ((row->IsExploreMap() || row->IsFightMap() || row->IsBuildMap() || bInBuilding) && lastFly &&
        lastFly->IsMainCity() && scenes.GetCurScene())
        scenes.GetCurScene()->SetSceneCacheTime(true, kExploreCacheSeconds);

    // Fights, explore and build maps and buildings stop sun and weather; the main city and the
    // remaining kinds let them run.
    bool bPauseWorld = true;
    RotateInWorld = 60;
    if (row->IsFightMap()) {
        set.bRoleCamera = false;
        set.bOrthographic = false;
        set.bShowLayer19 = true;
    } else if (row->IsExploreMap() || row->IsBuildMap()) {
        set.bNavAgent = false;
        // 2D scenes keep the default camera with only the nav agent switched off. The 3D ones get
        // their own orthographic size, lose the role camera and the zoom, and show layer 19.
        if (!Is2DScene(*row)) {
            RotateInWorld = 0;
            set.bRoleCamera = false;
            set.fOrthographicSize = kExploreCameraSize;
            set.bShowLayer19 = true;
            set.bZoom = false;
        }
    } else if (bInBuilding) {
        // The building keeps the defaults.
    } else if (row->IsMainCity()) {
        bPauseWorld = false;
        // The switches go first because UpdateGameMainCamera then overrides part of them: it turns
        // the role camera and the zoom off and makes the camera perspective. The early return
        // matters for the same reason, as a second Apply at the end of this method would undo
        // those settings.
        set.Apply(camera, roleCamera);
        UpdateGameMainCamera(true);
        PauseSunAndWeather(false);
        return;
    } else {
        bPauseWorld = false;
    }
    set.Apply(camera, roleCamera);
    PauseSunAndWeather(bPauseWorld);
}

// Either camera may be null and is then skipped. The nav agent is switched in any case, since it
// belongs to the role and not to a camera.
void GameMain::CameraSwitches::Apply(platform::SceneCamera* camera, platform::SceneCamera* roleCamera) const {
    if (roleCamera) roleCamera->enabled = bRoleCamera;
    if (camera) {
        camera->orthographic = bOrthographic;
        // A size of 0 or less means "leave the camera's size as it is".
        if (fOrthographicSize > 0.0f) camera->orthographicSize = fOrthographicSize;
        // Only the bit of layer 19 is set or cleared; the other layers in the mask keep their
        // state.
        if (bShowLayer19) camera->cullingMask |= kLayer19Mask;
        else camera->cullingMask &= ~kLayer19Mask;
        if (camera->hasGameObject())
            if (CameraZoom* zoom = camera->gameObject().GetComponent<CameraZoom>()) zoom->SetEnabled(bZoom);
    }
    SetNavAgent(bNavAgent);
}

// Sun and weather are paused and resumed together, so neither runs on alone after a map change.
void GameMain::PauseSunAndWeather(bool bPause) {
    WeatherInstance& weather = WeatherInstance::GetInstance();
    weather.PauseSun(bPause);
    weather.PauseWeather(bPause);
}

bool GameMain::BeforeLandChanged(uint32_t uSceneID, float fx, float fy, float dir, int32_t iTimes, bool bMainCity,
                                 int32_t nMapID) {
    (void)dir;
    (void)iTimes;
    (void)bMainCity;
    DestroyPreLoadCut();
    SceneManager& scenes = SceneManager::GetInstance();
    // Checked before anything is torn down or recorded, so an unknown scene leaves the old world
    // and the scene ids untouched.
    const auto data = scenes.GetMapData(uSceneID);
    if (!data) {
        DebugCustom::LogError("not found scend ID :" + IntToString(uSceneID));
        return false;
    }
    // Kept because RecordSceneID overwrites m_uNewSceneID. On the first record the old id is set
    // equal to the new one, so m_uOldSceneID couldn't tell that the scene has changed.
    const uint32_t uPreviousNew = m_uNewSceneID;
    // The two cache calls below read m_uOldMapID and m_uNewMapID, so the ids have to be recorded
    // first.
    RecordSceneID(uSceneID, static_cast<uint32_t>(nMapID));
    ForceClearCachedEntityBySceneType(m_uNewSceneID, uPreviousNew);
    SetCacheTimeBySceneType(m_uNewSceneID);
    // The callback fetches the instance when it runs and captures nothing, so it holds no pointer
    // to this object or the role.
    scenes.SetCallBackWhenSceneLoaded([] { GameMain::GetInstance().SceneLoadedCallBack(); });
    CleanBiologyManager(true);
    GameEffectMgr::GetInstance().DeleteAllEffect(false);
    if (m_sceneProcessInfo) m_sceneProcessInfo->ResetLoadProcess();
    // Which map this finds depends on the caller. EnterMainCity sets the current map id after
    // ChangeLand, so here it is still the map being left; EnterAdventureMap sets it before, so
    // here it is already the target.
    const CWorldMapCfgPair* current = MapRow(GameLogicManager::GetInstance().m_nCurMapID);
    const bool bFight = current && current->IsFightMap();
    if (CMainRole* role = MainRole()) {
        role->PushCommand(StateID_Stand);
        // The role keeps its mount only when the target scene is of type 0.
        if (data->uType != 0) role->DownRide();
        SetCameraForScene(*data, bFight, nMapID);
        role->ClearState();
        // A soul stays the target across the change; anything else is gone
        // with the old world.
        if (const auto target = role->GetTarget(); target && !target->IsSoul()) role->SetTarget(nullptr);
        GamePointMgr::GetInstance().s_TargetBiology(nullptr);
    } else if (const auto main = platform::Camera::main()) {
        // No role to follow: the camera looks straight down on the target.
        main->position = platform::Vector3{fx, static_cast<float>(data->iSize_H), fy};
        main->rotation = platform::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    }
    // Runs after the creatures and effects have been dropped, so that resources nobody else uses
    // can be released before the new scene needs the memory.
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    // Has to be decided before ChangeLand calls GoScene.
    scenes.m_bReCreateMap = NeedUpdateGenMap();
    return true;
}

// Fits the follow camera to the target scene's row. A scene of type 1 gets the competition view
// and none of the distances or angles below.
void GameMain::SetCameraForScene(const SceneData& data, bool bFight, int32_t nMapID) {
    GameMainCamera::SetFightCamera(bFight);
    GameMainCamera* controller = GameMainCamera::getSingleton();
    if (bFight) controller->SetView(kFightView);
    if (data.uType == 1) {
        controller->CompetionView();
        return;
    }
    GameData& game = GameData::GetInstance();
    const platform::SceneCamera* ui = game.GetGameMainUICamera();
    const float s = ui ? ui->orthographicSize : 0.0f;
    // The scene row's distance is a factor on the UI camera's orthographic size. With a size of 5
    // and fDistance 10 the camera ends up 50 away.
    float d = s * data.fDistance;
    if (nMapID == 1) {
        // A UI scaled below the design scale pulls the main city's camera
        // back by half the missing factor.
        if (const auto& root = game.GetGameMainUI(); root && root->GetComponent<platform::UIRoot>()) {
            const float fScale = root->transform().localScale.x;
            // Example: a root scale of 0.00125 gives 0.0015625 / 0.00125 = 1.25. Half of the extra
            // 0.25 is added to 1, so d becomes 1.125 times fDistance. At the design scale or
            // above, d stays as computed before.
            if (fScale < kDesignUIScale) d = data.fDistance * ((kDesignUIScale / fScale - 1.0f) * 0.5f + 1.0f);
        }
    }
    controller->m_FreeDistMin = 4.0f * s;
    controller->m_FreeDistMax = d;
    // Minimum and maximum are equal, so the locked camera has one fixed distance; only the free
    // camera has a range, from four times the UI size up to d.
    controller->m_LockDistMin = d;
    controller->m_LockDistMax = d;
    controller->_CurDistance = d;
    // The names cross over: the locked x-angle comes from fAngleY and the locked y-angle from
    // fViewAngle. UpdateGameMainCamera pairs them the same way, so change both places together.
    controller->_ViewAngleXLock = data.fAngleY;
    controller->_ViewAngleYLock = data.fViewAngle;
    controller->roleCentreOffsetYLock = data.fOffsetY;
    // Called last, once the distances and angles it may build on are in place.
    controller->UpdateScrollWheelView();
}

void GameMain::RecordSceneID(uint32_t uSceneID, uint32_t nMapID) {
    // Four zeros mean that nothing has been recorded yet. The first map then fills old and new
    // alike, so later comparisons see no change of map. Example: entering map 1 gives old 1, new
    // 1; going on to map 7 gives old 1, new 7.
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

// Drops the cached entities only on the way from one explore map to another. Between an explore
// map and the city they are kept, so that returning to the same explore map can reuse them.
// Returns whether the cache was cleared.
bool GameMain::ForceClearCachedEntityBySceneType(uint32_t uNewSceneID, uint32_t uOldScene) {
    // Scene and map must both be unchanged to skip the work, because two maps may share one scene.
    if (uNewSceneID == uOldScene && m_uOldMapID == m_uNewMapID) return false;
    if (!IsExploreType(m_uNewMapID) || !IsExploreType(m_uOldMapID)) return false;
    EntityManager::ForceClearAllCachedEntity();
    return true;
}

void GameMain::SetCacheTimeBySceneType(uint32_t uSceneID) {
    (void)uSceneID;
    // Goes by the recorded map id, not by the scene id passed in, so it is correct only after
    // RecordSceneID. Maps other than explore maps get a time of 0.
    EntityManager::SetGlobalCacheTime(eStaticEntity, IsExploreType(m_uNewMapID) ? kExploreCacheSeconds : 0.0f);
}

// ---- the loaded scene ----------------------------------------------------------------

void GameMain::SceneLoadedCallBack() {
    AfterChangeLanded();
    if (CMainRole* role = MainRole()) {
        role->SetIsLoadingMap(false);
        role->SetTrigMonsterID(0);
    }
}

void GameMain::AfterChangeLanded() {
    GameTime::Instance().UpdateHeroLight(false, true);
    LogicCommon::Instance().Info("changemap");
    // Second pass, now that the scene is loaded; BeforeLandChanged made the first one before the
    // load.
    ForceClearCachedEntityBySceneType(m_uNewSceneID, m_uOldSceneID);
    SendMapLoaded(false);
    SceneManager& scenes = SceneManager::GetInstance();
    if (const auto data = scenes.GetMapData(scenes.GetCurSceneID())) DebugCustom::Log(data->strName + "地图加载完成");
    GameMainCamera::getSingleton()->SetEditorReferenceTransform();
    // Preloaded entities are dropped first, so that the resource release in PreLoadResouce can
    // take what they were holding.
    UnloadPreLoadResource();
    PreLoadResouce();
}

void GameMain::UnloadPreLoadResource() {
    EntityManager::DeletePreloadEntity(EntityManager::preloadResType_RoleDepend);
    EntityManager::DeletePreloadEntity(EntityManager::preloadResType_SceneDepend);
}

void GameMain::PreLoadResouce() { ResourceManagerFactory::DestroyAllUnloadedResourceAndGC(); }

void GameMain::SendMapLoaded(bool bChangeMap) {
    (void)bChangeMap;
    // Fog and the generated map's texture don't depend on the role, so they are handled before the
    // check for one.
    const bool bGenerated = SceneManager::GetInstance().IsAutoGenMap();
    LogicCommon& common = LogicCommon::Instance();
    common.ShowAutoGenMapFogOfWar(bGenerated, false);
    if (bGenerated) common.CreateAutoGenerateMapTex();
    CMainRole* role = MainRole();
    if (!role) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // From here on the work goes by the hub's current map id, not by the recorded ids. An entry
    // point must have set that id by the time the scene is loaded.
    const CWorldMapCfgPair* row = MapRow(hub.m_nCurMapID);
    if (!row) {
        DebugCustom::LogError("No Find The WorldMapCfgPair! MapID=" + IntToString(hub.m_nCurMapID));
        return;
    }
    // The role is turned along the line between the map's direction point and its born point.
    role->SetNewRot(
        MathEx::CalDirection(row->m_fBronDirPoinX, row->m_fBronDirPoinY, row->m_fBronPointX, row->m_fBronPointY));
    if (row->IsExploreMap())
        if (BigMinimapLogic* minimap = Window<BigMinimapLogic>()) minimap->BuildBorder();
    role->SetBoomStopMove(false);
    std::shared_ptr<CMapInfo> record;
    // The record stays null when the role has no fog data, and it is handed on to ChangeMapInfo
    // below even then.
    if (const WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo) record = fog->GetMapInfoPair(row->m_nMapId);
    // On an explore map with a record, the ground around the born point is uncovered as far as the
    // role's view attribute reaches. The attribute is read as a float and brought to a whole
    // number that can't overflow.
    if (record && row->IsExploreMap()) {
        const float fView = DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_View)}._fVal();
        record->UpdateMaskInfo(row->m_fBronPointX, 0.0f, row->m_fBronPointY, SaturatingFloatToInt32(fView));
        role->SetIsEnterFightMap(true);
    }
    // Map id and position are set in one call, using the position where EnterScene has already put
    // the role.
    const platform::Vector3 pos = role->GetPos();
    role->ChangeMapIDAndPos(row->m_nMapId, pos.x, pos.y, pos.z);
    hub.ChangeMapInfo(record);
    role->RefeashView();
    // Entering a fight map isn't reported by this request; the other kinds of map send it from
    // here.
    if (!row->IsFightMap()) LogicCommonNet::Instance().ReqSendMapLoader(hub.m_nCurMapID);
    if (row->IsMainCity()) {
        UpdateGameMainCamera(true);
        LoadHeroPosModel();
    } else {
        ClearHeroPosModel();
    }
    // Comes last because the weapon model depends on whether the role is now in the treasure
    // house, and so on the map set above.
    CheckMainRoleEquipModel();
}

// ---- entry points ----------------------------------------------------------------------

void GameMain::EnterMainCity(bool bFristEnterTheWorld, bool bDirectEnterWorld) {
    CMainRole* role = MainRole();
    if (!role) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    role->SetIsLoadingMap(true);
    role->ClearNeedReResetPos();
    int32_t nMapID = static_cast<int32_t>(role->GetCharAttr(eCharAttr_CurMapID));
    // Ids below 2, such as 0 for a role that has no map stored, all lead to map 1.
    if (nMapID < 2) nMapID = 1;
    if (bFristEnterTheWorld) {
        if (GlobleConfig::IsLoadResourceFromHttp() && GlobleConfig_IP::m_bUseDownloadScene)
            BackDownLoadMgr::Instance().CheckNeedDownLoad(nMapID);
        hub.m_nLastFlyMapID = static_cast<int32_t>(role->GetCharAttr(eCharAttr_LastMapID));
        UIUpdate::Instance().m_bNowUpdateAlert = true;
    } else {
        role->SetIsEnterFightMap(false);
        // The old value has to be read before it is replaced, since the comparison below decides
        // whether the generated layout and the map's points are discarded. Flying to the same map
        // again keeps them.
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
    if (bFristEnterTheWorld) role->CheckEnterWorld(false);
    const CWorldMapCfgPair* row = MapRow(nMapID);
    LogicCommonNet& net = LogicCommonNet::Instance();
    if (!row) {
        DebugCustom::LogError("找不到当前地图的配置！ID=" + IntToString(nMapID));
    } else if (row->IsMainCity()) {
        net.ReqFlyToMap(nMapID, false);
        // The city is always entered at its born point. The position request that follows sends
        // that same point, so the server and the client agree on it.
        const bool bMoved =
            ChangeLand(static_cast<uint32_t>(hub.GetEnterMapSceneID(row)), row->m_fBronPointX, row->m_fBronPointY, 0.0f,
                       0, bFristEnterTheWorld, bDirectEnterWorld, false, nMapID, 0, 0.0f);
        net.ReqChangeMainRolePos("GameMain-EnterMainCity-MainCity-ChangeLand",
                                 platform::Vector3{row->m_fBronPointX, 0.0f, row->m_fBronPointY});
        // True means the role stayed in the loaded scene, so SendMapLoaded won't run for this
        // change and the map is reported here.
        if (bMoved) {
            net.ReqSendMapLoader(nMapID);
            DebugCustom::Log("-------------EnterMainCity.ReqSendMapLoader----bLoaderSucc=true------------");
        }
    } else if (row->IsExploreMap() || row->IsBuildMap()) {
        // On false the role is being sent home, so the current and the selected map id must not be
        // set to this map.
        if (!EnterSavedExploreMap(*row, nMapID, bFristEnterTheWorld, bDirectEnterWorld)) return;
    } else {
        DebugCustom::LogError("当前地图不是探索地图！ID=" + IntToString(nMapID));
    }
    hub.SetCurMapID(nMapID);
    BigMapData::GetInstance().m_nCurSelWorldMapID = nMapID;
}

// Continues an explore or build map at the position saved in the role's base data. Returns false
// only when a generated map has no usable position and the return to the main city was requested.
bool GameMain::EnterSavedExploreMap(const CWorldMapCfgPair& row, int32_t nMapID, bool bFristEnterTheWorld,
                                    bool bDirectEnterWorld) {
    CMainRole* role = MainRole();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const bool bGenerated = IsAutoGenMap(nMapID);
    if (bGenerated) {
        hub.SetCurAutoSceneData(&row, false);
        // A generated layout saved for another map is stale: drop it with
        // that map's points and saved spawns, and save at once so the stale
        // layout cannot come back on the next start.
        AutoSceneDataInfo* record = role->GetCharInfo().m_autoSceneinfo;
        const auto& current = record ? record->CurAutoSceneData : nullptr;
        // A layout without a valid map id is left alone; only one that clearly belongs to a
        // different map is dropped.
        if (current && current->m_nMapID > 0 && current->m_nMapID != nMapID) {
            record->ClearMapInfo();
            LogicCommon::Instance().ClearMapPointInfo(nMapID);
            TableCommon::Instance().ClearSaveData(nMapID);
            UIUpdate::Instance().m_bNowSave = true;
        }
        // When the saved layout can't be rebuilt, the role is marked so that its position on this
        // map gets reset.
        if (!hub.RecoverSceneMap(true)) role->SetNeedReResetPos(nMapID);
    }
    GameData::GetInstance().ChangeFristEnterWorldIsExporeMap(true);
    const BaseDataInfo* base = role->GetBaseInfo();
    platform::Vector3 pos{base ? base->m_vecPos.x : 0.0f, 0.0f, base ? base->m_vecPos.z : 0.0f};
    // An x and z of exactly 0 counts as "no position saved". A fixed map falls back to its born
    // point; a generated one can't, as explained below.
    if (pos.x == 0.0f && pos.z == 0.0f) {
        pos = {row.m_fBronPointX, 0.0f, row.m_fBronPointY};
        DebugCustom::LogError("当前探索地图保存的坐标位置不对！ID=" + IntToString(nMapID));
        if (bGenerated) {
            // The saved layout is lost with the position: the server brings
            // the role home instead of dropping it on a stale layout.
            if (MainProbeLogic* probe = Window<MainProbeLogic>()) probe->ReqReturnMainCity(false, false, true, false);
            return false;
        }
    }
    // FastDistance is compared with a squared limit. A role 3 off in x and 4 off in z gives 9 + 16
    // = 25 and is marked; one 3 off on both axes gives 18 and isn't.
    if (MathEx::FastDistance(pos.x, pos.z, row.m_fBronPointX, row.m_fBronPointY) >= kFirstMoveSquaredDistance)
        role->SetIsFristMoveing(true);
    ChangeLand(static_cast<uint32_t>(hub.GetEnterMapSceneID(&row)), pos.x, pos.z, 0.0f, 0, bFristEnterTheWorld,
               bDirectEnterWorld, false, nMapID, 0, 0.0f);
    LogicCommonNet::Instance().ReqChangeMainRolePos("GameMain-EnterMainCity-AutoMap-ChangeLand", pos);
    return true;
}

void GameMain::EnterAdventureMap(int32_t nAdventureMapID) {
    GameData::GetInstance().ChangeFogOfWar(false, false);
    const CWorldMapCfgPair* row = MapRow(nAdventureMapID);
    if (!row) return;
    if (CMainRole* role = MainRole()) {
        // A view set on the map's row wins over the role's own attribute; 0 or less means that the
        // map sets none.
        const float fView = row->m_fDefineView > 0.0f
                                ? row->m_fDefineView
                                : DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_View)}._fVal();
        role->UpdateView(fView);
    }
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Read before SetCurMapID replaces it, because ChangeLand needs the id of the map being left
    // to save its explored ground.
    const int32_t nOldMapID = hub.m_nCurMapID;
    // Has to come before ChangeLand, which gets map id 0 here and so makes SetUpCamerasForMap look
    // at the current map. Entering directly also forces a real scene load, even if the scene is
    // already the current one.
    hub.SetCurMapID(nAdventureMapID);
    MainProbeData::GetInstance().m_bCanShowTips = true;
    ChangeLand(static_cast<uint32_t>(row->m_nSceneID), row->m_fBronPointX, row->m_fBronPointY, 0.0f, 0, false, true,
               false, 0, nOldMapID, 0.0f);
    LogicCommonNet::Instance().ReqChangeMainRolePos("GameMain-EnterAdventureMap-ChangeLand",
                                                    platform::Vector3{row->m_fBronPointX, 0.0f, row->m_fBronPointY});
}

// The id from the message is used as a scene id. The position is scaled by twice the server's tile
// size: with a tile size of 0.5, an nX of 10 becomes x = 10. Direction and times come from
// whatever m_stChangeLandInfo already holds. No map id is given, so the cameras follow the current
// map.
void GameMain::ChangeLandByMsg(uint32_t nMapID, uint32_t nX, uint32_t nY) {
    const float fTile = GlobleConfig::ServerMapTileSize();
    m_stChangeLandInfo.m_uSceneID = nMapID;
    m_stChangeLandInfo.m_x = SaturatingFloatToInt32(static_cast<float>(nX) * 2.0f * fTile);
    m_stChangeLandInfo.m_y = SaturatingFloatToInt32(static_cast<float>(nY) * 2.0f * fTile);
    ChangeLand(m_stChangeLandInfo.m_uSceneID, static_cast<float>(m_stChangeLandInfo.m_x),
               static_cast<float>(m_stChangeLandInfo.m_y), m_stChangeLandInfo.m_dir, m_stChangeLandInfo.m_iTimes, false,
               false, false, 0, 0, 0.0f);
}

void GameMain::EnterWineHouseMap(int32_t nWineHouseMapID) {
    GameData::GetInstance().ChangeFogOfWar(false, false);
    // Only asks the server for the flight; no scene load is started here. An id without a map row
    // sends nothing.
    if (MapRow(nWineHouseMapID)) LogicCommonNet::Instance().ReqFlyToMap(nWineHouseMapID, true);
}

void GameMain::EnterTreasureHouseMap(int32_t nTHouseMapID) {
    CMainRole* role = MainRole();
    const auto record = role ? role->GetMapInfoByID(nTHouseMapID) : nullptr;
    const int32_t nArea = CommonXML::Instance().GetTHouseCfg().nOpenDoneArena;
    // Three things must hold to refuse entry: the house isn't unlocked in the role's records, an
    // arena level is configured, and that level isn't passed. A configured area of 0 or less
    // switches the gate off.
    if ((!record || !record->UnLock()) && nArea > 0 && !TableCommon::Instance().IsPassMapArena(nArea)) {
        // A locked house behind an arena level not passed yet: the tip names
        // the area, and nothing is asked of the server.
        const CWorldMapAreaCfgTable* areas = CWorldMapAreaCfgTable::Instance();
        const CWorldMapAreaCfgPair* area = areas ? areas->GetWorldMapAreaCfgPair(nArea) : nullptr;
        // If the area has no row, the tip is left out, but the entry is still refused.
        if (area) common_net::ShowTip(FormatComposite(common_net::Text(kLockedTHouseTip), {area->m_strName}));
        return;
    }
    if (MapRow(nTHouseMapID)) LogicCommonNet::Instance().ReqFlyToMap(nTHouseMapID, true);
}

void GameMain::UpdateGameMainCamera(bool bMainCity) {
    // Set before the early returns, so the flag is right even when there is no city row or no
    // camera.
    m_bShowGameMianView = bMainCity;
    const CWorldMapCfgPair* city = MapRow(1);
    if (!city) return;
    float fViewAngle = kDefaultCityViewAngle;
    float fAngleX = kTopDownAngleX;
    if (bMainCity) {
        const SceneInfo* scenes = SceneInfo::Instance();
        if (const SceneData* scene = scenes ? scenes->GetSceneData(city->m_nSceneID) : nullptr) {
            fViewAngle = scene->fViewAngle;
            fAngleX = scene->fAngleY;
        }
    } else {
        // Outside the main city the view angle comes from the common settings.
        fViewAngle = static_cast<float>(CommonXML::Instance().m_nWSViewAngle);
    }
    if (m_GameMainPlayer)
        if (const auto logic = Window<GameMainLogic>()) logic->ResetMainRolePos(bMainCity);
    GameData& data = GameData::GetInstance();
    // The main camera alone shows this view, so the role camera is switched off even if
    // SetUpCamerasForMap has just switched it on.
    if (platform::SceneCamera* roleCamera = data.GetGameMainRoleCamera()) roleCamera->enabled = false;
    platform::SceneCamera* camera = data.GetGameMainCamera();
    if (!camera) return;
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    if (!camera->hasGameObject()) return;
    // The zoom would otherwise work against the fixed angles set below.
    if (CameraZoom* zoom = camera->gameObject().GetComponent<CameraZoom>()) zoom->SetEnabled(false);
    if (GameMainCamera* controller = camera->gameObject().GetComponent<GameMainCamera>()) {
        controller->_ViewAngleYLock = fViewAngle;
        controller->_ViewAngleXLock = fAngleX;
    }
}

// Switches the ambient light between plain white for the main city and the scene's own light
// elsewhere. m_ambientLight keeps the scene's colour in between, and m_bInitColor tells whether it
// has been taken.
void GameMain::SetMainLight(bool bMainCity) {
    if (!GlobleConfig::s_MainLight.Get()) return;
    if (bMainCity) {
        // The colour is taken only once. On a second call the ambient light is already white, and
        // saving it again would lose the real one.
        if (!m_bInitColor) {
            m_ambientLight = platform::RenderSettings::ambientLight;
            m_bInitColor = true;
        }
        platform::RenderSettings::ambientLight = platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
        return;
    }
    SceneManager& scenes = SceneManager::GetInstance();
    const Scene* scene = scenes.GetCurScene();
    const SceneData* data = scene ? scene->GetSceneData().get() : nullptr;
    if (!data) return;
    // Generated maps carry their own light settings, so the saved ambient colour isn't used for
    // them, not even when the settings can't be found.
    if (data->m_bAutoGenerateMap && scenes.GetAutoMapGenerator()) {
        const AutoSceneMapInfos* infos = scenes.GetAutoSceneMapInfos();
        if (const auto info = infos ? infos->GetAutoGenMapInfo(data->m_strAutoSceneCfgName) : nullptr) {
            info->ApplyLight();
            info->ApplyRenderring();
        }
        return;
    }
    const CWorldMapCfgPair* current = MapRow(GameLogicManager::GetInstance().m_nCurMapID);
    // Skips the restore while the loaded scene isn't the one that the current map names, as can
    // happen in the middle of a map change. The scene row's nMapID is matched against the map's
    // scene id here.
    if (!current || data->nMapID != static_cast<uint32_t>(current->m_nSceneID)) return;
    if (m_bInitColor) {
        platform::RenderSettings::ambientLight = m_ambientLight;
    } else {
        m_ambientLight = platform::RenderSettings::ambientLight;
        m_bInitColor = true;
    }
}

// ---- cut scenes after fights -------------------------------------------------------------

namespace {

// The end cuts play only where the map point names no cut of its own.
bool UsesEndCuts() {
    const CSceneMapPointTable* points = CSceneMapPointTable::Instance();
    const CSceneMapPointPair* point =
        points ? points->GetSceneMapPointPair(GameLogicManager::GetInstance().CurSceneMapPointID) : nullptr;
    return point && point->m_strCutAfterFight.empty();
}

// Scene 12 with "right" gives "CutScene_12_endEffect_right". Loading and destroying both build the
// name here, so the two can't drift apart.
std::string EndCutName(uint32_t uSceneID, const char* side) {
    return "CutScene_" + IntToString(uSceneID) + "_endEffect_" + side;
}

}  // namespace

void GameMain::PreLoadCut(uint32_t iSceneID) {
    // Set before the check, so the battle result window gets the flag also when the map point
    // names its own cut.
    if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->PlayEndCut = true;
    if (!UsesEndCuts()) return;
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();
    cuts.LoadCut(EndCutName(iSceneID, "right"), false);
    cuts.LoadCut(EndCutName(iSceneID, "left"), false);
}

void GameMain::DestroyPreLoadCut() {
    if (!UsesEndCuts()) return;
    // The names are built from the scene that is current now, so this must run before GoScene
    // moves on; otherwise the cuts of the scene being left would not be found.
    const uint32_t uSceneID = SceneManager::GetInstance().GetCurSceneID();
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();
    cuts.DestroyCut(EndCutName(uSceneID, "right"));
    cuts.DestroyCut(EndCutName(uSceneID, "left"));
}

// ---- the main role's weapon model ----------------------------------------------------------

void GameMain::CheckMainRoleEquipModel() {
    CMainRole* role = MainRole();
    if (!role) return;
    const int32_t nTreasureModel = CommonXML::Instance().GetTreasureResID();
    // Without a configured treasure model the method ends here, and the hero's own model isn't
    // refreshed either.
    if (nTreasureModel < 1) return;
    // In the treasure house the role carries the configured model as its weapon. On any other map
    // the main hero's real equipment is shown again, which also undoes the swap after leaving the
    // house.
    if (role->IsInTHouseMap()) {
        role->ChangeEquip(eWeaponItemPart, nTreasureModel, -1, role->GetEntity());
    } else if (const auto& hero = role->GetMainHero()) {
        hero->UpdateEquipModel();
    }
}

}  // namespace tolvane
