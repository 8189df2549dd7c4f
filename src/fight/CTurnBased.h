#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "fight/CPhalanx.h"
#include "fight/CTimeManger.h"
#include "fight/CTurnBasedElement.h"

namespace tolvane {

// Turns "this unit attacks now" into attack elements and hands them to the
// game strictly one at a time: each frame, when no element is being played,
// the oldest queued one becomes current and goes to the done-attack
// callback; it stays current until the game clears it.
class CTurnBased {
public:
    // One attack.
    using CElement = CTurnBasedElement;

    using DoneAttackCommandFunction = std::function<void(const CElement&)>;

    // Queues a non-empty element; an empty one is dropped silently.
    void AddElement(const CElement& element);
    // The oldest queued element; an empty element when none is queued.
    CElement DelElement();
    void Update(float fTime, float fDTime);
    // Current element none, queue emptied, DirectMatch off.
    void Reset();
    void ResetCurElement() { m_CurElement.reset(); }
    void ClearCurElement() { m_CurElement.reset(); }
    void SetDoneAttackCommandFun(DoneAttackCommandFunction fun) { m_DoneAttackCommand = std::move(fun); }

    // An element from the arena queue's entry. A zero target, an empty slot
    // or a slot outside 0..2 is refused.
    bool MatchArena(CTimeManger::CMember* member, const CPhalanx* phalanx, uint64_t target, int32_t nSlot,
                    bool bMonsterHero);
    // An element for the member's first skill; the target found is written
    // to target.
    bool Match(CTimeManger::CMember* member, const CPhalanx* phalanx, uint64_t& target, bool bMonsterHero);
    // An element for the member's next slot, handed out at once.
    bool MatchNext(CTimeManger::CMember* member, const CPhalanx* phalanx, bool bMonsterHero);

    const std::optional<CElement>& CurElement() const { return m_CurElement; }
    bool DirectMatch() const { return m_bDirectMatch; }
    void DirectMatch(bool v) { m_bDirectMatch = v; }
    int32_t FightIndex() const { return m_nFightIndex; }
    void FightIndex(int32_t v) { m_nFightIndex = v; }
    int32_t QueuedCount() const { return static_cast<int32_t>(m_queueAttack.size()); }

private:
    // The target by the formation or the direct rule; nothing when the
    // match fails (logged).
    std::optional<uint64_t> ChooseTarget(const CTimeManger::CMember& member, const CTimeManger::CFightSkill& slot,
                                         const CPhalanx* phalanx, bool bMonsterHero) const;
    void Build(CTimeManger::CMember& member, int32_t nSlot, uint64_t target, bool bMonsterHero);

    std::deque<CElement> m_queueAttack;
    std::optional<CElement> m_CurElement;
    bool m_bDirectMatch = false;
    int32_t m_nFightIndex = -1;
    DoneAttackCommandFunction m_DoneAttackCommand;
};

}  // namespace tolvane
