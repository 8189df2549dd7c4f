/*
 * Loads the tricks and their level-up costs and groups both for lookup. As a row is loaded,
 * LoadPair() files its address in an index, tricks by type and costs by quality, and the cost
 * table also tracks the highest level. The indexes do not own the rows, so ClearData() empties
 * them together with the rows.
 */
#include "tables/CTrickTables.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

void ReadPair(const std::string& cell, int32_t& nIndex, int32_t& nValue) {
    // Zeroed first, so that a cell that is no pair cannot leave the bonus of an earlier parse
    // behind.
    nIndex = 0;
    nValue = 0;
    if (const auto pair = TableCell::Pair(cell)) {
        nIndex = pair->first;
        nValue = pair->second;
    }
}

// Rows with the same key keep their load order, which is what makes the first match of a later
// scan the first in the file. The address of the row is stored, so the row must stay where it is
// while the index lists it.
template <class Pair>
void AddToIndex(DictionaryView<int32_t, std::vector<const Pair*>>& index, int32_t nKey, const Pair& pair) {
    if (auto* rows = index.Find(nKey)) rows->push_back(&pair);
    else index.Add(nKey, {&pair});
}

}  // namespace

void CTrickPair::InitProInfo() { ReadPair(m_strRewardItem, m_nProIndex, m_nProValue); }

void CTrickPair::InitProExtraInfo() { ReadPair(m_strExtraAttr, m_nExtraIndex, m_nExtraValue); }

void CTrickPair::InitAttrLv1() { m_dicAttrLv1 = TableCell::IntMap(m_strLv1Attr); }

const std::vector<CTableColumn<CTrickPair>>& CTrickTable::Columns() {
    using C = CTableColumn<CTrickPair>;
    using P = CTrickPair;
    // The parsers run main bonus, level-1 bonuses, extra bonus: column order.
    static const std::vector<C> columns{
        C::Int(eTri_ID, &P::m_nID),
        C::Text(eTri_Name, &P::m_strName),
        C::Text(eTri_RewardItem, &P::m_strRewardItem).Parsed(&P::InitProInfo),
        C::Text(eTri_Lv1Attr, &P::m_strLv1Attr).Parsed(&P::InitAttrLv1),
        C::Text(eTri_SkillIcon, &P::m_strSkillIcon),
        C::Text(eTri_DesInfo, &P::m_strDesInfo),
        C::Int(eTri_Quality, &P::m_nQuality),
        C::Int(eTri_TrickType, &P::m_nTrickType),
        C::Int(eTri_ActiveLv, &P::m_nActiveLv),
        C::Text(eTri_ExtraAttr, &P::m_strExtraAttr).Parsed(&P::InitProExtraInfo),
        C::Bool(eTri_IsHeroAttr, &P::m_bIsHeroAttr),
    };
    return columns;
}

CEnumKeys& CTrickTable::TrickTypeKeys() {
    // Values and key texts are given side by side because they differ: the text "1" stands for 3
    // and "2" for 1. Deriving one from the other would mix up the types.
    static CEnumKeys keys("eTrickType_", eTrickType_Max,
                          {
                              {eTrickType_2, "2"},
                              {eTrickType_4, "4"},
                              {eTrickType_1, "1"},
                              {eTrickType_3, "3"},
                              {eTrickType_5, "5"},
                              {eTrickType_7, "7"},
                              {eTrickType_6, "6"},
                          });
    return keys;
}

void CTrickTable::ClearData() {
    CsvTable::ClearData();
    m_mapTrickList.Clear();
}

// The key is the number from the type cell, not the key text: a row with 3 is listed under 3,
// which is eTrickType_1.
void CTrickTable::LoadPair(CTrickPair& pair) { AddToIndex(m_mapTrickList, pair.m_nTrickType, pair); }

// Columns of 3, 0 and 2 give the list 3, 2, so a position in the list is not a column number. It
// combines three columns and therefore runs from LoadPair(), not as the parser of one cell.
void CTrickLvPair::InitMaterial() {
    m_lstMaterialQuality.clear();
    for (const int32_t quality : {m_nNeedMaterial1, m_nNeedMaterial2, m_nNeedMaterial3})
        if (quality > 0) m_lstMaterialQuality.push_back(quality);
}

const std::vector<CTableColumn<CTrickLvPair>>& CTrickLvTable::Columns() {
    using C = CTableColumn<CTrickLvPair>;
    using P = CTrickLvPair;
    static const std::vector<C> columns{
        C::Int(eTri_ID, &P::m_nID),
        C::Int(eTri_Quality, &P::m_nQuality),
        C::Int(eTri_Level, &P::m_nLevel),
        C::Int(eTri_NeedMoney, &P::m_nNeedMoney),
        C::Int(eTri_NeedMaterial1, &P::m_nNeedMaterial1),
        C::Int(eTri_NeedMaterial2, &P::m_nNeedMaterial2),
        C::Int(eTri_NeedMaterial3, &P::m_nNeedMaterial3),
    };
    return columns;
}

const CTrickLvPair* CTrickLvTable::GetTrickPairByQualityLv(int32_t nQuality, int32_t nLevel) const {
    if (nQuality <= 0 || nLevel <= 0) return nullptr;
    const auto* rows = m_dicQualityTrick.Find(nQuality);
    if (!rows) return nullptr;
    // Levels need not be contiguous or sorted, as they are compared one by one; of two rows with
    // the same quality and level the earlier one wins.
    for (const CTrickLvPair* pair : *rows)
        if (pair->m_nLevel == nLevel) return pair;
    return nullptr;
}

void CTrickLvTable::ClearData() {
    CsvTable::ClearData();
    m_dicQualityTrick.Clear();
    // Without this reset, a reload whose highest level fell from 30 to 20 would still report 30.
    m_nMaxTrickLv = 1;
}

void CTrickLvTable::LoadPair(CTrickLvPair& pair) {
    pair.InitMaterial();
    // The maximum runs over all qualities together. If quality 1 ends at level 10 and quality 2 at
    // 20, the maximum is 20 and the lookup for quality 1 at level 20 gives null, so callers must
    // handle a missing cost row.
    if (pair.m_nLevel > m_nMaxTrickLv) m_nMaxTrickLv = pair.m_nLevel;
    AddToIndex(m_dicQualityTrick, pair.m_nQuality, pair);
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CTrickLvTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CTrickTable>();

}  // namespace tolvane
