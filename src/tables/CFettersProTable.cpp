/*
 * Maps the cells of a fetter row onto CFettersProPair and turns five of its text cells into
 * containers. The column list ties each of those cells to a parser, which reads the text member
 * that the same column fills and writes the matching map or list. The raw text stays in the row
 * beside the parsed form.
 */
#include "tables/CFettersProTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

// The assignment replaces the whole map, so parsing again leaves no old entries. With * and | as
// separators, 1*50|3*20 gives 1 -> 50 and 3 -> 20.
void CFettersProPair::InitFightLv1() { m_dicFightLv1 = TableCell::IntMap(m_strFightLv1); }
void CFettersProPair::InitFightLv2() { m_dicFightLv2 = TableCell::IntMap(m_strFightLv2); }
void CFettersProPair::InitFightLv2Per() { m_dicFightLv2Per = TableCell::IntMap(m_strFightLv2Per); }
void CFettersProPair::InitSkillDamPer() { m_dicSkillDamPer = TableCell::IntMap(m_strSkillDamPer); }

void CFettersProPair::ParseFetters() {
    // IntList fills a list handed to it instead of returning a new one, so the clear ensures that
    // each parse starts from an empty list.
    m_lstFettersHero.clear();
    TableCell::IntList(m_strHeroID, m_lstFettersHero);
}

const std::vector<CTableColumn<CFettersProPair>>& CFettersProTable::Columns() {
    using C = CTableColumn<CFettersProPair>;
    using P = CFettersProPair;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A parser must sit on the column whose text it reads: ParseFetters reads m_strHeroID,
    // hence its place on eFet_HeroID.
    static const std::vector<C> columns{
        C::Int(eFet_ID, &P::m_nID),
        C::Text(eFet_Name, &P::m_strName),
        C::Text(eFet_Description, &P::m_strDescription),
        C::Text(eFet_FightLv1, &P::m_strFightLv1).Parsed(&P::InitFightLv1),
        C::Text(eFet_FightLv2, &P::m_strFightLv2).Parsed(&P::InitFightLv2),
        C::Text(eFet_FightLv2Per, &P::m_strFightLv2Per).Parsed(&P::InitFightLv2Per),
        C::Text(eFet_SkillDamPer, &P::m_strSkillDamPer).Parsed(&P::InitSkillDamPer),
        C::Int(eFet_BagCount, &P::m_nBagCount),
        C::Text(eFet_HeroID, &P::m_strHeroID).Parsed(&P::ParseFetters),
        C::Int(eFet_Rate, &P::m_nRate),
        C::Text(eFet_AA, &P::m_strAA),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CFettersProTable>();

}  // namespace tolvane
