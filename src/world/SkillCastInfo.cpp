/*
 * Searches and edits a cast's result list and turns its results into damage entries on creatures.
 * The full delivery also builds entries for the attacker out of the same result. Creatures are
 * looked up by id at delivery, and one that is not found is skipped. Delivering leaves the list as
 * it is, so a second call delivers the same results again.
 */
#include "world/SkillCastInfo.h"

#include <algorithm>

#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "platform/Time.h"

namespace tolvane {

namespace {

void Deliver(const std::shared_ptr<CBiology>& creature, float fTime, const CAttTargetResult& result) {
    CAttTargetDamResult entry;
    entry.fTime = fTime;
    entry.result = result;
    creature->AddDamageResult(entry);
}

void DeliverToTarget(const CAttTargetResult& result, float fTime) {
    if (result.stTargetWho == 0) return;
    if (auto target = GameMain::FindBiology(result.stTargetWho)) Deliver(target, fTime, result);
}

}  // namespace

std::shared_ptr<CAttTargetResult> SkillCastInfo::GetElement(uint64_t uAttackerID, uint64_t uTargetID) const {
    for (const auto& result : m_listResult)
        if (result && result->stAttackerWho == uAttackerID && result->stTargetWho == uTargetID) return result;
    return std::make_shared<CAttTargetResult>();
}

bool SkillCastInfo::DelElement(uint32_t uIndex) {
    if (uIndex >= m_listResult.size()) return false;
    m_listResult.erase(m_listResult.begin() + uIndex);
    return true;
}

// Matches by pointer, not by content: an equal copy of a result is not found.
bool SkillCastInfo::DelElement(const std::shared_ptr<CAttTargetResult>& result) {
    const auto found = std::find(m_listResult.begin(), m_listResult.end(), result);
    if (found == m_listResult.end()) return false;
    m_listResult.erase(found);
    return true;
}

void SkillCastInfo::FastDamageElement() const {
    // One time is read for the whole call, so the entries it delivers carry the same stamp.
    const float fNow = platform::Time::GetInstance().unscaledTime;
    for (const auto& result : m_listResult) {
        if (!result) continue;
        DeliverToTarget(*result, fNow);
        // Nothing comes back to the attacker, so its lookup is spared.
        if (result->stSrcNum == 0 && result->stSrcHPRestore <= 0) continue;
        auto attacker = GameMain::FindBiology(result->stAttackerWho);
        if (!attacker) continue;
        // The roles swap: the target becomes the attacker, and the source's numbers move to the
        // target's fields. With stSrcNum 30 and nSrcHp 470 the entry has stTagNum 30 and nTagHp
        // 470.
        if (result->stSrcNum != 0) {
            CAttTargetResult reflected;
            reflected.stTagNum = result->stSrcNum;
            reflected.stSrcNum = result->stSrcNum;
            reflected.stAttackerWho = result->stTargetWho;
            reflected.nTagHp = result->nSrcHp;
            Deliver(attacker, fNow, reflected);
        }
        if (result->stSrcHPRestore >= 1) {
            CAttTargetResult heal;
            // A heal travels as negative damage: a restore of 50 gives stTagNum -50.
            heal.stTagNum = -result->stSrcHPRestore;
            heal.stSrcHPRestore = result->stSrcHPRestore;
            heal.stAttackerWho = result->stTargetWho;
            heal.nTagHp = result->nSrcHp;
            Deliver(attacker, fNow, heal);
        }
    }
}

void SkillCastInfo::FastDamageElement(float fTime) const {
    for (const auto& result : m_listResult)
        if (result) DeliverToTarget(*result, fTime);
}

}  // namespace tolvane
