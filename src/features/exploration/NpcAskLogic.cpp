#include "features/exploration/NpcAskLogic.h"

#include "tables/CNpcOperateTable.h"

namespace tolvane {

void NpcAskLogic::ShowInfo(int32_t nNpcRowID, const CNpc* pNpc) {
    (void)pNpc;
    m_nLastNpcRowID = nNpcRowID;
    ++m_nPanels;
}

void NpcAskLogic::ShowInfo(const CNpcOperatePair* pRow, uint64_t uNpcID, int32_t nTaskID, int32_t nNeed, bool bSliver,
                           bool bSectPoint) {
    m_lastOperation = {pRow ? pRow->m_nID : 0, uNpcID, nTaskID, nNeed, bSliver, bSectPoint};
    ++m_nOperationViews;
}

void NpcAskLogic::TrySlider(const CNpcOperatePair* pRow) { m_nLastSliderID = pRow ? pRow->m_nID : 0; }

}  // namespace tolvane
