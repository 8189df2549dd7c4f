/*
 * Loads the equipment rows and answers what an item's base values are, what making it takes and
 * which NPC makes it. Text cells are parsed while a row loads, in the order set by the number
 * given to Parsed; LoadPair then files the row under its NPC ids. The row's methods work on those
 * parsed maps and lists, so they depend on the load having run. The lists by NPC point at rows the
 * table owns, so rows and lists must be emptied together.
 */
#include "tables/CEquipTable.h"

#include "core/CRandom.h"
#include "core/Rounding.h"
#include "tables/CItemTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// item*count pieces; the counts of an id listed twice add up.
DictionaryView<int32_t, int32_t> ItemCounts(const std::string& text) {
    CellOptions counts;
    // The cell 7*2|7*3 thus gives one entry, item 7 with count 5.
    counts.eRepeated = CellOptions::eRepeatedKey::Sum;
    return TableCell::IntMap(text, counts);
}

// Values below nKeepFrom are dropped: 1 keeps only positive ids, 0 also keeps zero.
void IntsFrom(const std::string& text, int32_t nKeepFrom, std::vector<int32_t>& list) {
    CellOptions ints;
    ints.nKeepFrom = nKeepFrom;
    TableCell::IntList(text, list, ints);
}

}  // namespace

const std::vector<CTableColumn<CEquipPair>>& CEquipTable::Columns() {
    using C = CTableColumn<CEquipPair>;
    using P = CEquipPair;
    // The load parses the needed items, the base properties and ranges, then
    // the NPC ids, the materials and the quality rates.
    auto range = [](int32_t CEquipProperties::*min, int32_t CEquipProperties::*max) {
        // The member pointers are captured by value, since the parser outlives this call of range.
        return [min, max](P& pair, const std::string& cell) { P::ParseRange(cell, pair.*min, pair.*max); };
    };
    using E = CEquipProperties;
    static const std::vector<C> columns{
        C::Int(eEqu_ID, &P::m_nID),
        C::Text(eEqu_Name, &P::m_strName),
        C::Int(eEqu_level, &P::m_nlevel),
        C::Bool(eEqu_FixedPro, &P::m_bFixedPro),
        C::Text(eEqu_BasePro, &P::m_strBasePro).Parsed(&P::ParseBasePro, 1),
        C::Text(eEqu_AddAttackRange, &P::m_strAddAttackRange).Parsed(range(&E::m_nAttackMin, &E::m_nAttackMax), 1),
        C::Text(eEqu_AddDefRange, &P::m_strAddDefRange).Parsed(range(&E::m_nDefMin, &E::m_nDefMax), 1),
        C::Text(eEqu_AddDodgeRange, &P::m_strAddDodgeRange).Parsed(range(&E::m_nDodgeMin, &E::m_nDodgeMax), 1),
        C::Text(eEqu_AddHitRange, &P::m_strAddHitRange).Parsed(range(&E::m_nHitMin, &E::m_nHitMax), 1),
        C::Text(eEqu_AddHPRange, &P::m_strAddHPRange).Parsed(range(&E::m_nHpMin, &E::m_nHpMax), 1),
        C::Text(eEqu_AddCritRange, &P::m_strAddCritRange).Parsed(range(&E::m_nCriteMin, &E::m_nCriteMax), 1),
        C::Text(eEqu_AddCritDefRange, &P::m_strAddCritDefRange).Parsed(range(&E::m_nCritDefMin, &E::m_nCritDefMax), 1),
        C::Text(eEqu_AddDamDeepenRange, &P::m_strAddDamDeepenRange)
            .Parsed(range(&E::m_nDamDeepenMin, &E::m_nDamDeepenMax), 1),
        C::Text(eEqu_AddDamCutRange, &P::m_strAddDamCutRange).Parsed(range(&E::m_nDamMin, &E::m_nDamMax), 1),
        C::Text(eEqu_AddExpExRange, &P::m_strAddExpExRange).Parsed(range(&E::m_nAddExpExMin, &E::m_nAddExpExMax), 1),
        C::Text(eEqu_AddMoneyExRange, &P::m_strAddMoneyExRange)
            .Parsed(range(&E::m_nAddMoneyExMin, &E::m_nAddMoneyExMax), 1),
        C::Text(eEqu_AddRestoreHPRange, &P::m_strAddRestoreHPRange)
            .Parsed(range(&E::m_nRestoreHPMin, &E::m_nRestoreHPMax), 1),
        C::Text(eEqu_ResolveItem, &P::m_strResolveItem),
        C::Bool(eEqu_IsSpeWeapon, &P::m_bIsSpeWeapon),
        C::Text(eEqu_NeedItem, &P::m_strNeedItem).Parsed(&P::ParseNeedItem, 0),
        C::Int(eEqu_EquipEffect, &P::m_nEquipEffect),
        C::Text(eEqu_NeedMaterial, &P::m_strNeedMaterial).Parsed(&P::ParseNeedMaterial, 3),
        C::Text(eEqu_QualityRate, &P::m_strQualityRate).Parsed(&P::ParseQualityRate, 4),
        C::Text(eEqu_MakeNpcID, &P::m_strMakeNpcID).Parsed(&P::ParseMakeNpcID, 2),
        C::Int(eEqu_NeedLevel, &P::m_nNeedLevel),
        C::Int(eEqu_NeedMoney, &P::m_nNeedMoney),
        C::Int(eEqu_ResID, &P::m_nResID),
        C::Int(eEqu_QualityNpcShop, &P::m_nQualityNpcShop),
    };
    return columns;
}

// ---- CEquipPair ------------------------------------------------------------

void CEquipPair::ParseNeedItem() { m_dicNeedItem = ItemCounts(m_strNeedItem); }

// Runs three of the row's parsers on the stored text; the needed items, base properties and ranges
// are not touched.
void CEquipPair::InitData() {
    ParseMakeNpcID();
    ParseNeedMaterial();
    ParseQualityRate();
}

void CEquipPair::ParseMakeNpcID() {
    m_lstNpcID.clear();
    IntsFrom(m_strMakeNpcID, 1, m_lstNpcID);
}

void CEquipPair::ParseNeedMaterial() { m_dicNeedMaterial = ItemCounts(m_strNeedMaterial); }

void CEquipPair::ParseQualityRate() {
    // A negative rate is left out, so the later rates move up one quality.
    m_lstQualityRate.clear();
    IntsFrom(m_strQualityRate, 0, m_lstQualityRate);
}

// With a scaled value of 180 and level 5 the result is 185. An index outside the list returns 0
// without the level added.
int32_t CEquipPair::GetBaseValue(int32_t nIndex, int32_t nQuality, int32_t nQiangHuaLvl) const {
    int32_t value = 0;
    if (!ScaledBaseValue(nIndex, nQuality, nQiangHuaLvl, value)) return 0;
    return WrapAdd(value, nQiangHuaLvl);
}

// Treats the rates as consecutive bands: with 50|30|20 a roll of 60 passes the first band, leaves
// 10 and falls in the second, so quality 2. Rates that sum to less than 100 leave the top rolls
// without a quality.
int32_t CEquipPair::RolledQuality(int32_t nRoll) const {
    int32_t position = 0;
    for (const int32_t rate : m_lstQualityRate) {
        ++position;
        // A zero rate still uses up its position, so the qualities after it keep their numbers.
        if (rate < 1) continue;
        if (nRoll < rate) return position;
        nRoll -= rate;
    }
    return 0;
}

int32_t CEquipPair::RandQuality(int32_t nSpeMaterialCount) const {
    // A fresh deck per call: the roll is uniform in 0..99, with no memory of
    // earlier rolls.
    CRandom deck(100);
    const int32_t k = RolledQuality(deck.GetRandom());
    // One special material aims at quality 3: a rolled quality of 0, 1 or 2 is raised to 3, while
    // 3 or better returns 0, not the rolled quality.
    if (nSpeMaterialCount >= 1 && k < nSpeMaterialCount + 2) return nSpeMaterialCount + 2;
    return 0;
}

void CEquipPair::GetNeedItem(int32_t nIndex, int32_t& nNeedID, int32_t& nNeedCount) const {
    int32_t position = 0;
    for (const auto& entry : m_dicNeedItem) {
        if (position++ != nIndex) continue;
        nNeedID = entry.Key;
        nNeedCount = entry.Value;
        return;
    }
}

std::string CEquipPair::GetNeedItemText() const {
    std::string text;
    const CItemTable* items = CItemTable::Instance();
    if (!items) return text;
    // Goes through m_dicNeedMaterial, not the m_dicNeedItem that GetNeedItem reads. Each piece
    // starts with a space, so a text that is not empty does too.
    for (const auto& entry : m_dicNeedMaterial)
        if (const CItemPair* item = items->GetItemPair(entry.Key))
            text += " " + item->GetItemName() + "x" + IntToString(entry.Value);
    return text;
}

// Finds the partner of a material in a recipe of two. For 5*1|6*1, asking with 5 and 1 gives 6.
// For 5*1|5*1 the counts add up to 2, which differs from 1, so the partner is 5 itself. A lone
// entry with the same count gives 0.
int32_t CEquipPair::GetOtherMatID(int32_t nMatID, int32_t nCount) const {
    int32_t other = 0;
    for (const auto& entry : m_dicNeedMaterial) {
        if (entry.Key != nMatID) other = entry.Key;
        else if (entry.Value != nCount) other = nMatID;
    }
    return other;
}

// ---- CEquipTable -----------------------------------------------------------

void CEquipTable::ClearData() {
    // Lists handed out by GetEquipList, and the row pointers in them, must not be used after this.
    CsvTable::ClearData();
    m_dicNpcEquip.Clear();
}

// Needs m_lstNpcID already parsed; a row without NPC ids is filed nowhere.
void CEquipTable::AddNpcEquip(CEquipPair& pair) {
    for (const int32_t npc : pair.m_lstNpcID) {
        if (auto* list = m_dicNpcEquip.Find(npc)) list->push_back(&pair);
        else m_dicNpcEquip.Add(npc, {&pair});
    }
}

const std::vector<CEquipPair*>& CEquipTable::GetEquipList(int32_t nNpcID) const {
    // The shared empty list outlives the call, so the returned reference stays valid for an
    // unknown NPC too.
    static const std::vector<CEquipPair*> kNone;
    const auto* list = m_dicNpcEquip.Find(nNpcID);
    return list ? *list : kNone;
}

int32_t CEquipTable::GetEquipByMat(int32_t nMatID) const {
    for (const auto& pair : m_lst)
        if (pair->m_dicNeedMaterial.ContainsKey(nMatID)) return pair->m_nID;
    return 0;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CEquipTable>();

}  // namespace tolvane
