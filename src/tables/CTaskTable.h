#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"
#include "tables/RewardItem.h"

namespace tolvane {

// One step of a dialogue plot: the steps of a plot share m_nPlotID and are
// numbered by m_nIndex; the dialogue windows walk them index by index.
struct CTaskPair {
    int32_t m_nID = 0;
    int32_t m_nPlotID = 0;
    int32_t m_nIndex = 0;
    std::string m_strPlayerName;  // "role", "npc" or a name shown as it stands
    std::string m_strPlayerNameES;
    std::string m_strPlayerIcon;  // sprite name; "npc" for the current NPC's icon
    std::string m_strQuest;       // the spoken line
    std::string m_strQuestES;
    std::string m_strRewardItem;  // item*count|...
    int32_t m_nRewardCnt = 0;
    int32_t m_nBOSS = 0;           // scene map point fought at the plot's end; below 1: none
    std::string m_strSelectQuest;  // quest ids offered, '|' list
    bool m_bShowRoleName = false;  // the line's {0} is the role's name
    bool m_bShowSexTitle = false;  // the line takes the title by sex as its next argument
    std::string m_strMale;
    std::string m_strFemale;
    std::string m_strOpeList;  // NPC operation ids offered after the quests, '|' list
    bool m_bIsEvent = false;

    std::vector<RewardItem> m_lstRewardItem;
    std::vector<int32_t> m_lstQuest;
    std::vector<int32_t> m_lstOpeID;

    // Rebuilds the rewards, trims the icon, then rebuilds the quest and
    // operation choices. The load runs the four steps as the cells' parsers.
    void Init();
    void ParseRewardItem();
    void ParsePlayerIcon();
    void ParseSelectQuest();
    void ParseOpeList();

    const std::string& strPlayerName() const { return m_strPlayerName; }
    const std::string& strQuest() const { return m_strQuest; }
};

class CTaskTable : public CsvTable<CTaskTable, CTaskPair, &CTaskPair::m_nID> {
public:
    enum eTaskCSV_Enum : int32_t {
        eTas_ID = 0,
        eTas_PlotID = 1,
        eTas_Index = 2,
        eTas_PlayerName = 3,
        eTas_PlayerNameES = 4,
        eTas_PlayerIcon = 5,
        eTas_Quest = 6,
        eTas_QuestES = 7,
        eTas_RewardItem = 8,
        eTas_RewardCnt = 9,
        eTas_BOSS = 10,
        eTas_SelectQuest = 11,
        eTas_ShowRoleName = 12,
        eTas_ShowSexTitle = 13,
        eTas_Male = 14,
        eTas_Female = 15,
        eTas_OpeList = 16,
        eTas_IsEvent = 17,
    };
    static constexpr eAllTables kTableId = eTable_Task;
    static const std::vector<CTableColumn<CTaskPair>>& Columns();

    const CTaskPair* GetTaskPair(int32_t nID) const { return GetPair(nID); }
    // The plot lookups walk the rows in list order and answer the first match.
    const CTaskPair* GetTaskPair(int32_t nPlotID, int32_t nIndex) const;
    // The first row after the step: a later plot, or the same plot at a
    // higher index; null when none.
    const CTaskPair* GetNextTaskPair(int32_t nPlotID, int32_t nIndex) const;
    // The first step of the plot that offers NPC operations.
    const CTaskPair* GetOpeTaskPair(int32_t nPlotID) const;
};

using CTaskPairComparer = CTaskTable::Comparer;

}  // namespace tolvane
