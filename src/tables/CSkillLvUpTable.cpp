/*
 * Turns the loaded star-level rows into lookups by skill, by quality and by highest star. LoadPair
 * parses a row's text cells, then files the row under its skill or its quality, and the getters
 * read those indexes without changing them. The indexes point at rows they do not own, so
 * ClearData has to empty them together with the rows.
 */
#include "tables/CSkillLvUpTable.h"

#include "attributes/CFightingLV2.h"
#include "core/NumberText.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// A null list means the key has no rows. The scan follows load order, so of two rows with the same
// star the first one loaded answers.
const CSkillLvUpPair* StarOf(const std::vector<CSkillLvUpPair*>* rows, int32_t nStar) {
    if (!rows) return nullptr;
    for (const CSkillLvUpPair* row : *rows)
        if (row->m_nStarLevel == nStar) return row;
    return nullptr;
}

// Keeps the maximum whatever order the rows come in: stars 2, 5, 3 leave 5.
void RaiseStar(DictionaryView<int32_t, int32_t>& stars, int32_t key, int32_t star) {
    const int32_t* held = stars.Find(key);
    if (!held || *held < star) stars.Set(key, star);
}

void Append(DictionaryView<int32_t, std::vector<CSkillLvUpPair*>>& lists, int32_t key, CSkillLvUpPair* row) {
    // Creating the list first means the Find below has an entry to dereference.
    if (!lists.ContainsKey(key)) lists.Add(key, {});
    lists.Find(key)->push_back(row);
}

}  // namespace

void CSkillLvUpPair::InitData() {
    // Slots are appended one by one, so 3*2|5*1 becomes 3, 3, 5; without the clear a second call
    // would double them.
    m_lstNeedMat.clear();
    for (const auto& [quality, count] : TableCell::Tuples<2>(m_strNeedMat)) {
        // Tested before any slot of this tuple is added. A count of exactly 1000 passes, and 0 or
        // less adds no slot.
        if (count > kMaxMaterialSlots)
            throw TableCellError("material count " + IntToString(count) + " is above " +
                                 IntToString(kMaxMaterialSlots));
        for (int32_t i = 0; i < count; ++i) m_lstNeedMat.push_back(quality);
    }
    CellOptions sums;
    // An item named twice is added up: 7*2|7*3 gives 7 -> 5.
    sums.eRepeated = CellOptions::eRepeatedKey::Sum;
    m_dicReturnItem = TableCell::IntMap(m_strReturnItem, sums);
}

int32_t CSkillLvUpPair::GetLvUpValue(int32_t nProIndex) const {
    switch (nProIndex) {
        case eFightingLV2_HPMax: return m_nHP;
        case eFightingLV2_Attack: return m_nAttack;
        case eFightingLV2_Def: return m_nDef;
        case eFightingLV2_Dodge: return m_nDodge;
        case eFightingLV2_Hit: return m_nHit;
        case eFightingLV2_Crit: return m_nCrit;
        case eFightingLV2_CritDef: return m_nCritDef;
        case eFightingLV2_DamDeepen: return m_nDamDeep;
        // The damage cut kind is held in the field named Ward.
        case eFightingLV2_DamCut: return m_nWard;
        case eFightingLV2_Speed: return m_nSpeed;
        default: return 0;
    }
}

const std::vector<CTableColumn<CSkillLvUpPair>>& CSkillLvUpTable::Columns() {
    using C = CTableColumn<CSkillLvUpPair>;
    using P = CSkillLvUpPair;
    static const std::vector<C> columns{
        C::Int(eSki_ID, &P::m_nID),
        C::Int(eSki_Quality, &P::m_nQuality),
        C::Int(eSki_StarLevel, &P::m_nStarLevel),
        C::Int(eSki_SkillID, &P::m_nSkillID),
        C::Text(eSki_Name, &P::m_strName),
        C::Text(eSki_NeedMat, &P::m_strNeedMat),
        C::Float(eSki_DamMod, &P::m_fDamMod),
        C::Float(eSki_HpMod, &P::m_fHpMod),
        C::Int(eSki_ADDDam, &P::m_nADDDam),
        C::Float(eSki_BaseValuePer, &P::m_fBaseValuePer),
        C::Int(eSki_Attack, &P::m_nAttack),
        C::Int(eSki_HP, &P::m_nHP),
        C::Int(eSki_Def, &P::m_nDef),
        C::Int(eSki_Crit, &P::m_nCrit),
        C::Int(eSki_CritDef, &P::m_nCritDef),
        C::Int(eSki_Dodge, &P::m_nDodge),
        C::Int(eSki_Hit, &P::m_nHit),
        C::Int(eSki_DamDeep, &P::m_nDamDeep),
        C::Int(eSki_Ward, &P::m_nWard),
        C::Int(eSki_Speed, &P::m_nSpeed),
        C::Text(eSki_ReturnItem, &P::m_strReturnItem),
    };
    return columns;
}

// A skill with own rows for stars 1 and 2 gets its quality's row for star 3; the result is null
// when that is missing too.
const CSkillLvUpPair* CSkillLvUpTable::GetSkillLvUpByStar(int32_t nSkillID, int32_t nQuality, int32_t nStar) const {
    if (nSkillID > 0)
        if (const CSkillLvUpPair* own = StarOf(m_dicSkillID.Find(nSkillID), nStar)) return own;
    return StarOf(m_dicSkillLvUp.Find(nQuality), nStar);
}

int32_t CSkillLvUpTable::GetMaxStarByQuality(int32_t nQuality) const {
    const int32_t* star = m_dicNormalMaxStar.Find(nQuality);
    return star ? *star : 1;
}

int32_t CSkillLvUpTable::GetMaxStarBySkillID(int32_t nSkillID) const {
    const int32_t* star = m_dicSpeMaxStar.Find(nSkillID);
    return star ? *star : 1;
}

void CSkillLvUpTable::LoadPair(CSkillLvUpPair& pair) {
    // Parsing comes first, so a row whose cell throws reaches none of the indexes.
    pair.InitData();
    // Zero means no minimum yet, so the first quality is taken as it is; 4, 2, 3 leave 2.
    if (m_nMinQuality == 0 || pair.m_nQuality < m_nMinQuality) m_nMinQuality = pair.m_nQuality;
    if (pair.m_nStarLevel > 0) {
        // The quality's maximum also counts rows that belong to a single skill.
        RaiseStar(m_dicNormalMaxStar, pair.m_nQuality, pair.m_nStarLevel);
        if (pair.m_nSkillID > 0) RaiseStar(m_dicSpeMaxStar, pair.m_nSkillID, pair.m_nStarLevel);
    }
    // A row goes into one list or the other, so a skill's own row never answers for another skill
    // of its quality.
    if (pair.m_nSkillID < 1) Append(m_dicSkillLvUp, pair.m_nQuality, &pair);
    else Append(m_dicSkillID, pair.m_nSkillID, &pair);
}

// Every index goes with the rows: the star lists hold the rows themselves,
// and a reload after it would find the old rows first.
void CSkillLvUpTable::ClearData() {
    CsvTable::ClearData();
    // Back to the "no minimum yet" mark; a kept minimum would survive a reload that has higher
    // qualities only.
    m_nMinQuality = 0;
    m_dicSkillLvUp.Clear();
    m_dicSkillID.Clear();
    m_dicNormalMaxStar.Clear();
    m_dicSpeMaxStar.Clear();
}

const std::vector<CTableColumn<CSkillQualityLvUpPair>>& CSkillQualityLvUpTable::Columns() {
    using C = CTableColumn<CSkillQualityLvUpPair>;
    using P = CSkillQualityLvUpPair;
    static const std::vector<C> columns{
        C::Int(eSki_ID, &P::m_nID),
        C::Int(eSki_Quality, &P::m_nQuality),
        C::Int(eSki_SkillTy, &P::m_nSkillTy),
        C::Int(eSki_DropID, &P::m_nDropID),
        C::Int(eSki_TrickDropID, &P::m_nTrickDropID),
        C::Text(eSki_AA, &P::m_strAA),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSkillLvUpTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CSkillQualityLvUpTable>();

}  // namespace tolvane
