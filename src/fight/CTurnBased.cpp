/*
 * Builds attack elements from a unit's skill slots and plays them out in the order they were
 * queued. MatchArena takes its target from the caller, while Match and MatchNext find one through
 * ChooseTarget; all three go through Build and AddElement into the queue. Update moves the oldest
 * element into the current place and calls the game back, then does nothing more until that place
 * is cleared.
 */
#include "fight/CTurnBased.h"

#include "core/DebugCustom.h"

namespace tolvane {

namespace {

// The range check comes first because callers pass slots that may lie outside the array: MatchNext
// asks for slot 3 after slot 2, and the false answer ends the chain.
bool HasSkill(const CTimeManger::CMember& member, int32_t nSlot) {
    return nSlot >= 0 && nSlot < 3 && member.m_lstFightSkill[static_cast<size_t>(nSlot)].m_nSkillID > 0;
}

}  // namespace

bool CTurnBased::CElement::IsEmpty() const {
    return !(m_nAttackerID != 0 && m_nTargeterID != 0 && m_nSkillID != 0 && m_nSkillLevel != 0 &&
             m_fSkillCDTime > 0.0f);
}

void CTurnBased::AddElement(const CElement& element) {
    if (element.IsEmpty()) return;
    m_queueAttack.push_back(element);
}

CTurnBased::CElement CTurnBased::DelElement() {
    if (m_queueAttack.empty()) return CElement{};
    CElement element = m_queueAttack.front();
    m_queueAttack.pop_front();
    return element;
}

void CTurnBased::Update(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (m_CurElement || m_queueAttack.empty()) return;
    // Made current before the callback runs, so the callback already sees it through CurElement.
    m_CurElement = DelElement();
    if (m_DoneAttackCommand) m_DoneAttackCommand(*m_CurElement);
}

void CTurnBased::Reset() {
    m_CurElement.reset();
    m_queueAttack.clear();
    m_bDirectMatch = false;
}

// The slot is not checked here; callers must have passed HasSkill. AddElement may still drop the
// result, for example for a skill level or cool-down of 0, so a true answer from the match methods
// does not prove that an element was queued.
void CTurnBased::Build(CTimeManger::CMember& member, int32_t nSlot, uint64_t target, bool bMonsterHero) {
    const CTimeManger::CFightSkill& slot = member.m_lstFightSkill[static_cast<size_t>(nSlot)];
    CElement element;
    element.m_nAttackerID = member.m_nOnlyID;
    element.m_nTargeterID = target;
    element.m_nSkillID = slot.m_nSkillID;
    element.m_nSkillLevel = slot.m_nSkillLevel;
    element.m_fSkillCDTime = slot.m_fCDTime;
    element.m_bMonsterHero = bMonsterHero;
    element.m_nFightIndex = m_nFightIndex;
    element.m_nCurAttSkillIndex = nSlot;
    AddElement(element);
}

std::optional<uint64_t> CTurnBased::ChooseTarget(const CTimeManger::CMember& member,
                                                 const CTimeManger::CFightSkill& slot, const CPhalanx* phalanx,
                                                 bool bMonsterHero) const {
    if (m_bDirectMatch) {
        // Without a formation there is nobody to aim at; the element is
        // dropped for its zero target.
        if (!phalanx) return uint64_t{0};
        // For an ordinary unit, a skill with m_bAvail false takes the first id and one with true
        // the second; bMonsterHero swaps the two.
        return slot.m_bAvail == bMonsterHero ? phalanx->GetOnlyID_Bule() : phalanx->GetOnlyID_Red();
    }
    if (!phalanx) return std::nullopt;
    const CPhalanx::MemberPtr entry = phalanx->GetMember(member.m_nOnlyID);
    // Zero differs from nullopt: the match is still accepted, but the element is dropped for its
    // zero target.
    if (!entry) return uint64_t{0};
    const uint64_t target = phalanx->Match(entry.get(), slot.m_bAvail);
    if (target == 0) {
        DebugCustom::LogError("匹配敌人失败!");
        return std::nullopt;
    }
    return target;
}

bool CTurnBased::MatchArena(CTimeManger::CMember* member, const CPhalanx* phalanx, uint64_t target, int32_t nSlot,
                            bool bMonsterHero) {
    (void)phalanx;
    if (!member || !HasSkill(*member, nSlot) || target == 0) return false;
    member->m_nAttSkillIndex = nSlot;
    Build(*member, nSlot, target, bMonsterHero);
    return true;
}

bool CTurnBased::Match(CTimeManger::CMember* member, const CPhalanx* phalanx, uint64_t& target, bool bMonsterHero) {
    if (!member) return false;
    const int32_t nSlot = member->GetFirstAttackIndex();
    if (!HasSkill(*member, nSlot)) return false;
    const auto chosen =
        ChooseTarget(*member, member->m_lstFightSkill[static_cast<size_t>(nSlot)], phalanx, bMonsterHero);
    if (!chosen) return false;
    if (!m_bDirectMatch && *chosen != 0) target = *chosen;
    member->m_nAttSkillIndex = nSlot;
    Build(*member, nSlot, *chosen, bMonsterHero);
    return true;
}

bool CTurnBased::MatchNext(CTimeManger::CMember* member, const CPhalanx* phalanx, bool bMonsterHero) {
    if (!member) return false;
    // Slots are taken strictly in turn: with skills in 0 and 2 but none in 1, the chain ends after
    // 0.
    const int32_t nSlot = member->m_nAttSkillIndex + 1;
    if (!HasSkill(*member, nSlot)) return false;
    const auto chosen =
        ChooseTarget(*member, member->m_lstFightSkill[static_cast<size_t>(nSlot)], phalanx, bMonsterHero);
    if (!chosen) return false;
    member->m_nAttSkillIndex = nSlot;
    // Cleared only once a target is known, so a refusal leaves the playing element alone. It must
    // come before Update, which hands out nothing while an element is current; older queued
    // elements still go first.
    m_CurElement.reset();
    Build(*member, nSlot, *chosen, bMonsterHero);
    Update(0.0f, 0.0f);
    return true;
}

}  // namespace tolvane
