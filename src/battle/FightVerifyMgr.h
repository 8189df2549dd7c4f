#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/FightVerifyRecords.h"
#include "battle/IBattleCreature.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "messages/FightRecords.h"

namespace tolvane {

class CHero;

// The recorder of the fights the client plays on its own: it fills one
// fight record while the fight runs (fighters as they enter, one step per
// hit point, status ticks and item effects), measures the fight's durations
// and keeps the server's monster line-ups by map point. The fight protocol
// sends the record when the result window opens and hands the server's
// answer back here.
class FightVerifyMgr : public StaticInstance<FightVerifyMgr> {
public:
    using CreaturePtr = std::shared_ptr<IBattleCreature>;

    // False for cart, tournament and arena fights: those are replayed from
    // the server's own data.
    bool NeedFightVersify() const;
    // The rival side of a recorded fight is always the server's monsters.
    static bool UseServerMonster() { return true; }
    // The server's setting text: "on*...*version".
    void InitServerData(std::string_view strText);

    // A new fight (bReq, at the start request: the key goes too) or the fight
    // map being entered (the key stays: the start answer may have set it
    // already).
    void ClearData(bool bReq);
    void SetKey(int64_t lKey) { m_pFightData->lKey = lKey; }
    int64_t GetKey() const { return m_pFightData->lKey; }
    bool HasData() const { return GetKey() > 0; }
    const std::shared_ptr<SVersifyFightData>& GetFightData() const { return m_pFightData; }
    void SetWin(bool bWin) { m_pFightData->bWin = bWin; }
    void SetStartFightTime(bool bResetSort);
    // Both sides by position, ascending.
    void SortList();

    // Durations in milliseconds.
    int32_t GetFightRealTime() const;
    int32_t GetFightTime() const;
    int32_t GetFightTimeEx() const;
    // The number of steps recorded.
    int32_t GetFightRound() const { return m_nFightIndex + 1; }

    void AddMonster(const CreaturePtr& pCreature, bool bMy);
    // The special properties of the unit's equipment that bind a status.
    std::vector<int32_t> GetEquipSpeAttrStatusList(const CHero* pHero) const;

    // One hit point of an attack.
    void AddFightData(IBattleCreature* pAttacker, bool bMuchAtt, bool IsDoubleHit, int32_t nDoubleHitIndex);
    void CheckFightData(SVersifyFightDetail& step, IBattleCreature& attacker, bool bMuchAtt);
    // True when the result heals.
    bool GetResultData(SVersifyFightResult& result, IBattleCreature* pTarget, const CAttTargetResult* r);
    void AddStatusDamage(IBattleCreature* pTarget, const CAttTargetResult* r);
    void AddUseFightItem(int32_t nItemID);
    void AddItemDamage(IBattleCreature* pTarget, int32_t nDamage, int32_t nNewHP);
    void SetConnectSkill(const CreaturePtr& pAttacker, int64_t lSkillID, int32_t nMod);
    void ClearWaitConnectSkill();

    // ---- the server's monsters by map point ----
    const SFightMonsterID* GetServerFMonster(int32_t nPointID) const;
    bool CanLoadMonster(int32_t nPointID, int32_t nNpcID);
    void DeleteServerFMonster(int32_t nPointID) { m_dicFMonsterID.Remove(nPointID); }
    void AckServerFightMonster(const DictionaryView<int32_t, SFightMonsterID>* pTable);
    void AckServerFightMonster_Single(const SFightMonsterID& entry);
    void AckServerVersify(bool bSucc, bool bShowTip, bool bKill);

    bool NeedLoadTeam() const { return m_bNeedLoadTeam; }

    std::shared_ptr<SVersifyFightData> m_pFightData = std::make_shared<SVersifyFightData>();
    int32_t m_nFightIndex = -1;
    bool m_bNeedLoadTeam = false;
    int32_t m_nFightPointID = 0;
    DictionaryView<int32_t, SFightMonsterID> m_dicFMonsterID;
    bool m_bOpenVersify = false;
    int32_t m_nFightVersion = 0;
    float m_fStartFightTime = 0.0f;
    float m_fStartFightNorTime = 0.0f;
    std::weak_ptr<IBattleCreature> m_pWaitConnectAttack;
    int64_t m_lWaitConnectSkillID = 0;
    int32_t m_nWaitConnectSkillMod = 0;

private:
    void EnterFightMapForPoint();
};

extern template class StaticInstance<FightVerifyMgr>;

}  // namespace tolvane
