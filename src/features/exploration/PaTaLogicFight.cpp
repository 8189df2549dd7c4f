#include "features/exploration/PaTaLogic.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "tables/CActivityTables.h"

namespace tolvane {

void PaTaLogic::FightLimitTime() {
    const CMainRole* role = GameMain::MainRole();
    const CPaTaTable* table = CPaTaTable::Instance();
    const CPaTaPair* next = role && table ? table->GetPaTaPair(role->GetCurPaTaLayer() + 1) : nullptr;
    if (!next || next->m_fLimitTime <= 0.0f) {
        m_fCountDownTime = -1.0f;
        return;
    }
    m_fCountDownTime = next->m_fLimitTime;
    GameMain::GetInstance().FightLimitTime(static_cast<int32_t>(next->m_fLimitTime));
}

}  // namespace tolvane
