/*
 * Flies a bullet effect from a caster to a target and reports when the flight ends. InitBullet
 * stores the ids and puts the bullet at the caster's bone; each Update then finds both creatures
 * again, aims at the target's present bone position, moves one step and asks IsAlive whether to
 * report. The remaining distance links these parts: the step writes it, and IsAlive reads 0 as
 * arrival. Speed is either constant or read from a curve.
 */
#include "creatures/CPlayer2PlayerBullet.h"

#include <limits>
#include <utility>

#include "creatures/AttackState.h"
#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "platform/Time.h"
#include "world/SkillCastInfo.h"

namespace tolvane {

namespace {

// Below this distance the bullet stands on its aim and has no direction.
constexpr float kAimEpsilon = 0.00001f;

// The bullet's age and its place on the speed curve follow this clock, while the length of a step
// follows the frame time given to Update.
float RealTime() { return platform::Time::GetInstance().realtimeSinceStartup; }

}  // namespace

platform::AnimationCurve MakeSpeedCurve(const std::vector<CurvePoint>& points) {
    platform::AnimationCurve curve;
    curve.keys.reserve(points.size());
    for (const CurvePoint& point : points) curve.keys.push_back({point.m_fTime, point.m_fValue});
    return curve;
}

void StepBulletToward(EffectObject& bullet, platform::Vector3 aim, float fStep, float& fDistance) {
    const platform::Vector3 position = bullet.GetPos();
    const float d = platform::Vector3::Distance(position, aim);
    // This is the distance before the move: from 10 away with a step of 0.5, the bullet ends 9.5
    // away and 10 is stored.
    fDistance = d;
    // With 0.3 left and a step of 0.5, the step shrinks to 0.3 and 0 is stored. At exactly 0.5 the
    // bullet lands on its aim, but 0.5 is stored, so arrival shows only on the next step.
    if (d < fStep) {
        fDistance = 0.0f;
        fStep = d;
    }
    // The zero direction avoids dividing by a distance of almost nothing.
    const platform::Vector3 dir = d > kAimEpsilon ? (aim - position) / d : platform::Vector3::zero;
    bullet.SetPosition(position + dir * fStep);
}

CPlayer2PlayerBullet::CPlayer2PlayerBullet(std::shared_ptr<AttackState> attackState,
                                           std::shared_ptr<HitPointFeedback> hitPointFromFXStart, uint32_t uEffectID,
                                           const std::shared_ptr<CBiology>& cCaster,
                                           const std::shared_ptr<CBiology>& cTarget, int64_t uSkillID,
                                           uint32_t uSkillLevel, float fSpeed, BulletHitNotify notify,
                                           std::shared_ptr<const EffectData> data,
                                           std::shared_ptr<SkillCastInfo> castInfo)
    : EffectObject(uEffectID, std::move(data), 0.0f) {
    // Settled before the life time below, which divides by it.
    m_fMoveSpeed = fSpeed == 0.0f ? kDefaultSpeed : fSpeed;
    InitBullet(cTarget, cCaster, uSkillID, uSkillLevel, std::move(notify), std::move(attackState),
               std::move(hitPointFromFXStart), std::move(castInfo));
    // Creatures 60 apart at speed 30 give a straight flight of 2 seconds and a limit of 10.
    // Without both creatures the limit stays 0.
    if (cCaster && cTarget)
        m_fMaxLifeTime =
            platform::Vector3::Distance(cTarget->GetPos(), cCaster->GetPos()) * kMaxLifeFactor / m_fMoveSpeed;
}

CPlayer2PlayerBullet::CPlayer2PlayerBullet(
    std::shared_ptr<AttackState> attackState, std::shared_ptr<HitPointFeedback> hitPointFromFXStart, uint32_t uEffectID,
    const std::shared_ptr<CBiology>& cCaster, const std::shared_ptr<CBiology>& cTarget, int64_t uSkillID,
    uint32_t uSkillLevel, BulletHitNotify notify, std::shared_ptr<const EffectData> data,
    const std::vector<CurvePoint>& listEffectSpeedCurvePoint, std::shared_ptr<SkillCastInfo> castInfo)
    : EffectObject(uEffectID, std::move(data), 0.0f) {
    m_bUseCurveSpeed = true;
    m_MoveSpeedCurve = MakeSpeedCurve(listEffectSpeedCurvePoint);
    // A curve gives no straight flight time to bound the flight by.
    m_fMaxLifeTime = std::numeric_limits<float>::infinity();
    InitBullet(cTarget, cCaster, uSkillID, uSkillLevel, std::move(notify), std::move(attackState),
               std::move(hitPointFromFXStart), std::move(castInfo));
}

void CPlayer2PlayerBullet::InitBullet(const std::shared_ptr<CBiology>& cTarget,
                                      const std::shared_ptr<CBiology>& cCaster, int64_t uSkillID, uint32_t uSkillLevel,
                                      BulletHitNotify notify, std::shared_ptr<AttackState> attackState,
                                      std::shared_ptr<HitPointFeedback> hitPointFromFXStart,
                                      std::shared_ptr<SkillCastInfo> castInfo) {
    // When a constructor ends up here, the distance stays 0 and the report empty, so IsAlive is
    // false and Update reports nothing.
    if (!m_config || !cTarget || !cCaster) return;
    m_uTargetID = cTarget->GetUId();
    m_uCasterID = cCaster->GetUId();
    m_uSkillID = uSkillID;
    m_uSkillLevel = uSkillLevel;
    SetPosition(_GetBonePos(*cCaster, m_config->strBindBone1));
    SetRotation(cCaster->GetRotate());
    m_notify = std::move(notify);
    m_attackState = std::move(attackState);
    m_hitPointFromFXStart = std::move(hitPointFromFXStart);
    m_castInfo = std::move(castInfo);
    m_fStartTime = RealTime();
    // Any value above 0 would do until the first step measures the real distance; 0 would already
    // count as arrival.
    m_fDistance = kStartDistance;
}

platform::Vector3 CPlayer2PlayerBullet::_GetBonePos(const CBiology& Owner, const std::string& strBone) {
    return Owner.IsInited() ? Owner.GetBindPos(strBone) : Owner.GetPos();
}

void CPlayer2PlayerBullet::Update(float fTime, float fDTime) {
    EffectObject::Update(fTime, fDTime);
    const std::shared_ptr<CBiology> target = GameMain::FindBiology(m_uTargetID);
    const std::shared_ptr<CBiology> caster = GameMain::FindBiology(m_uCasterID);
    // With either creature gone the bullet neither moves nor reports, and IsAlive is false for the
    // same reason.
    if (!target || !caster) return;
    // Taken anew every frame: the bullet homes on a moving target.
    const platform::Vector3 aim = _GetBonePos(*target, m_config ? m_config->strBindBone2 : std::string());
    const float fSpeed = m_bUseCurveSpeed ? m_MoveSpeedCurve.Evaluate(RealTime() - m_fStartTime) : m_fMoveSpeed;
    StepBulletToward(*this, aim, fSpeed * fDTime, m_fDistance);
    // Asked after the step, so an arrival is reported in the same frame. Both creatures were found
    // above, so a bullet no longer alive has either arrived or used up its flight time, and both
    // cases send the report. Nothing records that it was sent: a further Update would send it
    // again, so the owner must stop updating once IsAlive is false.
    if (!IsAlive() && m_notify)
        m_notify(m_attackState, m_hitPointFromFXStart, GetUID(), caster, target, m_uSkillID, m_uSkillLevel, m_castInfo);
}

bool CPlayer2PlayerBullet::IsAlive() const {
    if (!GameMain::FindBiology(m_uTargetID) || !GameMain::FindBiology(m_uCasterID)) return false;
    if (m_fDistance <= 0.0f) return false;
    return RealTime() - m_fStartTime < m_fMaxLifeTime;
}

}  // namespace tolvane
