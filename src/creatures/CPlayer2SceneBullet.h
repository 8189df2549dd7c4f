#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Vector3.h"
#include "scene/EffectObject.h"
#include "tables/CSkillInfoTable.h"

namespace tolvane {

class CBiology;

// The arrival report of a point bullet: its effect handle, the caster and
// the point it reached.
using P2SBulletHitNotify =
    std::function<void(uint32_t uID, const std::shared_ptr<CBiology>& cCaster, platform::Vector3 vTargetPos)>;

// A bullet effect that flies from its caster to a ground point. It has no
// life limit and does not need its caster to fly; the arrival is reported
// only while the caster, looked up by id, still exists.
class CPlayer2SceneBullet : public EffectObject {
public:
    CPlayer2SceneBullet(uint32_t uEffectID, const std::shared_ptr<CBiology>& cCaster, platform::Vector3 vTargetPos,
                        float fSpeed, P2SBulletHitNotify notify, std::shared_ptr<const EffectData> data);
    CPlayer2SceneBullet(uint32_t uEffectID, const std::shared_ptr<CBiology>& cCaster, platform::Vector3 vTargetPos,
                        P2SBulletHitNotify notify, std::shared_ptr<const EffectData> data,
                        const std::vector<CurvePoint>& listEffectSpeedCurvePoint);

    // Nothing without a configuration or caster; otherwise keeps the point,
    // the caster's id and the report, and puts the bullet at the caster's
    // start bone with the caster's rotation.
    void InitBullet(const std::shared_ptr<CBiology>& cCaster, platform::Vector3 vTargetPos, P2SBulletHitNotify notify);

    static platform::Vector3 _GetBonePos(const CBiology& Owner, const std::string& strBone);

    void Update(float fTime, float fDTime) override;
    bool IsAlive() const override { return m_fDistance > 0.0f; }

    uint64_t m_uCasterID = 0;
    platform::Vector3 m_vTargetPos;
    float m_fMoveSpeed = 0.0f;
    P2SBulletHitNotify m_notify;
    platform::AnimationCurve m_MoveSpeedCurve;
    // Game-time seconds at launch.
    float m_fStartTime = 0.0f;
    float m_fDistance = 0.0f;
    bool m_bUseCurveSpeed = false;
};

}  // namespace tolvane
