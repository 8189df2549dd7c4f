#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/IBattleCreature.h"
#include "fight/AttackResult.h"
#include "fight/CTimeManger.h"
#include "messages/FightRecords.h"

// The pieces the two replays of server-decided fights share: building the
// fight engine's attack queue from a step list and turning a step into the
// attack results the attack state shows.

namespace tolvane {

using BattlePositionMap = std::map<int32_t, uint64_t>;

// One entry per attacking step with a known attacker and target; a step
// right after a double hit or a strike-back is played inside the attack
// before it and adds nothing.
void BuildAttackQueue(const std::vector<SArenaFightDetail>& steps, const BattlePositionMap& members,
                      CTimeManger::AttackQueue& queue);

// Whether the creature's attack is a strike-back (its other-data flag).
bool IsStrikingBack(IBattleCreature& creature);

// The result of a strike-back at the strike target, from the step's damage.
CAttTargetResult StrikeBackResult(const SArenaFightDetail& step, const IBattleCreature& target,
                                  const IBattleCreature& attacker, const BattlePositionMap& members);

// The child type of the creature's current attack skill; false without a
// skill row. With bCustomByIcon a custom skill reads the row of the table
// skill it is shown as.
bool CurrentSkillChildType(IBattleCreature& creature, int32_t& nChildType, bool bCustomByIcon = false);

struct StepResultOptions {
    int32_t nStepIndex = 0;
    bool bHealing = false;         // the skill heals: results carry the status flag
    bool bDebugLog = false;        // one debug line per result
    bool bServerTargetHP = false;  // the target takes the HP the server sends
};

// One result per target of the step, up to the first empty entry; targets
// not in the map or gone are passed over, and a target brought to 0 leaves
// the map.
void AddStepResults(const SArenaFightDetail& step, IBattleCreature& attacker, BattlePositionMap& members,
                    const StepResultOptions& options, std::vector<CAttTargetResult>& results);

}  // namespace tolvane
