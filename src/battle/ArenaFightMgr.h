#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleReplay.h"
#include "battle/IBattleCreature.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "fight/AttackResult.h"
#include "fight/CTimeManger.h"
#include "messages/FightRecords.h"

namespace tolvane {

// The replay of arena, tournament and cart fights, which the server decides
// and sends as the rival's line-up and a step list. Like the step-list
// replay, plus: every step is checked against the acting creature, the
// fight engine's queue head is removed as the replay goes, the attacker and
// targets take the HP the server sends, a tournament knows which side the
// player is on, and arena fights bring rewards.
class ArenaFightMgr : public StaticInstance<ArenaFightMgr> {
public:
    using CreaturePtr = std::shared_ptr<IBattleCreature>;

    void ClearData();
    void ClearStrike() { m_pStrikeTarget.reset(); }
    void ClearTournData();
    // An arena or cart fight with its five material counts (entry 0 the
    // arena score item, entries 1 to 4 the items 1 to 4) and the items won.
    void SetServerFightData(std::shared_ptr<const SArenaFightData> pData, const std::array<int32_t, 5>& nMaterial,
                            const std::array<int64_t, 5>& nDropItemID);
    void SetServerFightDataTourn(std::shared_ptr<const SArenaFightDataEx> pData, bool bBeFight);
    void SetCurFightRanking(int32_t n) { m_nCurFightRanking = n; }

    void AddTeamMember(int32_t nPosition, uint64_t uId);
    void DelTeamMember(int32_t nPosition) { m_dicMemberID.erase(nPosition); }
    uint64_t GetMemberID(int32_t nPosition) const;

    bool IsMonster() const { return !m_pFightData || m_pFightData->bMonster; }
    std::string GetRivalName(bool bRed) const;
    std::string GetTournName(bool bRed) const;
    bool GetArenaRival(std::vector<SArenaHeroInfo>& list) const;
    bool GetArenaHeroRival(std::vector<SArenaHeroInfo>& list) const;
    bool GetAttackQueue(CTimeManger::AttackQueue& queue) const;

    // Plays the current step at a hit point.
    void GetArenaFightData(const CreaturePtr& pAttacker, std::vector<CAttTargetResult>& results);
    const SArenaFightDetail* GetFightDetail(bool bNext, bool bLast) const;
    bool CheckAttack(int32_t nPosition, bool bNext);
    bool NeedDoubleHit(const IBattleCreature* pAttacker);
    bool CheckNextAttack(int32_t nAttackPos, int32_t nTargetPos) const;
    // Removes the fight engine's queue head.
    void SkipAttack();
    void CheckSkipAttack();

    bool IsOver(bool bCheckNext) const;
    // The server's flag is the challenger's; a challenged player wins when
    // it is false.
    bool IsWin() const { return m_pFightData && (m_pFightData->bWin != m_bBeFight); }
    void CheckOver();
    void SetOver(int32_t nIndex, bool bWin);
    void SetOverEx() { SetOver(0, IsWin()); }

    bool IsNeedStrike() const { return m_bNeedStrike; }
    void IsNeedStrike(bool b) { m_bNeedStrike = b; }
    bool IsArenaFight() const { return m_bIsArenaFight; }
    void SetStartFight(bool bCan) { m_bCanFight = bCan; }
    bool IsCanStartFight() const { return m_bCanFight; }

    std::shared_ptr<const SArenaFightData> m_pFightData;
    std::shared_ptr<const SArenaFightDataEx> m_pFightDataEx;
    int32_t m_nCurFightRanking = 0;
    int32_t m_nFightIndex = -1;
    BattlePositionMap m_dicMemberID;
    DictionaryView<int32_t, int32_t> m_dicDropMaterial;
    std::vector<int64_t> m_lstDropItem;
    std::weak_ptr<IBattleCreature> m_pStrikeTarget;
    bool m_bNeedStrike = false;
    bool m_bIsArenaFight = false;
    bool m_bBeFight = false;
    bool m_bCanFight = false;

private:
    const SArenaFightDetail* StepAt(int64_t nIndex) const;
};

extern template class StaticInstance<ArenaFightMgr>;

}  // namespace tolvane
