#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mesh.h"
#include "scene/BoneEntity.h"

namespace tolvane {

class ComponentEntity;

// A skinned piece of a component entity's body (body, head, armour, hands):
// its mesh, materials and bones join the entity's combined mesh when its
// resource has loaded.
class SkinnedComponent : public Compenont {
public:
    SkinnedComponent(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResId,
                     const std::string& bindBone)
        : Compenont(part, resInfo, effectResId, bindBone) {}

    void OnComponentResLoaded(Resource& res) override;
    // Takes this part's entries out of the combined lists; the mesh itself is
    // rebuilt only when the next part loads.
    void Clear() override;
    void Restore(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResId,
                 const std::string& bindBone) override;

    std::vector<std::list<std::shared_ptr<platform::Material>>::iterator> m_materials;
    std::vector<std::list<platform::CombineInstance>::iterator> m_combineInstances;
    std::vector<std::list<platform::Transform*>::iterator> m_bones;
};

// A boned model assembled from exchangeable skinned parts merged into one
// mesh on the base model's skinned renderer, plus attached parts. It plays
// split upper- and lower-body legacy actions and builds weapon-specific
// animator action names.
class ComponentEntity : public BoneEntity {
public:
    using BoneEntity::BoneEntity;

    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    bool SynAnimatorAction(AnimationAction& action, bool fromStart) override;
    bool SyncAction(AnimationAction& action) override;
    void ResetAnimation() override;
    void ChangeComponent(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResId,
                         const std::string& bindBone) override;
    void FillMapBones() override;

    // Adds the part's sub-meshes, materials and bones to the combined lists
    // and rebuilds the combined mesh from them.
    void GenerateSkinned(eComponent part, Resource* res);
    bool SynAnimationAction(AnimationAction& action);

    // The combined lists, part after part in the order the parts loaded.
    std::list<std::shared_ptr<platform::Material>> m_wholeMaterials;
    std::list<platform::CombineInstance> m_wholeCombineInstances;
    std::list<platform::Transform*> m_wholeBones;
    // The base model's skinned renderer bones: the parts' bone indices point
    // into this list.
    std::vector<platform::Transform*> m_ComponentEntityBones;

private:
    bool PlayLegacy(platform::Animation& animation, AnimationAction& action);
};

}  // namespace tolvane
