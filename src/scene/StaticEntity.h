#pragma once

#include <memory>
#include <utility>

#include "scene/Entity.h"

namespace tolvane {

// A scene prop: placed once from its record and registered as static. The
// streaming state and material swaps of props grow here.
class StaticEntity : public Entity {
public:
    StaticEntity(uint32_t uHandle, EntityInitNotify notify, eEntityType eType, std::shared_ptr<EntityBaseInfo> info)
        : Entity(uHandle, std::move(notify), eType, std::move(info)) {}

    bool IsStaticEntity() const override { return true; }
    void SetPos(float x, float y, float z) override { PlaceAt({x, y, z}); }
    void SetDirection(float eulerX, float eulerY, float eulerZ, float upAngle, float verifyHeight) override {
        (void)verifyHeight;
        RotateTo(platform::Quaternion::Euler(eulerX, eulerY + upAngle, eulerZ));
    }
    void SetRot(float x, float y, float z, float w) override { RotateTo({x, y, z, w}); }
    void SetScale(float x, float y, float z) override { ScaleTo({x, y, z}); }
};

// A terrain piece of the scene.
class TerrainEntity : public StaticEntity {
public:
    using StaticEntity::StaticEntity;
};

}  // namespace tolvane
