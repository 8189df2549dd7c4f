/*
 * Finds hero star rows by quality and star, though the table's key is a separate index. The
 * lookups here therefore walk the rows instead of using the base's search by id, and file order
 * settles which row counts when several match.
 */
#include "tables/CExp_HeroStarTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CExp_HeroStarPair>>& CExp_HeroStarTable::Columns() {
    using C = CTableColumn<CExp_HeroStarPair>;
    using P = CExp_HeroStarPair;
    static const std::vector<C> columns{
        C::Int(eExp_Index, &P::m_nIndex),
        C::Int(eExp_Quality, &P::m_nQuality),
        C::Int(eExp_Star, &P::m_nStar),
        C::Int(eExp_NeedExp, &P::m_nNeedExp),
        C::Int(eExp_GetExp, &P::m_nGetExp),
        C::Int(eExp_QualityLimit, &P::m_nQualityLimit),
        C::Float(eExp_AddAttack, &P::m_fAddAttack),
        C::Float(eExp_AddDef, &P::m_fAddDef),
        C::Float(eExp_AddHP, &P::m_fAddHP),
    };
    return columns;
}

const CExp_HeroStarPair* CExp_HeroStarTable::GetExp_HeroStarPair(int32_t nQuality, int32_t nStar) const {
    for (const auto& pair : m_lst)
        if (pair->m_nQuality == nQuality && pair->m_nStar == nStar) return pair.get();
    return nullptr;
}

int32_t CExp_HeroStarTable::GetQualityLimit(int32_t nQuality, int32_t nStar) const {
    // Two arguments pick the overload by quality and star, not the one by row index.
    const CExp_HeroStarPair* pair = GetExp_HeroStarPair(nQuality, nStar);
    return pair ? pair->m_nQualityLimit : kDefaultQualityLimit;
}

int32_t CExp_HeroStarTable::GetStarMax(int32_t nQuality) const {
    int32_t star = 0;
    // There is no early exit because the last match has to win: stars 1, 2, 3 give 3.
    for (const auto& pair : m_lst)
        if (pair->m_nQuality == nQuality) star = pair->m_nStar;
    return star;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CExp_HeroStarTable>();

}  // namespace tolvane
