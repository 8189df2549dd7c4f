/*
 * Flies an effect from a bone of the caster to a fixed point, at a constant speed or along a speed
 * curve. Both constructors settle the speed source first and leave the launch to InitBullet. Each
 * update then steps the bullet by speed times frame time. The remaining distance ties the parts
 * together: the launch sets it, the step works with it and IsAlive reads it to tell when to
 * report.
 */
#include "creatures/CPlayer2SceneBullet.h"

#include <utility>

#include "creatures/CBiology.h"
#include "creatures/CPlayer2PlayerBullet.h"
#include "frame/GameMain.h"
#include "platform/Time.h"

namespace tolvane {

namespace {

float GameTime() { return platform::Time::GetInstance().time; }

}  // namespace

CPlayer2SceneBullet::CPlayer2SceneBullet(uint32_t uEffectID, const std::shared_ptr<CBiology>& cCaster,
                                         platform::Vector3 vTargetPos, float fSpeed, P2SBulletHitNotify notify,
                                         std::shared_ptr<const EffectData> data)
    : EffectObject(uEffectID, std::move(data), 0.0f) {
    // A speed of 0 selects the default; any other value is used unchanged.
    m_fMoveSpeed = fSpeed == 0.0f ? CPlayer2PlayerBullet::kDefaultSpeed : fSpeed;
    InitBullet(cCaster, vTargetPos, std::move(notify));
}

CPlayer2SceneBullet::CPlayer2SceneBullet(uint32_t uEffectID, const std::shared_ptr<CBiology>& cCaster,
                                         platform::Vector3 vTargetPos, P2SBulletHitNotify notify,
                                         std::shared_ptr<const EffectData> data,
                                         const std::vector<CurvePoint>& listEffectSpeedCurvePoint)
    : EffectObject(uEffectID, std::move(data), 0.0f) {
    m_bUseCurveSpeed = true;
    m_MoveSpeedCurve = MakeSpeedCurve(listEffectSpeedCurvePoint);
    InitBullet(cCaster, vTargetPos, std::move(notify));
}

void CPlayer2SceneBullet::InitBullet(const std::shared_ptr<CBiology>& cCaster, platform::Vector3 vTargetPos,
                                     P2SBulletHitNotify notify) {
    // Returning here leaves m_fDistance at 0 and m_notify empty, so a newly built bullet counts as
    // not alive at once and reports nothing.
    if (!m_config || !cCaster) return;
    m_vTargetPos = vTargetPos;
    m_uCasterID = cCaster->GetUId();
    SetPosition(_GetBonePos(*cCaster, m_config->strBindBone1));
    SetRotation(cCaster->GetRotate());
    m_notify = std::move(notify);
    m_fStartTime = GameTime();
    m_fDistance = CPlayer2PlayerBullet::kStartDistance;
}

platform::Vector3 CPlayer2SceneBullet::_GetBonePos(const CBiology& Owner, const std::string& strBone) {
    return CPlayer2PlayerBullet::_GetBonePos(Owner, strBone);
}

void CPlayer2SceneBullet::Update(float fTime, float fDTime) {
    EffectObject::Update(fTime, fDTime);
    // The curve is read at the bullet's age, not at the distance flown. Launched at 12.0, it is
    // evaluated at 0.5 when the game time is 12.5; a result of 8 with a frame time of 0.02 gives a
    // step of 0.16.
    const float fSpeed = m_bUseCurveSpeed ? m_MoveSpeedCurve.Evaluate(GameTime() - m_fStartTime) : m_fMoveSpeed;
    StepBulletToward(*this, m_vTargetPos, fSpeed * fDTime, m_fDistance);
    // Tested after the step, so the arrival is reported in the same update that ends the flight.
    if (IsAlive() || !m_notify) return;
    if (const std::shared_ptr<CBiology> caster = GameMain::FindBiology(m_uCasterID))
        m_notify(GetUID(), caster, m_vTargetPos);
}

}  // namespace tolvane
