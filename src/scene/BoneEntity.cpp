/*
 * Runs a boned model: maps its transforms by name, hangs parts and effects under those bones,
 * swaps materials on body and parts, and plays actions through an animator or legacy clips. The
 * map comes first, because attaching looks its bone up there. When a part's resource arrives, the
 * part calls StaticAttached on its owner; a part without a fixed bone waits in a queue that
 * UpdateComponent works off. Newly attached parts take the material request the entity holds at
 * that time. Parts refer to their owner weakly, while the owner shares ownership of them.
 */
#include "scene/BoneEntity.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/SceneComponents.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/AnimationAction.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/AnimatorHasID.h"
#include "scene/CachInfo.h"
#include "scene/ShaderManager.h"

namespace tolvane {

namespace {

constexpr const char* kCannotFindBone = "AttachSkinned cann't find bone ";

// Every transform of the object and below it, inactive ones too, in order.
std::vector<platform::Transform*> TransformsOf(platform::GameObject& object) {
    // The transforms are gathered before the caller starts work, so it can add components or
    // change the bone map while walking the list.
    std::vector<platform::Transform*> all;
    object.ForEachInHierarchy([&all](platform::GameObject& o) { all.push_back(&o.transform()); });
    return all;
}

// Takes the materials off the renderers, inactive ones too, before the object goes. The caller's
// pointer is emptied, so a second call does nothing.
void DestroyObject(std::shared_ptr<platform::GameObject>& object) {
    if (!object) return;
    for (auto* renderer : object->GetComponentsInChildren<platform::Renderer>(true)) renderer->setSharedMaterials({});
    platform::GameObject::Destroy(object);
    object.reset();
}

}  // namespace

// ---- Parts -------------------------------------------------------------------------

Compenont::Compenont(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResIdIn,
                     const std::string& bindBone) {
    const ResType type = resInfo ? resInfo->iType : eRT_UnKnown;
    m_ComponentType = type == eRT_AttachCompenont    ? eComponentType_attach
                      : type == eRT_SkinnedCompenont ? eComponentType_skinned
                                                     : eComponentType_unknown;
    m_eComponent = part;
    m_uiResID = resInfo ? resInfo->nResID : 0;
    // An id of -1 means no effect. Nothing is loaded in the constructor: weak_from_this works only
    // once a shared_ptr owns the part, so loading has to come later.
    if (effectResIdIn != -1) {
        effectResId = effectResIdIn;
        strBindBone = bindBone;
    }
}

std::shared_ptr<Resource> Compenont::Request(const std::shared_ptr<ResInfo>& resInfo) {
    // The callback holds the part weakly, so a pending load neither keeps it alive nor touches it
    // after its end.
    std::weak_ptr<Compenont> self = weak_from_this();
    return ResourceManagerFactory::LoadResource(resInfo, [self](Resource& res) {
        if (auto part = self.lock()) part->OnComponentResLoaded(res);
    });
}

std::shared_ptr<Resource> Compenont::RequestEffect(uint32_t resId) {
    std::weak_ptr<Compenont> self = weak_from_this();
    return ResourceManagerFactory::LoadResource(resId, [self](Resource& res) {
        if (auto part = self.lock()) part->OnEffectResLoaded(res);
    });
}

void Compenont::LoadComponentRes(const std::shared_ptr<ResInfo>& resInfo) { m_resource = Request(resInfo); }

void Compenont::OnComponentResLoaded(Resource& res) {
    (void)res;
    if (auto owner = Owner()) {
        owner->StaticAttached(m_eComponent);
        // StaticAttached has to run first, since it finds the renderer that receives these shadow
        // settings.
        if (m_MeshRender && owner->GetEntityBaseInfo()) {
            const auto& record = *owner->GetEntityBaseInfo();
            m_MeshRender->shadowCastingMode =
                record.m_bCastShadow ? platform::ShadowCastingMode::On : platform::ShadowCastingMode::Off;
            m_MeshRender->receiveShadows = record.m_bReceShadow;
        }
        owner->SetLayer(19);
        if (!owner->HideParent) owner->SetActive(true);
    }
    // Requested after the part was hung, so strBindBone may name a transform that the part itself
    // has just added to the bone map.
    if (effectResId != -1) m_effectResource = RequestEffect(static_cast<uint32_t>(effectResId));
}

void Compenont::OnEffectResLoaded(Resource& res) {
    if (!m_effectGameObject) {
        // The callback may run inside RequestEffect, before the returned pointer is assigned. The
        // resource is then taken from the argument, so that the line below has something to
        // instantiate.
        if (!m_effectResource) m_effectResource = res.shared_from_this();
        m_effectGameObject = InstantiateResource(*m_effectResource);
    }
    auto owner = Owner();
    platform::Transform* bone = owner ? owner->GetBind(strBindBone) : nullptr;
    // Without an owner or a matching bone the effect object is kept but not placed.
    if (!bone || !m_effectGameObject) return;
    DynamicEntity::PutUnder(m_effectGameObject->transform(), *bone);
}

void Compenont::ForgetBonesOf(platform::GameObject& object) {
    auto owner = Owner();
    if (!owner) return;
    // Comparing the pointer as well as the name protects entries of other objects: if the body and
    // a part both have a "node" and the map points to the body's, the entry stays.
    for (platform::Transform* t : TransformsOf(object))
        if (auto** mapped = owner->m_mapBones.Find(t->gameObject().name); mapped && *mapped == t)
            owner->m_mapBones.Remove(t->gameObject().name);
}

void Compenont::OnEffectChange(int32_t newEffectResId, const std::string& bindBone) {
    // After a Restore with the same id this returns at once, and the effect is then requested when
    // the part's own resource arrives.
    if (newEffectResId == effectResId) return;
    effectResId = newEffectResId;
    strBindBone = bindBone;
    if (m_effectGameObject) {
        ForgetBonesOf(*m_effectGameObject);
        platform::GameObject::Destroy(m_effectGameObject);
        m_effectGameObject.reset();
    }
    if (newEffectResId != -1 && Owner()) m_effectResource = RequestEffect(static_cast<uint32_t>(newEffectResId));
}

void Compenont::Restore(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResIdIn,
                        const std::string& bindBone) {
    if (resInfo && resInfo->iType == eRT_SkinnedCompenont)
        DebugCustom::LogError("ECT_attach Restore eRT_SkinnedCompenont");
    m_ComponentType = eComponentType_attach;
    m_eComponent = part;
    m_uiResID = resInfo ? resInfo->nResID : 0;
    m_resource = Request(resInfo);
    if (effectResIdIn != -1) {
        effectResId = effectResIdIn;
        strBindBone = bindBone;
    }
}

// The order matters. Bone names are forgotten while the transforms still exist, as the map holds
// raw pointers, and the material is restored while its renderer is still there. The resources are
// released after the objects made from them. The owner and m_eAttachBone are kept, so a restored
// part remembers its slot.
void Compenont::Clear() {
    if (m_effectGameObject) {
        ForgetBonesOf(*m_effectGameObject);
        platform::GameObject::Destroy(m_effectGameObject);
        m_effectGameObject.reset();
    }
    if (m_attachGameObject) ForgetBonesOf(*m_attachGameObject);
    RestoreMaterial(ST_MAX);
    DestroyObject(m_attachGameObject);
    m_MeshRender = nullptr;
    ResourceManagerFactory::UnLoadResource(m_resource);
    ResourceManagerFactory::UnLoadResource(m_effectResource);
    m_resource.reset();
    m_effectResource.reset();
    effectResId = -1;
    strBindBone.clear();
    // Differs from ordinary resource ids, so ChangeComponent restores a cleared part even when it
    // is given the id it had before.
    m_uiResID = 0xFFFFFFFFu;
}

void Compenont::RestoreMaterial(ShaderType kind) {
    DynamicEntity::UnswapMaterial(m_MeshRender, m_orgMaterial, m_curMatType, kind);
}

void Compenont::ApplyMaterial(const std::shared_ptr<platform::Material>& material, ShaderType kind,
                              platform::Color tint, float alpha) {
    DynamicEntity::SwapMaterial(m_MeshRender, m_orgMaterial, m_curMatType, material, kind, tint, alpha);
}

// ---- Bone names -----------------------------------------------------------------------

const char* BoneEntity::Bone2BoneName(eBone bone) {
    switch (bone) {
        case EB_back: return "B_md_node";
        case EB_hand_r: return "R_hand_node";
        case EB_hand_l: return "L_hand_node";
        case EB_shoulder_r: return "Bip001 R UpperArm";
        case EB_shoulder_l: return "Bip001 L UpperArm";
        case EB_Clothes: return "Bip001 Spine1";
        case EB_back_Zq: return "B_md_node_Zq";
        default: return nullptr;
    }
}

const char* BoneEntity::Attach2BoneName(eComponent part) {
    switch (part) {
        case eComponent_Attatch_Armor: return "Bone_Armor_001";
        case eComponent_Attatch_Hand_l: return "L_hand_node";
        case eComponent_Attatch_Hand_r: return "R_hand_node";
        case eComponent_Attatch_shoulder_l: return "Bip001 L UpperArm";
        case eComponent_Attatch_Shoulder_r: return "Bip001 R UpperArm";
        case eComponent_Attatch_Wing: return "Wing_node";
        // StaticAttached reads null as a sign to queue the part for UpdateComponent.
        default: return nullptr;
    }
}

// ---- Bone map ---------------------------------------------------------------------------

void BoneEntity::MapBonesOf(platform::GameObject& object, bool replace) {
    for (platform::Transform* t : TransformsOf(object)) {
        if (replace) m_mapBones.Set(t->gameObject().name, t);
        else m_mapBones.Add(t->gameObject().name, t);
    }
}

void BoneEntity::FillMapBones() {
    // Names already mapped are not replaced, so of two transforms with the same name the first one
    // walked is kept.
    if (m_Object) MapBonesOf(*m_Object, false);
}

platform::Transform* BoneEntity::GetBind(const std::string& boneName) const {
    auto* const* found = m_mapBones.Find(boneName);
    return found ? *found : nullptr;
}

platform::Vector3 BoneEntity::GetBindPos(const std::string& boneName) const {
    if (platform::Transform* bone = GetBind(boneName)) return bone->position;
    // A missing bone falls back to the position in the entity's record, and to the origin when
    // there is no record.
    return m_EntityBaseInfo ? m_EntityBaseInfo->m_vPos : platform::Vector3{0.0f, 0.0f, 0.0f};
}

void BoneEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    DynamicEntity::LoadGameObjectByRes(res);
    if (!m_Object) return;
    m_SkinMeshRender = m_Object->GetComponent<platform::SkinnedMeshRenderer>();
    FillMapBones();
    // A material may have been requested before the model was loaded, so the stored request is
    // applied now that the renderer is known.
    ApplySkinnedMaterial();
}

void BoneEntity::OnInited() {
    DynamicEntity::OnInited();
    ResetAnimation();
}

Compenont* BoneEntity::GetComponent(eComponent part) const {
    const auto* found = m_components.Find(part);
    return found ? found->get() : nullptr;
}

eBone BoneEntity::GetComponentBone(eComponent part) const {
    const Compenont* component = GetComponent(part);
    return component ? component->m_eAttachBone : EB_none;
}

// ---- Attaching parts -------------------------------------------------------------------

void BoneEntity::StaticAttached(eComponent part) {
    Compenont* component = GetComponent(part);
    if (!component) return;
    const char* boneName = Attach2BoneName(part);
    if (!boneName) {
        DebugCustom::LogWarning(kCannotFindBone);
        // No fixed bone exists for this part, so it waits here until UpdateComponent hangs it by
        // its slot.
        m_dynanmicAttachesQuest.push_back(part);
        return;
    }
    // ApplyAttachedMaterial and RestoreAttachedMaterial walk this list, so being on it is what
    // lets a part follow later material changes.
    m_dynanmicAttachesCompleted.push_back(part);
    if (!component->m_resource) {
        DebugCustom::LogError("element resource cann't load  ");
        return;
    }
    platform::Transform* bone = GetBind(boneName);
    if (!bone) {
        DebugCustom::LogWarning(std::string(kCannotFindBone) + boneName);
        return;
    }
    if (!component->m_attachGameObject) component->m_attachGameObject = InstantiateResource(*component->m_resource);
    if (!component->m_attachGameObject) return;
    platform::GameObject& object = *component->m_attachGameObject;
    // The object may remain from an earlier attach and still wear a swapped material. That swap is
    // undone before the current request is applied below.
    component->RestoreMaterial(m_curMatTypeRequest);
    PutUnder(object.transform(), *bone);
    object.layer = 9;
    component->m_MeshRender = object.GetComponent<platform::MeshRenderer>();
    component->ApplyMaterial(m_curMatRequest, m_curMatTypeRequest, m_color, m_fAlpha);
    // Applies to models shown at another size. At a scale of 1, or for a part without children,
    // the transforms keep their own scale.
    const bool scaled = m_fPhotoScale != 1.0f && object.transform().childCount() > 0;
    for (platform::Transform* t : TransformsOf(object)) {
        if (scaled) {
            if (auto* particles = t->gameObject().GetComponent<platform::ParticleSystem>())
                ScaleParticles(*particles, m_fPhotoScale, false);
            t->localScale = {1.0f, 1.0f, 1.0f};
            t->gameObject().GetOrAddComponent<UIParticleSystemCtrl>();
        }
        // Here the part takes over a name that is already mapped, whereas DynanmicAttached leaves
        // the existing entry in place.
        m_mapBones.Set(t->gameObject().name, t);
    }
    component->m_MeshRender = object.GetComponent<platform::MeshRenderer>();
    component->ApplyMaterial(m_curMatRequest, m_curMatTypeRequest, m_color, m_fAlpha);
    object.SetActive(true);
    object.SetActive(m_bRenderMesh);
}

// Hangs the part under the bone of its recorded slot. An existing object is moved and not created
// again, so this also serves to change slots. False means that something was missing, and
// UpdateComponent relies on that to try again.
bool BoneEntity::DynanmicAttached(eComponent part) {
    Compenont* component = GetComponent(part);
    if (!component) return false;
    const char* boneName = Bone2BoneName(component->m_eAttachBone);
    if (!boneName) {
        DebugCustom::LogWarning(kCannotFindBone);
        return false;
    }
    platform::Transform* bone = GetBind(boneName);
    if (!bone) {
        DebugCustom::LogWarning(std::string(kCannotFindBone) + boneName);
        return false;
    }
    if (!component->m_resource) return false;
    if (!component->m_attachGameObject) component->m_attachGameObject = InstantiateResource(*component->m_resource);
    if (!component->m_attachGameObject) return false;
    platform::GameObject& object = *component->m_attachGameObject;
    component->RestoreMaterial(m_curMatTypeRequest);
    PutUnder(object.transform(), *bone);
    object.layer = 9;
    component->m_MeshRender = object.GetComponent<platform::MeshRenderer>();
    component->ApplyMaterial(m_curMatRequest, m_curMatTypeRequest, m_color, m_fAlpha);
    MapBonesOf(object, false);
    object.SetActive(m_bRenderMesh);
    return true;
}

// Once the part has an object, EB_none hangs it again in its recorded slot, the same slot needs no
// work, and another slot moves it. Before that, the recorded slot decides, with EB_back as the
// default: a queued part without a slot ends up under "B_md_node".
bool BoneEntity::AttachComponentToBone(eComponent part, eBone bone) {
    Compenont* component = GetComponent(part);
    if (!component) return false;
    if (component->m_attachGameObject) {
        if (bone != EB_none) {
            if (bone == component->m_eAttachBone) return true;
            component->m_eAttachBone = bone;
        }
    } else if (component->m_eAttachBone == EB_none) {
        component->m_eAttachBone = EB_back;
    }
    return DynanmicAttached(part);
}

bool BoneEntity::DynamicComponentAssign(eBone bone, eComponent part) {
    Compenont* component = GetComponent(part);
    if (!component) return false;
    if (component->m_eAttachBone == bone) return true;
    // Recorded before the attach, so a slot chosen while the part has no object yet is the one
    // AttachComponentToBone uses later.
    component->m_eAttachBone = bone;
    return DynanmicAttached(part);
}

// Handles at most one queued part per call and returns it, or eComponent_none. A part that cannot
// be hung yet stays at the front and is tried again next time, so those behind it wait.
eComponent BoneEntity::UpdateComponent() {
    if (m_dynanmicAttachesQuest.empty()) return eComponent_none;
    const eComponent part = m_dynanmicAttachesQuest.front();
    if (!AttachComponentToBone(part, EB_none)) return eComponent_none;
    m_dynanmicAttachesQuest.erase(m_dynanmicAttachesQuest.begin());
    m_dynanmicAttachesCompleted.push_back(part);
    return part;
}

void BoneEntity::ChangeComponent(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResIdIn,
                                 const std::string& bindBone) {
    if (!m_Object) return;
    Compenont* component = GetComponent(part);
    if (component) {
        // With no resource given, or the same id, the part stays and just its effect can change.
        if (resInfo && component->m_uiResID != resInfo->nResID) {
            component->Clear();
            component->Restore(part, resInfo, effectResIdIn, bindBone);
        }
        component->OnEffectChange(effectResIdIn, bindBone);
    } else {
        // A new part is recorded without loading anything; its resource is requested through
        // LoadComponentRes.
        auto made = std::make_shared<Compenont>(part, resInfo, effectResIdIn, bindBone);
        m_components.Set(part, made);
        component = made.get();
    }
    // The load callbacks reach the bones through this owner, so a new part needs it before its
    // resource arrives.
    component->m_parentEntity = Self();
}

void BoneEntity::RemoveComponent(eComponent part) {
    if (Compenont* component = GetComponent(part)) component->Clear();
}

// ---- Materials -----------------------------------------------------------------------------

void BoneEntity::ApplyMaterial(ShaderType shaderType) {
    Entity::ApplyMaterial(shaderType);
    // Both steps read the stored request and not the argument, so the base call comes first.
    ApplySkinnedMaterial();
    ApplyAttachedMaterial();
}

void BoneEntity::ApplySkinnedMaterial() {
    if (!m_SkinMeshRender || !m_SkinMeshRender->sharedMaterial()) return;
    if (!m_curMatRequest) {
        // Without a replacement material the current one is adjusted in place, and no originals
        // are saved for a later restore.
        ShaderManager::UpdateMaterial(m_SkinMeshRender->material(), m_curMatTypeRequest, m_color, m_fAlpha);
        return;
    }
    m_listOrignalSkinnedMat = m_SkinMeshRender->sharedMaterials();
    std::vector<std::shared_ptr<platform::Material>> copies;
    for (const auto& original : m_listOrignalSkinnedMat) {
        // Each material slot gets its own copy with its own main texture, so three originals give
        // three copies. An empty slot still gets one, which keeps the slots in line.
        auto copy = std::make_shared<platform::Material>(*m_curMatRequest);
        if (original) copy->setMainTexture(original->mainTexture());
        ShaderManager::UpdateMaterial(*copy, m_curMatTypeRequest, m_color, m_fAlpha);
        copies.push_back(std::move(copy));
    }
    m_SkinMeshRender->setSharedMaterials(std::move(copies));
    m_curMatType = m_curMatTypeRequest;
}

void BoneEntity::ApplyAttachedMaterial() {
    for (eComponent part : m_dynanmicAttachesCompleted)
        if (Compenont* component = GetComponent(part))
            component->ApplyMaterial(m_curMatRequest, m_curMatTypeRequest, m_color, m_fAlpha);
}

void BoneEntity::RestoreMaterial(ShaderType shaderType) {
    Entity::RestoreMaterial(shaderType);
    RestoreSkinnedMaterial(shaderType);
    RestoreAttachedMaterial();
}

void BoneEntity::RestoreSkinnedMaterial(ShaderType kind) {
    // An empty list means that no swap has been saved, so there is nothing to put back.
    if (!m_SkinMeshRender || m_listOrignalSkinnedMat.empty()) return;
    m_SkinMeshRender->setSharedMaterials(std::move(m_listOrignalSkinnedMat));
    // A moved-from vector has no guaranteed content. Clearing it makes the empty test above
    // reliable on the next call.
    m_listOrignalSkinnedMat.clear();
    m_curMatType = kind;
}

void BoneEntity::RestoreAttachedMaterial() {
    for (eComponent part : m_dynanmicAttachesCompleted)
        if (Compenont* component = GetComponent(part)) component->RestoreMaterial(m_curMatTypeRequest);
}

// ---- Actions ----------------------------------------------------------------------------------

bool BoneEntity::SynAnimatorAction(AnimationAction& action, bool fromStart) {
    (void)fromStart;
    if (!m_pAnimatorControllerHelper || !m_pAnimator || !m_Object || !m_Object->activeSelf()) return false;
    const int32_t value = GlobleConfig::GetActionParam(action.m_strFull);
    if (value == kNoAction) return false;
    const auto info = GlobleConfig::GetStateInfo(static_cast<eAnimStateType>(value));
    // A hash of -1 skips the direct play, and the action then reaches the controller through the
    // integer parameter alone.
    if (info.m_iStateHashID != -1) m_pAnimator->Play(info.m_iStateHashID);
    m_pAnimator->SetInteger(AnimatorHasID::g_iStateHashID, value);
    return true;
}

bool BoneEntity::SyncAction(AnimationAction& action) {
    if (!m_Object) return false;
    // Legacy clips come first here, while SyncCallbackAction and IsPlaying look at the animator
    // first.
    if (LegacyAnimation()) return SynAnimationAction(action);
    return SynAnimatorAction(action, true);
}

void BoneEntity::FirePendingCallback() {
    if (!m_uActionCallback) return;
    // Moving the action out leaves the optional filled, so it is reset as well. This happens
    // before Destroy, so an action started from there can store its own callback without losing
    // it.
    AnimationAction pending = std::move(*m_uActionCallback);
    m_uActionCallback.reset();
    pending.Destroy();
}

void BoneEntity::ScheduleCallback(AnimationAction& action, const platform::AnimationState& state) {
    if (!action.m_EventCallBack) return;
    action.m_evtPassedTime = 0.0f;
    // The wait is a fraction of the clip: a length of 2 seconds at 0.5 gives 1 second. The times
    // are set before the action is copied, because Update reads the copy.
    action.m_evtStartTime = state.length * action.eevttime_percent;
    m_uActionCallback = action;
}

bool BoneEntity::SynAnimationAction(AnimationAction& action) {
    platform::Animation* animation = m_Object ? LegacyAnimation() : nullptr;
    if (!animation) return false;
    animation->enabled = true;
    // Whatever waited for the end of the previous action gets it now.
    FirePendingCallback();
    if (platform::AnimationState* state = animation->GetState(action.m_strFull)) {
        state->wrapMode = action.eMode;
        state->speed = action.playSpeed;
        animation->CrossFade(action.m_strFull, action.crosstime, platform::PlayMode::StopAll);
        ScheduleCallback(action, *state);
        return true;
    }
    // Stands in for a missing clip. The call still returns true, but no event callback is
    // scheduled.
    if (animation->GetState(GlobleConfig::s_strStand)) {
        animation->CrossFade(GlobleConfig::s_strStand, action.crosstime, platform::PlayMode::StopAll);
        return true;
    }
    return false;
}

bool BoneEntity::Update(float fTime, float fDTime) {
    if (!DynamicEntity::Update(fTime, fDTime)) return false;
    if (m_uActionCallback) {
        // The time is tested before it is advanced. With a start time of 1.0 and steps of 0.4,
        // three calls bring it to 1.2 and the fourth runs the callback.
        if (m_uActionCallback->m_evtPassedTime > m_uActionCallback->m_evtStartTime) {
            AnimationAction pending = std::move(*m_uActionCallback);
            m_uActionCallback.reset();
            if (pending.m_EventCallBack) {
                // The slot is already empty and the action passed on no longer carries its
                // callback, so the callback can start a new action and schedule another one.
                auto callback = std::move(pending.m_EventCallBack);
                pending.m_EventCallBack = nullptr;
                callback(pending);
            }
        } else {
            m_uActionCallback->m_evtPassedTime += fDTime;
        }
    }
    return true;
}

void BoneEntity::SyncCallbackAction(AnimationAction& action) {
    if (!m_Object) return;
    if (m_pAnimator) {
        SynAnimatorAction(action, true);
        return;
    }
    platform::Animation* animation = LegacyAnimation();
    platform::AnimationState* state = animation ? animation->GetState(action.m_strFull) : nullptr;
    if (!state) return;
    state->wrapMode = action.eMode;
    state->speed = action.playSpeed;
    // Uses the action's separate fade time and leaves the pending callback alone, unlike
    // SynAnimationAction, which fires it first.
    animation->CrossFade(action.m_strFull, action.crosstime_callback, platform::PlayMode::StopAll);
}

bool BoneEntity::HasAnimation(const std::string& name) const {
    const platform::Animation* animation = LegacyAnimation();
    return animation && animation->GetState(name);
}

bool BoneEntity::IsPlaying(const std::string& name) const {
    if (m_pAnimator) {
        const platform::AnimatorStateInfo info = m_pAnimator->GetCurrentAnimatorStateInfo(0);
        float t = info.normalizedTime;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        // A time of 1 or more counts as finished: 0.4 is playing, while 2.3 is clamped to 1 and is
        // not.
        return info.IsName(name) && t < 1.0f;
    }
    if (const platform::Animation* animation = LegacyAnimation()) return animation->IsPlaying(name);
    return false;
}

void BoneEntity::ResetAnimation() {
    if (platform::Animation* animation = LegacyAnimation()) {
        // SynAnimationAction enables the component again before it plays a clip.
        animation->enabled = false;
        animation->Stop();
    }
}

void BoneEntity::Destroy() {
    // The parts go first, while the map and the model still exist, because clearing them looks up
    // their bone names. The map is emptied before the base destroys the model, so no pointers to
    // its transforms remain.
    for (const auto& entry : m_components) entry.Value->Clear();
    m_curMatTypeRequest = ST_MAX;
    m_mapBones.Clear();
    DynamicEntity::Destroy();
    m_SkinMeshRender = nullptr;
}

}  // namespace tolvane
