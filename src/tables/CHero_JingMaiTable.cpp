/*
 * Loads the meridian rows through a column list whose parsers turn text cells into id lists, maps
 * and pairs, then sorts the finished list by predecessor id. The position lookups and the search
 * for the following meridian walk that list, so their order holds only once _Load has ended. The
 * text builder reads the bonus map filled by its parser and takes the attribute names from the
 * string table.
 */
#include "tables/CHero_JingMaiTable.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/Rounding.h"
#include "tables/CStringTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The fixed separators of the meridian and acupoint cells.
CellOptions FixedSeparators() {
    // With these options a cell such as 3*10|5*20 splits into the entries 3 -> 10 and 5 -> 20.
    CellOptions options;
    options.cPart = '|';
    options.cField = '*';
    return options;
}

// Fills both fields from a pair cell; they keep their value without a pair.
void ReadPair(const std::string& cell, int32_t& nFirst, int32_t& nSecond) {
    if (const auto pair = TableCell::Pair(cell, FixedSeparators())) {
        nFirst = pair->first;
        nSecond = pair->second;
    }
}

// The names of the level-1 attributes follow this string id.
constexpr int32_t kFightLv1NameBase = 183;

}  // namespace

void CHero_JingMaiPair::InitXueWei() {
    CellOptions options = FixedSeparators();
    // Only this copy changes to ';', so 11;12;13 gives three ids while the other cells keep '|'
    // between their entries.
    options.cPart = ';';
    options.bEmptyCellIsEmpty = false;
    TableCell::IntList(m_strXueWeiPos, m_lstXueWei, options);
}

void CHero_JingMaiPair::InitFightLv1() { m_dicFightLv1 = TableCell::IntMap(m_strFightLv1, FixedSeparators()); }

void CHero_JingMaiPair::InitNeedItem() { m_dicNeedItem = TableCell::IntMap(m_strNeedItem, FixedSeparators()); }

// For 205*3 the skill id becomes 205 and the level 3; a cell without a pair leaves both at their
// initial 0.
void CHero_JingMaiPair::InitActiveOfSkill() { ReadPair(m_strActiveOfSkill, m_nActiveSkillID, m_nActiveSkillLv); }

void CHero_JingMaiPair::InitActiveOfItem() { ReadPair(m_strActiveOfItem, m_nActiveItemID, m_nActiveItemCnt); }

std::string CHero_JingMaiPair::GetProInfo(bool bLine) const {
    // The hex tag opens a text colour and [-] closes it. A meridian without bonuses shows this
    // description alone.
    std::string text = FormatComposite("[567474]{0}[-]", {m_strCoverDesc});
    if (m_dicFightLv1.Count() == 0) return text;
    const CStringTable* strings = CStringTable::Instance();
    for (const auto& entry : m_dicFightLv1) {
        if (entry.Key < 0 || entry.Value < 1) continue;
        // Key 2 with amount 50 reads string id 185 and shows +50 behind that name. Without a
        // string table the bonus still appears, with an empty name.
        const std::string name = strings ? strings->GetString(WrapAdd(kFightLv1NameBase, entry.Key)) : std::string();
        text += FormatComposite("[567474]{0}[-] [38382E]+{1}[-] ", {name, entry.Value});
        text += bLine ? "\n" : "   ";
    }
    return text;
}

int32_t CHero_JingMaiPair::GetXueWeiIDByIndex(int32_t nIndex) const {
    // The sign is tested before the cast below, since -1 as std::size_t would become a huge index.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(m_lstXueWei.size())) return 0;
    return m_lstXueWei[static_cast<std::size_t>(nIndex)];
}

// The parsers read the text member of their own column, so that member has to be filled before its
// parser runs.
const std::vector<CTableColumn<CHero_JingMaiPair>>& CHero_JingMaiTable::Columns() {
    using C = CTableColumn<CHero_JingMaiPair>;
    using P = CHero_JingMaiPair;
    // The parsers run in column order: acupoints, bonuses, items, skill, item.
    static const std::vector<C> columns{
        C::Int(eHer_ID, &P::m_nID),
        C::Text(eHer_Name, &P::m_strName),
        C::Text(eHer_Desc, &P::m_strDesc),
        C::Text(eHer_IconBg, &P::m_strIconBg),
        C::Int(eHer_PreID, &P::m_nPreID),
        C::Text(eHer_XueWeiPos, &P::m_strXueWeiPos).Parsed(&P::InitXueWei),
        C::Int(eHer_NeedLevel, &P::m_nNeedLevel),
        C::Int(eHer_NeedTime, &P::m_nNeedTime),
        C::Text(eHer_FightLv1, &P::m_strFightLv1).Parsed(&P::InitFightLv1),
        C::Text(eHer_NeedItem, &P::m_strNeedItem).Parsed(&P::InitNeedItem),
        C::Text(eHer_CoverDesc, &P::m_strCoverDesc),
        C::Text(eHer_ActiveOfSkill, &P::m_strActiveOfSkill).Parsed(&P::InitActiveOfSkill),
        C::Text(eHer_ActiveOfItem, &P::m_strActiveOfItem).Parsed(&P::InitActiveOfItem),
    };
    return columns;
}

int32_t CHero_JingMaiTable::ComparisonJingMai(const CHero_JingMaiPair* pLeftJingMai,
                                              const CHero_JingMaiPair* pRightJingMai) {
    // A null compares equal to every row, which is no consistent order for a sort; SortJingMai
    // therefore counts on a list without nulls.
    if (!pLeftJingMai || !pRightJingMai) return 0;
    if (pLeftJingMai->m_nPreID < pRightJingMai->m_nPreID) return -1;
    return pLeftJingMai->m_nPreID > pRightJingMai->m_nPreID ? 1 : 0;
}

// With meridians 1, 2 and 3 whose predecessors are 0, 1 and 2, passing 2 gives 3 and passing 3
// gives 0.
int32_t CHero_JingMaiTable::GetNextJingMaiID(int32_t nJingMaiID) const {
    for (const auto& pair : m_lst)
        if (pair->m_nPreID == nJingMaiID) return pair->m_nID;
    return 0;
}

// A caller that must tell a missing meridian from the first one can compare the id of
// GetJingMaiByIndex(result) with the id it asked for.
int32_t CHero_JingMaiTable::GetJingMaiIndex(int32_t nJingMaiID) const {
    for (std::size_t i = 0; i < m_lst.size(); ++i)
        if (m_lst[i]->m_nID == nJingMaiID) return static_cast<int32_t>(i);
    return 0;
}

const CHero_JingMaiPair* CHero_JingMaiTable::GetJingMaiByIndex(int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= GetJingMaiMaxCount()) return nullptr;
    // The pointer is borrowed from the list's smart pointer, so the caller must not delete it or
    // keep it beyond the row's life.
    return m_lst[static_cast<std::size_t>(nIndex)].get();
}

void CHero_JingMaiTable::_Load() {
    try {
        CsvTable::_Load();
    } catch (...) {
        SortJingMai();
        // The bare throw passes on the same exception, so the caller still learns that the load
        // failed.
        throw;
    }
    SortJingMai();
}

void CHero_JingMaiTable::SortJingMai() {
    // File rows with predecessors 2, 0, 2 become 0, 2, 2, the two equal rows unswapped. std::sort
    // could swap them and so change which one GetNextJingMaiID finds first.
    std::stable_sort(m_lst.begin(), m_lst.end(),
                     [](const auto& lhs, const auto& rhs) { return ComparisonJingMai(lhs.get(), rhs.get()) < 0; });
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CHero_JingMaiTable>();

}  // namespace tolvane
