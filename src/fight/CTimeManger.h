#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace tolvane {

class CPhalanx;
class CTurnBased;

// Decides frame by frame which unit attacks next. In arena mode (ranking
// arena, tournament and server-decided fights) an attack queue handed over
// by the set-up fixes the attackers, targets and skill slots, replayed one
// attack at a time; the turn-based queue builds each attack element and the
// game pauses the manager while the attack plays. Outside arena mode (the
// fights the client decides alone) each unit's running time grows by the
// frame time while no attack plays, and the cool-down pick chooses the unit
// furthest past its interval; its running time starts again from 0.
class CTimeManger {
public:
    // One skill slot of a unit.
    class CFightSkill {
    public:
        void Init() { *this = CFightSkill{}; }

        float m_fCDTime = 0.0f;  // seconds
        float m_fTime = 0.0f;
        int64_t m_nSkillID = 0;  // 0 or less: empty slot
        int32_t m_nSkillLevel = 0;
        bool m_bAvail = false;  // aims at the own camp
    };

    // One fighting unit.
    class CMember {
    public:
        CMember() { Init(); }
        // Slots, flags and id; cool-downs, counters and position stay.
        void Init();

        int32_t GetFirstAttackIndex() const;
        int64_t GetSkillID(int32_t nSlot) const;
        // m_nCDTime = m_fCDTime x 1000 in single precision, rounded half to
        // even: 0.0005 s gives 0 ms, 0.0015 s gives 2 ms.
        void FinalCDTime();
        void AddFightSkill(int32_t nSlot, int64_t nSkillID, int32_t nLevel);
        // Not empty once the id is set and one slot holds a skill with a
        // running time of at least 0 and a cool-down above 0.
        bool IsEmpty() const;

        float m_fCDTime = 0.0f;  // seconds
        int32_t m_nCDTime = 0;   // milliseconds
        int32_t m_nTime = 0;
        uint64_t m_nOnlyID = 0;
        std::array<CFightSkill, 3> m_lstFightSkill{};
        bool m_bAutoReset = false;  // becomes the element's m_bMonsterHero
        bool m_bInterrupt = false;
        bool m_bWaitUseSkill = false;
        bool m_bAddCDTime = false;
        int32_t m_nPosIndex = 0;
        int32_t m_nCount = 0;
        int32_t m_nAttSkillIndex = 0;
        bool m_bFirstAttack = true;
    };

    // One entry of the arena attack queue.
    class CAttackData {
    public:
        void Init() { *this = CAttackData{}; }

        uint64_t lAttackID = 0;
        uint64_t lTargetID = 0;
        int32_t nSkillIndex = 0;
    };

    using MemberPtr = std::shared_ptr<CMember>;
    using AttackQueue = std::deque<CAttackData>;
    using OverFightCommandFunction = std::function<void()>;

    static constexpr float m_fPauseMaxHoldTime = 15.0f;
    static constexpr float m_fNullAttackMaxTime = 10.0f;
    // Heads dropped per frame while looking for the queue's attacker.
    static constexpr int32_t kFindAttempts = 10;

    // The queue and formation belong to the fight engine, which outlives the
    // manager's use of them.
    void Init(CTurnBased* turnBased, CPhalanx* phalanx) {
        m_TurnBased = turnBased;
        m_Phalanx = phalanx;
    }
    void Update(float fTime, float fDTime);
    void Reset();
    void StartPause() { m_bPause = true; }
    void ClosePause() { m_bPause = false; }

    void AddMember(const MemberPtr& member);
    bool DelMember(const MemberPtr& member);
    bool DelMember(uint64_t nOnlyID);
    // The first present, non-empty member with the id. On a miss: none with
    // bOnly, else the last member of the list, whatever it is; callers that
    // need the exact member compare the id.
    MemberPtr GetMember(uint64_t nOnlyID, bool bOnly) const;
    bool GetIsWaitUseSkill(uint64_t nOnlyID) const;
    int32_t GetMemberCount() const { return static_cast<int32_t>(m_lst.size()); }
    // By ascending position index.
    void SortList();

    void SetArenaFight(bool b);
    bool IsArenaFight() const { return m_bArenaFight; }
    void SetTournFight(bool b) { m_bTourn = b; }
    bool IsTournFight() const { return m_bTourn; }
    // Adopts the caller's queue (no copy) and drops entries of non-members.
    void SetArenaAttackQueue(std::shared_ptr<AttackQueue> queue);
    void CheckArenaQueue();
    uint64_t GetArenaAttack() const;
    uint64_t GetArenaTarget() const;
    int32_t GetArenaAttackSkillIndex() const;
    uint64_t GetArenaAttackByIndex(int32_t nIndex) const;
    void PopArenaAttack();
    bool IsArenaOver() const;
    bool CanArenaAttack(uint64_t nOnlyID) const;

    // The attacker of the queue head, dropping up to ten stale heads.
    MemberPtr FindAttackEx();
    // The cool-down pick.
    MemberPtr FindAttack() const;
    void UpdateMemberFightCount(uint64_t nOnlyID);

    void SetOverFightCommandFun(OverFightCommandFunction fun) { m_pOverFightCommand = std::move(fun); }
    void SetWaitTime(float t) { m_fWaitTime = t; }
    float GetWaitTime() const { return m_fWaitTime; }

    float StartTime() const { return m_fStartTime; }
    void StartTime(float v) { m_fStartTime = v; }
    float HoldTime() const { return m_fHoldTime; }
    void HoldTime(float v) { m_fHoldTime = v; }
    float ScalRate() const { return m_fScalRate; }
    void ScalRate(float v) { m_fScalRate = v; }
    bool Pause() const { return m_bPause; }

    const std::vector<MemberPtr>& Members() const { return m_lst; }
    uint64_t PreAttackID() const { return m_lPreAttackID; }
    float PauseHoldTime() const { return m_fPauseHoldTime; }
    float NullAttackTime() const { return m_fNullAttackTime; }

private:
    // Adds the frame's milliseconds to every unit that neither waits for its
    // skill nor is interrupted.
    void TickMembers(float fDTime);
    void OverFight() const {
        if (m_pOverFightCommand) m_pOverFightCommand();
    }

    float m_fStartTime = 0.0f;
    float m_fHoldTime = 300.0f;
    float m_fScalRate = 1.0f;
    bool m_bPause = false;
    std::vector<MemberPtr> m_lst;
    CTurnBased* m_TurnBased = nullptr;
    CPhalanx* m_Phalanx = nullptr;
    float m_fPauseHoldTime = 0.0f;
    bool m_bArenaFight = false;
    bool m_bTourn = false;
    std::shared_ptr<AttackQueue> m_lstAttackQueue = std::make_shared<AttackQueue>();
    float m_fNullAttackTime = 0.0f;
    OverFightCommandFunction m_pOverFightCommand;
    float m_fWaitTime = 0.0f;
    uint64_t m_lPreAttackID = 0;
};

}  // namespace tolvane
