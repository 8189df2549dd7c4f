/*
 * Loads a scene's parts, reports the progress, runs the scene each frame and unloads it. The scene
 * configuration comes first; its arrival builds the prop tree and starts the other loads, which
 * run side by side. Each finished load sets its flag and tests whether the whole scene is ready,
 * and the first test that passes runs the registered callback once. Update drives the first props
 * and the time-out while loading, then streaming, music and light maps. Generated maps skip the
 * configuration and enter through CallbackGenMapCreated.
 */
#include "scene/Scene.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/GameSet.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "platform/Camera.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/TypedAssetResources.h"
#include "scene/AStar.h"
#include "scene/EntityManager.h"
#include "scene/MapMusic.h"
#include "scene/SceneManager.h"
#include "scene/ShaderManager.h"
#include "scene/StaticEntity.h"
#include "scene/TerrainBlocks.h"

namespace tolvane {

namespace {

// Stands for both no terrain entity and no playing track.
constexpr uint32_t kNone = 0xFFFFFFFFu;

void LogStep(const char* text) {
    if (GlobleConfig::m_bLogOtherInfo) DebugCustom::LogWarning(text);
}

// The navigation mesh this client added to the engine (one at a time).
platform::NavMeshDataInstance g_NavInstance;
// The variable exists to run the registration during static initialisation. The registered reset
// forgets the handle without removing the mesh from the engine.
const bool kNavReset = platform::RegisterProcessReset(&Scene::ResetNavInstance);

// Gives null for a resource of another kind or one without textures. The pointer leads into the
// resource, so it must not be kept longer than the resource lives.
const std::vector<std::shared_ptr<platform::Texture2D>>* LightMapTextures(Resource& res) {
    auto* lightMap = dynamic_cast<LightMapResource*>(&res);
    return lightMap && lightMap->m_Tex ? &*lightMap->m_Tex : nullptr;
}

}  // namespace

platform::NavMeshDataInstance Scene::GetNavInstance() { return g_NavInstance; }
void Scene::ResetNavInstance() { g_NavInstance = {}; }

// Shares of the progress bar, added up by ComputeProgress; the share for MLS_LOAD_CURREGION is
// added by Update instead. A step not listed weighs nothing.
float Scene::_GetResWeightByType(int32_t step) {
    switch (step) {
        case MLS_BENGIN: return 0.05f;
        case MLS_LOAD_TERRAIN:
        case MLS_LOAD_RESCFG:
        case MLS_LOAD_SKYBOX:
        case MLS_LOAD_NECESSARY: return 0.15f;
        case MLS_LOAD_LIGHTMAP: return 0.25f;
        case MLS_LOAD_CURREGION:
        case MLS_LOAD_NAVMESH: return 0.1f;
        default: return 0.0f;
    }
}

// Exactly four textures are taken as two pairs, 0 with 2 and 1 with 3, giving two directional
// entries. With another count each texture becomes an entry of its own, so three textures give
// three entries and an empty list clears the light maps.
void Scene::ApplyLightmapTextures(const std::vector<std::shared_ptr<platform::Texture2D>>& textures) {
    std::vector<platform::LightmapData> entries;
    if (textures.size() == 4) {
        for (size_t i = 0; i < 2; ++i) entries.push_back({textures[i], textures[i + 2], nullptr});
        platform::LightmapSettings::lightmapsMode = platform::LightmapsMode::CombinedDirectional;
    } else {
        for (const auto& texture : textures) entries.push_back({texture, nullptr, nullptr});
        platform::LightmapSettings::lightmapsMode = platform::LightmapsMode::NonDirectional;
    }
    if (GlobleConfig::m_bLogOtherInfo)
        DebugCustom::LogWarning("light map num" + IntToString(static_cast<int64_t>(entries.size())));
    platform::LightmapSettings::lightmaps = std::move(entries);
}

// The result tells whether loading could begin, not whether it is finished; a scene that is
// already loaded returns true and ignores the new arguments. Otherwise scenedata must not be null,
// since its row is read at once. Both clocks restart here: m_fLoadingTime runs towards the
// time-out, m_fLoadTime measures the waits in UpdateDone.
bool Scene::LoadScene(std::shared_ptr<const SceneData> scenedata, std::shared_ptr<LoadProcessInfo> loadProcess,
                      int32_t iCurLightmapIndex) {
    if (IsLoaded()) return true;
    m_sceneData = std::move(scenedata);
    m_camera = platform::Camera::main();
    m_loadProcess = std::move(loadProcess);
    if (m_loadProcess) {
        m_loadProcess->fPercent = 0.0f;
        m_loadProcess->m_bDone = false;
    }
    m_mapStrategy = std::make_unique<SceneStrategy>(m_sceneData->uSceneStrategyType, 30.0f, m_sceneData);
    m_fLoadTime = 0.0f;
    m_fLoadingTime = 0.0f;
    CurTimeLightMapIdx = iCurLightmapIndex;
    CurTransType = PrefabLightMapData::eTransType_DirectSetLightMap;
    return _CreateSceneCfg();
}

// The navigation mesh and the big mini map are not waited for. The necessary resources count as
// complete when as many are held as the row lists, or regardless of number after a time-out.
bool Scene::IsLoaded() const {
    return m_sceneData && m_bTerrainLoaded && m_bSceneCfgLoaded && m_bSkyBoxLoaded && m_bLightMapLoaded &&
           m_bCurRegionLoaded && (m_bTimedOut || m_ressLst.size() == m_sceneData->listRess.size());
}

// Holds one callback at a time: a second registration is refused with a warning until the first
// has run.
void Scene::SetCallBackWhenSceneLoaded(CallbackWhenSceneLoaded callback) {
    if (m_CallbackWhenSceneLoaded) {
        DebugCustom::LogWarning("当前场景已经注册了回调函数");
        return;
    }
    m_CallbackWhenSceneLoaded = std::move(callback);
}

void Scene::CheckCallBackWhenSceneLoaded() {
    if (!IsLoaded() || !m_CallbackWhenSceneLoaded) return;
    // The member is emptied before the call, so a callback that leads back into this check does
    // not run a second time.
    CallbackWhenSceneLoaded callback = std::move(m_CallbackWhenSceneLoaded);
    m_CallbackWhenSceneLoaded = nullptr;
    callback();
    SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
}

void Scene::SetText(const char* text) {
    if (m_loadProcess) m_loadProcess->strCurInfo = text;
}

// Returns null when the id has no resource entry, and then onLoaded is never called. The callback
// holds the scene weakly, so a resource arriving after the scene is gone is ignored; this needs
// the scene to be owned by a shared_ptr. Normal priority leaves the entry's own priority
// untouched.
std::shared_ptr<Resource> Scene::LoadStep(int32_t iResID, void (Scene::*onLoaded)(Resource&),
                                          ResLoadPriority priority) {
    // Going through uint32_t keeps a negative id from being sign-extended: -2 is looked up as
    // 4294967294.
    auto entry = ResInfosResource::GetResInfo(static_cast<int64_t>(static_cast<uint32_t>(iResID)));
    if (!entry) return nullptr;
    if (priority != eRLP_Normal) entry->resLoadPriority = priority;
    std::weak_ptr<Scene> self = weak_from_this();
    return ResourceManagerFactory::LoadResource(entry, [self, onLoaded](Resource& res) {
        if (auto scene = self.lock()) ((*scene).*onLoaded)(res);
    });
}

bool Scene::_CreateSceneCfg() {
    SetText("加载地图配置");
    LogStep("开始加载地图配置!!!");
    SceneManager& manager = SceneManager::GetInstance();
    manager.LeaveGeneratedMap(m_sceneData->m_bAutoGenerateMap);
    if (m_sceneData->m_bAutoGenerateMap) {
        if (manager.GetAutoMapGenerator()) return manager.CreateGeneratedMap(*this);
        // Without a generator the map falls through to the ordinary configuration load below.
        DebugCustom::LogError("m_AutoMapGenerator Null");
    }
    const int32_t id = m_sceneData->iSceneCfgResID;
    if (!ResInfosResource::GetResInfo(static_cast<int64_t>(static_cast<uint32_t>(id)))) return false;
    m_rescfg = LoadStep(id, &Scene::OnSceneCfgLoaded, eRLP_Normal);
    return true;
}

void Scene::OnSceneCfgLoaded(Resource& res) {
    // Drops a repeated delivery, one that comes after UnloadScene cleared the row, and one that
    // comes after the time-out, which sets the same flag.
    if (m_bSceneCfgLoaded || !m_sceneData) return;
    // The resource parsed the file when it arrived and released the bytes;
    // anything else under the configuration's id is no configuration.
    auto* cfgRes = dynamic_cast<SceneCfgResource*>(&res);
    if (cfgRes && res.IsLoaded()) m_scenecfg = std::dynamic_pointer_cast<SceneCfg>(cfgRes->GetSceneCfg());
    if (!m_scenecfg) {
        // The load goes on to its time-out as it always has; what failed is
        // said now.
        if (m_strLoadFailure.empty()) {
            m_strLoadFailure = "its scene config " + res.m_strFullUrl + " could not be read";
            DebugCustom::LogError("scene " + IntToString(m_sceneData->nMapID) + ": " + m_strLoadFailure);
        }
        return;
    }
    LogStep("succeeded to load scene config!!!");
    auto camera = m_camera.lock();
    m_scenecfg->ApplyData(camera.get(), GlobleConfig::s_MainLight.Get());
    m_scenecfg->ApplyRenderSetting();
    m_scenecfg->ApplyMapPoint(m_listMapPoints);
    // The tree has to be built before the first-ring wait starts, because Update asks the tree
    // whether that ring is complete.
    if (m_mapStrategy) m_mapStrategy->BuildFromSceneCfg(m_scenecfg.get());
    m_bSceneCfgLoaded = true;
    // Update may already have set this flag, as a tree without props counts as finished. Clearing
    // it makes the load wait for the new tree's first props, and keeps the checks inside
    // BeginSteps from reporting the scene ready too early.
    m_bCurRegionLoaded = false;
    BeginSteps();
}

// Starts the remaining loads without waiting for one another. An id of -1 means the scene has no
// such part, so its flag is set at once.
void Scene::BeginSteps() {
    const SceneData& row = *m_sceneData;
    // Light map.
    if (row.iLightMapResID == -1) {
        m_bLightMapLoaded = true;
        CheckCallBackWhenSceneLoaded();
    } else {
        SetText("加载光照图");
        LogStep("开始加载光照图!!!");
        m_resLightMap = LoadStep(row.iLightMapResID, &Scene::OnLightmapLoaded, eRLP_Normal);
        if (!m_resLightMap) DebugCustom::LogError("res == null ");
    }
    // Navigation mesh.
    if (row.iNavMeshDataResID == -1) {
        m_bNavMeshDataLoaded = true;
        CheckCallBackWhenSceneLoaded();
    } else {
        SetText("加载光照图");
        LogStep("开始加载光照图!!!");
        m_resNavRes = LoadStep(row.iNavMeshDataResID, &Scene::OnNavMeshDataLoaded, eRLP_Normal);
        if (!m_resNavRes) DebugCustom::LogError("res == null ");
    }
    // Sky box.
    if (row.iSkyBoxMaterialResID == -1) {
        // Clears the global sky so that the previous scene's sky box does not stay visible.
        platform::RenderSettings::skybox.reset();
        m_bSkyBoxLoaded = true;
        CheckCallBackWhenSceneLoaded();
    } else {
        SetText("加载天空盒");
        LogStep("开始加载天空盒!!!");
        m_SkyBoxres = LoadStep(row.iSkyBoxMaterialResID, &Scene::OnSkyBoxLoaded, eRLP_Normal);
    }
    // Terrain.
    if (row.iTerrainResID == -1) {
        m_bTerrainLoaded = true;
        CheckCallBackWhenSceneLoaded();
    } else {
        SetText("加载地形");
        LogStep("开始加载地形!!!");
        // The terrain is created as an entity, not through LoadStep; its handle serves later for
        // progress, the light map index and deletion.
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_bCastShadow = false;
        info->m_bReceShadow = true;
        info->m_eResType = eRT_Terrain;
        info->m_nResID = static_cast<uint32_t>(row.iTerrainResID);
        std::weak_ptr<Scene> self = weak_from_this();
        m_entTerrain = EntityManager::CreateEntity(
            eTerrainEntity,
            [self](Entity&, const std::any&) {
                if (auto scene = self.lock()) scene->OnTerrainLoaded();
            },
            info);
    }
    BeginNecessary();
    // Big mini map.
    if (row.iBigMiniMapResID < 0) {
        m_bMiniMapLoaded = true;
        CheckCallBackWhenSceneLoaded();
    } else {
        SetText("开始加载大地图");
        if (GlobleConfig::m_bLogOtherInfo)
            DebugCustom::LogWarning("Load BigMiniMap!!! ResId=" + IntToString(row.iBigMiniMapResID));
        m_resBigMiniMap = LoadStep(row.iBigMiniMapResID, &Scene::OnBigMiniMapLoaded, eRLP_Normal);
    }
}

// The returned resources are not stored here, since OnLoadedNecessary collects them as they
// arrive. The list is cleared first because its size is what IsLoaded compares with the row.
void Scene::BeginNecessary() {
    m_ressLst.clear();
    for (uint32_t id : m_sceneData->listRess)
        LoadStep(static_cast<int32_t>(id), &Scene::OnLoadedNecessary, eRLP_TimeCritical);
}

// A generated map has no separate loads for these parts, so their flags are set together. If the
// row lists necessary resources, the callback still waits for them and is run from
// OnLoadedNecessary.
void Scene::CallbackGenMapCreated() {
    DebugCustom::Log("CallbackGenMapCreated ");
    m_bNavMeshDataLoaded = m_bCurRegionLoaded = m_bTerrainLoaded = m_bSkyBoxLoaded = true;
    m_bSceneCfgLoaded = m_bLightMapLoaded = true;
    CheckCallBackWhenSceneLoaded();
    // The callback above may have unloaded the scene, which leaves m_sceneData null, and
    // BeginNecessary reads it.
    if (m_sceneData) BeginNecessary();
}

void Scene::OnLightmapLoaded(Resource& res) {
    LogStep("完成加载光照图!!!");
    // Set even when the resource holds no textures, so an unusable light map does not hold up the
    // scene.
    m_bLightMapLoaded = true;
    if (const auto* textures = LightMapTextures(res)) ApplyLightmapTextures(*textures);
    CheckCallBackWhenSceneLoaded();
}

void Scene::OnNavMeshDataLoaded(Resource& res) {
    m_bNavMeshDataLoaded = true;
    CheckCallBackWhenSceneLoaded();
    // The old mesh is taken out before the new one goes in, because g_NavInstance can remember a
    // single instance.
    if (platform::NavMesh::IsValid(g_NavInstance)) platform::NavMesh::RemoveNavMeshData(g_NavInstance);
    auto* navMesh = dynamic_cast<NavMeshResource*>(&res);
    if (navMesh && navMesh->navMeshData) {
        g_NavInstance = platform::NavMesh::AddNavMeshData(navMesh->navMeshData);
        if (!platform::NavMesh::IsValid(g_NavInstance)) DebugCustom::LogError("Nav Data Invalid");
    }
}

void Scene::OnSkyBoxLoaded(Resource& res) {
    LogStep("完成加载天空盒!!!");
    // The materials sit on a component of the loaded object, so a temporary instance is made, its
    // first material is read, and the instance is destroyed. If no instance can be made, the
    // current sky stays and the step still counts as done.
    if (auto instance = Entity::InstantiateGameObj(res.shared_from_this())) {
        const auto* holder = instance->GetComponent<MaterialHolder>();
        platform::RenderSettings::skybox =
            holder && !holder->arrMaterials.empty() ? holder->arrMaterials.front() : nullptr;
        platform::GameObject::Destroy(instance);
    }
    m_bSkyBoxLoaded = true;
    CheckCallBackWhenSceneLoaded();
}

void Scene::OnTerrainLoaded() {
    LogStep("完成加载地形!!!");
    // The terrain's light map index comes from the configuration, so the step is not counted as
    // done before that is loaded. BeginSteps keeps this order by running after the configuration's
    // flag is set.
    if (m_bSceneCfgLoaded) {
        auto* terrain = dynamic_cast<TerrainEntity*>(EntityManager::GetEntity(m_entTerrain, true));
        const RenderSettingData* settings = m_scenecfg ? m_scenecfg->GetRenderSettingBoxData() : nullptr;
        if (terrain && settings) terrain->SetLightMapIndex(settings->m_nTerrainLightIndex);
        m_bTerrainLoaded = true;
    }
    CheckCallBackWhenSceneLoaded();
}

void Scene::OnLoadedNecessary(Resource& res) {
    auto held = res.shared_from_this();
    // A resource delivered twice is held once; a second entry would let the count reach the row's
    // total while another resource is still absent.
    if (std::find(m_ressLst.begin(), m_ressLst.end(), held) == m_ressLst.end()) m_ressLst.push_back(held);
    CheckCallBackWhenSceneLoaded();
}

void Scene::OnBigMiniMapLoaded(Resource& res) {
    const auto* textures = LightMapTextures(res);
    // The texture is taken just for maps that are not generated; otherwise it becomes null, and
    // the step is finished either way.
    m_bMiniMapTex =
        m_sceneData && !m_sceneData->m_bAutoGenerateMap && textures && !textures->empty() ? textures->front() : nullptr;
    m_bMiniMapLoaded = true;
    CheckCallBackWhenSceneLoaded();
}

// Computes the percentage from zero on each call, so the first-ring share that Update adds
// afterwards does not pile up. With the configuration loaded, the light map half fetched, two of
// four necessary resources held and the rest at zero, it gives 0.05 + 0.15 + 0.125 + 0.075 = 0.4.
void Scene::ComputeProgress() {
    if (!m_loadProcess) return;
    const SceneData& row = *m_sceneData;
    auto fraction = [](const std::shared_ptr<Resource>& res) { return res ? res->GetDownLoadProcess() : 0.0f; };
    float percent = _GetResWeightByType(MLS_BENGIN);
    if (m_bSceneCfgLoaded) percent += _GetResWeightByType(MLS_LOAD_RESCFG);
    percent += _GetResWeightByType(MLS_LOAD_LIGHTMAP) * (m_bLightMapLoaded ? 1.0f : fraction(m_resLightMap));
    percent += _GetResWeightByType(MLS_LOAD_NAVMESH) * (m_bNavMeshDataLoaded ? 1.0f : fraction(m_resNavRes));
    float terrain = 0.0f;
    if (m_bTerrainLoaded) terrain = 1.0f;
    else if (Entity* entity = EntityManager::GetEntity(m_entTerrain, true)) terrain = entity->GetDownLoadProcess();
    percent += _GetResWeightByType(MLS_LOAD_TERRAIN) * terrain;
    percent += _GetResWeightByType(MLS_LOAD_SKYBOX) * (m_bSkyBoxLoaded ? 1.0f : fraction(m_SkyBoxres));
    percent +=
        _GetResWeightByType(MLS_LOAD_NECESSARY) *
        (row.listRess.empty() ? 1.0f : static_cast<float>(m_ressLst.size()) / static_cast<float>(row.listRess.size()));
    m_loadProcess->fPercent = percent;
}

// While loading, a frame ends at the return below, so ordinary streaming and UpdateDone begin on
// the frame after the scene became ready. Without a row, before LoadScene or after UnloadScene,
// nothing happens.
void Scene::Update(float fTime, float fDTime) {
    (void)fTime;
    if (!m_sceneData) return;
    if (!IsLoaded()) {
        ComputeProgress();
        if (!m_bCurRegionLoaded) {
            if (m_loadProcess)
                m_loadProcess->fPercent += Quadtree::GetFirstLoadProcess() * _GetResWeightByType(MLS_LOAD_CURREGION);
            // A map without props has nothing to wait for in its first ring.
            if (Quadtree::IsFirstLoaded() || Quadtree::GetmScenEntitiesObjs().empty()) {
                m_bCurRegionLoaded = true;
                CheckCallBackWhenSceneLoaded();
            } else if (m_mapStrategy) {
                // The first ring is filled by the same streaming pass that runs after loading, one
                // pass per frame.
                m_mapStrategy->RebuildSceneEntity(fDTime);
            }
        }
        m_fLoadingTime += fDTime;
        // Asked again because the block above may just have completed the load, in which case the
        // time-out must not fire.
        if (!IsLoaded() && m_fLoadingTime >= kLoadTimeOut) TimeOut();
        return;
    }
    if (m_loadProcess) m_loadProcess->fPercent = 1.0f;
    if (m_mapStrategy) m_mapStrategy->RebuildSceneEntity(fDTime);
    UpdateDone(fDTime);
}

// Gives up waiting: logs the steps that are still open, then marks them all done so the game can
// go on. A resource arriving later is still applied by its own handler, except the configuration,
// whose handler ignores it once the flag is set.
void Scene::TimeOut() {
    std::string missing;
    auto note = [&missing](bool done, const char* step) {
        if (!done) missing += missing.empty() ? step : std::string(", ") + step;
    };
    note(m_bSceneCfgLoaded, "scene config");
    note(m_bLightMapLoaded, "light map");
    note(m_bSkyBoxLoaded, "sky box");
    note(m_bTerrainLoaded, "terrain");
    note(m_ressLst.size() == m_sceneData->listRess.size(), "necessary resources");
    DebugCustom::LogError("scene " + IntToString(m_sceneData->nMapID) + " not loaded after " +
                          IntToString(static_cast<int32_t>(kLoadTimeOut)) + " s, going on without: " + missing);
    m_bSceneCfgLoaded = m_bLightMapLoaded = m_bSkyBoxLoaded = m_bTerrainLoaded = m_bCurRegionLoaded = true;
    m_bNavMeshDataLoaded = m_bMiniMapLoaded = true;
    // Must come before the check below. With 3 of 5 necessary resources held, IsLoaded would stay
    // false without it and the callback would not run.
    m_bTimedOut = true;
    CheckCallBackWhenSceneLoaded();
}

// Holds back m_bDone after loading until the necessary resources are in use or fMaxLoadTime is
// reached, and in either case until fMinLoadTime has passed. With limits of 2 and 10 seconds, a
// scene whose resources are all in use is done after about 2 seconds, while one unused resource
// delays it to about 10. Music and light map updates wait as well.
void Scene::UpdateDone(float fDTime) {
    const SceneData& row = *m_sceneData;
    if (m_loadProcess && !m_loadProcess->m_bDone) {
        for (const auto& res : m_ressLst) {
            const uint32_t id = res->m_resInfo ? res->m_resInfo->nResID : 0;
            // A reference count above 1 is taken as use beyond the scene's own hold; resources in
            // listRessDyn are not waited for.
            if (row.listRessDyn.contains(id) || res->GetRef() > 1) continue;
            m_fLoadTime += fDTime;
            if (m_fLoadTime < row.fMaxLoadTime) return;
        }
    }
    if (m_fLoadTime < row.fMinLoadTime) {
        m_fLoadTime += fDTime;
        return;
    }
    // LightMapLoaded is a different member from m_bLightMapLoaded, which IsLoaded tests, so a
    // loaded scene can still be waiting here.
    if (LightMapLoaded && m_loadProcess) m_loadProcess->m_bDone = true;
    PlayMapMusic(fDTime);
    UpdateLightMaps();
}

// Plays the row's tracks in random order with a random pause between them, without repeating one
// until each distinct track has been played.
void Scene::PlayMapMusic(float fDTime) {
    const std::vector<uint32_t>& tracks = m_sceneData->listSounds;
    if (tracks.empty()) return;
    if (m_curSoundHandler != kNone && MapMusicHooks::IsBusy(m_curSoundHandler)) return;
    // The pause counts only once the track has stopped.
    m_fTimeIntelVal -= fDTime;
    if (m_fTimeIntelVal > 0.0f) return;
    StopMapMusic();
    GameSet::Reseed();
    const uint32_t drawn = tracks[static_cast<size_t>(GameSet::random.Next(static_cast<int32_t>(tracks.size())))];
    // A cycle ends when every distinct track was played (a row listing a
    // track twice would otherwise never start a new cycle).
    const std::set<uint32_t> distinct(tracks.begin(), tracks.end());
    // For a row of 5, 5 and 9 there are two distinct tracks, so the set is emptied at the first
    // draw after both were played. The new cycle may open with the track that ended the last one.
    if (m_setPlayedSoundID.size() >= distinct.size()) m_setPlayedSoundID.clear();
    // The pause is already used up and the handle is cleared, so the next frame comes straight
    // back to the draw.
    if (m_setPlayedSoundID.contains(drawn)) return;  // the next frame draws again
    m_setPlayedSoundID.insert(drawn);
    m_curSoundHandler = MapMusicHooks::Play(drawn);
    m_fTimeIntelVal =
        platform::GetRandomSource().Range(GlobleConfig::s_fIntervalRandomMin, GlobleConfig::s_fIntervalRandomMax);
}

void Scene::StopMapMusic() {
    if (m_curSoundHandler != kNone) MapMusicHooks::Stop(m_curSoundHandler);
    m_curSoundHandler = kNone;
}

// Returns 0 when there is no configuration or no height data, which a caller cannot tell from
// ground at height 0.
float Scene::GetTerrainHeight(float x, float z) const {
    if (!m_scenecfg) return 0.0f;
    const TerrainHeightData* heights = m_scenecfg->GetTerrainHeightData();
    return heights ? heights->InterpolTerrainHeight(x, z) : 0.0f;
}

// Before the configuration is loaded every block is reported as free.
bool Scene::IsBlockInBlockSpace(int32_t blockx, int32_t blockz) const {
    return m_bSceneCfgLoaded && AStar::IsBlock(blockx, blockz);
}

// Accepts an empty pointer and leaves the scene's own pointer empty, so releasing twice does
// nothing more.
void Scene::Release(std::shared_ptr<Resource>& res) {
    if (res) ResourceManagerFactory::UnLoadResource(res);
    res.reset();
}

bool Scene::UnloadScene() {
    AStar::Release();
    StopMapMusic();
    m_setPlayedSoundID.clear();
    if (m_entTerrain != kNone) EntityManager::DeleteEntity(m_entTerrain, true, false);
    m_entTerrain = kNone;
    // The global light maps are cleared just when this scene had requested a light map resource.
    if (m_resLightMap) platform::LightmapSettings::lightmaps.clear();
    Release(m_resLightMap);
    Release(m_resBigMiniMap);
    Release(m_resNavRes);
    // The strategy was given a raw pointer to the configuration, so it is destroyed before
    // m_scenecfg is dropped.
    if (m_mapStrategy) m_mapStrategy->Destroy();
    Release(m_rescfg);
    m_scenecfg.reset();
    Release(m_SkyBoxres);
    for (auto& res : m_ressLst) ResourceManagerFactory::UnLoadResource(res);
    m_ressLst.clear();
    EntityManager::ImpDeleteEntity();
    if (m_loadProcess) {
        m_loadProcess->fPercent = 0.0f;
        m_loadProcess->m_bDone = false;
    }
    m_fLoadTime = 0.0f;
    // From here on IsLoaded is false, Update returns at once and a late configuration is ignored.
    m_sceneData.reset();
    m_bTimedOut = false;
    UnLoadAllLightMaps();
    CurSceneBlockName.clear();
    // The mesh belongs to the engine, not to this scene object, so it has to be removed
    // explicitly; clearing the handle afterwards prevents a second removal.
    if (platform::NavMesh::IsValid(g_NavInstance)) platform::NavMesh::RemoveNavMeshData(g_NavInstance);
    g_NavInstance = {};
    return true;
}

}  // namespace tolvane
