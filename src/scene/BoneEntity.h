#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "scene/AnimationAction.h"
#include "scene/DynamicEntity.h"

namespace tolvane {

namespace platform {
class AnimationState;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace platform

class BoneEntity;

// A part of a boned model: a weapon, armour piece or wing hung under a bone
// (attach part), or, as SkinnedComponent, a piece of the body mesh. It loads
// its own resource, may carry an effect bound to a named bone, and swaps its
// material together with its owner.
class Compenont : public std::enable_shared_from_this<Compenont> {
public:
    Compenont(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResId,
              const std::string& bindBone);
    virtual ~Compenont() = default;

    virtual void OnComponentResLoaded(Resource& res);
    // Takes the part off: its objects destroyed, resources released, id -1.
    // It stays recorded in its owner.
    virtual void Clear();
    // Loads the part again from another resource.
    virtual void Restore(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResId,
                         const std::string& bindBone);

    void LoadComponentRes(const std::shared_ptr<ResInfo>& resInfo);
    void OnEffectResLoaded(Resource& res);
    void OnEffectChange(int32_t newEffectResId, const std::string& bindBone);
    void RestoreMaterial(ShaderType kind);
    void ApplyMaterial(const std::shared_ptr<platform::Material>& material, ShaderType kind, platform::Color tint,
                       float alpha);
    std::shared_ptr<BoneEntity> Owner() const { return m_parentEntity.lock(); }

    uint32_t m_uiResID = 0;
    eComponent m_eComponent = eComponent_none;
    std::shared_ptr<Resource> m_resource;
    eBone m_eAttachBone = EB_none;
    std::weak_ptr<BoneEntity> m_parentEntity;
    std::shared_ptr<platform::GameObject> m_attachGameObject;
    platform::MeshRenderer* m_MeshRender = nullptr;
    std::shared_ptr<platform::Material> m_orgMaterial;
    ShaderType m_curMatType = ST_MAX;
    eComponentType m_ComponentType = eComponentType_unknown;
    std::shared_ptr<Resource> m_effectResource;
    std::shared_ptr<platform::GameObject> m_effectGameObject;
    int32_t effectResId = -1;
    std::string strBindBone;

protected:
    // A resource request whose answer reaches this part only while it lives.
    std::shared_ptr<Resource> Request(const std::shared_ptr<ResInfo>& resInfo);
    std::shared_ptr<Resource> RequestEffect(uint32_t resId);
    // Drops from the owner's bone map every name mapped to a transform of
    // the object.
    void ForgetBonesOf(platform::GameObject& object);
};

// A skinned, boned model (characters and monsters): bones by name, parts
// hung under them, actions through the animator or legacy clips with an
// event callback at a fraction of the clip, and one material swap for the
// skinned mesh and every attached part.
class BoneEntity : public DynamicEntity {
public:
    using DynamicEntity::DynamicEntity;

    virtual void FillMapBones();

    platform::Vector3 GetBindPos(const std::string& boneName) const override;
    platform::Transform* GetBind(const std::string& boneName) const override;
    bool Update(float fTime, float fDTime) override;
    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void OnInited() override;
    void RestoreMaterial(ShaderType shaderType) override;
    void ApplyMaterial(ShaderType shaderType) override;
    bool AttachComponentToBone(eComponent part, eBone bone) override;
    void SyncCallbackAction(AnimationAction& action) override;
    eComponent UpdateComponent() override;
    bool HasAnimation(const std::string& name) const override;
    bool IsPlaying(const std::string& name) const override;
    bool SynAnimatorAction(AnimationAction& action, bool fromStart) override;
    bool SyncAction(AnimationAction& action) override;
    void ResetAnimation() override;
    void ChangeComponent(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResId,
                         const std::string& bindBone) override;
    void RemoveComponent(eComponent part) override;

    // The bone name of a slot; null for EB_none and EB_MAX.
    static const char* Bone2BoneName(eBone bone);
    // The bone an attach part first hangs under; null for the others.
    static const char* Attach2BoneName(eComponent part);
    eBone GetComponentBone(eComponent part) const;
    bool DynamicComponentAssign(eBone bone, eComponent part);
    bool DynanmicAttached(eComponent part);
    void StaticAttached(eComponent part);
    void RemoveBone(const std::string& name) { m_mapBones.Remove(name); }
    bool SynAnimationAction(AnimationAction& action);
    void ApplySkinnedMaterial();
    void ApplyAttachedMaterial();
    void RestoreSkinnedMaterial(ShaderType kind);
    void RestoreAttachedMaterial();
    void SetRenderMesh(bool on) { m_bRenderMesh = on; }
    bool GetRenderMesh() const { return m_bRenderMesh; }
    bool GetHideParent() const { return HideParent; }
    void SetHideParent(bool hide) { HideParent = hide; }
    Compenont* GetComponent(eComponent part) const;

    std::vector<eComponent> m_dynanmicAttachesQuest;
    std::vector<eComponent> m_dynanmicAttachesCompleted;
    DictionaryView<eComponent, std::shared_ptr<Compenont>> m_components;
    platform::SkinnedMeshRenderer* m_SkinMeshRender = nullptr;
    DictionaryView<std::string, platform::Transform*> m_mapBones;
    std::vector<std::shared_ptr<platform::Material>> m_listOrignalSkinnedMat;
    // The action whose event callback is pending. A copy: the caller's
    // action may not outlive the wait.
    std::optional<AnimationAction> m_uActionCallback;
    bool m_bRenderMesh = true;
    bool HideParent = false;

protected:
    // Sets the event callback of the action going on the state, when it has
    // one.
    void ScheduleCallback(AnimationAction& action, const platform::AnimationState& state);
    // Runs and forgets the pending callback.
    void FirePendingCallback();
    // Maps every transform of the object and below it by name; `replace`
    // lets a later one take a mapped name.
    void MapBonesOf(platform::GameObject& object, bool replace);
    std::shared_ptr<BoneEntity> Self() { return std::static_pointer_cast<BoneEntity>(shared_from_this()); }
};

}  // namespace tolvane
