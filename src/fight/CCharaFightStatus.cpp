/*
 * Keeps the timed statuses on one creature, keyed by status id, together with the attribute deltas
 * they bring and a set of special flags. ApplyStatus creates or stacks a status, Update advances
 * its timers, and CheckStatusClear removes those that have run out and reports their ids. Deltas
 * are stored apart from the statuses: ApplyStatusAttr writes them into an attribute set, and
 * removing a status does not withdraw them, which is the work of DelLV2Data. The id list and the
 * flags are separate state too, so the various clearing methods differ in how much they reset.
 */
#include "fight/CCharaFightStatus.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "core/Rounding.h"

namespace tolvane {

// ---- CCharacterBodyStatus --------------------------------------------------

void CCharacterBodyStatus::Clear() {
    // Saved across the reset, so an emptied entry still counts as the same kind in the WaiGong
    // queries.
    const bool waiGong = bIsWaiGong;
    *this = CCharacterBodyStatus{};
    StatusID = -1;
    iLevel = -1;
    nEffectID = -1;
    nInt64StartTime = -1;
    bIsWaiGong = waiGong;
}

void CCharacterBodyStatus::WriteBodyStatus() const { DebugCustom::LogError("未完成"); }
void CCharacterBodyStatus::ReadBodyStatus() { DebugCustom::LogError("未完成"); }

bool CCharacterBodyStatus::Init(NativeCursor& p) {
    // Tested up front so that a short buffer changes no field. The reads must then follow the
    // record's order, because each one moves the cursor on.
    if (p.Remaining() < static_cast<size_t>(kNativeSize)) {
        p.Fail();
        return false;
    }
    StatusID = IntptrToObject::GetShort(p);
    iLevel = IntptrToObject::GetShort(p);
    stMasterID = IntptrToObject::GetUInt64(p);
    nEffectID = IntptrToObject::GetInt(p);
    // Flags take a whole int in the record; any non-zero value means true.
    bLastEffect = IntptrToObject::GetInt(p) != 0;
    fStartTime = IntptrToObject::GetFloat(p);
    fPreDamage = IntptrToObject::GetFloat(p);
    fDurationTime = IntptrToObject::GetFloat(p);
    bIsNeedRet = IntptrToObject::GetInt(p) != 0;
    dwPlayerDBID = IntptrToObject::GetUInt(p);
    nInt64StartTime = IntptrToObject::GetInt64(p);
    nContinuesDamage = IntptrToObject::GetInt(p);
    nCount = IntptrToObject::GetInt(p);
    nMaxCount = IntptrToObject::GetInt(p);
    nSpeValue = IntptrToObject::GetInt(p);
    nSpeType = IntptrToObject::GetInt(p);
    return true;
}

// ---- Applying and refreshing -----------------------------------------------

bool CCharaFightStatus::ApplyStatus(int16_t nStatusID, int16_t nLevel, uint64_t stMasterID, bool bLastOne,
                                    uint32_t dwMasterDBID, const LV2Deltas* dicDataLV2, int32_t nContinuesDamage,
                                    float fDurationTime, bool bIsWaiGong, int32_t nMaxCount, int32_t nAddCount,
                                    int32_t nSpeValue, int32_t nSpeType, int32_t nBeAttackMaxCount, bool bCanRepeatAdd,
                                    int32_t nSpeIndex) {
    (void)bLastOne;
    // One status per special type: the others of this type give way, also
    // when this one is then refused (special type 0 included).
    std::vector<int32_t> replaced;
    // Ids are gathered first and deleted afterwards, because deleting would change the map during
    // the walk.
    for (const auto& [key, status] : m_pstBodyStatus)
        if (status.nSpeType == nSpeType && status.StatusID != nStatusID) replaced.push_back(status.StatusID);
    // Ids below 1 are skipped. An entry emptied by AddStateCount has StatusID -1 and is left for
    // CheckStatusClear to remove by its key.
    for (int32_t id : replaced)
        if (id >= 1) DelStatus(id);

    // Looked up only after the deletions, so that the pointer is not held across changes to the
    // map.
    CCharacterBodyStatus* present = m_pstBodyStatus.Find(nStatusID);
    CCharacterBodyStatus fresh;
    // Refers to the stored entry when there is one, so the writes below take effect in the map
    // directly; otherwise to a local that is added at the end.
    CCharacterBodyStatus& status = present ? *present : fresh;
    // A full stack is refused before any field is written, so its timer is not restarted: with
    // nMaxCount 3 and a count of 3, the old duration simply runs on.
    if (status.nCount >= nMaxCount) return false;

    status.StatusID = nStatusID;
    status.iLevel = nLevel;
    status.stMasterID = stMasterID;
    status.dwPlayerDBID = dwMasterDBID;
    status.fDurationTime = fDurationTime;
    status.nContinuesDamage = nContinuesDamage;
    status.nSpeValue = nSpeValue;
    status.nSpeType = nSpeType;
    status.nBeAttackMaxCount = nBeAttackMaxCount;
    status.bIsWaiGong = bIsWaiGong;
    status.nMaxCount = nMaxCount;
    status.bCanRepeatAdd = bCanRepeatAdd;
    status.nSpeIndex = nSpeIndex;
    status.fStartTime = 0.0f;
    status.fPreDamage = 0.0f;
    // Adds to the existing stacks: a count of 1 with nAddCount 2 becomes 3. A new status starts
    // from the default count.
    status.nCount = WrapAdd(status.nCount, nAddCount);
    if (status.nCount > kMaxStackCount) status.nCount = kMaxStackCount;

    // One value is held per attribute kind, so a later status with the same kind replaces the
    // earlier value instead of adding to it.
    if (dicDataLV2)
        for (const auto& [kind, value] : *dicDataLV2) m_dicDataLV2.Set(kind, value);

    if (!present) {
        m_pstBodyStatus.Add(nStatusID, fresh);
        // The id may still be listed from before, since ClearStatusFromID and ClearAllStatus leave
        // the list alone. The test keeps ids unique, which RemoveFromStatusList relies on when it
        // erases a single match.
        if (std::find(m_lstStatusID.begin(), m_lstStatusID.end(), nStatusID) == m_lstStatusID.end())
            m_lstStatusID.push_back(nStatusID);
    }
    return true;
}

bool CCharaFightStatus::AddStatus(int32_t nPos, int16_t nStatusID, int16_t nLevel, uint64_t stMasterID, bool bLastOne,
                                  float fDurationTime, uint32_t dwMasterDBID) {
    (void)nPos;
    // Refreshes a status that is already there and never creates one. Stack count, special type
    // and deltas stay as ApplyStatus left them.
    CCharacterBodyStatus* status = m_pstBodyStatus.Find(nStatusID);
    if (!status) return false;
    status->fStartTime = 0.0f;
    status->fPreDamage = 0.0f;
    status->StatusID = nStatusID;
    status->iLevel = nLevel;
    status->stMasterID = stMasterID;
    status->fDurationTime = fDurationTime;
    status->dwPlayerDBID = dwMasterDBID;
    status->bLastEffect = bLastOne;
    return true;
}

// ---- Timers ----------------------------------------------------------------

void CCharaFightStatus::Update(float fTime, float fDTime) {
    (void)fTime;
    // Every creature ticks its statuses every frame, and most carry none;
    // only the values change, so the walk goes over the map itself.
    if (m_pstBodyStatus.Count() == 0) return;
    for (const auto& entry : m_pstBodyStatus) {
        CCharacterBodyStatus* status = m_pstBodyStatus.Find(entry.Key);
        // Despite its name this is elapsed time, counted up from 0 and compared with fDurationTime
        // in CheckStatusClear.
        status->fStartTime = status->fStartTime + fDTime;
        status->fPreDamage = status->fPreDamage + fDTime;
    }
}

// Appends to lstID without emptying it, and returns true only when this call removed something.
bool CCharaFightStatus::CheckStatusClear(std::vector<int32_t>& lstID, float fTime) {
    (void)fTime;
    if (m_pstBodyStatus.Count() == 0) return false;
    // The walk changes statuses in place only: the table stays as it is.
    for (const auto& entry : m_pstBodyStatus) {
        const int32_t key = entry.Key;
        CCharacterBodyStatus* status = m_pstBodyStatus.Find(key);
        // With a duration of 5, an elapsed 4.9 stays and 5.1 goes. A duration of 0 ends at the
        // first check, even before any Update.
        if (status->fStartTime >= status->fDurationTime) {
            status->fStartTime = 0.0f;
            // The map key is kept, not StatusID, which is -1 in an entry emptied by AddStateCount.
            // Removal waits until the walk is over.
            m_lstKill.push_back(key);
        }
    }
    if (m_lstKill.empty()) return false;
    for (int32_t key : m_lstKill) {
        m_pstBodyStatus.Remove(key);
        RemoveFromStatusList(key);
        lstID.push_back(key);
    }
    // The list is a member reused by each check; left filled, it would report the same ids again
    // next time.
    m_lstKill.clear();
    return true;
}

// Returns true only when a status reaches its limit; a hit that merely counts returns false. With
// nBeAttackMaxCount 3 and nCount 1, the third call returns true.
bool CCharaFightStatus::AddStateCount(int32_t nSpeType, int32_t nCount) {
    if (m_pstBodyStatus.Count() == 0) return false;
    for (const auto& entry : m_pstBodyStatus) {
        CCharacterBodyStatus* status = m_pstBodyStatus.Find(entry.Key);
        if (status->nSpeType != nSpeType) continue;
        status->nBeAttackCount = WrapAdd(status->nBeAttackCount, nCount);
        if (status->nBeAttackCount >= status->nBeAttackMaxCount) {
            // Left in the map with duration 0: the next check removes it.
            status->Clear();
            // Stops at the first status to reach its limit, so later ones of the same type do not
            // receive this count.
            return true;
        }
    }
    return false;
}

// ---- Attribute deltas ------------------------------------------------------

bool CCharaFightStatus::ApplyStatusAttr(CFightingLV2* lv2, bool bReset) {
    // A null set is the only failure. With no deltas stored the call still succeeds, and a
    // requested reset still happens.
    if (!lv2) return false;
    if (bReset) lv2->Clear_status_extra();
    for (const auto& [kind, value] : m_dicDataLV2)
        lv2->UpdateSingleData(kind, value, DataWeight::DataFlag_status, true);
    return true;
}

// Only the kinds in the argument matter; its values are not compared or subtracted, as each kind
// has a single stored value.
void CCharaFightStatus::DelLV2Data(const LV2Deltas* dicDataLV2) {
    if (!dicDataLV2) return;
    for (const auto& entry : *dicDataLV2) m_dicDataLV2.Remove(entry.Key);
}

// ---- Removal ---------------------------------------------------------------

void CCharaFightStatus::RemoveFromStatusList(int32_t nStatusID) {
    auto it = std::find(m_lstStatusID.begin(), m_lstStatusID.end(), nStatusID);
    if (it != m_lstStatusID.end()) m_lstStatusID.erase(it);
}

// The result speaks for the map alone; the id leaves the list even when no such status is active.
bool CCharaFightStatus::DelStatus(int32_t nStatusID) {
    RemoveFromStatusList(nStatusID);
    return m_pstBodyStatus.Remove(nStatusID);
}

bool CCharaFightStatus::ClearStatusFromID(int32_t nStatusID) {
    const int32_t active = m_pstBodyStatus.Count();
    // Refuses to touch the map when it is empty or holds more than BodyStatusType_Max entries. The
    // id list is left to the caller, as ClearStatuses does.
    if (active < 1 || active > BodyStatusType_Max) return false;
    return m_pstBodyStatus.Remove(nStatusID);
}

void CCharaFightStatus::ClearStatuses(const std::vector<int32_t>* lstStatus) {
    if (!lstStatus) return;
    for (int32_t id : *lstStatus) {
        ClearStatusFromID(id);
        RemoveFromStatusList(id);
    }
}

// A null list removes no status, but the three flags are cleared all the same. ClearBuffer works
// alike with flags chosen by the caller.
void CCharaFightStatus::ClearDBuffer(const std::vector<int32_t>* lstStatus) {
    ClearStatuses(lstStatus);
    ClearSpecialStatusFLAG(eSSF_Freeze | eSSF_Stun | eSSF_ElementDamage);
}

void CCharaFightStatus::ClearBuffer(const std::vector<int32_t>* lstStatus, uint32_t eFlags) {
    ClearStatuses(lstStatus);
    ClearSpecialStatusFLAG(eFlags);
}

bool CCharaFightStatus::ClearAllStatus() {
    // With no active status nothing is touched, so leftover deltas stay as well. Otherwise the id
    // list and the flags are kept, unlike in Clear, which also empties the list.
    if (m_pstBodyStatus.Count() == 0) return false;
    m_pstBodyStatus.Clear();
    m_lstKill.clear();
    m_dicDataLV2.Clear();
    return true;
}

// Runs without a check for active statuses, so it also drops deltas that outlived them. The
// special flags stay until ClearSpecialStatusFLAG.
void CCharaFightStatus::Clear() {
    m_pstBodyStatus.Clear();
    m_lstStatusID.clear();
    m_lstKill.clear();
    m_dicDataLV2.Clear();
}

// ---- Flags -----------------------------------------------------------------

void CCharaFightStatus::ApplySpecialStatusFlag(uint32_t eFlags) { Helper::_SET_FLAG(m_eSpecialStatusFlag, eFlags); }
void CCharaFightStatus::ClearSpecialStatusFLAG(uint32_t eFlags) { Helper::_CLS_FLAG(m_eSpecialStatusFlag, eFlags); }
bool CCharaFightStatus::IsStun() const { return (m_eSpecialStatusFlag & eSSF_Stun) != 0; }
bool CCharaFightStatus::IsFreeze() const { return (m_eSpecialStatusFlag & eSSF_Freeze) != 0; }

// ---- Queries ---------------------------------------------------------------

CCharacterBodyStatus* CCharaFightStatus::GetStateDataByID(int32_t nStatusID) {
    if (m_pstBodyStatus.Count() == 0) return nullptr;
    return m_pstBodyStatus.Find(nStatusID);
}

// Where several statuses share a type, the first in map order is returned. The pointer leads to
// the stored entry, so writes through it change the live status.
CCharacterBodyStatus* CCharaFightStatus::GetStateDataByType(int32_t nSpeType) {
    for (const auto& [key, status] : m_pstBodyStatus)
        if (status.nSpeType == nSpeType) return m_pstBodyStatus.Find(key);
    return nullptr;
}

template <class Fn>
int32_t CCharaFightStatus::SumStacked(Fn matches) const {
    // Summed as unsigned so that an overflow wraps around instead of being undefined. Stacks of 3
    // x 20 and 2 x 5 give 70; a status whose count or maximum is 0 or less adds nothing.
    uint32_t sum = 0;
    for (const auto& [key, status] : m_pstBodyStatus)
        if (matches(status) && status.nCount > 0 && status.nMaxCount > 0)
            sum += static_cast<uint32_t>(WrapMul(status.nCount, status.nSpeValue));
    return static_cast<int32_t>(sum);
}

int32_t CCharaFightStatus::GetStateAddDamByType(int32_t nSpeType) const {
    return SumStacked([&](const CCharacterBodyStatus& s) { return s.nSpeType == nSpeType; });
}

int32_t CCharaFightStatus::GetStateAddProByIndex(int32_t nSpeType, int32_t nSpeIndex) const {
    return SumStacked(
        [&](const CCharacterBodyStatus& s) { return s.nSpeType == nSpeType && s.nSpeIndex == nSpeIndex; });
}

// The pointers lead into the map, so use them before statuses are added or removed.
std::vector<const CCharacterBodyStatus*> CCharaFightStatus::GetWaiGongStatusList() const {
    std::vector<const CCharacterBodyStatus*> out;
    for (const auto& [key, status] : m_pstBodyStatus)
        if (status.bIsWaiGong) out.push_back(m_pstBodyStatus.Find(key));
    return out;
}

std::vector<int32_t> CCharaFightStatus::GetWaiGongStatusIDList() const {
    std::vector<int32_t> out;
    for (const auto& [key, status] : m_pstBodyStatus)
        if (status.bIsWaiGong) out.push_back(status.StatusID);
    // These are StatusID values, not map keys: an entry emptied by AddStateCount appears as -1
    // until the next CheckStatusClear.
    return out;
}

}  // namespace tolvane
