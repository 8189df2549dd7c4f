/*
 * Builds a character from exchangeable parts and plays its actions. ChangeComponent registers or
 * refills a part and starts its load; when a skinned part has loaded, OnComponentResLoaded leads
 * to GenerateSkinned, which appends the part to the entity's combined lists and rebuilds one mesh
 * from them. Each part keeps iterators to its own list nodes, so Clear can take out just those.
 * The lists must therefore outlive the entries that parts hold. Actions enter through SyncAction,
 * which uses the animator when there is one and the legacy animation otherwise.
 */
#include "scene/ComponentEntity.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Mesh.h"
#include "platform/SceneComponents.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/TypedAssetResources.h"
#include "scene/AnimationAction.h"
#include "scene/AnimatorHasID.h"

namespace tolvane {

namespace {

// Text for log lines; a value without a case of its own gives "eComponent_MAX".
const char* ComponentName(eComponent part) {
    switch (part) {
        case eComponent_none: return "eComponent_none";
        case eComponent_SkinMesh_body: return "eComponent_SkinMesh_body";
        case eComponent_SkinMesh_head: return "eComponent_SkinMesh_head";
        case eComponent_SkinMesh_Armor: return "eComponent_SkinMesh_Armor";
        case eComponent_SkinMesh_hand: return "eComponent_SkinMesh_hand";
        case eComponent_Attatch_Armor: return "eComponent_Attatch_Armor";
        case eComponent_Attatch_Hand_l: return "eComponent_Attatch_Hand_l";
        case eComponent_Attatch_Hand_r: return "eComponent_Attatch_Hand_r";
        case eComponent_Attatch_shoulder_l: return "eComponent_Attatch_shoulder_l";
        case eComponent_Attatch_Shoulder_r: return "eComponent_Attatch_Shoulder_r";
        case eComponent_Attatch_Effect: return "eComponent_Attatch_Effect";
        case eComponent_Attatch_Photo: return "eComponent_Attatch_Photo";
        case eComponent_Attatch_Ride_Link: return "eComponent_Attatch_Ride_Link";
        case eComponent_Attatch_Wing: return "eComponent_Attatch_Wing";
        default: return "eComponent_MAX";
    }
}

// Relies on std::list: adding or erasing other nodes leaves stored iterators valid, so a part can
// leave from the middle while its neighbours keep theirs. The iterators are dropped afterwards
// because they point at erased nodes.
template <class T>
void EraseNodes(std::list<T>& whole, std::vector<typename std::list<T>::iterator>& nodes) {
    for (auto node : nodes) whole.erase(node);
    nodes.clear();
}

}  // namespace

// ---- Skinned parts ---------------------------------------------------------------------

void SkinnedComponent::OnComponentResLoaded(Resource& res) {
    // When the owner is gone or is not a ComponentEntity, there is no mesh to join and the loaded
    // resource is ignored here.
    if (auto owner = std::dynamic_pointer_cast<ComponentEntity>(Owner())) owner->GenerateSkinned(m_eComponent, &res);
}

void SkinnedComponent::Restore(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResIdIn,
                               const std::string& bindBone) {
    (void)effectResIdIn;
    (void)bindBone;
    // An attach resource is only reported; the restore carries on with it.
    if (resInfo && resInfo->iType == eRT_AttachCompenont)
        DebugCustom::LogError("ECT_skinned Restore eRT_AttachCompenont");
    m_ComponentType = eComponentType_skinned;
    m_eComponent = part;
    // ChangeComponent compares this id to decide whether a part must be swapped; 0 stands for no
    // resource info.
    m_uiResID = resInfo ? resInfo->nResID : 0;
    m_resource = Request(resInfo);
}

void SkinnedComponent::Clear() {
    auto owner = std::dynamic_pointer_cast<ComponentEntity>(Owner());
    if (owner) {
        EraseNodes(owner->m_wholeMaterials, m_materials);
        EraseNodes(owner->m_wholeCombineInstances, m_combineInstances);
        EraseNodes(owner->m_wholeBones, m_bones);
    } else {
        // The nodes belong to the owner's lists, so without an owner only the iterators can be
        // dropped.
        m_materials.clear();
        m_combineInstances.clear();
        m_bones.clear();
    }
    // Done while the attached object still exists, because the block below destroys it and resets
    // the pointer.
    if (m_attachGameObject) ForgetBonesOf(*m_attachGameObject);
    RestoreMaterial(ST_MAX);
    if (m_attachGameObject) {
        for (auto* renderer : m_attachGameObject->GetComponentsInChildren<platform::Renderer>(true))
            renderer->setSharedMaterials({});
        platform::GameObject::Destroy(m_attachGameObject);
        m_attachGameObject.reset();
    }
    // The resource is given back last, after the list entries and the attached object made for
    // this part have gone.
    ResourceManagerFactory::UnLoadResource(m_resource);
    m_resource.reset();
}

// ---- Object load -----------------------------------------------------------------------------

void ComponentEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    BoneEntity::LoadGameObjectByRes(res);
    // The renderer's bone order is kept, because a part's bone indices are positions in this list.
    // With the list empty before the load, index 3 means the renderer's fourth bone.
    if (m_SkinMeshRender)
        m_ComponentEntityBones.insert(m_ComponentEntityBones.end(), m_SkinMeshRender->bones().begin(),
                                      m_SkinMeshRender->bones().end());
    SetLayer(19);
}

void ComponentEntity::FillMapBones() {
    // A missing renderer counts as an error only when a resource is set; without one, the base
    // still fills its map.
    if (!m_SkinMeshRender && m_res) {
        DebugCustom::LogError((m_res->m_resInfo ? m_res->m_resInfo->strName : std::string()) +
                              " GetGameObjectByRes Bone null ");
        return;
    }
    BoneEntity::FillMapBones();
}

void ComponentEntity::Destroy() {
    if (m_SkinMeshRender && m_SkinMeshRender->sharedMesh()) m_SkinMeshRender->setSharedMaterials({});
    BoneEntity::Destroy();
    // Emptying the lists ends the nodes that parts hold iterators to. A SkinnedComponent::Clear
    // that still has entries must not reach these lists afterwards.
    m_wholeMaterials.clear();
    m_wholeCombineInstances.clear();
    m_wholeBones.clear();
    m_ComponentEntityBones.clear();
}

// ---- Parts -------------------------------------------------------------------------------------

void ComponentEntity::ChangeComponent(eComponent part, const std::shared_ptr<ResInfo>& resInfo, int32_t effectResIdIn,
                                      const std::string& bindBone) {
    if (!m_Object) return;
    if (Compenont* component = GetComponent(part)) {
        // For a part holding resource 7, a request for 9 clears and restores it, while a request
        // for 7 or a null info keeps it. The effect is updated in all three cases.
        if (resInfo && component->m_uiResID != resInfo->nResID) {
            component->Clear();
            component->Restore(part, resInfo, effectResIdIn, bindBone);
        }
        component->OnEffectChange(effectResIdIn, bindBone);
        component->m_parentEntity = Self();
        return;
    }
    if (!resInfo) return;
    std::shared_ptr<Compenont> made;
    // The resource type picks the class; a type other than these two registers nothing.
    if (resInfo->iType == eRT_SkinnedCompenont)
        made = std::make_shared<SkinnedComponent>(part, resInfo, effectResIdIn, bindBone);
    else if (resInfo->iType == eRT_AttachCompenont)
        made = std::make_shared<Compenont>(part, resInfo, effectResIdIn, bindBone);
    else return;
    // Registered before the load starts, because GenerateSkinned looks the part up by its slot and
    // gives up when the slot is empty.
    m_components.Set(part, made);
    // The owner is known before the load starts: a resource already in
    // memory answers at once.
    made->m_parentEntity = Self();
    made->LoadComponentRes(resInfo);
}

void ComponentEntity::GenerateSkinned(eComponent part, Resource* res) {
    Compenont* component = GetComponent(part);
    if (!component) return;
    // The part's own resource comes first. The one passed in is used only in raw-resource mode,
    // when the part holds none.
    Resource* resource = component->m_resource.get();
    if (!resource) {
        if (!GlobleConfig::m_bLoadRawResource || !res) return;
        resource = res;
    }
    auto* skinned = dynamic_cast<SkinnedCompenontResource*>(resource);
    platform::SkinnedMeshRenderer* source = skinned ? skinned->m_MeshRenderer : nullptr;
    if (!m_SkinMeshRender || !source) return;
    if (!source->sharedMesh()) {
        DebugCustom::LogWarning(std::string(ComponentName(part)) + " skinned mesh renderer has no mesh");
        return;
    }
    auto* skinnedPart = dynamic_cast<SkinnedComponent*>(component);
    // Both the type tag and the class must match, as only SkinnedComponent has the iterator
    // vectors filled below. Every check comes before the first insert, so an early return leaves
    // the lists unchanged.
    if (component->m_ComponentType != eComponentType_skinned || !skinnedPart) return;

    RestoreSkinnedMaterial(m_curMatTypeRequest);
    // Appends and remembers the new node. If the body brought two materials and the head brings
    // one, the list has three and the head holds only the iterator to the third.
    for (const auto& material : source->sharedMaterials())
        skinnedPart->m_materials.push_back(m_wholeMaterials.insert(m_wholeMaterials.end(), material));
    // One entry per sub-mesh, added in the same part order as the materials, so the two lists line
    // up by position when a part has one material for each sub-mesh.
    for (int32_t sub = 0; sub < source->sharedMesh()->subMeshCount; ++sub)
        skinnedPart->m_combineInstances.push_back(
            m_wholeCombineInstances.insert(m_wholeCombineInstances.end(), {source->sharedMesh(), sub}));
    // With 60 base bones, the indices -1 and 60 are passed over, as is a null bone. A bone used by
    // two parts is listed twice, so either part can be removed without touching the other's
    // entries.
    for (const int32_t index : skinned->m_boneIndics) {
        if (index < 0 || static_cast<size_t>(index) >= m_ComponentEntityBones.size()) continue;
        if (platform::Transform* bone = m_ComponentEntityBones[static_cast<size_t>(index)])
            skinnedPart->m_bones.push_back(m_wholeBones.insert(m_wholeBones.end(), bone));
    }

    // The old materials come off before the mesh changes and the new ones go on after mesh and
    // bones are set, so the old set is never paired with the new mesh.
    m_SkinMeshRender->setSharedMaterials({});
    auto combined = std::make_shared<platform::Mesh>();
    combined->CombineMeshes({m_wholeCombineInstances.begin(), m_wholeCombineInstances.end()}, false);
    m_SkinMeshRender->setSharedMesh(std::move(combined));
    m_SkinMeshRender->setBones({m_wholeBones.begin(), m_wholeBones.end()});
    m_SkinMeshRender->setSharedMaterials({m_wholeMaterials.begin(), m_wholeMaterials.end()});
    ApplySkinnedMaterial();
    // A rebuild while the entity is hidden must not make it visible, so the flag is applied again.
    m_SkinMeshRender->enabled = m_bRenderMesh;
}

// ---- Actions -----------------------------------------------------------------------------------

bool ComponentEntity::SynAnimatorAction(AnimationAction& action, bool fromStart) {
    (void)fromStart;
    if (!m_pAnimatorControllerHelper || !m_pAnimator || !m_Object || !m_Object->activeSelf()) return false;
    std::string name = action.m_strFull;
    // "run" with weapon "Bow" and suffix "2" gives "runBow_2". The suffix counts only together
    // with a weapon, and m_bOrigFullName keeps the plain "run".
    if (!action.m_strWeapon.empty() && !action.m_bOrigFullName) {
        name = action.m_strFull + action.m_strWeapon;
        if (!action.m_strComboSuffix.empty()) name += "_" + action.m_strComboSuffix;
    }
    // The value configured for the name wins, then the action's own value; when both are kNoAction
    // the animator is left alone.
    int32_t value = GlobleConfig::GetActionParam(name);
    if (value == kNoAction) value = action.m_combTransValue;
    if (value == kNoAction) return false;
    // During a transition on layer 0 the target state is also played directly, unless its hash is
    // -1. The integer parameter is set in either case.
    if (m_pAnimator->IsInTransition(0)) {
        const auto info = GlobleConfig::GetStateInfo(static_cast<eAnimStateType>(value));
        if (info.m_iStateHashID != -1) m_pAnimator->Play(info.m_iStateHashID);
    }
    m_pAnimator->SetInteger(AnimatorHasID::g_iStateHashID, value);
    return true;
}

bool ComponentEntity::SynAnimationAction(AnimationAction& action) {
    platform::Animation* animation = LegacyAnimation();
    // A full-body action on a model without legacy animation counts as done; the other types
    // report failure.
    if (action.eType == EAT_full && !animation) return true;
    if (!animation) return false;
    if (action.eType == EAT_none) {
        // PingPong works as a toggle: it enables a disabled animation, and the same action again
        // disables it. Any other mode disables it.
        animation->enabled = action.eMode == WrapMode::PingPong && !animation->enabled;
        return true;
    }
    if (PlayLegacy(*animation, action)) return true;
    // The clip name "NULL" keeps the miss out of the log, but the result is still false.
    if (action.m_strFull != "NULL") DebugCustom::LogError(action.m_strFull + " animation not found ");
    return false;
}

bool ComponentEntity::PlayLegacy(platform::Animation& animation, AnimationAction& action) {
    // ResetAnimation and EAT_none can leave the component disabled, so it is enabled before any
    // clip is looked up, even if the clip then turns out to be missing.
    animation.enabled = true;
    switch (action.eType) {
        case EAT_upperlower: {
            platform::AnimationState* upper = animation.GetState(action.m_strUpper);
            platform::AnimationState* lower = animation.GetState(action.m_strLower);
            // Both clips must exist before either fade starts, so a missing one never leaves half
            // the body playing.
            if (!upper || !lower) return false;
            upper->wrapMode = action.eMode;
            lower->wrapMode = action.eMode;
            // The lower clip goes first because StopAll ends whatever is playing; in the other
            // order it would stop the upper clip just started. StopSameLayer then leaves the lower
            // clip running when it is on another layer.
            animation.CrossFade(action.m_strLower, action.crosstime, platform::PlayMode::StopAll);
            animation.CrossFade(action.m_strUpper, action.crosstime, platform::PlayMode::StopSameLayer);
            ScheduleCallback(action, *upper);
            return true;
        }
        case EAT_upper: {
            platform::AnimationState* upper = animation.GetState(action.m_strUpper);
            if (!upper) return false;
            upper->wrapMode = action.eMode;
            // Only the upper clip's own layer is replaced, so clips on other layers play on.
            animation.CrossFade(action.m_strUpper, action.crosstime, platform::PlayMode::StopSameLayer);
            ScheduleCallback(action, *upper);
            return true;
        }
        // Takes every type without a case above, EAT_full included, and is the only branch that
        // applies playSpeed.
        default: {
            platform::AnimationState* full = animation.GetState(action.m_strFull);
            if (!full) return false;
            full->wrapMode = action.eMode;
            full->speed = action.playSpeed;
            animation.CrossFade(action.m_strFull, action.crosstime, platform::PlayMode::StopAll);
            ScheduleCallback(action, *full);
            return true;
        }
    }
}

bool ComponentEntity::SyncAction(AnimationAction& action) {
    if (!m_Object) return false;
    // The callback left from the previous action fires before the new one can schedule its own,
    // even if the new action then fails.
    FirePendingCallback();
    if (m_pAnimator) return SynAnimatorAction(action, true);
    return SynAnimationAction(action);
}

void ComponentEntity::ResetAnimation() {
    platform::Animation* animation = m_Object ? LegacyAnimation() : nullptr;
    if (!animation) return;
    animation->Stop();
    animation->enabled = false;
    if (platform::AnimationState* end = animation->GetState(GlobleConfig::s_strWeaponSwarn)) {
        // The layer and the mixing transform are set on the clip's state, not by the action, so
        // PlayLegacy needs no special case for it. Without a spine bind, the clip is not limited
        // to any bones.
        end->layer = 2;
        // The weapon-away clip drives the spine and what hangs below it only.
        if (platform::Transform* spine = GetBind(Bone2BoneName(EB_Clothes))) end->AddMixingTransform(*spine);
    }
}

}  // namespace tolvane
