#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/DictionaryView.h"
#include "core/GlobleConfig.h"
#include "fight/AttackResult.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane {

// One skill cast as the attack code builds it: which skill at which level, at
// whom, from where, and the attack results it produced. It also delivers the
// damage of those results, and the reflected damage and heals they give the
// attacker, to the creatures that take them.
class SkillCastInfo {
public:
    // The target id of a cast at no one.
    static constexpr uint64_t kNoTarget = std::numeric_limits<uint64_t>::max();

    // The first result of that attacker at that target; otherwise a new
    // empty result that is not added to the list.
    std::shared_ptr<CAttTargetResult> GetElement(uint64_t uAttackerID, uint64_t uTargetID) const;
    // The list is filled by the attack code itself: adds nothing.
    bool AddElement(const std::shared_ptr<CAttTargetResult>& /*result*/) { return false; }
    // False for an index not below the count; otherwise removes the result
    // there.
    bool DelElement(uint32_t uIndex);
    // Removes that result; whether it was in the list.
    bool DelElement(const std::shared_ptr<CAttTargetResult>& result);
    // Delivers every result now: each target's damage, then the attacker's
    // reflected damage and heal (also when the target is gone).
    void FastDamageElement() const;
    // Delivers only the targets' damage, stamped with the time.
    void FastDamageElement(float fTime) const;

    int64_t uSkillID = GlobleConfig::s_nInvalidSkillID;
    uint32_t uSkillLevel = 1;
    uint64_t uTargetID = kNoTarget;
    platform::Vector3 vCastPos;
    platform::Quaternion qvCastQuater = platform::Quaternion::identity;
    // The follow-up skill of a combo.
    int64_t m_nComboeSkillID = 0;
    float m_fBeginTime = 0.0f;
    std::vector<std::shared_ptr<CAttTargetResult>> m_listResult;
    // The extra positions of a multi-position skill.
    DictionaryView<uint16_t, std::vector<platform::Vector3>> vlstMultiPos;
};

}  // namespace tolvane
