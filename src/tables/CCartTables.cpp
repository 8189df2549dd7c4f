/*
 * Maps the cart and cart map tables to their rows, unpacks each cart's rewards and time windows
 * through InitData once LoadPair receives the row, and picks the window that applies at a given
 * time.
 */
#include "tables/CCartTables.h"

#include "core/NumberText.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CCartPair>>& CCartTable::Columns() {
    using C = CTableColumn<CCartPair>;
    using P = CCartPair;
    static const std::vector<C> columns{
        C::Int(eCar_ID, &P::m_nID),
        C::Text(eCar_Name, &P::m_strName),
        C::Text(eCar_Icon, &P::m_strIcon),
        C::Int(eCar_NeedTime, &P::m_nNeedTime),
        C::Text(eCar_Reward, &P::m_strReward),
        C::Int(eCar_RewardCartMoney, &P::m_nRewardCartMoney),
        C::Text(eCar_RewardScale, &P::m_strRewardScale),
        C::Int(eCar_SpeedMoney, &P::m_nSpeedMoney),
        C::Int(eCar_CartModelID, &P::m_nCartModelID),
    };
    return columns;
}

void CCartPair::InitData() {
    m_dicRewardItem.Clear();
    for (const auto& [item, count] : TableCell::Tuples<2>(m_strReward)) {
        // Pairs with an item or count below 1 are dropped before the duplicate check, so "5*0|5*3"
        // keeps item 5 with count 3 instead of throwing.
        if (item < 1 || count < 1) continue;
        if (m_dicRewardItem.ContainsKey(item)) throw TableCellError("key " + IntToString(item) + " is repeated");
        m_dicRewardItem.Add(item, count);
    }
    m_lstRewardScale =
        TableCell::Records<CCartRewardScaleInfo>(m_strRewardScale, {}, &CCartRewardScaleInfo::m_nStartTime,
                                                 &CCartRewardScaleInfo::m_nEndTime, &CCartRewardScaleInfo::m_nScale);
}

const CCartRewardScaleInfo* CCartPair::GetRewardScale(int32_t nTime) const {
    if (m_lstRewardScale.empty()) return nullptr;
    // With windows 100 to 200 and 300 to 400, time 200 gives the first, 250 already gives the
    // second, and 500 falls through to the last. The windows are not sorted, so cell order
    // decides. The start test matters only for a window whose end lies before its start.
    for (const auto& window : m_lstRewardScale)
        if (window.m_nStartTime > nTime || window.m_nEndTime >= nTime) return &window;
    return &m_lstRewardScale.back();
}

const std::vector<CTableColumn<CCartMapPair>>& CCartMapTable::Columns() {
    using C = CTableColumn<CCartMapPair>;
    using P = CCartMapPair;
    static const std::vector<C> columns{
        C::Int(eCar_ID, &P::m_nID),
        C::Float(eCar_posX, &P::m_fposX),
        C::Float(eCar_posY, &P::m_fposY),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CCartMapTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CCartTable>();

}  // namespace tolvane
