/*
 * Binds the four fate tables to their columns and adds the little logic they carry. A fate's
 * attribute cell is parsed into its bonus map during the load, and GetFirstPro reads that map
 * later. The level table notes its highest level as rows arrive, and GetFateLevelAddExp uses it to
 * bound its sum. The dungeon and monster rows are stored as read.
 */
#include "tables/CFateTables.h"

#include <algorithm>

#include "core/Rounding.h"
#include "tables/TableFactory.h"

namespace tolvane {

void CFatePair::Init() { m_dicPro = TableCell::IntMap(m_strAttr); }

void CFatePair::GetFirstPro(int32_t& nProIndex, int32_t& nProValue) const {
    nProIndex = 0;
    nProValue = 0;
    // An empty map has no first entry to dereference; both results are already 0 here.
    if (m_dicPro.Count() == 0) return;
    const auto& first = *m_dicPro.begin();
    nProIndex = first.Key;
    // An index of 0 or below is still reported, but with the amount left at 0.
    if (first.Key > 0) nProValue = first.Value;
}

const std::vector<CTableColumn<CFatePair>>& CFateTable::Columns() {
    using C = CTableColumn<CFatePair>;
    using P = CFatePair;
    static const std::vector<C> columns{
        C::Int(eFat_ID, &P::m_nID),
        C::Int(eFat_Kind, &P::m_nKind),
        C::Text(eFat_Attr, &P::m_strAttr).Parsed(&P::Init),
        C::Int(eFat_Rate, &P::m_nRate),
        C::Int(eFat_Exp, &P::m_nExp),
    };
    return columns;
}

const std::vector<CTableColumn<CFateLevelPair>>& CFateLevelTable::Columns() {
    using C = CTableColumn<CFateLevelPair>;
    using P = CFateLevelPair;
    static const std::vector<C> columns{
        C::Int(eFat_Level, &P::m_nLevel),
        C::Float(eFat_Scale, &P::m_fScale),
        C::Int(eFat_Exp, &P::m_nExp),
    };
    return columns;
}

int32_t CFateLevelTable::GetFateLevelAddExp(int32_t nLevel) const {
    // No row lies above the highest level, so the walk stops there whatever
    // level the caller asks for.
    if (nLevel <= 1) return 0;
    // With needs of 10, 20 and 30 for levels 1 to 3, asking for level 3 adds up levels 1 and 2 and
    // gives 30. An empty table has a highest level of 0, so the loop does not run.
    const int32_t last = std::min(nLevel - 1, m_nMaxLevel);
    // The sum is built with WrapAdd because a plain signed addition past the int32 range would be
    // undefined.
    int32_t sum = 0;
    for (int32_t level = 1; level <= last; ++level)
        if (const CFateLevelPair* pair = GetPair(level)) sum = WrapAdd(sum, std::max(pair->m_nExp, 0));
    return sum;
}

// The highest level goes back with the rows, so that a reload starts from a
// fresh table's value.
void CFateLevelTable::ClearData() {
    CsvTable::ClearData();
    m_nMaxLevel = 0;
}

void CFateLevelTable::LoadPair(CFateLevelPair& pair) {
    // This only raises the value, so rows may come in any order; lowering it is left to ClearData.
    if (pair.m_nLevel > m_nMaxLevel) m_nMaxLevel = pair.m_nLevel;
}

const std::vector<CTableColumn<CFateCopyPair>>& CFateCopyTable::Columns() {
    using C = CTableColumn<CFateCopyPair>;
    using P = CFateCopyPair;
    static const std::vector<C> columns{
        C::Int(eFat_ID, &P::m_nID),
        C::Int(eFat_Diff, &P::m_nDiff),
        C::Int(eFat_NormalRate, &P::m_nNormalRate),
        C::Int(eFat_BossRate, &P::m_nBossRate),
        C::Int(eFat_BoxRate, &P::m_nBoxRate),
        C::Text(eFat_NormalDrop, &P::m_strNormalDrop),
        C::Text(eFat_BossDrop, &P::m_strBossDrop),
        C::Text(eFat_BoxDrop, &P::m_strBoxDrop),
    };
    return columns;
}

const std::vector<CTableColumn<CFateMonsterPair>>& CFateMonsterTable::Columns() {
    using C = CTableColumn<CFateMonsterPair>;
    using P = CFateMonsterPair;
    static const std::vector<C> columns{
        C::Int(eFat_Level, &P::m_nLevel),
        C::Text(eFat_Monster, &P::m_strMonster),
        C::Text(eFat_Boss, &P::m_strBoss),
        C::Text(eFat_BoxModel, &P::m_strBoxModel),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CFateCopyTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CFateLevelTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CFateMonsterTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CFateTable>();

}  // namespace tolvane
