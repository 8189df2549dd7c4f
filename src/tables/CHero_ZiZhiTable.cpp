/*
 * Loads the aptitude ranges and finds a row by a value inside its range or by its number of genius
 * slots. Both searches scan the rows in list order and stop at the first match. While rows load,
 * the largest range end and slot count are collected, and ClearData puts both back to their
 * starting values.
 */
#include "tables/CHero_ZiZhiTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CHero_ZiZhiPair>>& CHero_ZiZhiTable::Columns() {
    using C = CTableColumn<CHero_ZiZhiPair>;
    using P = CHero_ZiZhiPair;
    static const std::vector<C> columns{
        C::Int(eHer_ID, &P::m_nID),
        C::Text(eHer_Name, &P::m_strName),
        C::Int(eHer_ZiZhiValue, &P::m_nZiZhiValue),
        C::Int(eHer_ZiZhiEndValue, &P::m_nZiZhiEndValue),
        C::Int(eHer_NeedID, &P::m_nNeedID),
        C::Int(eHer_NeedCount, &P::m_nNeedCount),
        C::Int(eHer_GeniusCount, &P::m_nGeniusCount),
        C::Int(eHer_Rate1, &P::m_nRate1),
        C::Int(eHer_Rate2, &P::m_nRate2),
        C::Int(eHer_Rate3, &P::m_nRate3),
        C::Int(eHer_Rate4, &P::m_nRate4),
        C::Int(eHer_Rate5, &P::m_nRate5),
        C::Int(eHer_Rate6, &P::m_nRate6),
        C::Int(eHer_ResetItemID, &P::m_nResetItemID),
        C::Int(eHer_ResetNeedCount, &P::m_nResetNeedCount),
    };
    return columns;
}

const CHero_ZiZhiPair* CHero_ZiZhiTable::GetHero_ZiZhiPairByValue(int32_t nValue) const {
    if (nValue < 0) return nullptr;
    // Both ends count: with ranges 0 to 49 and 50 to 99, the value 50 finds the second row and 100
    // finds none.
    for (const auto& pair : m_lst)
        if (pair->m_nZiZhiValue <= nValue && pair->m_nZiZhiEndValue >= nValue) return pair.get();
    return nullptr;
}

const CHero_ZiZhiPair* CHero_ZiZhiTable::GetHero_ZiZhiPairByCount(int32_t nGeiusCount) const {
    if (nGeiusCount < 0) return nullptr;
    // The match is exact, not the nearest: with rows of 1, 2 and 4 slots, asking for 3 gives null.
    for (const auto& pair : m_lst)
        if (pair->m_nGeniusCount == nGeiusCount) return pair.get();
    return nullptr;
}

// The maxima go back with the rows, so that a reload starts from a fresh
// table's values.
void CHero_ZiZhiTable::ClearData() {
    CsvTable::ClearData();
    m_nMaxZiZhiValue = 0;
    m_nMaxZiZhiCount = 1;
}

// The maxima are final only after the last row; range ends of 49, 120 and 99 leave 120.
void CHero_ZiZhiTable::LoadPair(CHero_ZiZhiPair& pair) {
    if (pair.m_nZiZhiEndValue > m_nMaxZiZhiValue) m_nMaxZiZhiValue = pair.m_nZiZhiEndValue;
    if (pair.m_nGeniusCount > m_nMaxZiZhiCount) m_nMaxZiZhiCount = pair.m_nGeniusCount;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CHero_ZiZhiTable>();

}  // namespace tolvane
