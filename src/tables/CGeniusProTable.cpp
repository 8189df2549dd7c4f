/*
 * Maps the 28 cells of a genius row onto CGeniusProPair and parses nine of them into eight maps
 * and a list of hero unit ids. The decimal bonuses go straight into floats, while the skill, sex
 * and monster maps keep whole thousandths, so the two kinds are not on the same scale. The column
 * list also decides the order in which the parsers run, which matters when a cell fails.
 */
#include "tables/CGeniusProTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

// The map is replaced as a whole and the amounts are not scaled: 1*150 is stored as 1 -> 150,
// meaning 15%, and the division is left to the reader of the map.
void CGeniusProPair::InitSexDamage() { m_dicSexDamPer = TableCell::IntMap(m_strSexDamPer); }
void CGeniusProPair::InitFightLv1() { m_dicFightLv1 = TableCell::IntMap(m_strFightLv1); }
void CGeniusProPair::InitFightLv2() { m_dicFightLv2 = TableCell::IntMap(m_strFightLv2); }
void CGeniusProPair::InitFightLv2Per() { m_dicFightLv2Per = TableCell::IntMap(m_strFightLv2Per); }
void CGeniusProPair::InitSkillDamPer() { m_dicSkillDamPer = TableCell::IntMap(m_strSkillDamPer); }
void CGeniusProPair::InitSkillExpPer() { m_dicSkillExpPer = TableCell::IntMap(m_strSkillExpPer); }
void CGeniusProPair::InitTuPoCDPer() { m_dicTuPoCDPer = TableCell::IntMap(m_strTuPoCDPer); }
// The keys are not checked against the known monster races here, so a mistyped race is stored like
// any other entry.
void CGeniusProPair::InitMonsterDamPer() { m_dicMonsterDamPer = TableCell::IntMap(m_strMonsterDamPer); }

// Hero unit ids are a plain list, not index*amount pieces, hence IntList and not IntMap. This is
// the last parser to run, so a bad id ends the load with the row's maps already filled.
void CGeniusProPair::ParseFetters() {
    // Emptied first so that ids from an earlier parse of the same row cannot remain.
    m_lstFetters.clear();
    TableCell::IntList(m_strHeroID, m_lstFetters);
}

// The second argument of Parsed produces the order described below: the sex column stands at 10,
// behind four other parsed columns, but has 0 where the rest have 1. Columns with equal numbers
// keep their column order, so moving a line or changing its number changes what a failed row
// contains.
const std::vector<CTableColumn<CGeniusProPair>>& CGeniusProTable::Columns() {
    using C = CTableColumn<CGeniusProPair>;
    using P = CGeniusProPair;
    // The sex bonuses are parsed first, then the other maps in column order
    // and the bound hero units last: a failing cell leaves the row with
    // the cells before it in that order.
    static const std::vector<C> columns{
        C::Int(eGen_ID, &P::m_nID),
        C::Text(eGen_Name, &P::m_strName),
        C::Text(eGen_Icon, &P::m_strIcon),
        C::Text(eGen_Description, &P::m_strDescription),
        C::Int(eGen_GroupID, &P::m_nGroupID),
        C::Text(eGen_FightLv1, &P::m_strFightLv1).Parsed(&P::InitFightLv1, 1),
        C::Text(eGen_FightLv2, &P::m_strFightLv2).Parsed(&P::InitFightLv2, 1),
        C::Text(eGen_FightLv2Per, &P::m_strFightLv2Per).Parsed(&P::InitFightLv2Per, 1),
        C::Text(eGen_SkillDamPer, &P::m_strSkillDamPer).Parsed(&P::InitSkillDamPer, 1),
        C::Int(eGen_AddStatus, &P::m_nAddStatus),
        C::Text(eGen_SexDamPer, &P::m_strSexDamPer).Parsed(&P::InitSexDamage, 0),
        C::Float(eGen_RestoreSpeedPer, &P::m_fRestoreSpeedPer),
        C::Float(eGen_SectPointPer, &P::m_fSectPointPer),
        C::Text(eGen_SkillExpPer, &P::m_strSkillExpPer).Parsed(&P::InitSkillExpPer, 1),
        C::Text(eGen_TuPoCDPer, &P::m_strTuPoCDPer).Parsed(&P::InitTuPoCDPer, 1),
        C::Text(eGen_MonsterDamPer, &P::m_strMonsterDamPer).Parsed(&P::InitMonsterDamPer, 1),
        C::Int(eGen_ViewRange, &P::m_nViewRange),
        C::Float(eGen_PickGrassPer, &P::m_fPickGrassPer),
        C::Float(eGen_PickOrePer, &P::m_fPickOrePer),
        C::Float(eGen_JingMaiPer, &P::m_fJingMaiPer),
        C::Int(eGen_BagCount, &P::m_nBagCount),
        C::Float(eGen_AddExpPer, &P::m_fAddExpPer),
        C::Float(eGen_AddMoneyPer, &P::m_fAddMoneyPer),
        C::Float(eGen_AddLiLianPer, &P::m_fAddLiLianPer),
        C::Float(eGen_MoveSpeedPer, &P::m_fMoveSpeedPer),
        C::Int(eGen_Quality, &P::m_nQuality),
        C::Text(eGen_HeroID, &P::m_strHeroID).Parsed(&P::ParseFetters, 1),
        C::Int(eGen_Rate, &P::m_nRate),
    };
    // The list holds member pointers and no row data, so one list serves every row.
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CGeniusProTable>();

}  // namespace tolvane
