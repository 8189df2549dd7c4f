#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "platform/SceneComponents.h"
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

// An object placed once: buildings, trees, rocks, streamed scene props,
// preloaded models. It places its object directly from the record, fixes
// the layer and collider of some layers after loading, and can swap the
// materials of its mesh renderers for a shader kind and back.
class StaticEntity : public Entity {
public:
    StaticEntity(uint32_t uHandle, EntityInitNotify notify, eEntityType eType, std::shared_ptr<EntityBaseInfo> info)
        : Entity(uHandle, std::move(notify), eType, std::move(info)) {}

    bool IsStaticEntity() const override { return true; }
    // Only with an object, and only a change: a request made before the
    // object exists is not remembered.
    void SetActive(bool bActive) override;
    // The object only; the record keeps its placement.
    void SetPos(float x, float y, float z) override;
    void SetDirection(float eulerX, float eulerY, float eulerZ, float upAngle, float verifyHeight) override;
    void SetRot(float x, float y, float z, float w) override;
    void SetScale(float x, float y, float z) override;
    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;
    // Swaps every mesh renderer's material for a copy of the shader
    // registry's material of the kind (the renderer's main texture kept);
    // for the kind already in use the copies are only updated. A kind the
    // registry has no material for leaves the renderers as they are.
    void ApplyMaterial(ShaderType shaderType) override;
    void RestoreMaterial(ShaderType shaderType) override;

    // Only the mesh renderers: particles and skinned meshes keep their own.
    std::vector<platform::MeshRenderer*> mrs;
    DictionaryView<std::string, std::shared_ptr<platform::Material>> m_orgMat;
    std::vector<std::shared_ptr<platform::Material>> m_curMats;
    bool m_bCollectedRenderers = false;
};

// The scene's terrain: a static entity whose object carries the terrain
// component, tuned for the phone and put on physics layer 30, the layer the
// scene manager's height ray tests. Never kept in the registry's cache.
class TerrainEntity : public StaticEntity {
public:
    using StaticEntity::StaticEntity;

    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;
    // The terrain's baked light-map index; nothing before it is set up.
    void SetLightMapIndex(int32_t iIndex);

    platform::Terrain* m_curTerrain = nullptr;
};

}  // namespace tolvane
