#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Vector3.h"
#include "scene/EffectObject.h"
#include "tables/CSkillInfoTable.h"

namespace tolvane {

class AttackState;
class CBiology;
class SkillCastInfo;

// The hit report of a creature bullet: the attack state that fired it, the
// hit feedback of its launch, the bullet's effect handle, both creatures,
// the skill and its level, and the cast it belongs to.
using BulletHitNotify = std::function<void(
    const std::shared_ptr<AttackState>& attackState, const std::shared_ptr<HitPointFeedback>& hitPointFromFXStart,
    uint32_t uID, const std::shared_ptr<CBiology>& cCaster, const std::shared_ptr<CBiology>& cTarget, int64_t uSkillID,
    uint32_t uSkillLevel, const std::shared_ptr<SkillCastInfo>& castInfo)>;

// A bullet effect that flies from its caster to a target creature, homing on
// the target's bone every frame, and reports its hit on arrival. It keeps
// only the two creatures' ids and looks both up in every Update and IsAlive:
// when either has gone, the bullet is no longer alive and the effect manager
// deletes it without a report.
class CPlayer2PlayerBullet : public EffectObject {
public:
    // Speed of a bullet made with speed 0, units per second.
    static constexpr float kDefaultSpeed = 30.0f;
    // A constant-speed bullet gives up after this many times its straight
    // flight time at launch.
    static constexpr float kMaxLifeFactor = 5.0f;
    // The distance left before the first step.
    static constexpr float kStartDistance = 100000.0f;

    CPlayer2PlayerBullet(std::shared_ptr<AttackState> attackState,
                         std::shared_ptr<HitPointFeedback> hitPointFromFXStart, uint32_t uEffectID,
                         const std::shared_ptr<CBiology>& cCaster, const std::shared_ptr<CBiology>& cTarget,
                         int64_t uSkillID, uint32_t uSkillLevel, float fSpeed, BulletHitNotify notify,
                         std::shared_ptr<const EffectData> data, std::shared_ptr<SkillCastInfo> castInfo);
    // The speed follows the curve over the seconds since launch and holds its
    // last value after the last point. Such a bullet has no maximum flight
    // time: it flies until it arrives or loses a creature.
    CPlayer2PlayerBullet(std::shared_ptr<AttackState> attackState,
                         std::shared_ptr<HitPointFeedback> hitPointFromFXStart, uint32_t uEffectID,
                         const std::shared_ptr<CBiology>& cCaster, const std::shared_ptr<CBiology>& cTarget,
                         int64_t uSkillID, uint32_t uSkillLevel, BulletHitNotify notify,
                         std::shared_ptr<const EffectData> data,
                         const std::vector<CurvePoint>& listEffectSpeedCurvePoint,
                         std::shared_ptr<SkillCastInfo> castInfo);

    // Nothing without a configuration or either creature; otherwise keeps
    // the ids, the skill and the report, and puts the bullet at the caster's
    // start bone with the caster's rotation.
    void InitBullet(const std::shared_ptr<CBiology>& cTarget, const std::shared_ptr<CBiology>& cCaster,
                    int64_t uSkillID, uint32_t uSkillLevel, BulletHitNotify notify,
                    std::shared_ptr<AttackState> attackState, std::shared_ptr<HitPointFeedback> hitPointFromFXStart,
                    std::shared_ptr<SkillCastInfo> castInfo);

    // The bone's bind position once the creature's model has loaded, else
    // the creature's position.
    static platform::Vector3 _GetBonePos(const CBiology& Owner, const std::string& strBone);

    void Update(float fTime, float fDTime) override;
    bool IsAlive() const override;

    uint64_t m_uCasterID = 0;
    uint64_t m_uTargetID = 0;
    int64_t m_uSkillID = 0;
    uint32_t m_uSkillLevel = 0;
    float m_fMoveSpeed = 0.0f;
    BulletHitNotify m_notify;
    platform::AnimationCurve m_MoveSpeedCurve;
    float m_fStartTime = 0.0f;
    float m_fDistance = 0.0f;
    // Unbounded for a curve bullet.
    float m_fMaxLifeTime = 0.0f;
    std::shared_ptr<SkillCastInfo> m_castInfo;
    std::shared_ptr<AttackState> m_attackState;
    std::shared_ptr<HitPointFeedback> m_hitPointFromFXStart;
    bool m_bUseCurveSpeed = false;
};

// Moves `position` one step of `fStep` toward `aim` and keeps the distance
// left: an aim closer than one step is reached exactly and leaves 0.
// Shared by the bullets.
void StepBulletToward(EffectObject& bullet, platform::Vector3 aim, float fStep, float& fDistance);
// A bullet's speed over the seconds since launch: one key per point, in
// list order.
platform::AnimationCurve MakeSpeedCurve(const std::vector<CurvePoint>& points);

}  // namespace tolvane
