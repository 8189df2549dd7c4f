#pragma once

#include <memory>
#include <utility>

#include "platform/SceneComponents.h"
#include "scene/Entity.h"

namespace tolvane {

// An entity that moves: creatures, items, effects and sounds. Registered as
// dynamic whatever its record says once its additions are applied late.
// Placement waiting for the scene, binding and actions grow here.
class DynamicEntity : public Entity {
public:
    DynamicEntity(uint32_t uHandle, EntityInitNotify notify, eEntityType eType, std::shared_ptr<EntityBaseInfo> info)
        : Entity(uHandle, std::move(notify), eType, std::move(info)) {}

    bool IsStaticEntity() const override { return false; }
    void SetPos(float x, float y, float z) override { PlaceAt({x, y, z}); }
    void SetDirection(float eulerX, float eulerY, float eulerZ, float upAngle, float verifyHeight) override {
        RotateUpAngel = upAngle;
        VerifyHeight = verifyHeight;
        RotateTo(platform::Quaternion::Euler(eulerX, eulerY + upAngle, eulerZ));
    }
    void SetRot(float x, float y, float z, float w) override { RotateTo({x, y, z, w}); }
    void SetScale(float x, float y, float z) override { ScaleTo({x, y, z}); }
};

// A skinned creature model with bones and attached parts.
class BoneEntity : public DynamicEntity {
public:
    using DynamicEntity::DynamicEntity;
};

// A model assembled from skinned parts.
class ComponentEntity : public DynamicEntity {
public:
    using DynamicEntity::DynamicEntity;
};

// A positioned sound source.
class SoundEntity : public DynamicEntity {
public:
    using DynamicEntity::DynamicEntity;
};

// A particle effect: a revived effect starts its particles over.
class EffectEntity : public DynamicEntity {
public:
    using DynamicEntity::DynamicEntity;

    void ReAlive(uint32_t newHandle, std::shared_ptr<EntityBaseInfo> info) override {
        DynamicEntity::ReAlive(newHandle, std::move(info));
        if (m_Object)
            for (auto* particles : m_Object->GetComponentsInChildren<platform::ParticleSystem>(true)) particles->Play();
    }
    void StopParticles() {
        if (m_Object)
            for (auto* particles : m_Object->GetComponentsInChildren<platform::ParticleSystem>(true)) particles->Stop();
    }
};

}  // namespace tolvane
