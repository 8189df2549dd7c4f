/*
 * Turns suit equipment rows into typed properties and material counts, and groups the rows by item
 * id for lookups by level. The column list attaches a parser to the cells that hold more than one
 * value. LoadPair then files a row under its item, and the two level lookups walk that item's rows
 * in the order they were filed. The groups hold plain pointers to the rows, so they must be
 * emptied whenever the rows are.
 */
#include "tables/CSuitEquipTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CSuitEquipPair>>& CSuitEquipTable::Columns() {
    using C = CTableColumn<CSuitEquipPair>;
    using P = CSuitEquipPair;
    using E = CEquipProperties;
    // Makes a parser that writes one range cell into a minimum and a maximum field. The member
    // pointers are captured by value because the parser lives on in the static column list after
    // this call has ended.
    auto range = [](int32_t E::*min, int32_t E::*max) {
        return [min, max](P& pair, const std::string& cell) { P::ParseRange(cell, pair.*min, pair.*max); };
    };
    static const std::vector<C> columns{
        C::Int(eSui_Index, &P::m_nIndex),
        C::Int(eSui_ID, &P::m_nID),
        C::Int(eSui_level, &P::m_nlevel),
        C::Text(eSui_BasePro, &P::m_strBasePro).Parsed(&P::ParseBasePro),
        C::Text(eSui_AddAttackRange, &P::m_strAddAttackRange).Parsed(range(&E::m_nAttackMin, &E::m_nAttackMax)),
        C::Text(eSui_AddDefRange, &P::m_strAddDefRange).Parsed(range(&E::m_nDefMin, &E::m_nDefMax)),
        C::Text(eSui_AddDodgeRange, &P::m_strAddDodgeRange).Parsed(range(&E::m_nDodgeMin, &E::m_nDodgeMax)),
        C::Text(eSui_AddHitRange, &P::m_strAddHitRange).Parsed(range(&E::m_nHitMin, &E::m_nHitMax)),
        C::Text(eSui_AddHPRange, &P::m_strAddHPRange).Parsed(range(&E::m_nHpMin, &E::m_nHpMax)),
        C::Text(eSui_AddCritRange, &P::m_strAddCritRange).Parsed(range(&E::m_nCriteMin, &E::m_nCriteMax)),
        C::Text(eSui_AddCritDefRange, &P::m_strAddCritDefRange).Parsed(range(&E::m_nCritDefMin, &E::m_nCritDefMax)),
        C::Text(eSui_AddDamDeepenRange, &P::m_strAddDamDeepenRange)
            .Parsed(range(&E::m_nDamDeepenMin, &E::m_nDamDeepenMax)),
        C::Text(eSui_AddDamCutRange, &P::m_strAddDamCutRange).Parsed(range(&E::m_nDamMin, &E::m_nDamMax)),
        C::Text(eSui_AddExpExRange, &P::m_strAddExpExRange).Parsed(range(&E::m_nAddExpExMin, &E::m_nAddExpExMax)),
        C::Text(eSui_AddMoneyExRange, &P::m_strAddMoneyExRange)
            .Parsed(range(&E::m_nAddMoneyExMin, &E::m_nAddMoneyExMax)),
        C::Text(eSui_AddRestoreHPRange, &P::m_strAddRestoreHPRange)
            .Parsed(range(&E::m_nRestoreHPMin, &E::m_nRestoreHPMax)),
        C::Int(eSui_ResID, &P::m_nResID),
        C::Text(eSui_NeedMateril, &P::m_strNeedMateril).Parsed(&P::InitData),
    };
    return columns;
}

// Reads the stored text, not the cell, so m_strNeedMateril must be filled before this runs. A cell
// naming item 101 with 2 and again with 3 yields one entry of 5.
void CSuitEquipPair::InitData() {
    CellOptions counts;
    counts.eRepeated = CellOptions::eRepeatedKey::Sum;
    m_dicNeedMaterial = TableCell::IntMap(m_strNeedMateril, counts);
}

// When ScaledBaseValue reports failure the result is 0, whatever it left in value, so a caller
// can't tell that case from a real 0.
int32_t CSuitEquipPair::GetBaseValue(int32_t nIndex, int32_t nQuality, int32_t nQiangHuaLvl) const {
    int32_t value = 0;
    return ScaledBaseValue(nIndex, nQuality, nQiangHuaLvl, value) ? value : 0;
}

// Positions count the merged entries, not the parts of the cell: with item 101 named twice and 102
// once there are two entries, and index 2, like a negative one, changes neither output.
void CSuitEquipPair::GetNeedMaterial(int32_t nIndex, int32_t& nItemID, int32_t& nCount) const {
    int32_t position = 0;
    for (const auto& entry : m_dicNeedMaterial) {
        if (position++ != nIndex) continue;
        nItemID = entry.Key;
        nCount = entry.Value;
        return;
    }
}

void CSuitEquipTable::ClearData() {
    CsvTable::ClearData();
    m_dicSuitEquipLv.Clear();
}

// The first row of an item creates its group and later ones are appended, which keeps the order
// that GetNextSuitEquipPairByLevel depends on.
void CSuitEquipTable::LoadPair(CSuitEquipPair& pair) {
    if (auto* levels = m_dicSuitEquipLv.Find(pair.m_nID)) levels->push_back(&pair);
    else m_dicSuitEquipLv.Add(pair.m_nID, {&pair});
}

const CSuitEquipPair* CSuitEquipTable::GetSuitEquipPairByLevel(int32_t nItemID, int32_t nLevel) const {
    const auto* levels = m_dicSuitEquipLv.Find(nItemID);
    if (!levels) return nullptr;
    for (const CSuitEquipPair* pair : *levels)
        if (pair->m_nlevel == nLevel) return pair;
    return nullptr;
}

// Next means next in the group, not the next higher number. For levels 1, 2, 2, 3 and nLevel 2,
// the second 2 is passed over and the row of 3 returned. With nLevel 3 the result is null and
// bHave true; with nLevel 9 it is null and bHave false.
const CSuitEquipPair* CSuitEquipTable::GetNextSuitEquipPairByLevel(int32_t nItemID, int32_t nLevel, bool& bHave) const {
    const auto* levels = m_dicSuitEquipLv.Find(nItemID);
    if (!levels || levels->empty()) return nullptr;
    bHave = false;
    for (const CSuitEquipPair* pair : *levels) {
        if (pair->m_nlevel == nLevel) bHave = true;
        else if (bHave) return pair;
    }
    return nullptr;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSuitEquipTable>();

}  // namespace tolvane
