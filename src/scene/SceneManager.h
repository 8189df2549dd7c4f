#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/AStar.h"
#include "scene/AutoGenMapInfo.h"
#include "scene/GeneratedMapDecorations.h"
#include "scene/GeneratedMapDungeon.h"
#include "scene/GeneratedMapGenerator.h"
#include "scene/SavedMapInfo.h"
#include "scene/Scene.h"
#include "tables/SceneInfo.h"

namespace tolvane {

// The owner of the world scene. Game code asks it to go to a scene by id;
// the switch happens at its next tick (only the newest request of a frame):
// the current scene is unloaded and a new one starts loading. It keeps the
// scene rows by id, the one callback the game wants when the new scene has
// loaded, and answers the world queries of the current map.
//
// The world is cut into half-unit blocks in x and z, the grid that the scene
// configuration's walkability and the path finder share.
//
// Generated maps: the scene sits below map generation, so it reaches the
// generators through the interfaces of its GeneratedMap headers. Whoever
// builds the start-up scene (the game tier) puts the generator components
// on two objects there: "ProducalMapGenerator" with the cave generator
// (ICaveMapGenerator), its mesh builder (ICaveMapDecorations) and the
// settings list (AutoSceneMapInfos), and "MapGenerator2D" with the room
// dungeon (IRoomDungeonGenerator). The manager finds them by name when it
// is created (InitMeshGenrator again after a late start-up scene) and asks
// the objects for their components at each use, so nothing dangles.
class SceneManager : public Singleton, public StaticInstance<SceneManager> {
public:
    static constexpr const char* kCaveGeneratorObject = "ProducalMapGenerator";
    static constexpr const char* kDungeonGeneratorObject = "MapGenerator2D";

    SceneManager();

    // Registers the scene configuration's block factories; true.
    bool InitModule();
    // Drops the rows, shuts the entity registry down, unregisters the
    // factories and forgets both scene ids; true.
    bool UnInitModule();
    // Performs a queued switch, then ticks the current scene.
    void SingletonUpdate(float fTime, float fDTime) override;

    // Queues the switch; always true. The progress record is shared with the
    // caller, who watches it.
    bool GoScene(uint32_t uSceneID, std::shared_ptr<LoadProcessInfo> loadpro, int32_t iCurLightmap);
    bool LoadScene(std::shared_ptr<LoadProcessInfo> loadproce);
    bool UnloadScene();
    void ClearSceneInfo();
    bool UnloadAllScene();

    void SetCallBackWhenSceneLoaded(CallbackWhenSceneLoaded callback);
    void UnSetCallBackWhenSceneLoaded();

    bool IsLoaded() const;
    Scene* GetCurScene() const { return m_curScene.get(); }
    uint32_t GetCurSceneID() const { return m_iCurSceneID; }

    uint32_t GetLastSceneID() const { return m_iLastSceneID; }
    // A scene switch is queued and runs at the next update.
    bool IsChangingMap() const { return m_bChangingMap; }
    // The row of that id (a copy kept by the manager); null when none.
    std::shared_ptr<const SceneData> GetMapData(uint32_t iSceneID) const;
    bool GetCurMapSize(uint32_t& uW, uint32_t& uH) const;
    bool IsInRoom() const { return InRoom; }
    void SetIsInRoom(bool bInRoom) { InRoom = bInRoom; }
    // The first row of an id wins.
    void FillSceneData(const SceneData& data);
    // The map graph: the first node of an id is kept, numbered with the id.
    void FillMapNode(uint32_t id, std::shared_ptr<GraphNode> node);
    GraphNode* GetMapNode(uint32_t sceneId) const;

    // The centre of block (x, y) in world x and z.
    static platform::Vector2 BlockToWorldSpace(int32_t x, int32_t y);
    // The block of world point (x, z): twice each coordinate, cut toward zero
    // (so -0.3 lies in block 0). Always true.
    static bool WorldSpaceToBlock(const platform::Vector2& WorldPos, int32_t& x, int32_t& y);
    bool IsBlockInBlockSpace(int32_t x, int32_t y) const;
    // The terrain (layer 30) straight below (x, 400, z) within 1500 units;
    // -1 when nothing is hit.
    static float GetTerrainHeight(const platform::Vector3& vPos);
    static int32_t GetTerrainTypeFast(float, float) { return 11; }
    // A point up to fRadius away in a random horizontal direction whose
    // layer-0 ray hits beyond fMinRadius; vecPos after 60 tries without.
    static platform::Vector3 RandomPosInRange(const platform::Vector3& vecPos, float fRadius, float fMinRadius);
    static bool IsInValidRadius(const platform::Vector3& a, const platform::Vector3& b, float radius);
    static bool IsInValidRadius(float srcX, float srcY, float tarX, float tarY, float radius);

    // The block the position lies in ("" without a scene); the game calls
    // it every frame with the role's position.
    std::string UpdateCurSceneBlockName(const platform::Vector3& vPos);
    // Starts a timed move of the light maps to index iTo.
    void TranslateLightMap(int32_t iFrom, int32_t iTo, int32_t transType, int32_t iLightTransTime);
    // The last directional light under the baked-light object, or null.
    static platform::Transform* FindBakeDirLight();

    // ---- Generated maps ----------------------------------------------------------
    void InitMeshGenrator();
    ICaveMapGenerator* GetAutoMapGenerator() const;
    ICaveMapDecorations* GetMeshGenerator() const;
    AutoSceneMapInfos* GetAutoSceneMapInfos() const;
    IRoomDungeonGenerator* GetAutoMapGenerator2D() const;
    bool IsAutoGenMap() const;
    // The cave generator's object (its overview camera and fog plane are
    // children of it); null when the start-up scene has none.
    std::shared_ptr<platform::GameObject> GetProducalMapGeneratorObject() const {
        return m_ProducalMapGenerator.lock();
    }
    // Hides both generators' outputs (cave walls and decorations, the
    // dungeon object), before any scene is shown.
    void HideGeneratedMapOutputs() const;
    // The generated map's part of a scene change, before the next scene's
    // configuration: hides the outputs and, unless the next scene shows the
    // standing map again (a generated one that is not made anew), lets go of
    // it and of its planted decorations. Its save (m_savedMapInfo) stays, so
    // a return rebuilds it from there.
    void LeaveGeneratedMap(bool bNextIsGenerated);
    // The configuration step of a generated map; always true. The first one
    // waits for the generator object's settings (GeneratorSettingsReady).
    bool CreateGeneratedMap(Scene& scene);
    void CallbackAutoSceneCfgLoaded(AutoGenMapInfo* mapInfo,
                                    const std::vector<std::shared_ptr<platform::Texture2D>>* textures);
    void LoadAutoMapBorderGameObjects(const AutoGenMapInfo& mapInfo);
    void LoadAndGetBorderResBound(const std::shared_ptr<AutoSceneCfgInfo>& cfg);
    void OnBorderResLoaded(Entity& entity, const std::any& userObject);
    void OnAllBorderResLoaded();
    void ClearBorderRes();
    bool IsAllBorderResLoaded() const { return bOnAllBorderResLoaded; }
    // Plants the decorations within 5 cells of the role (100 with bPlanAll).
    void UpdateAutoMapBorderGameObjects(const platform::Vector3& vPos, bool bPlanAll);
    void OnBorderEntityLoaded(Entity& entity, const std::any& userObject);
    void DestroyBorderGameObjects();
    // A walkable tile at least 4 units from every position given (the last
    // draw after 20 tries); none while no draw has given a tile.
    std::optional<GeneratedMapSpawnTile> RandomGetWalkableTile(const std::vector<platform::Vector3>& lstIndex);
    void SaveAutoMapInfo(const std::string& strAutoSceneCfgName);
    const std::vector<uint32_t>& GetBorderEntities() const { return m_LstBorderGo; }
    const std::vector<int32_t>& GetWillLoadBorderResIDs() const { return WillLoadBorderResIDs; }
    size_t GetBorderTemplateCount() const { return m_BoarderGo.size(); }

    bool m_bReCreateMap = false;
    bool m_bReCoverMap = false;
    // The next build rebuilds the map from its save: a return that would
    // have found the map standing finds it let go.
    bool m_bRebuildLeftMap = false;
    std::shared_ptr<SavedMapInfo> m_savedMapInfo = std::make_shared<SavedMapInfo>();
    std::shared_ptr<AutoSceneCfgInfo> m_CurAutoMapSceneCfg;

    bool InRoom = false;
    int32_t CurLightmapIndex = 0;
    int32_t LightTransTime = -1;
    float LightTransStartTime = -1.0f;

private:
    CallbackWhenSceneLoaded m_CallbackWhenSceneLoaded;
    uint32_t m_iCurSceneID = 0xFFFFFFFFu;
    uint32_t m_iLastSceneID = 0xFFFFFFFFu;
    bool m_bChangingMap = false;
    std::shared_ptr<LoadProcessInfo> m_vTempLoadProcess;
    std::list<uint32_t> m_iSceneRequests;
    std::shared_ptr<Scene> m_curScene;
    DictionaryView<uint32_t, std::shared_ptr<const SceneData>> m_mapSceneData;
    DictionaryView<uint32_t, std::shared_ptr<GraphNode>> m_mapGraph;

    std::weak_ptr<platform::GameObject> m_ProducalMapGenerator;
    std::weak_ptr<platform::GameObject> m_ProducalMapGenerator2D;
    std::vector<uint32_t> m_LstBorderGo;
    std::vector<uint32_t> m_BoarderGo;
    std::vector<int32_t> WillLoadBorderResIDs;
    bool bOnAllBorderResLoaded = false;

    // The package's settings assets for the generator object, taken from
    // its object resource of the same name when the first generated map is
    // configured; that scene's step goes on once they are in or the load
    // failed. False while a load is under way (the scene waiting is kept).
    bool GeneratorSettingsReady(Scene& scene);
    void OnGeneratorSettingsLoaded(Resource& res);
    enum class SettingsLoad : uint8_t { eNotAsked, eLoading, eDone };
    SettingsLoad m_eGeneratorSettings = SettingsLoad::eNotAsked;
    std::weak_ptr<Scene> m_GeneratorSettingsWaiting;
};

extern template class StaticInstance<SceneManager>;

}  // namespace tolvane
