// The tower's fight: the challenge of the shown layer as a quick fight, its
// time limit and the report of a win.

#include "character/LogicCommon.h"
#include "features/exploration/PaTaLogic.h"
#include "features/exploration/PaTaNet.h"
#include "frame/GameMain.h"
#include "tables/CActivityTables.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void PaTaLogic::FightLimitTime() {
    const CPaTaTable* table = CPaTaTable::Instance();
    const CPaTaPair* next = table ? table->GetPaTaPair(GetNextPaTaLayer()) : nullptr;
    if (!next || next->m_fLimitTime <= 0.0f) {
        m_fCountDownTime = -1.0f;
        return;
    }
    m_fCountDownTime = next->m_fLimitTime;
    GameMain::GetInstance().FightLimitTime(static_cast<int32_t>(next->m_fLimitTime));
}

void PaTaLogic::Button_ChallengeOnButtonClick() {
    const int32_t nLayer = GetNextPaTaLayer();
    const CPaTaTable* table = CPaTaTable::Instance();
    const CPaTaPair* row = table ? table->GetPaTaPair(nLayer) : nullptr;
    if (!row) return;
    if (!GameLogicManager::GetInstance().IsCanFight(true)) return;
    m_bPaTaFight = true;
    m_bIsPaTaBattle = true;
    // The window table owns this controller for the whole session.
    LogicCommon::Instance().SpeedyFight(
        row->m_nHardLevel, nLayer, row->m_nMonsterID,
        [this](int32_t nIndex, bool bWin) { FightCallBack(nIndex, bWin); }, false);
}

void PaTaLogic::FightCallBack(int32_t nLayer, bool bWin) {
    // The server keeps the layer counter and must judge the report by its
    // own means: the client only says which layer it won.
    if (bWin) PaTaNet::Instance().ReqPaTaFightWin(nLayer);
}

}  // namespace tolvane
