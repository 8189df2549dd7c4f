/*
 * Passes the configured tournament fight time to GameMain: 0 becomes 300, while 1 stays 1.
 */
#include "features/activities/TournData.h"
#include "frame/GameMain.h"
#include "settings/CommonXML.h"

namespace tolvane {

void TournData::FightLimitTime() {
    const int32_t nTime = CommonXML::Instance().m_sTournCfg.nFightTime;
    GameMain::GetInstance().FightLimitTime(nTime < 1 ? 300 : nTime);
}

}  // namespace tolvane
