/*
 * Turns the step list of a server-decided fight into what the fight engine plays. BuildAttackQueue
 * reads the whole list and queues who attacks whom; AddStepResults and StrikeBackResult turn
 * single steps into attack results. These three look creatures up in a map from battle position to
 * creature ID. AddStepResults erases the targets it brings to 0 HP, so later steps pass them over,
 * and a queue built from the same map afterwards would lack them.
 */
#include "battle/BattleReplay.h"

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CSkillTable.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

namespace {

// Returns 0 for a position without a creature, so BuildAttackQueue also asks the map itself
// whether the position is known.
uint64_t MemberAt(const BattlePositionMap& members, int32_t nPosition) {
    const auto hit = members.find(nPosition);
    return hit == members.end() ? 0 : hit->second;
}

// HP after a value: the whole value off while it is below the HP, else 0.
int32_t HpAfter(int32_t nHp, int32_t nValue) {
    // Overkill ends at 0: 50 HP and a value of 80 give 0. A negative value raises the HP, 50 and
    // -30 giving 80, and the 64-bit subtraction keeps that step from overflowing.
    if (nValue >= nHp) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(nHp) - nValue);
}

}  // namespace

void BuildAttackQueue(const std::vector<SArenaFightDetail>& steps, const BattlePositionMap& members,
                      CTimeManger::AttackQueue& queue) {
    bool followUp = false;
    for (const SArenaFightDetail& step : steps) {
        if (step.nAttackPos < 1) break;
        // The flag left by the step before is read before this step's own flags replace it.
        // Skipped steps set it too: if A and B both have bNeedDoubleHit and C has neither flag, B
        // and C are skipped and the step after C is queued again.
        const bool skip = followUp;
        followUp = step.bNeedDoubleHit || step.bNeedStrike;
        if (skip) continue;
        const uint64_t attacker = MemberAt(members, step.nAttackPos);
        if (!members.contains(step.nAttackPos) || step.sResult.empty()) continue;
        for (const SArenaFightResult& r : step.sResult) {
            if (r.nTargetPos <= 0 || !members.contains(r.nTargetPos)) continue;
            CTimeManger::CAttackData entry;
            entry.lAttackID = attacker;
            entry.lTargetID = MemberAt(members, r.nTargetPos);
            entry.nSkillIndex = step.nSkillIndex;
            queue.push_back(entry);
            // Just the first known target is queued, so a step that hits three targets is still
            // one attack.
            break;
        }
    }
}

bool IsStrikingBack(IBattleCreature& creature) {
    CFormularData* data = creature.GetFormularData();
    const CCharOtherData* other = data ? data->CharOtherData() : nullptr;
    return other && other->m_bStrike;
}

CAttTargetResult StrikeBackResult(const SArenaFightDetail& step, const IBattleCreature& target,
                                  const IBattleCreature& attacker, const BattlePositionMap& members) {
    CAttTargetResult r;
    r.stTargetWho = MemberAt(members, target.GetPosition());
    r.stAttackerWho = MemberAt(members, attacker.GetPosition());
    r.stTagNum = step.nStrikeDamage;
    r.nTagHp = step.nStrikeDamage < target.GetHp() ? target.GetHp() - step.nStrikeDamage : 0;
    r.nSrcHp = attacker.GetHp();
    r.ucStatus = 0;
    return r;
}

bool CurrentSkillChildType(IBattleCreature& creature, int32_t& nChildType, bool bCustomByIcon) {
    CFormularData* data = creature.GetFormularData();
    const CCharOtherData* other = data ? data->CharOtherData() : nullptr;
    const CSkillTable* skills = CSkillTable::Instance();
    // nChildType is written on success alone; on false the caller's value stands.
    if (!other || !skills) return false;
    int64_t skillID = other->GetCurAttackSkillID();
    if (bCustomByIcon) {
        if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skillID))
            skillID = custom->nSkillIcon;
    }
    const CSkillPair* row = skills->GetSkillPair(static_cast<int32_t>(skillID));
    if (!row) return false;
    nChildType = CSkillTable::GetChildType(row->m_strChildType);
    return true;
}

void AddStepResults(const SArenaFightDetail& step, IBattleCreature& attacker, BattlePositionMap& members,
                    const StepResultOptions& options, std::vector<CAttTargetResult>& results) {
    const GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    const uint64_t attackerID = attacker.GetBattleID();
    bool ownChangeCarried = false;
    for (const SArenaFightResult& entry : step.sResult) {
        if (entry.nTargetPos == 0) break;
        const auto hit = members.find(entry.nTargetPos);
        if (hit == members.end()) continue;
        const auto target = monsters.GetFighter(hit->second);
        if (!target) continue;
        // Done before GetHp is read below, as the HP left is worked out from that.
        if (options.bServerTargetHP) target->SetAttackHP(entry.nTargetHP);

        CAttTargetResult r;
        r.stTargetWho = hit->second;
        r.stAttackerWho = attackerID;
        // One hit's share, rounded toward zero: 100 over 3 hits gives 33. The HP left, just below,
        // still takes off the whole 100.
        r.stTagNum = step.nDamCount > 1 ? entry.nTargetValue / step.nDamCount : entry.nTargetValue;
        r.nTagHp = HpAfter(target->GetHp(), entry.nTargetValue);
        if (options.bDebugLog) {
            DebugCustom::Log(
                FormatComposite("index={0},att={1},tar={2},dam={3},tarhp={4}",
                                {options.nStepIndex, step.nAttackPos, entry.nTargetPos, entry.nTargetValue, r.nTagHp}));
        }
        r.nSrcHp = attacker.GetHp();
        // One status is chosen, a miss before a critical hit before a ward; the healing flag is
        // then added to it rather than replacing it.
        if (entry.bMiss != 0) r.ucStatus = eFIGHT_MISS;
        else if (entry.bCriticalHit) r.ucStatus = eFIGHT_CRITICALHIT;
        else if (entry.bWard != 0) r.ucStatus = eFIGHT_WARD;
        if (options.bHealing) r.ucStatus = static_cast<int16_t>(r.ucStatus | eFIGHT_STATUS);
        r.bTrickMiss = entry.bMiss == 2;
        r.bTrickWard = entry.bWard == 2;
        r.m_ustTrickID = entry.ustTrickID;
        r.bIsStrike = entry.bStrike;
        // The attacker's own HP change goes with one result alone, so a step with three targets
        // does not count it three times. Both parts can apply together: HP 100, a restore of 20
        // and a value of 5 give 115.
        if (!ownChangeCarried) {
            if (step.nSrcHPRestore >= 1) {
                r.stSrcHPRestore = step.nSrcHPRestore;
                r.nSrcHp += step.nSrcHPRestore;
                ownChangeCarried = true;
            }
            if (step.nSrcValue > 0) {
                r.stSrcNum = step.nSrcValue;
                r.nSrcHp -= step.nSrcValue;
                ownChangeCarried = true;
            }
        }
        // The iterator hit must not be used from here on. The result itself is still added, so the
        // killing blow is shown.
        if (r.nTagHp < 1) members.erase(entry.nTargetPos);
        results.push_back(r);
    }
}

}  // namespace tolvane
