#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "scene/Entity.h"

namespace tolvane {

class Quadtree;

// The streaming state of a scene prop.
enum StaticEntiyFlag : int32_t {
    eDSEF_NONE = 0,    // nothing created
    eDSEF_UNLOAD = 1,  // to be deleted
    eDSEF_OUTTER = 2,  // hidden, counting down
    eDSEF_INNER = 3,   // shown
    eDSEF_CREATE = 4,  // to be created
};

// One prop of the scene's entity list as the streaming quadtree keeps it;
// the quadtree alone writes these records. The entity is held by handle.
struct EntityMonoInfo {
    std::shared_ptr<EntityBaseInfo> info;
    uint32_t entity = 0xFFFFFFFFu;  // none
    StaticEntiyFlag flag = eDSEF_NONE;
    float fCachetime = 10.0f;
    Quadtree* parent = nullptr;
    float fLastNotActiveTime = std::numeric_limits<float>::max();
    platform::Bounds ExtendBound;
};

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
