#include "scene/EffectEntity.h"
#include "platform/SceneComponents.h"

namespace tolvane {

EffectEntity::EffectEntity(uint32_t uHandle, EntityInitNotify notify, eEntityType eType,
                           std::shared_ptr<EntityBaseInfo> info)
    : DynamicEntity(uHandle, std::move(notify), eType, std::move(info)) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_bCastShadow = m_EntityBaseInfo->m_bReceShadow = false;
}

void EffectEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    DynamicEntity::LoadGameObjectByRes(res);
    if (!m_Object) return;
    const auto particles = m_Object->GetComponentsInChildren<platform::ParticleSystem>(true);
    m_particleSystem = particles.empty() ? nullptr : particles.front();
    SetLayer(9);
    if (GetScale().x != 1.0f) m_lstPSApplyScale.insert(m_lstPSApplyScale.end(), particles.begin(), particles.end());
}

void EffectEntity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    (void)res;
    m_fEntityInitProcess = 1.0f;
    if (m_EntityBaseInfo && m_Object) {
        platform::Transform& t = m_Object->transform();
        t.position = m_EntityBaseInfo->m_vPos;
        t.localScale = m_EntityBaseInfo->m_vScale;
        t.rotation = m_EntityBaseInfo->m_vRotate;
    }
    SetActive(m_bActive);
}

bool EffectEntity::Update(float fTime, float fDTime) {
    if (GetScale().x != 1.0f)
        for (auto* particles : m_lstPSApplyScale) particles->Simulate(fTime);
    return DynamicEntity::Update(fTime, fDTime);
}

void EffectEntity::ReAlive(uint32_t newHandle, std::shared_ptr<EntityBaseInfo> info) {
    DynamicEntity::ReAlive(newHandle, std::move(info));
    // The particles of its last life go; whether it plays on is the
    // emitters' own state, as the revived effect's owner leaves it.
    if (m_particleSystem && m_particleSystem->hasGameObject())
        for (auto* particles : m_particleSystem->gameObject().GetComponentsInChildren<platform::ParticleSystem>(true))
            particles->Clear();
    m_lstPSApplyScale.clear();
}

void EffectEntity::StopParticles() {
    if (m_particleSystem) m_particleSystem->Stop();
    for (auto* particles : m_lstPSApplyScale) particles->Stop();
}

}  // namespace tolvane
