#include "scene/DynamicEntity.h"

#include <algorithm>
#include <cmath>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Physics.h"
#include "platform/SceneComponents.h"
#include "platform/TransformPlacement.h"
#include "scene/AnimationAction.h"
#include "scene/AnimationClipManager.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/AnimatorHasID.h"
#include "scene/SceneManager.h"
#include "scene/ShaderManager.h"

namespace tolvane {

namespace {

// The physics scene's gravity, by which controllers are pulled to the ground.
const platform::Vector3 kGravity{0.0f, -9.81f, 0.0f};

// The object's scale in the world (the engine's lossy scale): its own scale
// times every ancestor's.
platform::Vector3 WorldScale(const platform::Transform& t) {
    platform::Vector3 scale = t.localScale;
    for (const platform::Transform* up = t.parent(); up; up = up->parent())
        scale = platform::Vector3::Scale(scale, up->localScale);
    return scale;
}

}  // namespace

void UIParticleSystemCtrl::OnWillRenderObject(platform::Vector3 cameraSpacePosition) {
    auto* renderer = gameObject().GetComponent<platform::Renderer>();
    if (!renderer) return;
    const platform::Vector3 scale = WorldScale(gameObject().transform());
    renderer->material().SetColor("_Position",
                                  {cameraSpacePosition.x, cameraSpacePosition.y, cameraSpacePosition.z, 0});
    renderer->material().SetColor("_Scale", {scale.x, scale.y, scale.z, 0});
}

// ---- Helpers ---------------------------------------------------------------------

bool DynamicEntity::SceneReady() const { return SceneManager::GetInstance().IsLoaded() && m_Object; }

platform::Animation* DynamicEntity::LegacyAnimation() const {
    return m_Object ? m_Object->GetComponent<platform::Animation>() : nullptr;
}

void DynamicEntity::PutUnder(platform::Transform& object, platform::Transform& parent) {
    object.SetParent(&parent);
    // Where the parent is, turned as it is, and so it stays as the parent
    // moves.
    platform::TransformPlacement::SetLocal(object, {}, platform::Quaternion::identity);
    object.localScale = {1.0f, 1.0f, 1.0f};
}

// ---- Placement --------------------------------------------------------------------

void DynamicEntity::SetPos(float x, float y, float z) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vPos = {x, y, z};
    if (!m_Object) return;
    m_Object->transform().position = {x, y, z};
    if (NavAgent) NavAgent->Warp(m_Object->transform().position);
}

void DynamicEntity::SetPosOnGround(float x, float z, float height) {
    if (!m_EntityBaseInfo) return;
    platform::Vector3& pos = m_EntityBaseInfo->m_vPos;
    pos.x = x;
    pos.z = z;
    if (m_Object) {
        platform::Transform& t = m_Object->transform();
        t.position = {x, t.position.y, z};
        if (NavAgent) NavAgent->Warp(t.position);
    }
    if (!SceneManager::GetInstance().IsLoaded()) {
        m_bNeedUpdatePosLoaded = true;
        return;
    }
    pos.y = SceneManager::GetTerrainHeight(pos);
    if (m_Object) {
        float ground = SceneManager::GetTerrainHeight(pos) + GlobleConfig::m_fVerifyHeight;
        if (height > ground) ground = height;
        pos.y = ground;
        m_Object->transform().position = pos;
        if (NavAgent) NavAgent->gameObject().SetActive(true);
        m_bNeedUpdatePosLoaded = false;
    } else {
        m_bNeedUpdatePosLoaded = true;
    }
    if (NavAgent) NavAgent->enabled = true;
}

void DynamicEntity::UpdatePos() {
    if (!SceneReady() || !m_EntityBaseInfo) {
        m_bNeedUpdatePosLoaded = true;
        return;
    }
    platform::Vector3& pos = m_EntityBaseInfo->m_vPos;
    pos.y = SceneManager::GetTerrainHeight(pos) + GlobleConfig::m_fVerifyHeight;
    if (m_CharacterController) {
        platform::Transform& t = m_CharacterController->gameObject().transform();
        t.position = pos;
        m_CharacterController->Move(kGravity);
        pos.y = t.position.y;
    } else if (auto* capsule = m_Object->GetComponent<platform::CapsuleColliderComponent>()) {
        platform::RaycastHit hit;
        const platform::Vector3 from{pos.x, pos.y + capsule->center.y + capsule->radius, pos.z};
        if (platform::Physics::Raycast(from, platform::Vector3::down, hit, kFloorRayDistance, kFloorRayMask))
            pos.y = hit.point.y + VerifyHeight;  // the entity's own tolerance, set with its direction
    }
    if (m_bActive) m_Object->transform().position = pos;
    if (NavAgent) NavAgent->enabled = true;
    m_bNeedUpdatePosLoaded = false;
}

void DynamicEntity::SetPosWithFloorHeight(float x, float z) {
    if (!m_EntityBaseInfo) return;
    platform::Vector3& pos = m_EntityBaseInfo->m_vPos;
    pos.x = x;
    pos.z = z;
    if (!SceneReady()) {
        m_bNeedUpdatePosLoaded = true;
        return;
    }
    const platform::Vector3 p = m_Object->transform().position;
    if (!(NavAgent && m_CharacterController)) {
        platform::RaycastHit hit;
        if (platform::Physics::Raycast({p.x, p.y + 0.2f, p.z}, platform::Vector3::down, hit, kFloorRayDistance,
                                       kFloorRayMask)) {
            if (std::fabs(hit.point.y - p.y) <= fHeightElapse) pos.y = hit.point.y;
            else DebugCustom::LogError("距离太大");
        }
        m_Object->transform().position = pos;
        if (NavAgent) NavAgent->Warp(pos);
    } else if (m_CharacterController->enabled) {
        platform::Vector3 move{x - p.x, 0.0f, z - p.z};
        if (m_CharacterController->isGrounded) move += kGravity;
        m_CharacterController->Move(move);
    }
    m_bNeedUpdatePosLoaded = false;
}

void DynamicEntity::SetDirection(float eulerX, float eulerY, float eulerZ, float upAngle, float verifyHeight) {
    if (m_EntityBaseInfo) {
        m_EntityBaseInfo->m_vRotate = platform::Quaternion::Euler(eulerX, eulerY, eulerZ);
        RotateUpAngel = upAngle;
        VerifyHeight = verifyHeight;
        if (m_Object) m_Object->transform().rotation = m_EntityBaseInfo->m_vRotate;
    }
    UpdateRot();
}

void DynamicEntity::SetRot(float x, float y, float z, float w) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vRotate = {x, y, z, w};
    UpdateRot();
}

void DynamicEntity::UpdateRot() {
    if (!SceneReady() || !m_EntityBaseInfo) {
        m_bNeedUpdateRotLoaded = true;
        return;
    }
    // The turn is about the object's own up axis.
    m_Object->transform().rotation =
        m_EntityBaseInfo->m_vRotate * platform::Quaternion::AngleAxis(RotateUpAngel, platform::Vector3::up);
    m_bNeedUpdateRotLoaded = false;
}

void DynamicEntity::SetScale(float scale) {
    if (!m_EntityBaseInfo) return;
    m_EntityBaseInfo->m_vScale = {scale, scale, scale};
    if (scale != 1.0f) UpdateScale();
}

void DynamicEntity::SetScale(float x, float y, float z) {
    if (!m_EntityBaseInfo) return;
    if (m_Object) m_Object->transform().localScale = {x, y, z};
    m_EntityBaseInfo->m_vScale = {x, y, z};
}

void DynamicEntity::UpdateScale() {
    if (!SceneReady() || !m_EntityBaseInfo) {
        m_bNeedUpdateScaleLoaded = true;
        return;
    }
    m_Object->transform().localScale = m_EntityBaseInfo->m_vScale;
    m_bNeedUpdateScaleLoaded = false;
}

bool DynamicEntity::Update(float fTime, float fDTime) {
    UpdateStateParam();
    if (m_bNeedUpdatePosLoaded) UpdatePos();
    if (m_bNeedUpdateScaleLoaded) UpdateScale();
    if (m_bNeedUpdateRotLoaded) UpdateRot();
    return Entity::Update(fTime, fDTime);
}

// ---- Object load ----------------------------------------------------------------------

void DynamicEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    Entity::LoadGameObjectByRes(res);
    if (!m_Object) return;
    SetLayer(9);
    m_Render = m_Object->GetComponent<platform::MeshRenderer>();
    m_pAnimator = m_Object->GetComponent<platform::Animator>();
    if (!m_pAnimator) return;
    if (m_bMeshOptimized) m_pAnimator->cullingMode = platform::AnimatorCullingMode::AlwaysAnimate;
    m_pAnimtorController = m_pAnimator->runtimeAnimatorController;
    LoadAnimatorControlResource();
    if (m_pAnimatorControllerHelper &&
        m_pAnimatorControllerHelper->HasAnimatorParam(std::string(AnimatorHasID::g_strState)))
        m_pAnimator->SetInteger(AnimatorHasID::g_iStateHashID, kNoAction);
}

void DynamicEntity::LoadAnimatorControlResource() {
    if (!m_pAnimtorController) return;
    m_pAnimatorControllerHelper = AnimatorControllerHelperManager::GetInstance().GetAnimatorCtrlCfgByName(
        m_pAnimtorController->name, m_pAnimator);
}

void DynamicEntity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    (void)res;
    if (m_EntityBaseInfo) {
        const platform::Vector3 pos = m_EntityBaseInfo->m_vPos;
        const platform::Quaternion rot = m_EntityBaseInfo->m_vRotate;
        SetPos(pos.x, pos.y, pos.z);
        SetRot(rot.x, rot.y, rot.z, rot.w);
    }
    SetCastShadow(false);
    SetReceShadow(false);
    SetActive(m_bActive);
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vSize = GetBoxBound().size();
    m_fEntityInitProcess = 1.0f;
}

void DynamicEntity::Destroy() {
    RestoreMaterial(ST_MAX);
    Entity::Destroy();
    m_Render = nullptr;
    m_pAnimtorController.reset();
    m_pAnimatorControllerHelper.reset();
}

// ---- Animator actions ---------------------------------------------------------------------

bool DynamicEntity::SynAnimatorAction(AnimationAction& action, bool fromStart) {
    (void)fromStart;
    if (!m_pAnimatorControllerHelper || !m_pAnimator || !m_Object || !m_Object->activeSelf()) return false;
    const int32_t value = GlobleConfig::GetActionParam(action.m_strFull);
    if (value == kNoAction) return false;
    if (m_pAnimator->IsInTransition(0)) {
        const auto info = GlobleConfig::GetStateInfo(static_cast<eAnimStateType>(value));
        if (info.m_iStateHashID != -1) m_pAnimator->Play(info.m_iStateHashID);
    }
    m_pAnimator->SetInteger(AnimatorHasID::g_iStateHashID, value);
    return true;
}

void DynamicEntity::UpdateStateParam() {
    if (!m_pAnimatorControllerHelper || !m_pAnimator) return;
    if (!m_pAnimatorControllerHelper->HasAnimatorParam(std::string(AnimatorHasID::g_strComboxParm))) return;
    if (m_pAnimator->IsInTransition(0)) {
        if (m_GameObjectHelper && m_GameObjectHelper->IsComboPointStarted())
            m_GameObjectHelper->SetComboPointStart(false);
        m_pAnimator->SetBool(AnimatorHasID::g_strComboxParmHashID, false);
    }
    SynchronizeComboStateParam();
}

void DynamicEntity::SynchronizeComboStateParam() {
    if (!m_pAnimator || !m_pAnimatorControllerHelper || !m_pAnimator->IsInTransition(0)) return;
    if (!m_pAnimatorControllerHelper->HasAnimatorParam(std::string(AnimatorHasID::g_strState))) return;
    const platform::AnimatorStateInfo next = m_pAnimator->GetNextAnimatorStateInfo(0);
    if (next.IsName(GlobleConfig::g_strStateAttack02))
        m_pAnimator->SetInteger(AnimatorHasID::g_iStateHashID, eAnimStateType_Attack2);
    else if (next.IsName(GlobleConfig::g_strStateAttack03))
        m_pAnimator->SetInteger(AnimatorHasID::g_iStateHashID, eAnimStateType_Attack3);
}

// ---- Legacy animation ---------------------------------------------------------------------

bool DynamicEntity::SynAnimationAction(AnimationAction& action) {
    platform::Animation* animation = LegacyAnimation();
    if (!animation) return false;
    animation->enabled = true;
    platform::AnimationState* state = animation->GetState(action.m_strFull);
    if (!state) return false;
    state->wrapMode = action.eMode;
    state->speed = action.playSpeed;
    animation->CrossFade(action.m_strFull, action.crosstime, platform::PlayMode::StopAll);
    return true;
}

bool DynamicEntity::SyncAction(AnimationAction& action) {
    if (!m_Object) return false;
    if (m_pAnimator) return SynAnimatorAction(action, true);
    if (LegacyAnimation()) return SynAnimationAction(action);
    return false;
}

bool DynamicEntity::AttachAnimation(const std::string& name) {
    if (!m_Object) return false;
    platform::Animation* animation = LegacyAnimation();
    if (!animation) {
        animation = &m_Object->AddComponent<platform::Animation>();
        m_Object->GetOrAddComponent<CLocalAnimationHelperPosition>();
        m_Object->GetOrAddComponent<CLocalAnimationHelperRotation>();
    }
    if (!animation->GetState(name))
        if (auto clip = AnimationClipManager::GetInstance().GetAnimationClip(name))
            animation->AddClip(name, clip->length);
    return true;
}

void DynamicEntity::ResetAnimation() {
    if (platform::Animation* animation = LegacyAnimation()) {
        animation->Stop();
        animation->enabled = false;
    }
}

int32_t DynamicEntity::GetAnimationsCount() const {
    const platform::Animation* animation = LegacyAnimation();
    return animation ? animation->GetClipCount() : 0;
}

std::vector<std::string> DynamicEntity::GetAnimationNameList() const {
    std::vector<std::string> names;
    if (m_pAnimator) {
        if (m_pAnimatorControllerHelper) m_pAnimatorControllerHelper->GetAllStateNames(names);
    } else if (const platform::Animation* animation = LegacyAnimation()) {
        for (const auto& state : animation->states()) names.push_back(state.name);
    }
    return names;
}

float DynamicEntity::GetAnimationClipTime(const std::string& name) const {
    if (!m_Object) return 0.0f;
    if (m_pAnimator)
        return m_pAnimatorControllerHelper ? m_pAnimatorControllerHelper->GetStateActionLength(name) : 0.0f;
    if (const platform::Animation* animation = LegacyAnimation())
        if (const platform::AnimationState* state = animation->GetState(name)) return state->length;
    return 0.0f;
}

float DynamicEntity::GetNormalizedTime(const std::string& name) const {
    if (!IsPlaying(name)) return 0.0f;
    const platform::Animation* animation = LegacyAnimation();
    const platform::AnimationState* state = animation ? animation->GetState(name) : nullptr;
    return state ? state->normalizedTime() : 0.0f;
}

void DynamicEntity::SetNormalizedTime(const std::string& name, float time) {
    if (!IsPlaying(name)) return;
    platform::Animation* animation = LegacyAnimation();
    if (platform::AnimationState* state = animation ? animation->GetState(name) : nullptr)
        state->setNormalizedTime(time);
}

platform::AnimatorStateInfo DynamicEntity::GetCurrentAnimatorStateInfo(int32_t layer) const {
    return m_pAnimator ? m_pAnimator->GetCurrentAnimatorStateInfo(layer) : platform::AnimatorStateInfo{};
}

platform::AnimatorTransitionInfo DynamicEntity::GetCurrentAnimatorTransitionInfo(int32_t layer) const {
    return m_pAnimator ? m_pAnimator->GetAnimatorTransitionInfo(layer) : platform::AnimatorTransitionInfo{};
}

platform::AnimatorTransitionInfo DynamicEntity::GetAnimatorTransitionInfo(int32_t layer) const {
    return GetCurrentAnimatorTransitionInfo(layer);
}

int32_t DynamicEntity::GetControllerLayerCount() const { return m_pAnimator ? m_pAnimator->layerCount() : 0; }

std::unique_ptr<std::vector<platform::AnimatorClipInfo>> DynamicEntity::GetCurrentAnimClipState(int32_t layer) const {
    if (!m_pAnimator) return nullptr;
    return std::make_unique<std::vector<platform::AnimatorClipInfo>>(m_pAnimator->GetCurrentAnimatorClipInfo(layer));
}

bool DynamicEntity::IsPlayingSameAnimClip(int32_t layer) {
    if (!m_pAnimator) return true;
    for (const auto& clip : m_pAnimator->GetCurrentAnimatorClipInfo(layer)) {
        if (clip.clipName != m_strCurPlayingAnimClipName) {
            m_strCurPlayingAnimClipName = clip.clipName;
            return false;
        }
    }
    return true;
}

// ---- Base forms of the bone-entity operations ----------------------------------------------

bool DynamicEntity::AttachComponentToBone(eComponent part, eBone bone) {
    (void)part;
    (void)bone;
    return false;
}

void DynamicEntity::SyncCallbackAction(AnimationAction& action) { (void)action; }

eComponent DynamicEntity::UpdateComponent() { return eComponent_none; }

bool DynamicEntity::HasAnimation(const std::string& name) const {
    (void)name;
    return false;
}

bool DynamicEntity::IsPlaying(const std::string& name) const {
    (void)name;
    return false;
}

void DynamicEntity::ChangeComponent(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResId,
                                    const std::string& bindBone) {
    (void)part;
    (void)resInfo;
    (void)effectResId;
    (void)bindBone;
}

void DynamicEntity::RemoveComponent(eComponent part) { (void)part; }

// ---- Materials ------------------------------------------------------------------------------

void DynamicEntity::SwapMaterial(platform::Renderer* renderer, std::shared_ptr<platform::Material>& kept,
                                 ShaderType& curType, const std::shared_ptr<platform::Material>& request,
                                 ShaderType kind, platform::Color tint, float alpha) {
    if (!renderer) return;
    if (kind == ST_ORIGIN) {
        curType = ST_ORIGIN;
        kept = renderer->sharedMaterial();
    }
    if (!request) return;
    if (kind == curType) {
        ShaderManager::UpdateMaterial(renderer->material(), kind, tint, alpha);
        return;
    }
    kept = renderer->sharedMaterial();
    auto swapped = std::make_shared<platform::Material>(*request);
    if (kept) swapped->setMainTexture(kept->mainTexture());
    ShaderManager::UpdateMaterial(*swapped, kind, tint, alpha);
    renderer->setSharedMaterial(swapped);
    curType = kind;
}

void DynamicEntity::UnswapMaterial(platform::Renderer* renderer, std::shared_ptr<platform::Material>& kept,
                                   ShaderType& curType, ShaderType kind) {
    if (!renderer || !kept || kind == curType) return;
    curType = kind;
    renderer->setSharedMaterial(kept);
    kept.reset();
}

void DynamicEntity::ApplyMaterial(ShaderType shaderType) {
    Entity::ApplyMaterial(shaderType);
    SwapMaterial(m_Render, m_orgmat, m_curMatType, m_curMatRequest, m_curMatTypeRequest, m_color, m_fAlpha);
}

void DynamicEntity::RestoreMaterial(ShaderType shaderType) {
    Entity::RestoreMaterial(shaderType);
    UnswapMaterial(m_Render, m_orgmat, m_curMatType, shaderType);
}

// ---- Display-model particles, binding, physics ------------------------------------------------

void DynamicEntity::ScaleParticles(platform::ParticleSystem& particles, float scale, bool restoreActive) {
    platform::GameObject& object = particles.gameObject();
    const bool wasOn = object.activeSelf();
    object.SetActive(false);
    auto* renderer = object.GetComponent<platform::ParticleSystemRenderer>();
    if (renderer && renderer->renderMode != platform::ParticleSystemRenderMode::Mesh) {
        particles.startSize *= scale;
        if (renderer->renderMode == platform::ParticleSystemRenderMode::Stretch) particles.startLifetime *= scale;
    } else {
        object.transform().localScale = {1.0f, 1.0f, 1.0f};
        object.GetOrAddComponent<UIParticleSystemCtrl>();
    }
    if (wasOn || !restoreActive) object.SetActive(true);
}

void DynamicEntity::SetPhotoEffectScale(float scale) {
    if (scale == 1.0f || !m_Object) return;
    if (m_Object->transform().childCount() > 0) {
        for (auto* particles : m_Object->GetComponentsInChildren<platform::ParticleSystem>(true))
            ScaleParticles(*particles, scale, true);
    } else if (auto* particles = m_Object->GetComponent<platform::ParticleSystem>()) {
        ScaleParticles(*particles, scale, true);
    }
}

void DynamicEntity::Bind(platform::Transform* bone, Entity* parentEntity) {
    if (!m_Object || !bone) return;
    if (parentEntity)
        if (platform::Transform* former = m_Object->transform().parent())
            parentEntity->AddChildRecord(m_Object, former->gameObject().shared_from_this(), shared_from_this());
    PutUnder(m_Object->transform(), *bone);
    if (m_fPhotoScale != 1.0f) SetPhotoEffectScale(m_fPhotoScale);
}

platform::Rigidbody* DynamicEntity::Simulation(bool on) {
    if (!m_Object) return nullptr;
    platform::Rigidbody& body = m_Object->GetOrAddComponent<platform::Rigidbody>();
    if (on) {
        if (auto* box = m_Object->GetComponent<platform::BoxColliderComponent>())
            body.mass = box->size.x * box->size.y * box->size.z * density;
        body.useGravity = true;
        body.detectCollisions = true;
        body.freezeRotation = true;
        body.WakeUp();
    } else {
        body.detectCollisions = false;
        body.Sleep();
    }
    return &body;
}

template class platform::CloneableComponent<UIParticleSystemCtrl>;

}  // namespace tolvane
