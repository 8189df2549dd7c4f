/*
 * Keeps a scene's props in a quadtree over the ground plane and creates, hides or deletes their
 * entities as the view moves. SceneStrategy drives it: BuildFromSceneCfg sizes the tree with Init
 * and files the props with Build, RebuildSceneEntity runs one pass per call, and Destroy takes it
 * down. With m_bCull on, a pass walks the nodes against the camera's frustum; with it off, a pass
 * handles at most one prop by its state flag. The tree is shared static state, so there is one at
 * a time.
 */
#include "scene/Quadtree.h"

#include <chrono>
#include <limits>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "platform/Camera.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"
#include "platform/Time.h"
#include "scene/EntityManager.h"

namespace tolvane {

namespace {

constexpr uint32_t kNone = 0xFFFFFFFFu;
// Stored as the hide time of a shown prop: real time minus this is hugely negative, so the age
// test in Cull cannot pass.
constexpr float kShown = std::numeric_limits<float>::max();

struct TreeState {
    int32_t m_maxLOD = 4;
    platform::Vector3 m_scale{1.0f, 1.0f, 1.0f};
    platform::Vector3 m_pos;
    Quadtree* m_rootNode = nullptr;
    std::vector<std::shared_ptr<EntityMonoInfo>> m_ScenEntitiesObjs;
    std::vector<std::shared_ptr<platform::GameObject>> s_QuadtreeObjs;
    std::optional<size_t> s_processNode;
    bool m_bFirstLoaded = false;
    int32_t m_nFirstLoad = 0;
};

TreeState& Tree() {
    static TreeState state;
    return state;
}

const bool kResetQuadtree = platform::RegisterProcessReset(&Quadtree::Reset);

std::string VectorText(platform::Vector3 v) { return FormatComposite("({0:F1}, {1:F1}, {2:F1})", {v.x, v.y, v.z}); }

float RealTime() { return platform::Time::GetInstance().realtimeSinceStartup; }

Entity* EntityOf(const EntityMonoInfo& mono) {
    return mono.entity == kNone ? nullptr : EntityManager::GetEntity(mono.entity, true);
}

}  // namespace

platform::Vector3 Quadtree::vFocus;
float Quadtree::fRadius = 0.0f;
bool Quadtree::m_bCull = true;
float Quadtree::BoundExtend = 25.0f;
float Quadtree::fCachetime = 10.0f;
bool Quadtree::m_bOpenFirstLoad = true;

void Quadtree::Reset() {
    Tree() = TreeState{};
    vFocus = {};
    fRadius = 0.0f;
    m_bCull = true;
    BoundExtend = 25.0f;
    fCachetime = 10.0f;
    m_bOpenFirstLoad = true;
}

Quadtree* Quadtree::Root() { return Tree().m_rootNode; }
int32_t Quadtree::MaxLOD() { return Tree().m_maxLOD; }

Quadtree* Quadtree::GenNode(const std::string& name, platform::Vector3 pos, platform::Vector3 scale) {
    auto object = platform::GameObject::Create(name);
    object->transform().position = pos;
    auto& node = object->AddComponent<Quadtree>();
    auto& renderer = object->AddComponent<platform::Renderer>();
    renderer.shadowCastingMode = platform::ShadowCastingMode::Off;
    renderer.receiveShadows = false;
    // The bits of i pick the signs on x, y and z: i = 5 gives (0.5, -0.5, 0.5) times scale,
    // relative to the node's centre.
    for (int32_t i = 0; i < 8; ++i)
        node.m_vertices.push_back(
            platform::Vector3::Scale({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f}, scale));
    node.Nodebound = platform::Bounds(pos, scale);
    Tree().s_QuadtreeObjs.push_back(object);
    return &node;
}

Quadtree* Quadtree::Init(platform::Vector3 pos, platform::Vector3 scale, int32_t maxLOD) {
    auto& tree = Tree();
    tree.m_scale = scale;
    tree.m_pos = pos;
    // Stores the number of levels, not the deepest one: maxLOD 3 gives 4 levels, the root at 0 and
    // the last at 3.
    tree.m_maxLOD = maxLOD + 1;
    if (tree.m_rootNode) Shutdown();
    tree.m_rootNode = GenNode("Quad Node", pos, scale);
    tree.m_rootNode->m_iLOD = 0;
    return tree.m_rootNode;
}

// Halves x and z but keeps the full height. In a scene 512 wide the root's quarters are 256 wide
// and those of a level 1 node 128. The order of the boxes is the child index that QuarterOf and
// Child share.
std::array<platform::Bounds, Quadtree::m_iQuadCount> Quadtree::Quarters() const {
    const auto& tree = Tree();
    const float div = static_cast<float>(1 << (m_iLOD + 1));
    const platform::Vector3 size{tree.m_scale.x / div, tree.m_scale.y, tree.m_scale.z / div};
    const platform::Vector3 c = Nodebound.center;
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    return {platform::Bounds({c.x + hx, c.y, c.z + hz}, size), platform::Bounds({c.x + hx, c.y, c.z - hz}, size),
            platform::Bounds({c.x - hx, c.y, c.z + hz}, size), platform::Bounds({c.x - hx, c.y, c.z - hz}, size)};
}

// Gives the index of the one quarter the box touches, -1 for none and -2 for several. With the
// root centred at x 256, a box from 250 to 260 lies on both sides and gives -2.
int32_t Quadtree::QuarterOf(const platform::Bounds& box) const {
    int32_t found = -1;
    const auto quarters = Quarters();
    for (int32_t q = 0; q < m_iQuadCount; ++q) {
        if (!quarters[static_cast<size_t>(q)].Intersects(box)) continue;
        if (found >= 0) return -2;
        found = q;
    }
    return found;
}

Quadtree* Quadtree::Child(int32_t quarter) {
    Quadtree*& child = qChildren[static_cast<size_t>(quarter)];
    if (!child) {
        const platform::Bounds box = Quarters()[static_cast<size_t>(quarter)];
        child = GenNode("Quad Node" + IntToString(m_iLOD + 1) + "_" + IntToString(quarter), box.center, box.size());
        child->m_iLOD = m_iLOD + 1;
        child->gameObject().transform().SetParent(&gameObject().transform());
    }
    return child;
}

void Quadtree::Hold(const std::shared_ptr<EntityMonoInfo>& entity) {
    entity->parent = this;
    m_ChildEntites.push_back(entity);
    gameObject().name = "Quad Node LOD:" + IntToString(m_iLOD) + " ChildNum_" +
                        IntToString(static_cast<int64_t>(m_ChildEntites.size()));
}

// Goes down while the box touches a single quarter, and stops where it straddles a border or at
// the last level. In a 512 map with 4 levels, a prop from 95 to 105 in x and z passes 0-256 and
// 0-128 and is held by 64-128 at level 3.
bool Quadtree::Tracing(const std::shared_ptr<EntityMonoInfo>& entity) {
    const platform::Bounds box(entity->info->m_vCenter, entity->info->m_vSize);
    const int32_t quarter = QuarterOf(box);
    if (quarter == -1) return false;
    if (quarter == -2 || m_iLOD + 1 == Tree().m_maxLOD) {
        Hold(entity);
        return true;
    }
    return Child(quarter)->Tracing(entity);
}

// Finds the node for a box without storing anything in it, but still makes missing child nodes on
// the way down.
Quadtree* Quadtree::Tracing(const platform::Bounds& box) {
    const int32_t quarter = QuarterOf(box);
    if (quarter == -1) return nullptr;
    if (quarter == -2 || m_iLOD + 1 == Tree().m_maxLOD) return this;
    return Child(quarter)->Tracing(box);
}

void Quadtree::Build(const std::vector<std::shared_ptr<EntityBaseInfo>>& infos) {
    auto& tree = Tree();
    const auto start = std::chrono::steady_clock::now();
    tree.m_bFirstLoaded = false;
    tree.m_nFirstLoad = 0;
    for (const auto& info : infos) {
        if (!info) continue;
        auto mono = std::make_shared<EntityMonoInfo>();
        mono->info = info;
        mono->fCachetime = fCachetime;
        mono->ExtendBound =
            platform::Bounds(info->m_vCenter, info->m_vSize + platform::Vector3{BoundExtend, BoundExtend, BoundExtend});
        // Props are filed by their plain box; the widened one serves the view test. A prop that
        // finds no node still joins the scene list, so Shutdown covers it although Cull does not
        // reach it.
        if (!tree.m_rootNode || !tree.m_rootNode->Tracing(mono))
            DebugCustom::LogError(info->m_strName + ",无法找到场景节点,位置：" + VectorText(info->m_vPos) + "大小：" +
                                  VectorText(info->m_vSize));
        tree.m_ScenEntitiesObjs.push_back(mono);
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    DebugCustom::Log("build tree took: " + IntToString(ms) + " ms");
}

void Quadtree::ProcessVisible(float fElsp) {
    auto& tree = Tree();
    if (!tree.m_rootNode) return;
    if (m_bCull) {
        const auto camera = platform::Camera::main();
        if (!camera) return;
        const auto planes = platform::GeometryUtility::CalculateFrustumPlanes(*camera);
        tree.m_rootNode->Cull(planes, fElsp, true);
        return;
    }
    // The first call only places the cursor and each later call handles one prop, so 3 props take
    // 4 calls before the cycle starts again.
    if (!tree.s_processNode) {
        if (!tree.m_ScenEntitiesObjs.empty()) tree.s_processNode = 0;
        return;
    }
    EntityMonoInfo& mono = *tree.m_ScenEntitiesObjs[*tree.s_processNode];
    // A prop goes from CREATE to INNER when shown, to OUTTER when hidden, to UNLOAD when its cache
    // time runs out and to NONE when deleted.
    switch (mono.flag) {
        case eDSEF_UNLOAD: _UnloadRect(mono); break;
        case eDSEF_OUTTER: _OutRect(fElsp, mono); break;
        case eDSEF_INNER: _InnerRect(mono); break;
        case eDSEF_CREATE: _InnerCreate(mono); break;
        case eDSEF_NONE: break;
    }
    ++tree.m_nFirstLoad;
    const size_t next = *tree.s_processNode + 1;
    tree.s_processNode = next < tree.m_ScenEntitiesObjs.size() ? std::optional<size_t>(next) : std::nullopt;
}

void Quadtree::Cull(std::span<const platform::Plane> planes, float fElsp, bool bCullTest) {
    bDraw = bCullTest;
    if (bCullTest) {
        for (const auto& mono : m_ChildEntites) {
            if (Entity* entity = EntityOf(*mono);
                entity && !entity->IsActive() && RealTime() - mono->fLastNotActiveTime > mono->fCachetime) {
                EntityManager::DeleteEntity(mono->entity, true, false);
                mono->entity = kNone;
            }
            if (platform::GeometryUtility::TestPlanesAABB(planes, mono->ExtendBound)) _InnerCreate(*mono);
            else SetEntityUnActivity(*mono, fElsp);
        }
    } else {
        SetQuadChildsUnActivity(fElsp);
    }
    // A node out of view still passes the call on, so props hidden deeper down go on ageing toward
    // deletion.
    for (Quadtree* child : qChildren)
        if (child) child->Cull(planes, fElsp, platform::GeometryUtility::TestPlanesAABB(planes, child->Nodebound));
}

void Quadtree::SetQuadChildsUnActivity(float fElsp) {
    for (const auto& mono : m_ChildEntites) SetEntityUnActivity(*mono, fElsp);
}

// Looks at one prop per call and only marks it; the entity is made in a later pass. A radius of 0
// or less means no limit. Distance is horizontal and the limit itself is outside: radius 50 with
// dx 30 and dz 40 compares 2500 < 2500 and fails.
void Quadtree::OnWillRenderObject() {
    bDraw = true;
    if (m_ChildEntites.empty()) return;
    if (!m_processNode) {
        m_processNode = 0;
        return;
    }
    EntityMonoInfo& mono = *m_ChildEntites[*m_processNode];
    const float dx = mono.info->m_vPos.x - vFocus.x, dz = mono.info->m_vPos.z - vFocus.z;
    if (fRadius <= 0.0f || Nodebound.Contains(vFocus) || dx * dx + dz * dz < fRadius * fRadius)
        mono.flag = eDSEF_CREATE;
    const size_t next = *m_processNode + 1;
    m_processNode = next < m_ChildEntites.size() ? std::optional<size_t>(next) : std::nullopt;
}

void Quadtree::SetEntityUnActivity(EntityMonoInfo& entity, float fElsp) {
    switch (entity.flag) {
        case eDSEF_UNLOAD: _UnloadRect(entity); break;
        case eDSEF_OUTTER: _OutRect(fElsp, entity); break;
        case eDSEF_CREATE:
            entity.flag = eDSEF_INNER;
            _InnerRect(entity);
            break;
        case eDSEF_INNER: _InnerRect(entity); break;
        case eDSEF_NONE: break;
    }
}

// Can be repeated on each pass: an existing entity is just shown, and under Cull a failed creation
// is tried again while the prop is in view.
void Quadtree::_InnerCreate(EntityMonoInfo& entity) {
    _CreateOrDeleteSceneEntity(true, true, entity);
    entity.flag = eDSEF_INNER;
}

void Quadtree::_InnerRect(EntityMonoInfo& entity) {
    _CreateOrDeleteSceneEntity(true, false, entity);
    entity.flag = eDSEF_OUTTER;
    entity.fCachetime = fCachetime;
}

void Quadtree::_UnloadRect(EntityMonoInfo& entity) {
    _CreateOrDeleteSceneEntity(false, false, entity);
    entity.flag = eDSEF_NONE;
    entity.fCachetime = fCachetime;
}

void Quadtree::_OutRect(float fElsp, EntityMonoInfo& entity) {
    // The time must fall below zero, not just reach it. With 10 left and 0.5 per call, call 20
    // gives 0 and call 21 sets UNLOAD; the deletion comes one call later.
    entity.fCachetime -= fElsp;
    if (entity.fCachetime < 0.0f) entity.flag = eDSEF_UNLOAD;
}

// Without bCreate the entity is deleted and the handle cleared. With bShow and no entity one is
// made; otherwise an existing one is shown or hidden. Hiding a prop without an entity changes
// nothing.
bool Quadtree::_CreateOrDeleteSceneEntity(bool bCreate, bool bShow, EntityMonoInfo& entity) {
    Entity* held = EntityOf(entity);
    if (!bCreate) {
        if (held) EntityManager::DeleteEntity(entity.entity, true, false);
        entity.entity = kNone;
        return true;
    }
    if (bShow && !held) {
        const uint32_t handle = EntityManager::CreateEntity(eStaticEntity, {}, entity.info);
        held = handle == kNone ? nullptr : EntityManager::GetEntity(handle, true);
        if (held) {
            entity.entity = handle;
            held->SetCacheTime(fCachetime);
        } else {
            entity.entity = kNone;
            DebugCustom::LogWarning("CreateEntity Fail");
        }
        return true;
    }
    if (held) {
        // The hide time is taken only when an active entity goes inactive, so hiding it again on
        // later passes does not restart its age.
        if (bShow) entity.fLastNotActiveTime = kShown;
        else if (held->IsActive()) entity.fLastNotActiveTime = RealTime();
        held->SetActive(bShow);
    }
    return true;
}

void Quadtree::SetSceneCacheTime(bool bCache, float fCacheTime) {
    Quadtree* root = Tree().m_rootNode;
    if (!root || !bCache) return;
    for (const auto& mono : root->m_ChildEntites)
        if (Entity* entity = EntityOf(*mono); entity && entity->IsActive()) entity->SetCacheTime(fCacheTime);
}

float Quadtree::GetSceneLoadPercent() {
    int32_t created = 0, withObject = 0;
    for (const auto& mono : Tree().m_ScenEntitiesObjs) {
        Entity* entity = EntityOf(*mono);
        if (!entity) continue;
        ++created;
        if (entity->GetObject()) ++withObject;
    }
    if (created == 0) return 0.0f;
    if (withObject == created) return 1.0f;
    // The quotient of whole numbers: 0 until every created prop has its object.
    return static_cast<float>(withObject / created);
}

float Quadtree::GetFirstLoadProcess() {
    if (!m_bOpenFirstLoad) return 1.0f;
    const float percent = GetSceneLoadPercent();
    // Stays set even if the percentage drops later, until Build or Reset clears it. IsFirstLoaded
    // depends on this method being called, as the flag is set here.
    if (percent >= 1.0f) Tree().m_bFirstLoaded = true;
    return percent;
}

bool Quadtree::IsFirstLoaded() { return !m_bOpenFirstLoad || Tree().m_bFirstLoaded; }

int32_t Quadtree::GetFirstLoadedCnt() { return m_bOpenFirstLoad ? Tree().m_nFirstLoad : 0; }

std::vector<std::shared_ptr<EntityMonoInfo>> Quadtree::GetmScenEntitiesObjs() { return Tree().m_ScenEntitiesObjs; }

void Quadtree::MakeAllObjectVisible() {
    for (const auto& mono : Tree().m_ScenEntitiesObjs) {
        Entity* entity = EntityOf(*mono);
        if (!entity || entity->GetObject()) _InnerCreate(*mono);
    }
}

// Entities go first, then the nodes. The parent pointers are cleared because callers may still
// hold props from GetmScenEntitiesObjs after the nodes are gone. Without a root a call does
// nothing.
void Quadtree::Shutdown() {
    auto& tree = Tree();
    if (!tree.m_rootNode) return;
    for (const auto& mono : tree.m_ScenEntitiesObjs) {
        if (EntityOf(*mono)) EntityManager::DeleteEntity(mono->entity, true, false);
        mono->entity = kNone;
        mono->parent = nullptr;
    }
    tree.m_ScenEntitiesObjs.clear();
    for (const auto& object : tree.s_QuadtreeObjs) platform::GameObject::Destroy(object);
    tree.s_QuadtreeObjs.clear();
    tree.s_processNode.reset();
    tree.m_rootNode = nullptr;
}

// ---- Strategy ---------------------------------------------------------------------

SceneStrategy::SceneStrategy(uint32_t type, float fStaticMissTime, std::shared_ptr<const SceneData> sceneData)
    : m_sceneData(std::move(sceneData)), m_type(type) {
    (void)fStaticMissTime;
}

void SceneStrategy::Destroy() {
    Quadtree::Shutdown();
    m_sceneData.reset();
    m_Res = nullptr;
}

bool SceneStrategy::RebuildSceneEntity(float fElsp) {
    Quadtree::ProcessVisible(fElsp);
    return true;
}

// Counts the halvings that bring the width down to leafsize. If that were 32, a width of 256 would
// give 128, 64, 32 and a count of 3. The count stops at MaxLOD() + 1, which is 5 for the initial
// value 4.
int32_t SceneStrategy::DepthCount(int32_t width) {
    const int32_t bound = Quadtree::MaxLOD();
    int32_t n = 0;
    for (int32_t w = width; w > Quadtree::leafsize;) {
        ++n;
        w /= 2;
        if (n > bound) break;
    }
    return n;
}

bool SceneStrategy::BuildFromSceneCfg(const SceneCfg* cfg) {
    if (!cfg) {
        DebugCustom::LogError("无法划分场景，资源为null");
        return false;
    }
    if (!m_sceneData) return false;
    const SceneData& row = *m_sceneData;
    if (row.iSize_W != row.iSize_D) {
        DebugCustom::LogError("无法划分场景，目前支持正方地图");
        return false;
    }
    // Has to run before Init, which changes the MaxLOD value that caps it.
    const int32_t n = DepthCount(row.iSize_W);
    if (GlobleConfig::m_bLogOtherInfo)
        DebugCustom::LogWarning("Width: " + IntToString(row.iSize_W) + " Depth: " + IntToString(row.iSize_D) +
                                " Height: " + IntToString(row.iSize_H) + " Lod: " + IntToString(n));
    // Half the size as centre puts the map's corner at the origin. fVisiableR then scales the box
    // about that centre: 512 with a factor of 1.5 spans -128 to 640.
    const platform::Vector3 centre{static_cast<float>(row.iSize_W / 2), static_cast<float>(row.iSize_H / 2),
                                   static_cast<float>(row.iSize_D / 2)};
    const platform::Vector3 size = platform::Vector3{static_cast<float>(row.iSize_W), static_cast<float>(row.iSize_H),
                                                     static_cast<float>(row.iSize_D)} *
                                   row.fVisiableR;
    Quadtree::Init(centre, size, n);
    m_Res = cfg;
    if (const auto* list = cfg->GetEntityInfoListModel()) Quadtree::Build(list->m_ListAllEntityBaseInfo);
    return true;
}

}  // namespace tolvane
