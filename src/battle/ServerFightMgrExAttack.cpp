// The questions an attack asks the server simulation about its current step.

#include "battle/FightVerifyRecords.h"
#include "battle/ServerFightMgrEx.h"

namespace tolvane {

namespace {

bool IsStepOf(const SVersifyFightDetail* step, const IBattleCreature* pAttacker) {
    return step && pAttacker && step->nAttackPos == pAttacker->GetPosition();
}

}  // namespace

bool ServerFightMgrEx::NeedDoubleHit(const IBattleCreature* pAttacker) const {
    const SVersifyFightDetail* step = GetFightDetail(false, false);
    return IsStepOf(step, pAttacker) && step->bNeedDoubleHit;
}

bool ServerFightMgrEx::GetServerFightData(const IBattleCreature* pAttacker,
                                          std::vector<CAttTargetResult>& /*results*/) const {
    return IsStepOf(GetFightDetail(false, false), pAttacker);
}

}  // namespace tolvane
