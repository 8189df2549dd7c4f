/*
 * Binds the columns of the plot table to the fields of CTaskPair and answers lookups by plot and
 * step. Columns() names the parser that turns a list cell into its vector, and Init() runs the
 * same four parsers on a row whose texts are already filled. The lookups scan m_lst from the front
 * and hand out pointers to rows the table owns, so a pointer must not outlive its row.
 */
#include "tables/CTaskTable.h"

#include "core/GlobleConfig.h"
#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CTaskPair>>& CTaskTable::Columns() {
    using C = CTableColumn<CTaskPair>;
    using P = CTaskPair;
    // The numbers given to Parsed match the order of the steps in Init(): rewards 0, icon 1,
    // quests 2, operations 3, although the icon column stands before the reward column.
    static const std::vector<C> columns{
        C::Int(eTas_ID, &P::m_nID),
        C::Int(eTas_PlotID, &P::m_nPlotID),
        C::Int(eTas_Index, &P::m_nIndex),
        C::Text(eTas_PlayerName, &P::m_strPlayerName),
        C::Text(eTas_PlayerNameES, &P::m_strPlayerNameES),
        C::Text(eTas_PlayerIcon, &P::m_strPlayerIcon).Parsed(&P::ParsePlayerIcon, 1),
        C::Text(eTas_Quest, &P::m_strQuest).LineBreaks(),
        C::Text(eTas_QuestES, &P::m_strQuestES).LineBreaks(),
        C::Text(eTas_RewardItem, &P::m_strRewardItem).Parsed(&P::ParseRewardItem, 0),
        C::Int(eTas_RewardCnt, &P::m_nRewardCnt),
        C::Int(eTas_BOSS, &P::m_nBOSS),
        C::Text(eTas_SelectQuest, &P::m_strSelectQuest).Parsed(&P::ParseSelectQuest, 2),
        C::Bool(eTas_ShowRoleName, &P::m_bShowRoleName),
        C::Bool(eTas_ShowSexTitle, &P::m_bShowSexTitle),
        C::Text(eTas_Male, &P::m_strMale),
        C::Text(eTas_Female, &P::m_strFemale),
        C::Text(eTas_OpeList, &P::m_strOpeList).Parsed(&P::ParseOpeList, 3),
        C::Bool(eTas_IsEvent, &P::m_bIsEvent),
    };
    return columns;
}

// ---- CTaskPair -------------------------------------------------------------

void CTaskPair::Init() {
    ParseRewardItem();
    ParsePlayerIcon();
    ParseSelectQuest();
    ParseOpeList();
}

void CTaskPair::ParseRewardItem() {
    m_lstRewardItem =
        TableCell::Records<RewardItem>(m_strRewardItem, {}, &RewardItem::m_nItemID, &RewardItem::m_nItemCountMax);
}

void CTaskPair::ParsePlayerIcon() {
    // The cell may carry more after the sprite name; the icon is the name
    // alone, and that is what a save writes back.
    if (m_strPlayerIcon.empty()) return;
    // The new string is complete before it replaces m_strPlayerIcon, the very text being split. A
    // second run changes nothing, as the kept name has no separator left.
    m_strPlayerIcon = std::string(TableCell::Split(m_strPlayerIcon, GlobleConfig::m_cSplitSymbol_VarLink)[0]);
}

void CTaskPair::ParseSelectQuest() {
    m_lstQuest.clear();
    TableCell::IntList(m_strSelectQuest, m_lstQuest);
}

void CTaskPair::ParseOpeList() {
    m_lstOpeID.clear();
    TableCell::IntList(m_strOpeList, m_lstOpeID);
}

// ---- CTaskTable ------------------------------------------------------------

const CTaskPair* CTaskTable::GetTaskPair(int32_t nPlotID, int32_t nIndex) const {
    for (const auto& pair : m_lst)
        if (pair->m_nPlotID == nPlotID && pair->m_nIndex == nIndex) return pair.get();
    return nullptr;
}

// After plot 3, index 4, both (3, 5) and (4, 1) qualify and the one earlier in the list wins, so
// this is the direct successor only while the rows ascend by plot and index. Past a plot's last
// step it moves on to another plot; a caller that must stay inside has to compare m_nPlotID.
const CTaskPair* CTaskTable::GetNextTaskPair(int32_t nPlotID, int32_t nIndex) const {
    for (const auto& pair : m_lst)
        if (pair->m_nPlotID > nPlotID || (pair->m_nPlotID == nPlotID && pair->m_nIndex > nIndex)) return pair.get();
    return nullptr;
}

const CTaskPair* CTaskTable::GetOpeTaskPair(int32_t nPlotID) const {
    for (const auto& pair : m_lst)
        if (pair->m_nPlotID == nPlotID && !pair->m_lstOpeID.empty()) return pair.get();
    return nullptr;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CTaskTable>();

}  // namespace tolvane
