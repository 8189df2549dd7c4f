#include "battle/FightVerifyMgr.h"
#include "frame/GameMain.h"

namespace tolvane {

void GameMain::EnterFightMap(int32_t nFightType, int32_t nParam) {
    (void)nParam;
    FightVerifyMgr::Instance().ClearData(false);
    ++m_nEnterFightMapCount;
    m_nEnterFightType = nFightType;
}

}  // namespace tolvane
