/*
 * Maps the columns of the hero level table to its row fields and instantiates the factory that
 * creates the table.
 */
#include "tables/CExp_HeroTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CExp_HeroPair>>& CExp_HeroTable::Columns() {
    using C = CTableColumn<CExp_HeroPair>;
    using P = CExp_HeroPair;
    // The needed experience is read as 64-bit to match its field.
    static const std::vector<C> columns{
        C::Int(eExp_Level, &P::m_nLevel),         C::Int64(eExp_NeedExp, &P::m_lNeedExp),
        C::Int(eExp_AddEffect, &P::m_nAddEffect), C::Int(eExp_MaxSkillLv, &P::m_nMaxSkillLv),
        C::Int(eExp_WoodExp, &P::m_nWoodExp),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CExp_HeroTable>();

}  // namespace tolvane
