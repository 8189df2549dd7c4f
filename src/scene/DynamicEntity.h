#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ray.h"
#include "scene/Entity.h"

namespace tolvane {

class AnimationAction;
class AnimatorControllerHelper;

namespace platform {
class Animation;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Rigidbody;
struct AnimatorClipInfo;
struct AnimatorStateInfo;
struct AnimatorTransitionInfo;
struct RuntimeAnimatorController;
}  // namespace platform

// Put on the particle objects of a scaled display model: at render time it
// hands the particle shader the object's camera-space position and scale.
class UIParticleSystemCtrl : public platform::CloneableComponent<UIParticleSystemCtrl> {
public:
    // cameraSpacePosition: the object's position seen from the rendering
    // camera.
    void OnWillRenderObject(platform::Vector3 cameraSpacePosition);
};

// An entity that moves or animates: creature models, display models, and
// the base of bones, parts, effects and sounds. It puts its object on the
// ground of the current scene (placements asked before the scene has loaded
// wait for it), drives the animator through the action state parameter
// "iState", plays legacy clips, swaps its material, scales display-model
// particles, binds under another entity's bone and can switch on a simple
// rigid body.
class DynamicEntity : public Entity {
public:
    static constexpr float fHeightElapse = 1.0f;  // largest accepted drop of a ground hit
    static constexpr float density = 0.01f;       // mass per cubic unit of the box collider
    static constexpr float kFloorRayDistance = 15.0f;
    static constexpr int32_t kFloorRayMask = 0x40001900;  // layers 8, 11, 12 and 30
    // The animator value that stands for no action.
    static constexpr int32_t kNoAction = 755;

    DynamicEntity(uint32_t uHandle, EntityInitNotify notify, eEntityType eType, std::shared_ptr<EntityBaseInfo> info)
        : Entity(uHandle, std::move(notify), eType, std::move(info)) {}

    // ---- Virtual operations added to the entity ----------------------------------
    virtual void Bind(platform::Transform* bone, Entity* parentEntity);
    virtual bool AttachComponentToBone(eComponent part, eBone bone);
    virtual void SyncCallbackAction(AnimationAction& action);
    virtual eComponent UpdateComponent();
    virtual void SetPhotoScale(float scale) { m_fPhotoScale = scale; }
    virtual float GetPhotoScale() const { return m_fPhotoScale; }
    virtual void SetPhotoEffectScale(float scale);
    virtual bool HasAnimation(const std::string& name) const;
    virtual bool IsPlaying(const std::string& name) const;
    virtual bool SynAnimatorAction(AnimationAction& action, bool fromStart);
    virtual bool SyncAction(AnimationAction& action);
    virtual bool AttachAnimation(const std::string& name);
    virtual void ResetAnimation();
    virtual int32_t GetAnimationsCount() const;
    virtual std::vector<std::string> GetAnimationNameList() const;
    virtual float GetAnimationClipTime(const std::string& name) const;
    virtual void ChangeComponent(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResId,
                                 const std::string& bindBone);
    virtual void RemoveComponent(eComponent part);

    // ---- Replaced entity operations -------------------------------------------
    void SetPos(float x, float y, float z) override;
    void SetDirection(float eulerX, float eulerY, float eulerZ, float upAngle, float verifyHeight) override;
    void SetRot(float x, float y, float z, float w) override;
    void SetScale(float x, float y, float z) override;
    bool IsStaticEntity() const override { return false; }
    bool Update(float fTime, float fDTime) override;
    void Destroy() override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    void UpdateEntityInfo(const std::shared_ptr<Resource>& res) override;
    void RestoreMaterial(ShaderType shaderType) override;
    void ApplyMaterial(ShaderType shaderType) override;

    // ---- Placement -------------------------------------------------------------
    // On the ground at (x, z): the terrain height plus the verify height, or
    // `height` when that is higher. Waits for the scene.
    void SetPosOnGround(float x, float z, float height);
    // At (x, z) on the floor found just below the object.
    void SetPosWithFloorHeight(float x, float z);
    // Uniform: a scale of exactly 1 changes the record only.
    void SetScale(float scale);
    void UpdatePos();
    void UpdateRot();
    void UpdateScale();

    // ---- Animator ---------------------------------------------------------------
    void UpdateStateParam();
    void SynchronizeComboStateParam();
    bool SynAnimationAction(AnimationAction& action);
    bool HasAnimator() const { return m_pAnimator != nullptr; }
    const std::shared_ptr<platform::RuntimeAnimatorController>& GetAnimatorController() const {
        return m_pAnimtorController;
    }
    const std::shared_ptr<AnimatorControllerHelper>& GetAnimatorControllerHelper() const {
        return m_pAnimatorControllerHelper;
    }
    float GetNormalizedTime(const std::string& name) const;
    void SetNormalizedTime(const std::string& name, float time);
    void ParseAnimator() { LoadAnimatorControlResource(); }
    void LoadAnimatorControlResource();
    platform::AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    platform::AnimatorTransitionInfo GetCurrentAnimatorTransitionInfo(int32_t layer) const;
    platform::AnimatorTransitionInfo GetAnimatorTransitionInfo(int32_t layer) const;
    // Null without animator.
    std::unique_ptr<std::vector<platform::AnimatorClipInfo>> GetCurrentAnimClipState(int32_t layer) const;
    bool IsPlayingSameAnimClip(int32_t layer);
    int32_t GetControllerLayerCount() const;
    platform::Rigidbody* Simulation(bool on);

    std::shared_ptr<platform::RuntimeAnimatorController> m_pAnimtorController;
    std::shared_ptr<AnimatorControllerHelper> m_pAnimatorControllerHelper;
    std::shared_ptr<platform::RuntimeAnimatorController> m_pOverrideController;
    std::string m_strCurPlayingAnimClipName;
    platform::MeshRenderer* m_Render = nullptr;
    std::shared_ptr<platform::Material> m_orgmat;
    float m_fPhotoScale = 1.0f;
    platform::Ray m_FloorRay;

    // ---- Shared with the parts ------------------------------------------------
    // Scales one particle system for a display model.
    static void ScaleParticles(platform::ParticleSystem& particles, float scale, bool restoreActive);
    // The material swap of an entity or a part: the original is kept in
    // `kept`, the swapped one made from the request.
    static void SwapMaterial(platform::Renderer* renderer, std::shared_ptr<platform::Material>& kept,
                             ShaderType& curType, const std::shared_ptr<platform::Material>& request, ShaderType kind,
                             platform::Color tint, float alpha);
    static void UnswapMaterial(platform::Renderer* renderer, std::shared_ptr<platform::Material>& kept,
                               ShaderType& curType, ShaderType kind);
    // Puts the object under the transform with zero local placement.
    static void PutUnder(platform::Transform& object, platform::Transform& parent);

protected:
    platform::Animation* LegacyAnimation() const;
    bool SceneReady() const;
};

extern template class platform::CloneableComponent<UIParticleSystemCtrl>;

}  // namespace tolvane
