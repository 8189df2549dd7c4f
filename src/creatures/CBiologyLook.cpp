// Creature appearance: material overlays over its models, effects bound to
// its bones, the visual state-machine set-up of its model, animation
// controls, the ragdoll switch and the weapon in the right hand.

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "platform/Animator.h"
#include "platform/SceneComponents.h"
#include "platform/StateMachine.h"
#include "player/CMainRole.h"
#include "resources/ResInfosResource.h"
#include "scene/AnimatorHasID.h"
#include "scene/BoneEntity.h"
#include "settings/CColor_Configure.h"
#include "world/GameEffectMgr.h"

namespace tolvane {
namespace {

// The colour used by the overloads that take none.
constexpr platform::Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The name is compared with the machine already running on the model; the asset path is what gets
// loaded when they differ.
struct FsmTemplate {
    const char* name;
    const char* asset;
    const char* logTail;
};

constexpr FsmTemplate kMonsterFsm{"MonsterAnimatorSync",
                                  "Assets/Data/Zadurira/PlayMaker/Templates/MonsterAnimatorSync.asset",
                                  " created MonsterAnimatorSync fsm component ,it should be added from resource"};
// Here the machine's name and the asset's file name differ. The check in PrepareFsmData goes by
// the name, so changing it alone would make the template count as missing on each call.
constexpr FsmTemplate kMainRoleFsm{"BiologyStateMachine",
                                   "Assets/Data/Zadurira/PlayMaker/Templates/MainRoleAnimatorSync.asset",
                                   " created BiologyStateMachine fsm component ,it should be added from resource"};

}  // namespace

// ---- Materials --------------------------------------------------------------------------

void CBiology::SetMaterialEnable(DynamicEntity* pEntity, ShaderType type, bool bEnable, platform::Color color,
                                 float fAlpha) {
    // Puts an overlay on one model or takes it off. A model that is not loaded yet is skipped and
    // nothing is remembered for it, so the overlay has to be requested again after loading.
    if (!pEntity || !pEntity->IsInited()) return;
    const bool bHad = Mapping2NeedRM(pEntity);
    if (bEnable) {
        // One overlay at a time: the model's own material comes back first,
        // so that taking the new overlay off later finds it.
        if (bHad) pEntity->RestoreMaterial(origSt);
        // Alpha and colour are set ahead of the material they are meant for.
        pEntity->SetAlpha(fAlpha);
        pEntity->SetColor(color);
        pEntity->ApplyMaterial(type);
        // The flag says that this model now wears an overlay, and replaceSt says which one. The
        // later removal needs both.
        Set2NeedRM(pEntity, true);
        replaceSt = type;
        return;
    }
    // Only the overlay put on last can be taken off. If A is switched on and then B, switching A
    // off does nothing, since B has already replaced it.
    if (!bHad || type != replaceSt) return;
    pEntity->RestoreMaterial(origSt);
    // ST_MAX means that no base material was requested through RequestMaterial; otherwise that one
    // is put back on after the restore.
    if (origSt != ST_MAX) pEntity->ApplyMaterial(origSt);
    Set2NeedRM(pEntity, false);
}

// Each of the four models has its own flag, but they share replaceSt. Removal leaves replaceSt
// unchanged, so the models handled later in the same call still pass the type check.
void CBiology::SetMaterialEnable(ShaderType type, bool bEnable, platform::Color color, float fAlpha) {
    SetMaterialEnable(m_ent.get(), type, bEnable, color, fAlpha);
    SetMaterialEnable(m_revEnt.get(), type, bEnable, color, fAlpha);
    SetMaterialEnable(m_rideEnt.get(), type, bEnable, color, fAlpha);
    SetMaterialEnable(m_godEnt.get(), type, bEnable, color, fAlpha);
}

void CBiology::SetMaterialEnable(ShaderType type, bool bEnable, platform::Color color) {
    SetMaterialEnable(type, bEnable, color, 1.0f);
}

void CBiology::SetMaterialEnable(ShaderType type, bool bEnable) {
    SetMaterialEnable(type, bEnable, kOpaqueBlack, 1.0f);
}

void CBiology::SetMaterialEnable(ShaderType type, bool bEnable, float fAlpha) {
    SetMaterialEnable(type, bEnable, kOpaqueBlack, fAlpha);
}

// Makes the type the new base material, not an overlay: the flag is cleared and origSt is what
// later removals return to. origSt is shared, so it then applies to the other models too.
void CBiology::RequestMaterial(DynamicEntity* pEntity, ShaderType type) {
    if (!pEntity) return;
    Set2NeedRM(pEntity, false);
    pEntity->ApplyMaterial(type);
    origSt = type;
}

bool CBiology::Mapping2NeedRM(const DynamicEntity* pEntity) const {
    // Without this test a null pointer would match the first slot that has no model and return its
    // flag.
    if (!pEntity) return false;
    if (pEntity == m_ent.get()) return bNeedRM1;
    if (pEntity == m_revEnt.get()) return bNeedRM2;
    if (pEntity == m_rideEnt.get()) return bNeedRM3;
    if (pEntity == m_godEnt.get()) return bNeedRM4;
    return false;
}

// Must list the same models in the same order as Mapping2NeedRM. A model in none of the four
// slots, such as the display copy, is ignored, so no overlay is ever remembered for it.
void CBiology::Set2NeedRM(const DynamicEntity* pEntity, bool bNeedRM) {
    if (!pEntity) return;
    if (pEntity == m_ent.get()) {
        bNeedRM1 = bNeedRM;
    } else if (pEntity == m_revEnt.get()) {
        bNeedRM2 = bNeedRM;
    } else if (pEntity == m_rideEnt.get()) {
        bNeedRM3 = bNeedRM;
    } else if (pEntity == m_godEnt.get()) {
        bNeedRM4 = bNeedRM;
    }
}

// ---- Bound effects ----------------------------------------------------------------------

namespace {

// Binds the effect under the bone it names on a loaded model.
void BindToModel(const std::shared_ptr<EffectObject>& effect, DynamicEntity* model) {
    auto bound = std::dynamic_pointer_cast<BindEffectObject>(effect);
    // Does nothing for effects without a bone or while the model is not loaded. For the body,
    // OnEntityLoaded catches up on this later from the noted ids.
    if (!bound || !model || !model->IsInited()) return;
    bound->Bind(model->GetBind(bound->GetBindBoneName()), model->shared_from_this());
}

}  // namespace

void CBiology::BindEffect(const std::shared_ptr<EffectObject>& effect) {
    BindEffectTo(effect, m_setBindEffect, m_ent.get());
}

// Same path as BindEffect, but with the display copy and its own id set, so the two models'
// effects stay apart.
void CBiology::PhotoBindEffect(const std::shared_ptr<EffectObject>& effect) {
    BindEffectTo(effect, m_setCopyBindEffect, m_copyEnt.get());
}

void CBiology::BindEffectTo(const std::shared_ptr<EffectObject>& effect, std::set<uint32_t>& bound,
                            DynamicEntity* model) {
    if (!effect) return;
    // An effect whose entity was never made has no id to follow or delete.
    const uint32_t uEffectID = effect->GetUID();
    if (uEffectID == 0) return;
    // The callback holds the creature weakly: it does not keep it alive, and once the creature is
    // gone it does nothing.
    const std::weak_ptr<CBiology> self = weak_from_this();
    GameEffectMgr::GetInstance().m_EffectDestoryEvent.Set(uEffectID, [self](uint32_t uId) {
        if (auto creature = self.lock()) creature->OnEffectDestory(uId);
    });
    // The id is noted even if binding fails below, since Destroy deletes effects by these ids. The
    // set keeps an id once, however often the effect is bound.
    bound.insert(uEffectID);
    BindToModel(effect, model);
}

void CBiology::OnEffectDestory(uint32_t uEffectID) {
    // The callback does not tell which model the effect was on, so the id is taken out of both
    // sets; erasing an absent id has no effect.
    m_setBindEffect.erase(uEffectID);
    m_setCopyBindEffect.erase(uEffectID);
    GameEffectMgr::GetInstance().m_EffectDestoryEvent.Remove(uEffectID);
}

void CBiology::OnShowTargetEffectLoad() {
    EffectEntity* marker = m_showTargetEnt.get();
    DynamicEntity* body = m_ent.get();
    // Marker and body load independently, so the marker is bound only once both are ready.
    if (!marker || !body || !body->IsInited() || !marker->IsInited()) return;
    marker->Bind(body->GetBind("Root_node"), body);
}

// ---- Visual state machine ---------------------------------------------------------------

void CBiology::PrepareFsmData(DynamicEntity* pEntity) {
    if (!pEntity) return;
    const eEntityType eType = pEntity->GetEntityType();
    // For other kinds of entity the creature's own pointers stay as they were.
    if (eType != eDynamicEntity && eType != eBoneEntity && eType != eComponentEntity) return;
    // Creatures that are neither base monsters nor the main role have no template of their own.
    // They skip the set-up but still take over what the model brings along below.
    const FsmTemplate* wanted = IsBaseMonster() ? &kMonsterFsm : (IsMainRole() ? &kMainRoleFsm : nullptr);
    if (wanted) {
        const platform::StateMachineComponent* machine = pEntity->m_AnimatorFSM;
        // Comparing by name makes the call repeatable: once the wanted machine is in place, a
        // second call adds none.
        if (!machine || !machine->stateMachine || machine->stateMachine->name != wanted->name) {
            // A machine running another template stays as it is; the wanted
            // template gets a machine of its own.
            platform::StateMachineComponent* added = nullptr;
            if (machine && machine->stateMachine && pEntity->GetObject()) {
                added = &pEntity->GetObject()->AddComponent<platform::StateMachineComponent>();
                pEntity->LoadFsmAsset(wanted->asset, added, true);
            } else {
                added = pEntity->AddFSMComponent(wanted->asset, true);
            }
            pEntity->m_AnimatorFSM = added;
            if (GlobleConfig::m_bLogResource && pEntity->GetObject())
                DebugCustom::Log(pEntity->GetObject()->name + wanted->logTail);
        }
        if (!pEntity->m_pAnimatorFSMSync) pEntity->m_pAnimatorFSMSync = pEntity->AddAnimatorFSMSync(true);
        if (!pEntity->m_pBiologyObjectStateHelper)
            pEntity->m_pBiologyObjectStateHelper = pEntity->AddStateObjectHelper(true);
    }
    // From here on the creature copies the model's pointers. They belong to the model, which is
    // why Destroy clears the state machine and the helper after deleting the body.
    m_StateFSM = pEntity->m_StateFSM;
    m_AnimatorFSM = pEntity->m_AnimatorFSM;
    m_pAnimatorFSMSync = pEntity->m_pAnimatorFSMSync;
    // Connects the synchroniser only if it has no machine yet; an existing connection is left
    // alone.
    if (m_pAnimatorFSMSync && !m_pAnimatorFSMSync->fsm) m_pAnimatorFSMSync->fsm = m_AnimatorFSM;
    // Creatures without a template have not received a helper above, so they get theirs here.
    if (!pEntity->m_pBiologyObjectStateHelper)
        pEntity->m_pBiologyObjectStateHelper = pEntity->AddStateObjectHelper(true);
    m_pBiologyObjectStateHelper = pEntity->m_pBiologyObjectStateHelper;
    m_bAddedStateFsmComponent = m_StateFSM != nullptr;
}

void CBiology::LoadFsmAsset(const std::string& strPath, platform::StateMachineComponent* fsm) {
    // The loading rule (local asset path, else the template registry by file
    // name) is the entity's.
    if (DynamicEntity* body = m_ent.get()) body->LoadFsmAsset(strPath, fsm, true);
}

void CBiology::AddAnimatorFSMSync(DynamicEntity* pEntity) {
    // A model without an animator has nothing to synchronise, so the previous synchroniser is
    // kept.
    if (pEntity && pEntity->HasAnimator()) m_pAnimatorFSMSync = pEntity->AddAnimatorFSMSync(true);
}

// ---- Animation controls -------------------------------------------------------------------

std::vector<std::string> CBiology::GetAnimationNameList() const {
    if (const DynamicEntity* shown = AnimatedEntity()) return shown->GetAnimationNameList();
    return {};
}

// Only records what is to be repeated; no model is touched here, and the answer is true even
// without one.
bool CBiology::SyncAction(const std::shared_ptr<AnimationAction>& action, int32_t nPlayCnt, int32_t nEffectID) {
    m_pRepeat_Anim = action;
    m_nRepeat_PlayCnt = nPlayCnt;
    m_nRepeat_EffectID = nEffectID;
    return true;
}

bool CBiology::SyncCopyAction(AnimationAction& action) {
    DynamicEntity* copy = m_copyEnt.get();
    if (!copy) return false;
    // Clears a trigger left over from an earlier action, which could otherwise still fire along
    // with the new one.
    if (platform::Animator* animator = copy->GetAnimator())
        animator->ResetTrigger(platform::StringToHash(std::string(AnimatorHasID::g_strOnceTrigger)));
    return copy->SyncAction(action);
}

// The repeat record is dropped even if there is no model, so the action does not come back. False
// only means that no animation could be reset.
bool CBiology::StopAction() {
    m_pRepeat_Anim.reset();
    m_nRepeat_PlayCnt = 0;
    DynamicEntity* shown = AnimatedEntity();
    if (!shown) return false;
    shown->ResetAnimation();
    return true;
}

float CBiology::GetNormalizedTime(const std::string& strName) const {
    const DynamicEntity* shown = AnimatedEntity();
    // Without a model the answer is 0, which a caller cannot tell apart from an animation at its
    // very start.
    return shown ? shown->GetNormalizedTime(strName) : 0.0f;
}

void CBiology::SetNormalizedTime(const std::string& strName, float fTime) {
    if (DynamicEntity* shown = AnimatedEntity()) shown->SetNormalizedTime(strName, fTime);
}

// ---- Ragdoll ------------------------------------------------------------------------------

namespace {

platform::Rigidbody* FindRigidbody(platform::Rigidbody*& kept, const DynamicEntity* body) {
    // A failed search is not remembered, so the next call looks again, for instance once the model
    // has loaded.
    if (!kept && body && body->GetObject()) kept = body->GetObject()->GetComponent<platform::Rigidbody>();
    return kept;
}

}  // namespace

void CBiology::EnableRagdoll() {
    platform::Rigidbody* rigidbody = FindRigidbody(m_pEntRigidbody, m_ent.get());
    if (!rigidbody) return;
    // Hands the body over to physics: no longer kinematic, it reacts to forces and collisions. It
    // is put to sleep at first and stays at rest until something wakes it.
    rigidbody->isKinematic = false;
    rigidbody->detectCollisions = true;
    rigidbody->Sleep();
}

void CBiology::DisableRagdoll() {
    platform::Rigidbody* rigidbody = FindRigidbody(m_pEntRigidbody, m_ent.get());
    if (!rigidbody) return;
    // Takes the body back from physics: as a kinematic body without collisions it follows only
    // what the code or the animation sets.
    rigidbody->isKinematic = true;
    rigidbody->detectCollisions = false;
    rigidbody->WakeUp();
}

// ---- Equipment ------------------------------------------------------------------------------

void CBiology::ChangeEquip(int32_t nPart, int32_t nModelResId, int32_t nReserved, Entity* pEntity) {
    // Works on the entity passed in, not on the creature's own body. Only models built from
    // components have a slot to change, and a resource id of zero or less is refused.
    if (!pEntity || pEntity->GetEntityType() != eComponentEntity || nModelResId <= 0) return;
    auto* model = dynamic_cast<DynamicEntity*>(pEntity);
    const auto entry = ResInfosResource::GetResInfo(static_cast<int64_t>(nModelResId));
    // Parts other than the weapon, ids without a resource entry and entities of another class end
    // here without any change.
    if (nPart != eWeaponItemPart || !entry || !model) return;
    model->ChangeComponent(eComponent_Attatch_Hand_r, entry, nReserved, BoneEntity::Bone2BoneName(EB_hand_r));
}

void CBiology::UnEquip(int32_t nPart) {
    DynamicEntity* body = m_ent.get();
    if (!body || body->GetEntityType() != eComponentEntity || nPart != eWeaponItemPart) return;
    const auto mainRole = GameMain::MainRole();
    DynamicEntity* roleBody = mainRole ? mainRole->GetEntity() : nullptr;
    if (roleBody) roleBody->RemoveComponent(eComponent_Attatch_Hand_r);
}

// The normal name colour applies unless a concrete class answers differently.
int32_t CBiology::GetTextColor() { return CC_NAME_NORMAL; }

std::string CBiology::GetTextColorString() { return GlobleConfig::m_strColor_Default; }

}  // namespace tolvane
