/*
 * Collects bonuses per child type and remembers which secret statuses have finished. Writers go
 * through Child, which creates a missing record, while the getters only look up and answer 0 for
 * an absent one. Copying refuses keys already held instead of summing them, so a target that has
 * been used needs Clear before it receives another copy.
 */
#include "fight/CSecretStatusData.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/Rounding.h"

namespace tolvane {

void CStatusAddData::Clear() {
    m_fDamPer = 0.0f;
    m_fBeDamPer = 0.0f;
    m_dicAddPro.Clear();
}

// Nothing is rolled back on failure: both rates are already overwritten by then, and bonuses added
// before the clash stay.
bool CStatusAddData::InitData(const CStatusAddData* other) {
    if (!other) return true;
    m_fDamPer = other->m_fDamPer;
    m_fBeDamPer = other->m_fBeDamPer;
    for (const auto& [index, value] : other->m_dicAddPro) {
        if (m_dicAddPro.ContainsKey(index)) {
            DebugCustom::LogError("CStatusAddData.InitData: attribute index already held");
            return false;
        }
        m_dicAddPro.Add(index, value);
    }
    return true;
}

// Repeated calls accumulate: 10 and then -4 on one index leave 6. The sum goes through WrapAdd
// because overflow of a plain signed + is undefined in C++.
void CStatusAddData::AddProValue(int32_t nIndex, int32_t nValue) {
    if (int32_t* held = m_dicAddPro.Find(nIndex)) {
        *held = WrapAdd(*held, nValue);
        return;
    }
    m_dicAddPro.Add(nIndex, nValue);
}

int32_t CStatusAddData::GetAddProValue(int32_t nIndex) const {
    const int32_t* held = m_dicAddPro.Find(nIndex);
    return held ? *held : 0;
}

void CSecretStatusData::Clear(bool bClearFinishState) {
    m_nAddSkillXiuWei = 0;
    m_dicChildAddPro.Clear();
    // Ids that are kept go on blocking their statuses in IsCanAddSecretStatu after the bonuses are
    // gone.
    if (bClearFinishState) m_lstFinishStateID.clear();
}

bool CSecretStatusData::InitFightData(const CSecretStatusData* other) {
    if (!other) return true;
    m_nAddSkillXiuWei = other->m_nAddSkillXiuWei;
    for (const auto& [childType, record] : other->m_dicChildAddPro) {
        if (m_dicChildAddPro.ContainsKey(childType)) {
            DebugCustom::LogError("CSecretStatusData.InitFightData: child type already held");
            return false;
        }
        CStatusAddData copy;
        // The result can be ignored because the record is freshly made and holds no index that
        // could clash.
        copy.InitData(&record);
        m_dicChildAddPro.Add(childType, std::move(copy));
    }
    // Finished ids are replaced, not merged, and only after the records were copied; a clash above
    // leaves the old ids in place.
    m_lstFinishStateID = other->m_lstFinishStateID;
    return true;
}

CStatusAddData& CSecretStatusData::Child(int32_t nChildType) {
    if (CStatusAddData* record = m_dicChildAddPro.Find(nChildType)) return *record;
    // Add is followed by a second lookup so that the returned reference points to the stored
    // record and not to the temporary.
    m_dicChildAddPro.Add(nChildType, CStatusAddData{});
    return *m_dicChildAddPro.Find(nChildType);
}

float CSecretStatusData::GetAddDamPerByType(int32_t nChildType) const {
    const CStatusAddData* record = m_dicChildAddPro.Find(nChildType);
    return record ? record->m_fDamPer : 0.0f;
}

float CSecretStatusData::GetAddBeDamPerByType(int32_t nChildType) const {
    const CStatusAddData* record = m_dicChildAddPro.Find(nChildType);
    return record ? record->m_fBeDamPer : 0.0f;
}

// Two lookups, each with its own default: an unknown child type and an unknown index both give 0,
// and neither creates an entry.
int32_t CSecretStatusData::GetAddProByType(int32_t nChildType, int32_t nIndex) const {
    const CStatusAddData* record = m_dicChildAddPro.Find(nChildType);
    return record ? record->GetAddProValue(nIndex) : 0;
}

void CSecretStatusData::AddProByType(int32_t nChildType, int32_t nIndex, int32_t nValue) {
    Child(nChildType).AddProValue(nIndex, nValue);
}

void CSecretStatusData::AddDamPer(int32_t nChildType, float fValue) { Child(nChildType).AddDamPer(fValue); }
void CSecretStatusData::AddBeDamPer(int32_t nChildType, float fValue) { Child(nChildType).AddBeDamPer(fValue); }

bool CSecretStatusData::IsCanAddSecretStatu(int32_t nStatusID) const {
    return std::find(m_lstFinishStateID.begin(), m_lstFinishStateID.end(), nStatusID) == m_lstFinishStateID.end();
}

void CSecretStatusData::AddFinishSecretStatus(int32_t nStatusID) {
    // The test keeps each id in the list once, however often its status finishes.
    if (IsCanAddSecretStatu(nStatusID)) m_lstFinishStateID.push_back(nStatusID);
}

}  // namespace tolvane
