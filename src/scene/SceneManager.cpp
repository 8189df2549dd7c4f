/*
 * Carries out the move from one world scene to the next and answers position and size queries
 * about the current map. GoScene just records a request; SingletonUpdate acts on it at the next
 * tick and calls LoadScene, which looks up the row of the id and starts a fresh Scene. A row must
 * therefore have come in through FillSceneData before that tick. InitModule and UnInitModule frame
 * all this by installing and removing the hooks through which configuration resources are parsed.
 */
#include "scene/SceneManager.h"

#include "core/DataBlockFactoryManager.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/MathEx.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/Light.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "resources/ResourceHooks.h"
#include "scene/CachInfo.h"
#include "scene/EntityManager.h"

namespace tolvane {

SceneManager::SceneManager() : Singleton(true) {
    // The entity registry starts with the manager itself, ahead of InitModule, and ends in
    // UnInitModule.
    EntityManager::Init();
    InitMeshGenrator();
}

bool SceneManager::InitModule() {
    SceneCfg::RegBlockFactories();
    // A configuration resource parses its file as it arrives, with the block
    // factories just registered.
    ResourceHooks::Get().ReadSceneCfg = [](const std::vector<uint8_t>& bytes) -> std::shared_ptr<ISceneCfg> {
        return SceneCfg::ReadFromBytes(bytes);
    };
    ResourceHooks::Get().InstantiateResource = [](const Resource& res) { return InstantiateResource(res); };
    return true;
}

bool SceneManager::UnInitModule() {
    m_mapSceneData.Clear();
    EntityManager::Shutdown();
    SceneCfg::UnRegBlockFactories();
    ResourceHooks::Get().ReadSceneCfg = nullptr;
    ResourceHooks::Get().InstantiateResource = nullptr;
    DataBlockFactoryManager::ResetInstance();
    // All bits set stands for "no scene", the value both ids also start with.
    m_iCurSceneID = 0xFFFFFFFFu;
    m_iLastSceneID = 0xFFFFFFFFu;
    return true;
}

void SceneManager::SingletonUpdate(float fTime, float fDTime) {
    if (m_bChangingMap && !m_iSceneRequests.empty()) {
        m_iLastSceneID = m_iCurSceneID;
        // With scene 2 current and requests 7 and then 5 queued, the last id becomes 2, the
        // current id 5, and 7 is never loaded.
        m_iCurSceneID = m_iSceneRequests.back();
        if (m_curScene) m_curScene->UnloadScene();
        if (!LoadScene(m_vTempLoadProcess))
            DebugCustom::LogError("LoadScene--" + IntToString(m_iCurSceneID) + "  fail!");
        // Cleared after a failed load too, so the switch is not tried again each tick; another
        // GoScene is needed.
        m_bChangingMap = false;
        m_iSceneRequests.clear();
    }
    // A scene created just above gets its first Update in this same tick.
    if (m_curScene) m_curScene->Update(fTime, fDTime);
}

bool SceneManager::GoScene(uint32_t uSceneID, std::shared_ptr<LoadProcessInfo> loadpro, int32_t iCurLightmap) {
    m_iSceneRequests.push_back(uSceneID);
    // The progress record and light map index are single slots that each call overwrites, so they
    // match the newest id, the one the tick picks.
    m_vTempLoadProcess = std::move(loadpro);
    m_bChangingMap = true;
    CurLightmapIndex = iCurLightmap;
    return true;
}

bool SceneManager::LoadScene(std::shared_ptr<LoadProcessInfo> loadproce) {
    auto row = GetMapData(m_iCurSceneID);
    // Leaves m_curScene as it was, although the caller has already moved m_iCurSceneID to the new
    // id.
    if (!row) return false;
    // The scene the callbacks of the old one may still reach is dropped
    // here; they hold it weakly and stop.
    m_curScene = std::make_shared<Scene>();
    // Set before the load starts, so that even a load finishing at once would find the callback.
    m_curScene->SetCallBackWhenSceneLoaded(m_CallbackWhenSceneLoaded);
    return m_curScene->LoadScene(row, std::move(loadproce), CurLightmapIndex);
}

bool SceneManager::UnloadScene() {
    // The object itself is kept, so GetCurScene still returns it until ClearSceneInfo or the next
    // LoadScene.
    if (m_curScene) m_curScene->UnloadScene();
    return true;
}

void SceneManager::ClearSceneInfo() {
    // Rows, map graph and callback are left in place, so a later GoScene works without filling
    // them again.
    m_iCurSceneID = 0xFFFFFFFFu;
    m_iLastSceneID = 0xFFFFFFFFu;
    m_curScene.reset();
    // A switch still queued would load the last role's scene after it left.
    m_iSceneRequests.clear();
    m_bChangingMap = false;
    m_vTempLoadProcess.reset();
}

bool SceneManager::UnloadAllScene() {
    // Drops the rows, not the running scene. Until FillSceneData is called again, GetMapData finds
    // nothing and a queued switch fails.
    m_mapSceneData.Clear();
    return true;
}

void SceneManager::SetCallBackWhenSceneLoaded(CallbackWhenSceneLoaded callback) {
    // A second callback is refused rather than swapped in; call UnSetCallBackWhenSceneLoaded first
    // to change it.
    if (m_CallbackWhenSceneLoaded) {
        DebugCustom::LogError("m_CallbackWhenSceneLoaded != null ");
        return;
    }
    m_CallbackWhenSceneLoaded = std::move(callback);
}

void SceneManager::UnSetCallBackWhenSceneLoaded() {
    if (!m_CallbackWhenSceneLoaded) DebugCustom::LogWarning("m_CallbackWhenSceneLoaded == null ");
    m_CallbackWhenSceneLoaded = nullptr;
}

// Turns false as soon as GoScene queues a switch, even while the old scene is still up.
bool SceneManager::IsLoaded() const { return !m_bChangingMap && m_curScene && m_curScene->IsLoaded(); }

std::shared_ptr<const SceneData> SceneManager::GetMapData(uint32_t iSceneID) const {
    const auto* found = m_mapSceneData.Find(iSceneID);
    // The caller gets a share of the row, so a row in hand outlives UnloadAllScene.
    return found ? *found : nullptr;
}

bool SceneManager::GetCurMapSize(uint32_t& uW, uint32_t& uH) const {
    auto row = GetMapData(m_iCurSceneID);
    if (!row) {
        uW = uH = 0;
        return false;
    }
    uW = static_cast<uint32_t>(row->iSize_W);
    uH = static_cast<uint32_t>(row->iSize_H);
    return true;
}

void SceneManager::FillSceneData(const SceneData& data) {
    m_mapSceneData.Add(data.nMapID, std::make_shared<const SceneData>(data));
}

void SceneManager::FillMapNode(uint32_t id, std::shared_ptr<GraphNode> node) {
    // Tested before the index is written, so a refused node keeps the index it had.
    if (!node || m_mapGraph.ContainsKey(id)) return;
    node->index = id;
    m_mapGraph.Add(id, std::move(node));
}

GraphNode* SceneManager::GetMapNode(uint32_t sceneId) const {
    const auto* found = m_mapGraph.Find(sceneId);
    return found ? found->get() : nullptr;
}

// Block 3 covers 1.5 to 2.0, so its centre is 3 * 0.5 + 0.25 = 1.75.
platform::Vector2 SceneManager::BlockToWorldSpace(int32_t x, int32_t y) { return {x * 0.5f + 0.25f, y * 0.5f + 0.25f}; }

bool SceneManager::WorldSpaceToBlock(const platform::Vector2& WorldPos, int32_t& x, int32_t& y) {
    // Undoes BlockToWorldSpace for blocks from 0 up: 1.75 becomes 3.5 and is cut to block 3.
    x = SaturatingFloatToInt32(WorldPos.x * 2.0f);
    y = SaturatingFloatToInt32(WorldPos.y * 2.0f);
    return true;
}

bool SceneManager::IsBlockInBlockSpace(int32_t x, int32_t y) const {
    return m_curScene && m_curScene->IsBlockInBlockSpace(x, y);
}

float SceneManager::GetTerrainHeight(const platform::Vector3& vPos) {
    platform::RaycastHit hit;
    // Starting at 400 and running 1500 units, the ray reaches down to y = -1100. Ground at exactly
    // -1 looks the same to the caller as a miss.
    if (platform::Physics::Raycast({vPos.x, 400.0f, vPos.z}, platform::Vector3::down, hit, 1500.0f, 1 << 30))
        return hit.point.y;
    return -1.0f;
}

platform::Vector3 SceneManager::RandomPosInRange(const platform::Vector3& vecPos, float fRadius, float fMinRadius) {
    auto& random = platform::GetRandomSource();
    for (int32_t attempt = 0; attempt < 60; ++attempt) {
        platform::Vector3 dir{static_cast<float>(random.Range(-180, 180)), 0.0f,
                              static_cast<float>(random.Range(-180, 180))};
        // Both draws can be 0, which gives no direction to normalize; the zero vector is used
        // then.
        dir = dir.magnitude() > 0.00001f ? dir.normalized() : platform::Vector3{};
        platform::RaycastHit hit;
        // A direction counts only if something stands within 100 units, so with no layer-0
        // collider around, all 60 tries fail. The point is kept short of the hit: with radii 2 and
        // 10, a hit at 6 gives a distance from 2 to 6, a hit at 30 one from 2 to 10.
        if (platform::Physics::Raycast(vecPos, dir, hit, 100.0f, 1) && hit.distance > fMinRadius)
            return vecPos + dir * random.Range(fMinRadius, platform::Mathf::Min(hit.distance, fRadius));
    }
    return vecPos;
}

std::string SceneManager::UpdateCurSceneBlockName(const platform::Vector3& vPos) {
    return m_curScene ? m_curScene->UpdateCurSceneBlock(vPos) : std::string();
}

void SceneManager::TranslateLightMap(int32_t iFrom, int32_t iTo, int32_t transType, int32_t iLightTransTime) {
    LightTransTime = iLightTransTime;
    // Length and start time are recorded even when there is no scene to pass the change to.
    LightTransStartTime = platform::Time::GetInstance().realtimeSinceStartup;
    if (m_curScene) m_curScene->TranslateLightMap(iFrom, iTo, transType, iLightTransTime);
}

platform::Transform* SceneManager::FindBakeDirLight() {
    auto holder = platform::SceneObjects::Find(GlobleConfig::BakeLightsForRender);
    if (!holder) return nullptr;
    platform::Light* found = nullptr;
    // The loop runs on after a match, so a later directional light replaces an earlier one.
    for (platform::Light* light : holder->GetComponentsInChildren<platform::Light>(false))
        if (light->type == platform::LightType::Directional) found = light;
    return found ? &found->gameObject().transform() : nullptr;
}

bool SceneManager::IsInValidRadius(const platform::Vector3& a, const platform::Vector3& b, float radius) {
    // Height is ignored: a point straight above another is at distance 0.
    return IsInValidRadius(a.x, a.z, b.x, b.z, radius);
}

bool SceneManager::IsInValidRadius(float srcX, float srcY, float tarX, float tarY, float radius) {
    // Treats FastDistance as a squared distance, so at radius 5 the limit is 25. A point exactly
    // on the limit is inside.
    return MathEx::FastDistance(srcX, srcY, tarX, tarY) <= radius * radius;
}

// The header declares this instantiation extern, so its definition has to be made here.
template class StaticInstance<SceneManager>;

}  // namespace tolvane
