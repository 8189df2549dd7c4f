#include "battle/HeroBattleLogic.h"

#include "character/LogicCommon.h"

namespace tolvane {

void HeroBattleLogic::TryBattle() {
    LogicCommon& logic = LogicCommon::Instance();
    if (logic.IsSpeedFight()) logic.StartSpeedFight();
}

}  // namespace tolvane
