/*
 * Loads the hero states and tracks the highest one. After a row's cells are read, LoadPair raises
 * the running maximum and has the row turn its material texts into a list. ClearData resets that
 * maximum together with the rows, since LoadPair can only raise it.
 */
#include "tables/CHeroStateTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

void CHeroStatePair::PareMaterial() {
    m_lstMaterial.clear();
    // A cell that gives no pair is skipped, so an index in the list need not match the cell
    // number. "3*2" becomes quality 3, state 2.
    for (const std::string* cell : {&m_strNeedMaterial1, &m_strNeedMaterial2, &m_strNeedMaterial3})
        if (const auto material = TableCell::Pair(*cell)) m_lstMaterial.push_back({material->first, material->second});
}

const std::vector<CTableColumn<CHeroStatePair>>& CHeroStateTable::Columns() {
    using C = CTableColumn<CHeroStatePair>;
    using P = CHeroStatePair;
    static const std::vector<C> columns{
        C::Int(eHer_ID, &P::m_nID),
        C::Text(eHer_Name, &P::m_strName),
        C::Text(eHer_NameES, &P::m_strNameES),
        C::Int(eHer_NeedMoney, &P::m_nNeedMoney),
        C::Text(eHer_NeedMaterial1, &P::m_strNeedMaterial1),
        C::Text(eHer_NeedMaterial2, &P::m_strNeedMaterial2),
        C::Text(eHer_NeedMaterial3, &P::m_strNeedMaterial3),
        C::Int(eHer_AddAttackPer, &P::m_nAddAttackPer),
        C::Int(eHer_AddDefPer, &P::m_nAddDefPer),
        C::Int(eHer_AddHpPer, &P::m_nAddHpPer),
        C::Int(eHer_AddDamPer, &P::m_nAddDamPer),
        C::Int(eHer_AddPilingExpPer, &P::m_nAddPilingExpPer),
    };
    return columns;
}

// The highest state goes back with the rows, so that a reload does not keep
// the maximum of a file no longer loaded.
void CHeroStateTable::ClearData() {
    CsvTable::ClearData();
    m_nMaxState = 1;
}

void CHeroStateTable::LoadPair(CHeroStatePair& pair) {
    // Rows may come in any order: ids 1, 4, 2 leave 4.
    if (pair.m_nID > m_nMaxState) m_nMaxState = pair.m_nID;
    pair.PareMaterial();
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CHeroStateTable>();

}  // namespace tolvane
