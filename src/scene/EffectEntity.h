#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "scene/DynamicEntity.h"

namespace tolvane {

// The entity of a particle effect. A scaled effect's particle systems are
// simulated by hand every frame (the platform does not scale them).
class EffectEntity : public DynamicEntity {
public:
    EffectEntity(uint32_t uHandle, EntityInitNotify notify, eEntityType eType, std::shared_ptr<EntityBaseInfo> info);

    // Takes the effect out of the cache: its particles start over.
    void ReAlive(uint32_t newHandle, std::shared_ptr<EntityBaseInfo> info) override;
    bool Update(float fTime, float fDTime) override;
    void Destroy() override { DynamicEntity::Destroy(); }
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;

    void StopParticles();

    platform::ParticleSystem* m_particleSystem = nullptr;
    std::vector<platform::ParticleSystem*> m_lstPSApplyScale;
};

}  // namespace tolvane
