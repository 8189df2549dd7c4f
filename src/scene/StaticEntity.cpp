/*
 * Places scene objects straight from their entity records and swaps their materials.
 * LoadGameObjectByRes has to run before UpdateEntityInfo, because the placement setters do nothing
 * without an object. ApplyMaterial keeps the original materials by renderer object name, and
 * RestoreMaterial, which Destroy also calls, puts them back from there. The terrain entity
 * replaces the placement step and adds its own settings after the shared loading step.
 */
#include "scene/StaticEntity.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "scene/CachInfo.h"
#include "scene/ShaderManager.h"

namespace tolvane {

void StaticEntity::SetActive(bool bActive) {
    if (!m_Object || bActive == m_bActive) return;
    m_bActive = bActive;
    m_Object->SetActive(bActive);
}

void StaticEntity::SetPos(float x, float y, float z) {
    if (m_Object) m_Object->transform().position = {x, y, z};
}

void StaticEntity::SetDirection(float eulerX, float eulerY, float eulerZ, float upAngle, float verifyHeight) {
    (void)verifyHeight;
    if (!m_Object) return;
    m_Object->transform().rotation = platform::Quaternion::Euler(eulerX, eulerY, eulerZ);
    RotateUpAngel = upAngle;
}

void StaticEntity::SetRot(float x, float y, float z, float w) {
    if (m_Object) m_Object->transform().rotation = {x, y, z, w};
}

void StaticEntity::SetScale(float x, float y, float z) {
    if (m_Object) m_Object->transform().localScale = {x, y, z};
}

void StaticEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    Entity::LoadGameObjectByRes(res);
    if (!m_Object) return;
    // Only an object on layer 0 is moved; one whose resource gives it another layer keeps that
    // layer.
    if (m_Object->layer == 0) SetLayer(8);
    if (!m_strName.empty()) m_Object->name = m_strName;
}

void StaticEntity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    (void)res;
    if (m_EntityBaseInfo) {
        const EntityBaseInfo& info = *m_EntityBaseInfo;
        if (info.ilayer == 10) SetReceShadow(false);
        // The object may already carry a box collider, and the test keeps it from getting a
        // second.
        if ((info.ilayer == 29 || info.ilayer == 4) && m_Object &&
            !m_Object->GetComponent<platform::BoxColliderComponent>())
            m_Object->AddComponent<platform::BoxColliderComponent>();
        SetPos(info.m_vPos.x, info.m_vPos.y, info.m_vPos.z);
        SetScale(info.m_vScale.x, info.m_vScale.y, info.m_vScale.z);
        SetRot(info.m_vRotate.x, info.m_vRotate.y, info.m_vRotate.z, info.m_vRotate.w);
    }
    SetActive(m_bActive);
    m_fEntityInitProcess = 1.0f;
}

void StaticEntity::ApplyMaterial(ShaderType shaderType) {
    if (!m_Object) return;
    Entity::ApplyMaterial(shaderType);
    if (shaderType == m_curMatType) {
        for (const auto& material : m_curMats) ShaderManager::UpdateMaterial(*material, shaderType, m_color, m_fAlpha);
        return;
    }
    // Collected once and reused by later swaps. Inactive children are included, so a part shown
    // later has been swapped too.
    if (!m_bCollectedRenderers) {
        mrs = m_Object->GetComponentsInChildren<platform::MeshRenderer>(true);
        m_bCollectedRenderers = true;
    }
    for (platform::MeshRenderer* renderer : mrs) {
        auto special = ShaderManager::GetInstance().GetMaterial(shaderType);
        if (!special) continue;
        const std::string& name = renderer->gameObject().name;
        std::shared_ptr<platform::Material> current = renderer->sharedMaterial();
        // The first material kept for a name stays. On a second swap the renderer already wears a
        // copy, which must not replace the original.
        if (!m_orgMat.ContainsKey(name)) m_orgMat.Add(name, current);
        // Each renderer gets its own copy, so its texture, colour and alpha do not leak into the
        // registry's material or other objects.
        auto copy = std::make_shared<platform::Material>(*special);
        if (current) copy->setMainTexture(current->mainTexture());
        renderer->setSharedMaterial(copy);
        ShaderManager::UpdateMaterial(*copy, shaderType, m_color, m_fAlpha);
        m_curMats.push_back(copy);
    }
}

void StaticEntity::RestoreMaterial(ShaderType shaderType) {
    if (!m_Object) return;
    // Only renderers whose object name has a kept material are touched, so without an earlier swap
    // no material changes.
    for (platform::Renderer* renderer : m_Object->GetComponentsInChildren<platform::Renderer>(true))
        if (const auto* original = m_orgMat.Find(renderer->gameObject().name);
            original && !renderer->sharedMaterials().empty())
            renderer->setSharedMaterial(*original);
    m_curMats.clear();
    m_curMatType = shaderType;
}

void StaticEntity::Destroy() {
    // Runs before the pool test so that a pooled object goes back with its original materials
    // rather than the swapped copies.
    RestoreMaterial(ST_MAX);
    // Pooling needs the global option and cache info that is a CachInfo with a spawn pool; the
    // cast gives null for absent or other cache info.
    const bool pooled = m_res && m_res->m_resInfo && GlobleConfig::m_bOptimzieLoad &&
                        dynamic_cast<CachInfo*>(m_res->m_resInfo->m_CacheInfo.get()) &&
                        dynamic_cast<CachInfo*>(m_res->m_resInfo->m_CacheInfo.get())->m_spawnPool;
    // An object that is not pooled takes its material instances with it.
    if (!pooled && m_Object)
        for (platform::Renderer* renderer : m_Object->GetComponentsInChildren<platform::Renderer>(true))
            renderer->setSharedMaterials({});
    // Comes last because the steps above still need the object and the resource.
    Entity::Destroy();
}

void TerrainEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    StaticEntity::LoadGameObjectByRes(res);
    m_curTerrain = m_Object ? m_Object->GetComponent<platform::Terrain>() : nullptr;
    if (!m_curTerrain) return;
    // These values cut drawing cost: no terrain trees or details are drawn, a tolerance of 50
    // pixels allows a coarser mesh, and beyond 70 units the simpler base map is used.
    m_curTerrain->castShadows = false;
    m_curTerrain->treeDistance = 0.0f;
    m_curTerrain->detailObjectDistance = 0.0f;
    m_curTerrain->detailObjectDensity = 0.0f;
    m_curTerrain->heightmapPixelError = 50.0f;
    m_curTerrain->basemapDistance = 70.0f;
    // Overrides the layer chosen by the shared loading step, so an object that came in on layer 0
    // goes through 8 to 30.
    SetLayer(30);
}

void TerrainEntity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    (void)res;
    SetCastShadow(false);
    // Only the position is taken from the record; rotation and scale, which StaticEntity also
    // applies, are left alone.
    if (m_curTerrain && m_Object && m_EntityBaseInfo) m_Object->transform().position = m_EntityBaseInfo->m_vPos;
    else if (!m_curTerrain)
        DebugCustom::LogWarning(m_strName + " terrain component not found, check the terrain resource");
    SetActive(m_bActive);
    m_fEntityInitProcess = 1.0f;
}

void TerrainEntity::SetLightMapIndex(int32_t iIndex) {
    if (IsInited() && m_curTerrain) m_curTerrain->lightmapIndex = iIndex;
}

}  // namespace tolvane
