#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/IBattleCreature.h"
#include "core/Singleton.h"
#include "fight/AttackResult.h"
#include "fight/CTimeManger.h"
#include "messages/FightRecords.h"

namespace tolvane {

// Server-decided fights of the first version: the server computes the whole
// fight and sends its steps; the client plays them back. The manager maps
// battle positions to creatures, builds the fight engine's attack queue,
// turns the current step into the attack results the attack state shows and
// ends the fight with the server's verdict when the steps run out.
class ServerFightMgr : public StaticInstance<ServerFightMgr> {
public:
    using CreaturePtr = std::shared_ptr<IBattleCreature>;
    using StepList = std::vector<SArenaFightDetail>;

    void ClearData();
    void ClearStrike() { m_pStrikeTarget.reset(); }
    int64_t GetKey() const { return m_pFightData ? m_pFightData->lKey : 0; }
    bool HasData() const { return m_pFightData && m_pFightData->lKey > 0; }
    // Takes a new fight; true when it may be played (the caller enters the
    // fight map only then). The same key again is ignored.
    bool SetServerFightData(std::shared_ptr<const SServerFightData> pData, std::shared_ptr<const StepList> pSteps);
    bool CheckHeroPos();

    void AddTeamMember(int32_t nPosition, uint64_t uId);
    void DelTeamMember(int32_t nPosition) { m_dicMemberID.erase(nPosition); }
    // 0 for a position not in the map.
    uint64_t GetMemberID(int32_t nPosition) const;

    bool GetHeroRival(std::vector<SServerFightCharData>& list) const;
    bool GetMonsterRival(std::vector<SServerFightCharData>& list) const;
    bool IsMonster() const { return !m_pFightData || m_pFightData->bMonster; }

    bool GetAttackQueue(CTimeManger::AttackQueue& queue) const;
    // Plays the current step at a hit point; true when results came out.
    bool GetAttackFightData(const CreaturePtr& pAttacker, std::vector<CAttTargetResult>& results);
    const SArenaFightDetail* GetFightDetail(bool bNext) const;
    bool CheckAttack(int32_t nPosition, bool bNext);
    bool NeedDoubleHit(const IBattleCreature* pAttacker);

    bool IsOver(bool bCheckNext) const;
    bool IsWin() const { return m_pFightData && m_pFightData->bWin; }
    void CheckOver();
    void SetOver(bool bWin);

    bool IsNeedStrike() const { return m_bNeedStrike; }
    void IsNeedStrike(bool b) { m_bNeedStrike = b; }
    bool IsNeedDoubleHit() const { return m_bNeedDoubleHit; }
    bool NeedLoadTeam() const { return m_bNeedLoadTeam; }

    std::shared_ptr<const SServerFightData> m_pFightData;
    std::shared_ptr<const StepList> m_pvFightDetail;
    int32_t m_nFightIndex = -1;
    std::map<int32_t, uint64_t> m_dicMemberID;
    bool m_bNeedStrike = false;
    bool m_bNeedDoubleHit = false;
    bool m_bNeedLoadTeam = false;
    std::weak_ptr<IBattleCreature> m_pStrikeTarget;

private:
    const SArenaFightDetail* StepAt(int64_t nIndex) const;
    bool GetRival(const ServerFightUnitSlots& from, std::vector<SServerFightCharData>& list) const;
};

extern template class StaticInstance<ServerFightMgr>;

}  // namespace tolvane
