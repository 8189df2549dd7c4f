#include "features/shops/VPRcLogic.h"

#include "features/activities/GameQuestMgr.h"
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

int32_t VPRcLogic::VipLevelOfPacks() {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!table) return 0;
    const GameQuestMgr& quests = GameQuestMgr::GetInstance();
    int32_t nLevel = 0;
    for (const auto& row : table->GetDiamonList())
        if (row && row->m_nVipLevel > 0 && quests.GetQuestCount(row->m_nQuestID, eQT_Diamond) > 0) ++nLevel;
    return nLevel;
}

}  // namespace tolvane
