#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Plane.h"
#include "platform/Vector3.h"
#include "scene/SceneCfg.h"
#include "scene/StaticEntity.h"
#include "tables/SceneInfo.h"

namespace tolvane {

// The streaming quadtree of the current scene's props: nodes exist only
// where props are; each frame the props of nodes in the main camera's view
// are created and shown, the others hidden and, after a countdown, deleted.
// One tree for the current scene, kept in the static state below; each node
// is a component on its own scene object.
class Quadtree : public platform::Component {
public:
    static constexpr int32_t m_iQuadCount = 4;
    static constexpr int32_t leafsize = 16;

    // ---- The tree ------------------------------------------------------------
    // A new root (named "Quad Node") with the box (pos, scale); any previous
    // tree is destroyed first. The deepest nodes have depth maxLOD.
    static Quadtree* Init(platform::Vector3 pos, platform::Vector3 scale, int32_t maxLOD);
    static Quadtree* GenNode(const std::string& name, platform::Vector3 pos, platform::Vector3 scale);
    // Places every record; one that fits no node is logged and never streamed.
    static void Build(const std::vector<std::shared_ptr<EntityBaseInfo>>& infos);
    // One pass, with the frame's elapsed time. Nothing before Init.
    static void ProcessVisible(float fElsp);
    static void SetSceneCacheTime(bool bCache, float fCacheTime);
    static float GetSceneLoadPercent();
    static float GetFirstLoadProcess();
    static bool IsFirstLoaded();
    static int32_t GetFirstLoadedCnt();
    static std::vector<std::shared_ptr<EntityMonoInfo>> GetmScenEntitiesObjs();
    static void MakeAllObjectVisible();
    static void Shutdown();
    static Quadtree* Root();
    static int32_t MaxLOD();
    static void Reset();

    // ---- A node --------------------------------------------------------------
    bool Tracing(const std::shared_ptr<EntityMonoInfo>& entity);
    Quadtree* Tracing(const platform::Bounds& box);
    void Cull(std::span<const platform::Plane> planes, float fElsp, bool bCullTest);
    void SetQuadChildsUnActivity(float fElsp);
    // The node's box is about to be drawn: rotating mode marks one prop.
    void OnWillRenderObject();

    platform::Bounds Nodebound;
    std::vector<std::shared_ptr<EntityMonoInfo>> m_ChildEntites;
    std::optional<size_t> m_processNode;
    int32_t m_iLOD = 0;
    std::array<Quadtree*, m_iQuadCount> qChildren{};
    bool bDraw = true;
    std::vector<platform::Vector3> m_vertices;

    // ---- Static settings -------------------------------------------------------
    static platform::Vector3 vFocus;
    static float fRadius;
    static bool m_bCull;
    static float BoundExtend;
    static float fCachetime;
    static bool m_bOpenFirstLoad;

    // ---- Prop states ---------------------------------------------------------------
    static void SetEntityUnActivity(EntityMonoInfo& entity, float fElsp);
    static void _InnerCreate(EntityMonoInfo& entity);
    static void _InnerRect(EntityMonoInfo& entity);
    static void _UnloadRect(EntityMonoInfo& entity);
    static void _OutRect(float fElsp, EntityMonoInfo& entity);
    static bool _CreateOrDeleteSceneEntity(bool bCreate, bool bShow, EntityMonoInfo& entity);

private:
    void Hold(const std::shared_ptr<EntityMonoInfo>& entity);
    // The quarter boxes of this node: 0 (+x, +z), 1 (+x, -z), 2 (-x, +z), 3 (-x, -z).
    std::array<platform::Bounds, m_iQuadCount> Quarters() const;
    // The quarter a box falls in alone; -1 for none, -2 for two or more.
    int32_t QuarterOf(const platform::Bounds& box) const;
    Quadtree* Child(int32_t quarter);
};

// How the current scene streams its props: the quadtree is the only kind.
class SceneStrategy {
public:
    SceneStrategy(uint32_t type, float fStaticMissTime, std::shared_ptr<const SceneData> sceneData);
    virtual ~SceneStrategy() = default;

    virtual void Destroy();
    virtual bool RebuildSceneEntity(float fElsp);
    // Builds the tree over a square map from the configuration's entity list.
    virtual bool BuildFromSceneCfg(const SceneCfg* cfg);
    // The depth count of a map width: halvings down to 16, bounded by the
    // tree's current MaxLOD.
    static int32_t DepthCount(int32_t width);

    const SceneCfg* m_Res = nullptr;
    bool m_bSleep = false;
    std::shared_ptr<const SceneData> m_sceneData;
    uint32_t m_type = 0;
};

}  // namespace tolvane
