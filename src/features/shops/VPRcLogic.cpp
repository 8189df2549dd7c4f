#include "features/shops/VPRcLogic.h"

#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"

namespace tolvane {

int32_t VPRcLogic::GetByFightSpeed() const {
    if (!CDiamondTable::Instance()) return 0;
    const CMainRole* role = GameMain::m_GameMainPlayer.get();
    const int32_t nCards = role ? role->GetMonthCardCount() : 0;
    if (nCards <= 0) return 0;
    const int32_t nStep = CommonXML::Instance().m_nVIPAddFightSpeed;
    return nCards >= 2 ? nStep * 2 : nStep;
}

}  // namespace tolvane
