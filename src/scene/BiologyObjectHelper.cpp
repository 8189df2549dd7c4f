/*
 * Fills the helper component with what a creature's state machine reads: the object's components,
 * two parameter hashes and the data of the last hit. A hit is flattened to the ground plane and
 * marked as not yet applied.
 */
#include "scene/BiologyObjectHelper.h"

#include "platform/Animator.h"
#include "platform/SceneComponents.h"
#include "platform/StateMachine.h"

namespace tolvane {

BiologyObjectHelper* BiologyObjectHelper::AddBilogyHelperObject(platform::GameObject* object, bool bAdd) {
    if (!object) return nullptr;
    if (auto* held = object->GetComponent<BiologyObjectHelper>()) return held;
    return bAdd ? &object->AddComponent<BiologyObjectHelper>() : nullptr;
}

void BiologyObjectHelper::PrepareGameNeedData(platform::GameObject* object, int32_t cameraShakeHash,
                                              int32_t timeScaleHash) {
    if (!object) return;
    m_pAnimator = object->GetComponent<platform::Animator>();
    m_pFsm = object->GetComponent<platform::StateMachineComponent>();
    m_CharacterController = object->GetComponent<platform::CharacterController>();
    m_iCameraShakeParamHashID = cameraShakeHash;
    m_iTimeScaleParamHashID = timeScaleHash;
}

void BiologyObjectHelper::UpdateHitPointFeedbackData(const HitPointFeedbackParam& param, platform::Vector3 forward,
                                                     eHitType hitType) {
    HitPointFeedbackParamRecord& record = m_hitPointParam;
    record.m_hitPointParam = std::make_shared<HitPointFeedbackParam>(param);
    const float c = param.m_fCriticalForce;
    // The height is dropped, so the force pushes along the ground. A forward of (0.6, 0.5, 0.8)
    // with a critical force of 5 gives (3, 0, 4).
    record.m_vHitForce = {forward.x * c, 0.0f, forward.z * c};
    record.m_vTranslate = {forward.x, 0.0f, forward.z};
    record.m_eHitType = hitType;
    record.m_bApplied = false;
    record.m_fTransLength = param.m_fTranslate;
    // Without m_bCaster the earlier push force stays in the record; ResetPushForceData or Reset
    // clears it.
    if (param.m_bCaster) record.m_fPushForce = param.m_fForcePush;
}

}  // namespace tolvane
