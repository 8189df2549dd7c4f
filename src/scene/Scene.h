#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "platform/Camera.h"
#include "platform/Lightmapping.h"
#include "platform/NavMesh.h"
#include "platform/Texture2D.h"
#include "platform/Vector3.h"
#include "resources/Resource.h"
#include "scene/AreaSearch.h"
#include "scene/PrefabLightMapData.h"
#include "scene/Quadtree.h"
#include "scene/SceneCfg.h"
#include "scene/StaticEntity.h"
#include "tables/SceneInfo.h"

namespace tolvane {

// The caller's progress record of a scene load, shown by its loading window.
struct LoadProcessInfo {
    float fPercent = 0.0f;
    std::string strCurInfo;
    bool m_bDone = false;
    void ResetLoadProcess() {
        fPercent = 0.0f;
        strCurInfo.clear();
        m_bDone = false;
    }
};

// The load steps and their progress weights (they add up to 1.1; a loaded
// scene shows exactly 1).
enum SceneLoadStep : int32_t {
    MLS_UNKNOW = -1,
    MLS_BENGIN = 0,
    MLS_LOAD_TERRAIN = 1,
    MLS_LOAD_RESCFG = 2,
    MLS_LOAD_SKYBOX = 3,
    MLS_LOAD_LIGHTMAP = 4,
    MLS_LOAD_NECESSARY = 5,
    MLS_LOAD_CURREGION = 6,
    MLS_LOAD_NAVMESH = 7,
};

using CallbackWhenSceneLoaded = std::function<void()>;

// One loaded world map. The scene manager makes a new one for every switch
// and ticks it. The configuration file comes first; once it is in, the base
// light map, navigation mesh, sky box, terrain, necessary resources and big
// mini map are started together. The scene counts as loaded when they have
// all arrived, and as done (the flag the game waits for) once its minimum
// and maximum load times allow.
//
// Loaded, it keeps the light maps of its scene blocks: every block object
// ("mdl_Scene_…") gets the light-map set of the current time of day, the
// block the role stands in takes slot 0 of the engine's table, and a change
// of the time of day loads the new sets and lets the current block's
// component show it.
//
// Completion callbacks hold the scene weakly: a scene replaced while its
// resources still load is gone when they arrive, and they touch nothing.
//
// A step that never completes (a missing catalogue entry, a resource that
// never arrives) would keep the game on its loading screen for ever: after
// kLoadTimeOut seconds of loading the scene logs which steps are missing and
// counts them as finished.
class Scene : public std::enable_shared_from_this<Scene> {
public:
    static constexpr float kLoadTimeOut = 60.0f;

    // Why the load cannot complete as it should (a step whose file could not
    // be read), empty while it can: a caller need not wait out the time-out
    // to learn it.
    const std::string& LoadFailure() const { return m_strLoadFailure; }
    static constexpr int32_t LightMapSuitCount = 4;
    static constexpr int32_t lightmapCount = 2;

    // The light maps of one scene block, one resource per time of day.
    struct LightMapSettingData {
        int32_t CurLightMapIdx = 0;
        std::array<std::shared_ptr<Resource>, LightMapSuitCount> LightMapRes;
        std::shared_ptr<EntityMonoInfo> EntityInfo;

        // The source colour map of iFrom and the target colour map and shadow
        // mask of iTo; nothing when a slot is empty or holds no textures.
        void GetLerpLightMap(int32_t iFrom, int32_t iTo, std::shared_ptr<platform::Texture2D>& from,
                             std::shared_ptr<platform::Texture2D>& to,
                             std::shared_ptr<platform::Texture2D>& shadowMask) const;
    };

    static float _GetResWeightByType(int32_t step);
    // Replaces the engine's scene light maps by the base light map's
    // textures: four give two directional entries (colour 0 and 1, direction
    // 2 and 3), any other count one colour-only entry per texture.
    static void ApplyLightmapTextures(const std::vector<std::shared_ptr<platform::Texture2D>>& textures);

    // Starts the load; true at once when already loaded, else whether the
    // configuration's catalogue entry exists (nothing loads without it).
    bool LoadScene(std::shared_ptr<const SceneData> scenedata, std::shared_ptr<LoadProcessInfo> loadProcess,
                   int32_t iCurLightmapIndex);
    bool IsLoaded() const;
    void SetCallBackWhenSceneLoaded(CallbackWhenSceneLoaded callback);
    void CheckCallBackWhenSceneLoaded();
    // The per-frame step; only the elapsed time is used.
    void Update(float fTime, float fDTime);
    bool UnloadScene();
    void SetSceneCacheTime(bool bCache, float fCacheTime) { Quadtree::SetSceneCacheTime(bCache, fCacheTime); }

    const std::shared_ptr<const SceneData>& GetSceneData() const { return m_sceneData; }
    const std::shared_ptr<std::vector<MapPoint>>& GetMapPoints() const { return m_listMapPoints; }
    const SceneCfg* GetSceneCfg() const { return m_scenecfg.get(); }
    // The configuration's interpolated terrain height once it is in, else 0.
    float GetTerrainHeight(float x, float z) const;
    bool IsBlockInBlockSpace(int32_t blockx, int32_t blockz) const;
    int32_t GetTerrainTypeFast(float, float) const { return 11; }
    float GetNecessaryDownLoadProcess() const { return 0.0f; }
    uint32_t GetTerrainHandle() const { return m_entTerrain; }
    // The big mini-map picture; none for a generated map.
    const std::shared_ptr<platform::Texture2D>& GetBigMiniMap() const { return m_bMiniMapTex; }
    static platform::NavMeshDataInstance GetNavInstance();
    static void ResetNavInstance();

    // The terrain layer or area under a position on the current block, with
    // its object, build id and kind; "" without a block or an area search.
    std::string GetTerrainLayer(const platform::Vector3& vPos, std::shared_ptr<platform::GameObject>& go,
                                int32_t& iBuildID, int32_t& contrlType);
    void GetTerrainLayerInfos(const platform::Vector3& vPos, std::vector<ColliderAreaData>& areas,
                              std::optional<TerrainLayerInfo>& info);

    // ---- Scene block light maps ----------------------------------------------
    // "ltm_" + the block name without "mdl_Scene_" / "mdl_Scene-" + "_time" +
    // (index + 1).
    static std::string LightMapResName(const std::string& blockName, int32_t index);
    // The block the position lies in (the last scene entity whose box holds
    // it strictly in x and z); a change shows the block's light maps.
    const std::string& UpdateCurSceneBlock(const platform::Vector3& vPos);
    const std::string& GetCurBlockName() const { return CurSceneBlockName; }
    uint32_t GetCurSceneModel() const { return CurSceneModel; }
    // Gives every block object its set and drops the sets of blocks gone.
    void UpdateLightMaps();
    // Puts the sets of the current time into the engine's table.
    void ChangeLightMap();
    void TranslateLightMap(int32_t iFrom, int32_t iTransToLightMapIdx, int32_t transType, int32_t iLightTransTime);
    void DoTranslateLightMap(bool TransLight);
    void OnLightmapLoadedByTime(Resource& res);
    bool AllLightMapLoaded() const;
    void SetTransType(PrefabLightMapData::TransType type) { CurTransType = type; }
    // During a blend: the table again, with the blending blocks' mixed maps.
    void LightMapLerping();
    static void UnLoadLightMaps(LightMapSettingData& data);
    void UnLoadAllLightMaps();
    void UnLoadOtherLayerMapRes(LightMapSettingData& data) const;
    const DictionaryView<std::string, LightMapSettingData>& GetLoadedLightMap() const { return LoadedLightMap; }

    // ---- Generated maps --------------------------------------------------------
    // All steps but the necessary resources are done; those start now.
    void CallbackGenMapCreated();

    bool m_bTerrainLoaded = false;
    bool m_bSkyBoxLoaded = false;
    bool m_bSceneCfgLoaded = false;
    bool m_bLightMapLoaded = false;
    bool m_bNavMeshDataLoaded = false;
    bool m_bCurRegionLoaded = true;
    bool m_bMiniMapLoaded = false;
    // Block light maps applied at least once (applied at the first keep
    // pass when none is on its way, so a scene without any still gets done).
    bool LightMapLoaded = false;
    int32_t FromTimeLightMapIdx = 0;
    int32_t CurTimeLightMapIdx = 0;
    PrefabLightMapData::TransType CurTransType = PrefabLightMapData::eTransType_DirectSetLightMap;
    bool bLastInRoom = false;
    float m_fLoadTime = 0.0f;
    // Seconds spent loading, for the time-out, and whether it struck.
    float m_fLoadingTime = 0.0f;
    bool m_bTimedOut = false;
    std::string m_strLoadFailure;

private:
    bool _CreateSceneCfg();
    void OnSceneCfgLoaded(Resource& res);
    void BeginSteps();
    // Loads a catalogue id with a completion that reaches this scene only
    // while it lives; null when the catalogue has no entry.
    std::shared_ptr<Resource> LoadStep(int32_t iResID, void (Scene::*onLoaded)(Resource&), ResLoadPriority priority);
    void OnLightmapLoaded(Resource& res);
    void OnNavMeshDataLoaded(Resource& res);
    void OnSkyBoxLoaded(Resource& res);
    void OnLoadedNecessary(Resource& res);
    void OnBigMiniMapLoaded(Resource& res);
    void OnTerrainLoaded();
    void BeginNecessary();
    void InstallChangeCallback();
    // One frame of the map music: a random track of the row, each once per
    // cycle, with a random pause after each.
    void PlayMapMusic(float fDTime);
    void StopMapMusic();
    // The block table of ChangeLightMap and LightMapLerping; false when a
    // set had no usable resource.
    bool FillLightMapTable(bool bMixed);
    bool AnyLightMapLoading() const;
    // The area search below the current block, looked up once per block.
    AreaSearch* CurrentAreaSearch();
    platform::GameObject* BlockObject(const LightMapSettingData& data) const;
    void SetText(const char* text);
    void ComputeProgress();
    void UpdateDone(float fDTime);
    void TimeOut();
    static void Release(std::shared_ptr<Resource>& res);

    CallbackWhenSceneLoaded m_CallbackWhenSceneLoaded;
    std::shared_ptr<const SceneData> m_sceneData;
    std::shared_ptr<LoadProcessInfo> m_loadProcess;
    std::shared_ptr<Resource> m_rescfg;
    // The parsed file its resource holds.
    std::shared_ptr<SceneCfg> m_scenecfg;
    std::shared_ptr<Resource> m_SkyBoxres;
    std::shared_ptr<Resource> m_resLightMap;
    std::shared_ptr<Resource> m_resNavRes;
    std::shared_ptr<Resource> m_resBigMiniMap;
    std::vector<std::shared_ptr<Resource>> m_ressLst;
    std::unique_ptr<SceneStrategy> m_mapStrategy;
    std::shared_ptr<std::vector<MapPoint>> m_listMapPoints = std::make_shared<std::vector<MapPoint>>();
    uint32_t m_entTerrain = 0xFFFFFFFFu;
    std::shared_ptr<platform::Texture2D> m_bMiniMapTex;
    std::weak_ptr<platform::Camera> m_camera;
    std::set<uint32_t> m_setPlayedSoundID;
    uint32_t m_curSoundHandler = 0xFFFFFFFFu;
    float m_fTimeIntelVal = 0.0f;
    DictionaryView<std::string, LightMapSettingData> LoadedLightMap;
    std::string CurSceneBlockName;
    uint32_t CurSceneModel = 0xFFFFFFFFu;
    // The cached search and the object it sits on (a streamed-out block
    // takes it along).
    AreaSearch* search = nullptr;
    std::weak_ptr<platform::GameObject> m_searchObject;
    bool m_bSearchLooked = false;
};

}  // namespace tolvane
