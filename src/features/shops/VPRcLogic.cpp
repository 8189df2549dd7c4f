#include "features/shops/VPRcLogic.h"

#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"

namespace tolvane {

int32_t VPRcLogic::GetByFightSpeed() const {
    if (!CDiamondTable::Instance() || m_nRunningMonthCards <= 0) return 0;
    const int32_t nStep = CommonXML::Instance().m_nVIPAddFightSpeed;
    return m_nRunningMonthCards >= 2 ? nStep * 2 : nStep;
}

}  // namespace tolvane
