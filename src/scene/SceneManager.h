#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/AStar.h"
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
class SceneManager : public Singleton, public StaticInstance<SceneManager> {
public:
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

    // The saved layout of the current generated map; the game points it at
    // the record its character data keeps for the map.
    std::shared_ptr<SavedMapInfo> m_savedMapInfo = std::make_shared<SavedMapInfo>();
    uint32_t GetLastSceneID() const { return m_iLastSceneID; }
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
};

}  // namespace tolvane
