/*
 * Loads the caps of each comprehension value and keeps two summaries while the rows come in: the
 * highest value of the table and the lowest value for each quality cap. The quality query reads
 * its summary instead of scanning the rows, so ClearData resets both summaries along with them.
 */
#include "tables/CHero_WuXingTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

// LoadPair calls this itself, as the material column names no parser. A cell of 301*5 gives item
// 301 and count 5.
void CHero_WuXingPair::InitMaterialInfo() {
    CellOptions options;
    options.cField = '*';
    if (const auto material = TableCell::Pair(m_strNeedMaterial, options)) {
        m_nMaterialID = material->first;
        m_nMaterialCnt = material->second;
    }
}

const std::vector<CTableColumn<CHero_WuXingPair>>& CHero_WuXingTable::Columns() {
    using C = CTableColumn<CHero_WuXingPair>;
    using P = CHero_WuXingPair;
    static const std::vector<C> columns{
        C::Int(eHer_WuXingValue, &P::m_nWuXingValue),      C::Int(eHer_LevelMax, &P::m_nLevelMax),
        C::Int(eHer_SkillCntMax, &P::m_nSkillCntMax),      C::Int(eHer_QualityMax, &P::m_nQualityMax),
        C::Text(eHer_NeedMaterial, &P::m_strNeedMaterial),
    };
    return columns;
}

int32_t CHero_WuXingTable::GetMinWuXingValueByQuality(int32_t nQuality) const {
    const int32_t* value = dicWuXingRange.Find(nQuality);
    return value ? *value : 0;
}

// Finds the minimum whatever the row order: values 40, 25 and 60 under quality 3 leave 3 -> 25.
void CHero_WuXingTable::AddWuXingRange(const CHero_WuXingPair* pair) {
    if (!pair) return;
    const int32_t* value = dicWuXingRange.Find(pair->m_nQualityMax);
    if (!value) dicWuXingRange.Add(pair->m_nQualityMax, pair->m_nWuXingValue);
    else if (pair->m_nWuXingValue < *value) dicWuXingRange.Set(pair->m_nQualityMax, pair->m_nWuXingValue);
}

void CHero_WuXingTable::ClearData() {
    CsvTable::ClearData();
    dicWuXingRange.Clear();
    // Without this reset, a reload with lower values would keep the old maximum.
    m_nMaxWuXingValue = 1;
}

void CHero_WuXingTable::LoadPair(CHero_WuXingPair& pair) {
    pair.InitMaterialInfo();
    AddWuXingRange(&pair);
    if (pair.m_nWuXingValue > m_nMaxWuXingValue) m_nMaxWuXingValue = pair.m_nWuXingValue;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CHero_WuXingTable>();

}  // namespace tolvane
