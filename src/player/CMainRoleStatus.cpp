/*
 * Keeps the role's running statuses in a dictionary keyed by status class, with a parallel list of
 * status ids, and derives the bonus sums from them. Applying, adopting or restoring a status
 * changes the dictionary and the list together, then calls CheckStatusVal, which zeroes the sums
 * and adds them up again from the table rows. Expiry works from two clocks: the server time since
 * the start, and a run counter that Update advances. CheckStatusClear drops what has run out on
 * either clock and rebuilds the sums the same way.
 */
#include "player/CMainRoleStatus.h"

#include <algorithm>

#include "character/CharRecords.h"
#include "environment/GameTime.h"
#include "messages/MiscRecords.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "tables/CActivityTables.h"

namespace tolvane {

namespace {

// Start times are stamped from this clock and elapsed times measured against it, so the two can be
// subtracted directly.
int64_t Now() { return CServerTime::Instance().GetNowTime(false); }

// Durations are 32-bit seconds; a carried-over rest wraps as the server's
// own arithmetic does.
int32_t WrapSum(int64_t a, int64_t b) {
    // The sum is formed unsigned, where overflow is defined, and its low 32 bits are read back as
    // signed: 2147483647 + 1 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)));
}

}  // namespace

// A table that is not there and an id without a row both give null, so callers need a single
// check.
const CAltarBuffPair* CMainRoleStatus::Row(int32_t nBuffID) {
    const CAltarBuffTable* table = CAltarBuffTable::Instance();
    return table ? table->GetAltarBuffPair(nBuffID) : nullptr;
}

void CMainRoleStatus::RemoveFromList(int32_t nStatusID) {
    // Takes out the first match; an id that is not listed leaves the list unchanged.
    auto it = std::find(m_lstStatusID.begin(), m_lstStatusID.end(), nStatusID);
    if (it != m_lstStatusID.end()) m_lstStatusID.erase(it);
}

bool CMainRoleStatus::IsDiamondBuff(int32_t nBuffID) const { return m_pOwner && m_pOwner->IsDiamondBuff(nBuffID); }

bool CMainRoleStatus::IsWuLiangBuff(int32_t nBuffID) const { return m_pOwner && m_pOwner->IsWuLiangBuff(nBuffID); }

// Refuses just one case: the same buff is already running and has more time left than its renewal
// window. With a duration of 600 and a window of 60, 500 elapsed seconds leave 100 and the answer
// is false; 550 leave 50 and it is true.
bool CMainRoleStatus::CanAddStatus(int32_t nBuffID) const {
    const CAltarBuffPair* row = Row(nBuffID);
    if (!row) return false;
    const std::shared_ptr<CMRStatusInfo>* running = m_dicBuffer.Find(row->m_nClassIndex);
    // A free class, a row without a renewal window, or a different buff in the class can be
    // applied at once; a different one will replace the running one.
    if (!running || row->m_nCanReplacableMinTime <= 0 || (*running)->nStatusID != nBuffID) return true;
    const CMRStatusInfo& status = **running;
    const int64_t lElapsed = Now() - status.dwRealStartTime;
    return lElapsed >= status.nActualTime || row->m_nCanReplacableMinTime >= status.nActualTime - lElapsed;
}

bool CMainRoleStatus::ApplyStatus(int32_t nBuffID) {
    const CAltarBuffPair* row = Row(nBuffID);
    if (!row) return false;
    const int64_t lNow = Now();
    // The class is taken, so the existing record is overwritten in place. That keeps one status
    // per class, and holders of the shared pointer see the new values.
    if (std::shared_ptr<CMRStatusInfo>* running = m_dicBuffer.Find(row->m_nClassIndex)) {
        CMRStatusInfo& status = **running;
        // Must come before nStatusID is overwritten below, as the old id is needed to find the
        // list entry. Pushing the new id then moves the buff to the end, even when it is the same
        // one.
        RemoveFromList(status.nStatusID);
        m_lstStatusID.push_back(nBuffID);
        int32_t nTime = row->m_nKeepTimeOfStatus;
        if (row->m_nCanReplacableMinTime > 0 && status.nStatusID == nBuffID) {
            // With a duration of 600, a window of 60 and 580 seconds elapsed, 20 remain, so the
            // renewed buff lasts 620 seconds from now. At 100 elapsed, 500 remain and it gets the
            // plain 600.
            const int64_t lRemain = status.nActualTime - (lNow - status.dwRealStartTime);
            // Renewing near the end carries the rest over; earlier than the
            // renewal window the buff starts afresh.
            if (lRemain > 0 && lRemain < row->m_nCanReplacableMinTime && status.dwRealStartTime < lNow)
                nTime = WrapSum(lRemain, row->m_nKeepTimeOfStatus);
        }
        status.nStatusID = row->m_nID;
        status.nActualTime = nTime;
        status.dwRealStartTime = lNow;
        // CheckStatusClear also expires on this counter, so time left over from the previous run
        // would end the renewed buff early.
        status.fRunRealTime = 0.0f;
        status.m_bNeedSave = row->m_bSave;
    } else {
        auto status = std::make_shared<CMRStatusInfo>();
        status->nStatusID = row->m_nID;
        status->nActualTime = row->m_nKeepTimeOfStatus;
        status->dwRealStartTime = lNow;
        status->m_bNeedSave = row->m_bSave;
        m_dicBuffer.Set(row->m_nClassIndex, std::move(status));
        m_lstStatusID.push_back(nBuffID);
    }
    CheckStatusVal();
    return true;
}

// Unlike the overload by id, this takes duration and start time from the record, so a status that
// began earlier keeps its age. The table row serves to find the class.
bool CMainRoleStatus::ApplyStatus(const CMRStatusInfo* pData) {
    if (!pData) return false;
    const CAltarBuffPair* row = Row(pData->nStatusID);
    if (!row) return false;
    if (std::shared_ptr<CMRStatusInfo>* running = m_dicBuffer.Find(row->m_nClassIndex)) {
        CMRStatusInfo& status = **running;
        RemoveFromList(status.nStatusID);
        m_lstStatusID.push_back(pData->nStatusID);
        status.nStatusID = pData->nStatusID;
        status.nActualTime = pData->nActualTime;
        status.dwRealStartTime = pData->dwRealStartTime;
        status.fRunRealTime = 0.0f;
    } else {
        // Works on a copy, so later changes to the running status do not reach the caller's
        // record.
        auto status = std::make_shared<CMRStatusInfo>(*pData);
        status->fRunRealTime = 0.0f;
        m_dicBuffer.Set(row->m_nClassIndex, std::move(status));
        m_lstStatusID.push_back(pData->nStatusID);
    }
    CheckStatusVal();
    return true;
}

void CMainRoleStatus::InitStatus(const SavedStatuses& dicStatus) {
    if (dicStatus.Count() == 0) return;
    // Null entries and ids without a row are skipped. When two saved entries share a class, the
    // later one replaces the earlier, in the list as well.
    for (const auto& entry : dicStatus) {
        const std::shared_ptr<CMainRoleStatusInfo>& saved = entry.Value;
        if (!saved) continue;
        const CAltarBuffPair* row = Row(saved->GetStatusID());
        if (!row) continue;
        if (std::shared_ptr<CMRStatusInfo>* running = m_dicBuffer.Find(row->m_nClassIndex)) {
            CMRStatusInfo& status = **running;
            RemoveFromList(status.nStatusID);
            m_lstStatusID.push_back(saved->GetStatusID());
            status.nStatusID = row->m_nID;
            // The saved duration and start time are kept, so time that passed since the save
            // counts towards expiry.
            status.nActualTime = saved->GetActualTime();
            status.dwRealStartTime = saved->GetTime();
            status.m_bNeedSave = row->m_bSave;
        } else {
            auto status = std::make_shared<CMRStatusInfo>();
            status->nStatusID = row->m_nID;
            status->nActualTime = saved->GetActualTime();
            status->dwRealStartTime = saved->GetTime();
            status->m_bNeedSave = row->m_bSave;
            m_dicBuffer.Set(row->m_nClassIndex, std::move(status));
            m_lstStatusID.push_back(saved->GetStatusID());
        }
    }
    CheckStatusVal();
}

// Rebuilds the sums from zero instead of adding and subtracting single buffs. A replaced status is
// overwritten in place, so its old share could no longer be subtracted, and repeated float
// corrections would drift.
void CMainRoleStatus::CheckStatusVal() {
    Init();
    for (const auto& entry : m_dicBuffer) {
        const CMRStatusInfo& status = *entry.Value;
        const CAltarBuffPair* row = Row(status.nStatusID);
        // A status whose row is not found stays in the dictionary but adds nothing.
        if (!row) continue;
        // An endless-map buff stacks its fight values with the server's count;
        // its speeds, cool-down, view and experience count once.
        const float m = IsWuLiangBuff(status.nStatusID) ? static_cast<float>(status.nCount + 1) : 1.0f;
        m_fBuff_MoveSpeed += row->m_fMoveSpeed;
        m_fBuff_FightSpeed += row->m_nFightSpeed;
        m_fBuff_AllCDTime += row->m_fAllCDTime;
        m_fBuff_View += row->m_fSeeView;
        m_fBuff_ExpMut += row->m_fExpMut;
        // From here on the endless-map factor applies: with nCount 2, m is 3 and a row value of 10
        // adds 30. For other buffs m is 1.
        m_fBuff_LiLianMut += row->m_fLiLianMut * m;
        m_fBuff_MoneyMut += row->m_fMoneyMut * m;
        m_fBuff_AllDef += row->m_fAllDef * m;
        m_fBuff_AllHP += row->m_fAllHP * m;
        m_fBuff_AllDamDeep += row->m_fAllDamDeep * m;
        m_fBuff_AllDamCut += row->m_fAllDamCut * m;
        m_fBuff_AllHit += row->m_fAllHit * m;
        m_fBuff_AllMiss += row->m_fAllMiss * m;
        m_fBuff_AllCrit += row->m_fAllCrit * m;
        m_fBuff_AllCritDef += row->m_fAllCritDef * m;
        m_fBuff_AllToughness += row->m_fAllToughness * m;
        m_fBuff_AllStrickBack += row->m_fAllStrickBack * m;
        m_fBuff_AllDoubleHit += row->m_fAllDoubleHit * m;
        m_fBuff_AllRestoreHPAfterBattle += row->m_fAllRestoreHPAfterBattle * m;
        // Classes below 1 fold into key 0, whose sum GetBuff_AllAttByType adds for each attack
        // type. Buffs that share a key add up.
        const int32_t nClass = row->m_nAllAttackClass < 1 ? 0 : row->m_nAllAttackClass;
        float fAtt = 0.0f;
        m_dicBuff_AllAtt.TryGetValue(nClass, fAtt);
        m_dicBuff_AllAtt.Set(nClass, fAtt + row->m_fAllAtt * m);
    }
    // A sight buff that came or went changes how far the role sees.
    GameTime::Instance().UpdateView();
}

void CMainRoleStatus::Update(float fTime, float fElsp) {
    (void)fTime;
    // Advances the second clock, which runs on the elapsed time passed in and not on the server
    // time.
    for (const auto& entry : m_dicBuffer) entry.Value->fRunRealTime += fElsp;
}

// Works in two passes, first collecting the classes that ran out and then removing them, because
// removing entries while walking the dictionary would disturb the walk.
bool CMainRoleStatus::CheckStatusClear(std::vector<int32_t>& lstKillStatus) {
    if (m_dicBuffer.Count() == 0) return false;
    const int64_t lNow = Now();
    for (const auto& entry : m_dicBuffer) {
        CMRStatusInfo& status = *entry.Value;
        if (status.nActualTime <= 0) continue;
        // Whichever clock gets there first ends the status: a duration of 600 ends after 600
        // server seconds or once the run counter reaches 600.
        const bool bOut = lNow - status.dwRealStartTime >= status.nActualTime ||
                          status.fRunRealTime >= static_cast<float>(status.nActualTime);
        if (!bOut || IsDiamondBuff(status.nStatusID)) continue;
        status.dwRealStartTime = 0;
        m_lstKill.push_back(entry.Key);
        RemoveFromList(status.nStatusID);
        lstKillStatus.push_back(status.nStatusID);
    }
    // Nothing ran out, so the sums still hold and the rebuild is spared.
    if (m_lstKill.empty()) return false;
    for (const int32_t nClass : m_lstKill) {
        // This copy of the pointer keeps the record alive after Remove, since its flag and id are
        // still read below.
        std::shared_ptr<CMRStatusInfo> status;
        if (!m_dicBuffer.TryGetValue(nClass, status)) continue;
        m_dicBuffer.Remove(nClass);
        // The owner is told just about statuses flagged for saving; the others simply vanish from
        // here.
        if (status->m_bNeedSave && m_pOwner) m_pOwner->RemoveMainRoleStatus(status->nStatusID);
    }
    m_lstKill.clear();
    CheckStatusVal();
    return true;
}

// Zeroes the sums but leaves the statuses running, so CheckStatusVal has to follow if their
// bonuses are to count again.
void CMainRoleStatus::Init() {
    m_fBuff_MoveSpeed = 0.0f;
    m_fBuff_FightSpeed = 0;
    m_fBuff_ExpMut = 0.0f;
    m_fBuff_LiLianMut = 0.0f;
    m_fBuff_MoneyMut = 0.0f;
    m_dicBuff_AllAtt.Clear();
    m_fBuff_AllDef = 0.0f;
    m_fBuff_AllCDTime = 0.0f;
    m_fBuff_View = 0.0f;
    m_fBuff_AllHP = 0.0f;
    m_fBuff_AllDamDeep = 0.0f;
    m_fBuff_AllDamCut = 0.0f;
    m_fBuff_AllHit = 0.0f;
    m_fBuff_AllMiss = 0.0f;
    m_fBuff_AllCrit = 0.0f;
    m_fBuff_AllCritDef = 0.0f;
    m_fBuff_AllToughness = 0.0f;
    m_fBuff_AllStrickBack = 0.0f;
    m_fBuff_AllDoubleHit = 0.0f;
    m_fBuff_AllRestoreHPAfterBattle = 0.0f;
}

void CMainRoleStatus::ClearAllStatus() {
    Init();
    m_dicBuffer.Clear();
    m_lstStatusID.clear();
    m_lstKill.clear();
}

// Brings the run counter in line with the server clock: a status started at 1000 gets 250 when the
// time is 1250. Useful after start times were taken over from outside, as those may lie well in
// the past.
void CMainRoleStatus::InitStatusRunTime() {
    const int64_t lNow = Now();
    for (const auto& entry : m_dicBuffer)
        entry.Value->fRunRealTime = static_cast<float>(lNow - entry.Value->dwRealStartTime);
}

float CMainRoleStatus::GetBuff_AllAttByType(int32_t nType) const {
    float fAll = 0.0f;
    m_dicBuff_AllAtt.TryGetValue(0, fAll);
    float fType = 0.0f;
    // The check keeps key 0 from counting twice. With 5 under key 0 and 3 under key 2, type 2
    // gives 8 and type 0 gives 5.
    if (nType > 0) m_dicBuff_AllAtt.TryGetValue(nType, fType);
    return fAll + fType;
}

}  // namespace tolvane
