/*
 * Keeps the current time, movement targets, last hit and action records of a creature in one
 * component, so that game code can write them and the state machine can read them later without a
 * direct call between the two. The values are plain state: a setter overwrites what was there, and
 * nothing is queued. Two action records, the newest and the last processed, are compared to tell
 * whether there is new work.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "scene/ActionRecord.h"
#include "tables/HitPointFeedbackParam.h"

namespace tolvane {

namespace platform {
class Animator;
class CharacterController;
class StateMachineComponent;
}  // namespace platform

class BiologyStateBase;

enum eHitType : int32_t {
    eHitType_Normal = 0,
    eHitType_Critical = 1,
    eHitType_Translate = 2,
    eHitType_Fly = 3,
};

// The prepared feedback of the last hit, read by the creature's
// state-machine template.
struct HitPointFeedbackParamRecord {
    // Points to a copy made for one hit. A new hit replaces the pointer, so a reader that kept the
    // old one still sees the old values.
    std::shared_ptr<HitPointFeedbackParam> m_hitPointParam;
    platform::Vector3 m_vHitForce;
    platform::Vector3 m_vTranslate;
    float m_fTransLength = 0.0f;
    float m_fFallDownForce = 0.0f;
    eHitType m_eHitType = eHitType_Normal;
    float m_fPushForce = 0.0f;
    // Starts true, so a fresh record shows no waiting hit; UpdateHitPointFeedbackData sets it to
    // false.
    bool m_bApplied = true;

    // Leaves m_bApplied, the copied parameters, m_fTransLength and m_fFallDownForce as they are,
    // so a reset does not mark a hit as applied.
    void Reset() {
        m_eHitType = eHitType_Normal;
        m_fPushForce = 0.0f;
        m_vHitForce = {};
        m_vTranslate = {};
    }
};

// The component on a creature's object through which the game hands its
// current data to the creature's state-machine template.
class BiologyObjectHelper : public platform::Component {
public:
    // The object's helper; with bAdd a new one when it has none.
    static BiologyObjectHelper* AddBilogyHelperObject(platform::GameObject* object, bool bAdd);

    void PrepareGameNeedData(platform::GameObject* object, int32_t cameraShakeHash, int32_t timeScaleHash);
    void SetShakerCamera(bool bClose) { m_bCloseShake = bClose; }
    bool IsShakerCamera() const { return m_bCloseShake; }
    void SetBiologyStateHelper(BiologyStateBase* state) { m_pBiologyStateBase = state; }
    BiologyStateBase* GetBiologyStateHelper() const { return m_pBiologyStateBase; }
    void UpdateTime(float fTime, float fDTime) {
        m_fCurTime = fTime;
        m_fDeltaTime = fDTime;
    }
    void GetTime(float& fTime, float& fDTime) const {
        fTime = m_fCurTime;
        fDTime = m_fDeltaTime;
    }
    void UpdateTranslateData(platform::Vector3 dir, float speed, float distance) {
        m_vTranslateDir = dir;
        m_fTranslateSpeed = speed;
        m_fNeedTransDistance = distance;
    }
    // Zero speed and distance end the move; the direction keeps its last value.
    void ResetTranslateData() {
        m_fTranslateSpeed = 0.0f;
        m_fNeedTransDistance = 0.0f;
    }
    void ResetPushForceData() { m_hitPointParam.m_fPushForce = 0.0f; }
    // The speed is not stored: the template moves at m_fMoveSpeed.
    void UpdateMoveToPos(platform::Vector3 pos, float speed) {
        (void)speed;
        m_vMoveTo = pos;
        // Stays set until the reader of the position clears it, as no method of this class does.
        m_bNeedUpdatePos = true;
    }
    void SetMoveSpeed(float speed) { m_fMoveSpeed = speed; }
    void UpdateHitPointFeedbackData(const HitPointFeedbackParam& param, platform::Vector3 forward, eHitType hitType);
    ActionRecord GetActionRecord() const { return m_ActionRecord; }
    void SetActionRecord(float fTime, std::string name) { m_ActionRecord = {fTime, std::move(name)}; }
    void SetLastProcessedActionRecord(float fTime, std::string name) {
        m_LastProcesedActionRecord = {fTime, std::move(name)};
    }
    // Turns false once SetLastProcessedActionRecord has stored a record that IsSame matches with
    // the current one.
    bool NeedProcessNewRecord() const { return !m_ActionRecord.IsSame(m_LastProcesedActionRecord); }

    float m_fCurTime = 0.0f;
    float m_fDeltaTime = 0.0f;
    BiologyStateBase* m_pBiologyStateBase = nullptr;
    platform::StateMachineComponent* m_pFsm = nullptr;
    HitPointFeedbackParamRecord m_hitPointParam;
    platform::Animator* m_pAnimator = nullptr;
    // Both parameter hashes stay at -1 until PrepareGameNeedData has run.
    int32_t m_iCameraShakeParamHashID = -1;
    bool m_bCloseShake = false;
    int32_t m_iTimeScaleParamHashID = -1;
    platform::Vector3 m_vTranslateDir;
    float m_fTranslateSpeed = 0.0f;
    float m_fNeedTransDistance = 0.0f;
    platform::CharacterController* m_CharacterController = nullptr;
    platform::Vector3 m_vMoveTo;
    float m_fMoveSpeed = 0.2f;
    bool m_bNeedUpdatePos = false;
    ActionRecord m_ActionRecord;
    ActionRecord m_LastProcesedActionRecord;
};

}  // namespace tolvane
