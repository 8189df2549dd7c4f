#pragma once

#include <cstdint>
#include <vector>

#include "battle/FightMonsterRecords.h"
#include "fight/AttackResult.h"
#include "platform/Vector3.h"

namespace tolvane {

class CFormularData;
struct CMonsterPair;

// What the battle managers read and set on a fighting creature (a monster
// or a hero unit standing on the fight map). The fighting creature class
// implements it; the monster registry hands creatures out through it, so the
// recorder and the replays never depend on the creature's other parts.
class IBattleCreature {
public:
    virtual ~IBattleCreature() = default;

    // The creature's unique id (the one the registry and the position maps use).
    virtual uint64_t GetBattleID() const = 0;
    // Battle position: 1 to 9 own side, 11 to 19 rival side.
    virtual int32_t GetPosition() const = 0;
    // The hero unit's only id; 0 for a monster.
    virtual int64_t GetHeroMonsterID() const = 0;
    virtual int32_t GetMonsterID() const = 0;
    // The creature's monster row; none for a unit without one.
    virtual const CMonsterPair* GetMonsterInfo() const = 0;
    // Attack interval in seconds.
    virtual float GetSkillCDTime() const = 0;
    virtual void SetSkillCDTime(float fSeconds) = 0;
    virtual int32_t GetHp() const = 0;
    virtual int32_t GetMaxHp() const = 0;
    virtual bool IsRed() const { return GetPosition() < 10; }
    virtual bool IsDied() const { return GetHp() < 1; }
    virtual CFormularData* GetFormularData() const = 0;
    // The target results of the current cast; null when nothing is cast.
    virtual const std::vector<CAttTargetResult>* GetCastResults() const = 0;
    // Ground position, for the distance checks of the world.
    virtual platform::Vector3 GetBattlePos() const = 0;

    // Counts one action of the creature in a replay.
    virtual void AddActCount() = 0;
    virtual int32_t GetActIndex() const = 0;
    // The attack spreads its value over several hits.
    virtual void SetArenaStatus(bool bOn) = 0;
    // The HP the server says the creature has after the step.
    virtual void SetAttackHP(int32_t nHP) = 0;

    // The record the battle display shows of this fighter; a creature that
    // knows nothing more than its id gives just that.
    virtual void GetFightMonsterInfo(CFightMonsterInfo* info) const {
        if (!info) return;
        info->Clear();
        info->m_lOnlyID = GetBattleID();
    }

    // ---- Asked by the server-fight replay when it joins a running fight ----
    // HP at the start of the fight.
    virtual int32_t GetInitHP() const { return GetMaxHp(); }
    // Queues a damage result the creature shows; false when it shows none.
    virtual bool AddDamageResult(const CAttTargetDamResult& element) {
        (void)element;
        return false;
    }
};

}  // namespace tolvane
