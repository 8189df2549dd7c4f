/*
 * Picks the next attacker each frame and asks the turn-based queue to build its attack. Update
 * passes its gates in order (start time, pause, member list, opening wait), then picks from the
 * arena queue or by running time and marks the accepted unit as waiting. While that mark is set,
 * the unit neither gains running time nor enters the cool-down pick. Set-up order matters: members
 * go in before the arena queue, because adopting the queue drops entries whose attacker is not a
 * member.
 */
#include "fight/CTimeManger.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/DebugCustom.h"
#include "core/Rounding.h"
#include "fight/CPhalanx.h"
#include "fight/CTurnBased.h"

namespace tolvane {

// ---- CMember ---------------------------------------------------------------

void CTimeManger::CMember::Init() {
    m_nOnlyID = 0;
    for (CFightSkill& slot : m_lstFightSkill) slot.Init();
    m_bAutoReset = false;
    m_bInterrupt = false;
    m_bWaitUseSkill = false;
    m_bAddCDTime = false;
    m_bFirstAttack = true;
}

// Slot 0 is also the answer when all three slots are empty, so a caller must still check that the
// slot holds a skill, as CTurnBased::Match does.
int32_t CTimeManger::CMember::GetFirstAttackIndex() const {
    for (int32_t slot = 0; slot < 3; ++slot)
        if (m_lstFightSkill[static_cast<size_t>(slot)].m_nSkillID > 0) return slot;
    return 0;
}

int64_t CTimeManger::CMember::GetSkillID(int32_t nSlot) const {
    if (nSlot < 0 || nSlot >= 3) return 0;
    return m_lstFightSkill[static_cast<size_t>(nSlot)].m_nSkillID;
}

void CTimeManger::CMember::FinalCDTime() {
    // The product is taken in single precision before it is rounded: 0.0005f
    // times 1000 is exactly 0.5 there, a tie that goes to 0.
    const float milliseconds = m_fCDTime * 1000.0f;
    m_nCDTime = RoundHalfEvenToInt32(milliseconds);
}

// The slot's cool-down is left at 0, which IsEmpty does not accept. Set m_fCDTime above 0 before
// AddMember, or a unit with no other usable slot is turned away.
void CTimeManger::CMember::AddFightSkill(int32_t nSlot, int64_t nSkillID, int32_t nLevel) {
    if (nSlot < 0 || nSlot >= 3) return;
    CFightSkill& slot = m_lstFightSkill[static_cast<size_t>(nSlot)];
    slot.m_nSkillLevel = nLevel;
    slot.m_nSkillID = nSkillID;
    slot.m_fCDTime = 0.0f;
    slot.m_fTime = 0.0f;
    slot.m_bAvail = false;
}

bool CTimeManger::CMember::IsEmpty() const {
    if (m_nOnlyID == 0) return true;
    return std::none_of(m_lstFightSkill.begin(), m_lstFightSkill.end(), [](const CFightSkill& s) {
        return s.m_nSkillID >= 1 && s.m_fTime >= 0.0f && s.m_fCDTime > 0.0f;
    });
}

// ---- Members ---------------------------------------------------------------

void CTimeManger::Reset() {
    m_lst.clear();
    m_bPause = false;
    m_fScalRate = 1.0f;
    m_fStartTime = 0.0f;
    m_fHoldTime = 300.0f;
    m_bArenaFight = false;
    // Empties the shared queue in place, so whoever handed it over sees it emptied too. The wait
    // time, the tournament flag and the over-fight callback survive a reset.
    m_lstAttackQueue->clear();
    m_fNullAttackTime = 0.0f;
    m_lPreAttackID = 0;
}

void CTimeManger::AddMember(const MemberPtr& member) {
    if (!member || member->IsEmpty()) return;
    member->m_nTime = 0;
    // Duplicates are told by pointer, not by id. Adding a present member again does not list it
    // twice but does restart its running time.
    if (std::find(m_lst.begin(), m_lst.end(), member) == m_lst.end()) m_lst.push_back(member);
}

bool CTimeManger::DelMember(const MemberPtr& member) {
    auto it = std::find(m_lst.begin(), m_lst.end(), member);
    if (it == m_lst.end()) return false;
    m_lst.erase(it);
    return true;
}

bool CTimeManger::DelMember(uint64_t nOnlyID) {
    // The exact lookup matters here: with bOnly false, an unknown id would yield the last member
    // and delete that one.
    const MemberPtr member = GetMember(nOnlyID, true);
    if (!member) return false;
    return DelMember(member);
}

CTimeManger::MemberPtr CTimeManger::GetMember(uint64_t nOnlyID, bool bOnly) const {
    if (nOnlyID == 0 || m_lst.empty()) return nullptr;
    for (const MemberPtr& m : m_lst)
        if (m && m->m_nOnlyID == nOnlyID && !m->IsEmpty()) return m;
    return bOnly ? nullptr : m_lst.back();
}

bool CTimeManger::GetIsWaitUseSkill(uint64_t nOnlyID) const {
    const MemberPtr member = GetMember(nOnlyID, false);
    return member && member->m_bWaitUseSkill;
}

void CTimeManger::SortList() {
    // The comparison reads both pointers unchecked and relies on AddMember keeping nulls out.
    // Units with equal positions keep their order, which also settles ties in FindAttack.
    std::stable_sort(m_lst.begin(), m_lst.end(),
                     [](const MemberPtr& a, const MemberPtr& b) { return a->m_nPosIndex < b->m_nPosIndex; });
}

// ---- Arena queue -----------------------------------------------------------

void CTimeManger::SetArenaFight(bool b) {
    m_bArenaFight = b;
    if (!b) {
        m_lstAttackQueue->clear();
        m_lPreAttackID = 0;
    }
}

void CTimeManger::SetArenaAttackQueue(std::shared_ptr<AttackQueue> queue) {
    // A null queue becomes an empty one, so the other methods can use the pointer without a check.
    m_lstAttackQueue = queue ? std::move(queue) : std::make_shared<AttackQueue>();
    CheckArenaQueue();
}

void CTimeManger::CheckArenaQueue() {
    // The members' ids side by side: a queue holds a fight's whole order of
    // attacks, each entry checked against every member.
    std::vector<uint64_t> ids;
    ids.reserve(m_lst.size());
    for (const MemberPtr& m : m_lst)
        if (m) ids.push_back(m->m_nOnlyID);
    // Only the attacker is looked up; an entry whose target is not a member stays.
    std::erase_if(*m_lstAttackQueue, [&](const CAttackData& entry) {
        return std::find(ids.begin(), ids.end(), entry.lAttackID) == ids.end();
    });
}

uint64_t CTimeManger::GetArenaAttack() const {
    return m_lstAttackQueue->empty() ? 0 : m_lstAttackQueue->front().lAttackID;
}

uint64_t CTimeManger::GetArenaTarget() const {
    return m_lstAttackQueue->empty() ? 0 : m_lstAttackQueue->front().lTargetID;
}

int32_t CTimeManger::GetArenaAttackSkillIndex() const {
    return m_lstAttackQueue->empty() ? 0 : m_lstAttackQueue->front().nSkillIndex;
}

uint64_t CTimeManger::GetArenaAttackByIndex(int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(m_lstAttackQueue->size())) return 0;
    return (*m_lstAttackQueue)[static_cast<size_t>(nIndex)].lAttackID;
}

void CTimeManger::PopArenaAttack() {
    if (m_lstAttackQueue->empty()) return;
    m_lPreAttackID = m_lstAttackQueue->front().lAttackID;
    m_lstAttackQueue->pop_front();
}

bool CTimeManger::IsArenaOver() const { return !m_bArenaFight || m_lstAttackQueue->empty(); }

bool CTimeManger::CanArenaAttack(uint64_t nOnlyID) const {
    return !m_lstAttackQueue->empty() && m_lstAttackQueue->front().lAttackID == nOnlyID;
}

// ---- Picking ---------------------------------------------------------------

CTimeManger::MemberPtr CTimeManger::FindAttackEx() {
    if (m_bPause || !m_bArenaFight) return nullptr;
    uint64_t attacker = GetArenaAttack();
    for (int32_t attempt = 0; attempt < kFindAttempts; ++attempt) {
        if (attacker != 0) {
            const MemberPtr m = GetMember(attacker, false);
            if (!m) continue;  // the same head again; the attempt counts
            // GetMember may return the last member for an unknown id, so the id is compared before
            // the head counts as found. A head of a missing unit is dropped below; with twelve
            // such heads, ten go in this frame and two in the next. A found head stays queued.
            if (m->m_nOnlyID == attacker) return m;
        }
        PopArenaAttack();
        attacker = GetArenaAttack();
    }
    return nullptr;
}

CTimeManger::MemberPtr CTimeManger::FindAttack() const {
    if (m_bPause) return nullptr;
    MemberPtr best;
    int32_t bestSurplus = 0;
    for (const MemberPtr& m : m_lst) {
        if (!m || m->m_bWaitUseSkill || m->m_bInterrupt || m->m_nTime < m->m_nCDTime) continue;
        if (m_bArenaFight) {
            if (CanArenaAttack(m->m_nOnlyID)) return m;
            continue;
        }
        const int32_t surplus = WrapSub(m->m_nTime, m->m_nCDTime);
        // Strictly greater than 0, so a unit exactly at its interval waits for a later frame. Of
        // 2016 ms against 2000 and 1550 against 1500, the second wins with 50 over 16; on a tie
        // the earlier in the list wins.
        if (surplus > bestSurplus) {
            best = m;
            bestSurplus = surplus;
        }
    }
    return best;
}

void CTimeManger::UpdateMemberFightCount(uint64_t nOnlyID) {
    const MemberPtr member = GetMember(nOnlyID, false);
    if (!member) return;
    member->m_bWaitUseSkill = true;
    uint32_t smallest = 0;
    bool any = false;
    for (const MemberPtr& m : m_lst) {
        if (!m || m->m_nCount < 1) continue;
        // Squared as unsigned because a count such as 50000 gives 2500000000, which does not fit a
        // signed 32-bit integer.
        const uint32_t square = static_cast<uint32_t>(m->m_nCount) * static_cast<uint32_t>(m->m_nCount);
        if (!any || square < smallest) smallest = square;
        any = true;
    }
    if (smallest >= 1 && member->m_nCDTime > 0)
        member->m_nCount = static_cast<int32_t>(smallest / static_cast<uint32_t>(member->m_nCDTime));
}

// ---- The frame -------------------------------------------------------------

void CTimeManger::TickMembers(float fDTime) {
    const int32_t nElapsed = SaturatingFloatToInt32(static_cast<double>(fDTime * 1000.0f));
    // A frame of zero or negative length adds nothing, so running times do not move backwards.
    if (nElapsed <= 0) return;
    for (const MemberPtr& m : m_lst)
        if (m && !m->m_bWaitUseSkill && !m->m_bInterrupt) m->m_nTime = WrapAdd(m->m_nTime, nElapsed);
}

void CTimeManger::Update(float fTime, float fDTime) {
    // A start time of 0, as Reset leaves it, keeps the manager idle until a positive one is set.
    if (m_fStartTime <= 0.0f) return;
    if (m_bPause) {
        m_fPauseHoldTime = m_fPauseHoldTime + fDTime;
        if (m_fPauseHoldTime < m_fPauseMaxHoldTime) return;
        // The game never closed the pause: open it and drop the hanging
        // element, and go on picking in this frame.
        m_fPauseHoldTime = 0.0f;
        m_bPause = false;
        if (m_TurnBased && m_TurnBased->CurElement()) m_TurnBased->ClearCurElement();
    }
    if (m_lst.empty()) return;
    // Cleared on an unpaused frame, so the 15 s limit measures one long pause and not the sum of
    // several short ones.
    m_fPauseHoldTime = 0.0f;
    // Picking begins once 0.5 s has built up, and running times do not grow meanwhile. SetWaitTime
    // shifts this: starting from -1 gives a wait of 1.5 s.
    if (m_fWaitTime < 0.5f) {
        m_fWaitTime = m_fWaitTime + fDTime;
        return;
    }

    // Outside the attack queue the units' intervals decide: each one's
    // running time grows by the frame's milliseconds while nothing plays,
    // and the unit furthest past its interval attacks.
    if (!m_bArenaFight) TickMembers(fDTime);
    const MemberPtr member = m_bArenaFight ? FindAttackEx() : FindAttack();
    if (!member) {
        if (!m_bArenaFight) return;
        // The callback can run again on each following frame while arena mode stays on and the
        // queue empty, so it must bear repeated calls.
        if (IsArenaOver()) {
            OverFight();
            return;
        }
        // Entries remain but no attacker was found. After 10 s of such frames the head is dropped
        // so that the queue can move on.
        m_fNullAttackTime = m_fNullAttackTime + fDTime;
        if (m_fNullAttackTime >= m_fNullAttackMaxTime) {
            m_fNullAttackTime = 0.0f;
            PopArenaAttack();
            DebugCustom::LogError("not find attack");
        }
        return;
    }

    m_fNullAttackTime = 0.0f;
    if (m_bArenaFight && IsArenaOver()) {
        OverFight();
        return;
    }
    if (!m_TurnBased) return;
    if (m_Phalanx && !m_Phalanx->IsHaveEnmity(member->m_nOnlyID)) {
        if (m_bArenaFight) OverFight();
        return;
    }
    (void)fTime;
    // Stays 0 when Match aims by the direct rule; the lookup at the end then finds no member and
    // leaves the skill indexes alone.
    uint64_t target = 0;
    bool accepted = false;
    if (m_bArenaFight) {
        target = GetArenaTarget();
        accepted =
            m_TurnBased->MatchArena(member.get(), m_Phalanx, target, GetArenaAttackSkillIndex(), member->m_bAutoReset);
    } else {
        accepted = m_TurnBased->Match(member.get(), m_Phalanx, target, member->m_bAutoReset);
    }
    if (!accepted) {
        // A refused unit stays pickable and keeps its running time, so it can be tried again in
        // the next frame.
        member->m_bWaitUseSkill = false;
        return;
    }
    member->m_bWaitUseSkill = true;
    // The running time restarts only on acceptance. In arena mode it is not used, and the queue
    // head is not removed here: PopArenaAttack has to be called before the next entry can come up.
    if (!m_bArenaFight) member->m_nTime = 0;
    if (const MemberPtr targetMember = GetMember(target, false))
        targetMember->m_nAttSkillIndex = targetMember->GetFirstAttackIndex();
}

}  // namespace tolvane
