/*
 * Reads the fixed hero offers and, as each row loads, indexes it by hero id with a pointer to the
 * row, which is why ClearData empties rows and index together.
 */
#include "tables/CSpecificHeroTable.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CSpecificHeroPair>>& CSpecificHeroTable::Columns() {
    using C = CTableColumn<CSpecificHeroPair>;
    using P = CSpecificHeroPair;
    static const std::vector<C> columns{
        C::Int(eSpe_ID, &P::m_nID),
        C::Int(eSpe_HeroID, &P::m_nHeroID),
        C::Int(eSpe_StarLv, &P::m_nStarLv),
        C::Int(eSpe_Level, &P::m_nLevel),
    };
    return columns;
}

void CSpecificHeroTable::LoadPair(CSpecificHeroPair& pair) {
    // Offers for any hero (-1) stay out of the index; sharing one key, the second of them would be
    // logged as a duplicate.
    if (pair.m_nHeroID <= 0) return;
    if (CSpecificHeroPair* const* first = m_dicHero.Find(pair.m_nHeroID)) {
        DebugCustom::LogWarning("SpecificHero.csv HeroID:" + IntToString(pair.m_nHeroID) + " offered by ID:" +
                                IntToString((*first)->m_nID) + " and ID:" + IntToString(pair.m_nID));
        // The repeat is only logged, not thrown, so it does not end the load.
        return;
    }
    m_dicHero.Add(pair.m_nHeroID, &pair);
}

void CSpecificHeroTable::ClearData() {
    CsvTable::ClearData();
    m_dicHero.Clear();
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSpecificHeroTable>();

}  // namespace tolvane
