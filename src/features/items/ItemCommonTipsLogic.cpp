#include "features/items/ItemCommonTipsLogic.h"

namespace tolvane {

void ItemCommonTipsLogic::ShowItemDetail(int32_t nItemID, int32_t nQuality, int32_t nCount) {
    m_nItemID = nItemID;
    m_nQuality = nQuality;
    m_nCount = nCount;
    SetVisible(true);
}

}  // namespace tolvane
