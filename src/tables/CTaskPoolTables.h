#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/FullExplore.h"
#include "core/StringHelper.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

// Scoped by a holder so that its members (eTaskType_...) do not clash with
// the reward task types of the same names; still an int, as the tables use it.
struct eTaskPoolEx_TaskTypeScope {
    enum eTaskPoolEx_TaskType : int32_t {
        eTaskType_None = 0,
        eTaskType_Main = 1,         // rewarded once
        eTaskType_Day = 2,          // counted by a daily counter
        eTaskType_Achievement = 3,  // no key: no row has it
        eTaskType_Max = 4,
    };
};
using eTaskPoolEx_TaskType = eTaskPoolEx_TaskTypeScope::eTaskPoolEx_TaskType;

// The activity a pool task counts.
struct eTaskPoolEx_TaskChildTypeScope {
    enum eTaskPoolEx_TaskChildType : int32_t {
        eTaskChildType_None = 0,
        eTaskChildType_Battle = 1,
        eTaskChildType_Sign = 2,
        eTaskChildType_WuLiang = 3,
        eTaskChildType_MainLevel = 4,
        eTaskChildType_TongTianTa = 5,
        eTaskChildType_XuanShang = 6,
        eTaskChildType_MakeEquip = 7,
        eTaskChildType_ZhaoMu = 8,
        eTaskChildType_LianGong = 9,
        eTaskChildType_ShenMiShop = 10,
        eTaskChildType_HeroLvUp = 11,
        eTaskChildType_UseSliver = 12,
        eTaskChildType_LunJian = 13,
        eTaskChildType_LianWu = 14,
        eTaskChildType_TongTianTaEx = 15,
        eTaskChildType_Max = 16,
    };
};
using eTaskPoolEx_TaskChildType = eTaskPoolEx_TaskChildTypeScope::eTaskPoolEx_TaskChildType;

// One task of the task pool: a main task (rewarded once) or a day task, with
// the activity it counts and the main-role levels at which it is offered.
struct CTaskPoolExPair {
    int32_t m_nID = 0;
    std::string m_strTaskType;  // key of eTaskPoolEx_TaskType
    std::string m_strTypeName;
    std::string m_strTaskChildType;  // key of eTaskPoolEx_TaskChildType
    std::string m_strdesc;           // {0}: the map's name for a Battle task, else m_nNeedCount
    int32_t m_nTaskValue = 0;        // progress counter id
    int32_t m_nNeedCount = 0;
    int32_t m_nMapID = 0;        // at least 1: the progress is that map's exploration
    std::string m_strreward;     // item*count|...
    int32_t m_nRewardValue = 0;  // counter marking the reward as taken; below 1: a main task is never offered
    int32_t m_nMinLv = 0;
    int32_t m_nMaxLv = 0;
    int32_t m_nNextTask = 0;
    int32_t m_nRewardTiLi = 0;  // stamina shown with the task; 0 or less: none

    // Item id to count in cell order; an item named twice keeps its first count.
    DictionaryView<int32_t, int32_t> m_dicReward;

    void InitData();
    bool IsMainTask() const;
};

class CTaskPoolExTable : public CsvTable<CTaskPoolExTable, CTaskPoolExPair, &CTaskPoolExPair::m_nID> {
public:
    enum eTaskPoolExCSV_Enum : int32_t {
        eTas_ID = 0,
        eTas_TaskType = 1,
        eTas_TypeName = 2,
        eTas_TaskChildType = 3,
        eTas_desc = 4,
        eTas_TaskValue = 5,
        eTas_NeedCount = 6,
        eTas_MapID = 7,
        eTas_reward = 8,
        eTas_RewardValue = 9,
        eTas_MinLv = 10,
        eTas_MaxLv = 11,
        eTas_NextTask = 12,
        eTas_RewardTiLi = 13,
    };
    using RowList = std::vector<CTaskPoolExPair*>;
    // Child type to its rows in file order; the child types in the order of
    // their first row, which is the order the task pool offers them in.
    using Index = DictionaryView<eTaskPoolEx_TaskChildType, RowList>;

    static constexpr eAllTables kTableId = eTable_TaskPoolEx;
    static const std::vector<CTableColumn<CTaskPoolExPair>>& Columns();
    static CEnumKeys& TaskTypeKeys();
    static CEnumKeys& TaskChildTypeKeys();

    static eTaskPoolEx_TaskType GetTaskType(NullableText str) {
        return static_cast<eTaskPoolEx_TaskType>(TaskTypeKeys().GetType(str));
    }
    static eTaskPoolEx_TaskChildType GetTaskChildType(NullableText str) {
        return static_cast<eTaskPoolEx_TaskChildType>(TaskChildTypeKeys().GetType(str));
    }
    static bool GetTaskTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TaskTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetTaskChildTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TaskChildTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CTaskPoolExPair* GetTaskPoolExPair(int32_t nID) const { return GetPair(nID); }
    // The rows and both indexes go: an index kept across a reload would hand
    // out freed rows and list every task twice.
    void ClearData() override {
        CsvTable::ClearData();
        m_lstMainTaskPair.Clear();
        m_lstDayTaskPair.Clear();
    }

    // Rows of type Main and of type Day; rows of another type are in neither.
    Index m_lstMainTaskPair;
    Index m_lstDayTaskPair;

protected:
    void LoadPair(CTaskPoolExPair& pair) override;
};

struct eTaskPoolNew_TaskTypeScope {
    enum eTaskPoolNew_TaskType : int32_t {
        eTaskType_None = 0,
        eTaskType_Monster = 1,
        eTaskType_Collect = 2,
        eTaskType_Item = 3,
        eTaskType_Max = 4,
    };
};
using eTaskPoolNew_TaskType = eTaskPoolNew_TaskTypeScope::eTaskPoolNew_TaskType;

// One reward task: kill monsters, collect or bring items.
struct CTaskPoolNewPair {
    int32_t m_nID = 0;
    std::string m_strTaskType;  // key of eTaskPoolNew_TaskType
    std::string m_strdesc;
    int32_t m_nMinLv = 0;
    int32_t m_nMaxLv = 0;
    int32_t m_nStartMapID = 0;
    int32_t m_nEndMapID = 0;
    int32_t m_nTargetID = 0;     // the item of a Collect or Item task
    int32_t m_nTargetCount = 0;  // 0 or less never completes
    std::string m_strreward;     // item*count|...

    // In cell order; an item named twice stays two entries.
    std::vector<FullExplore> m_lstReward;

    void InitData();
    // Item id to summed count of the entries whose id and count are both at
    // least 1, in the order of each id's first entry.
    DictionaryView<int32_t, int32_t> GetRewardItem() const;
};

class CTaskPoolNewTable : public CsvTable<CTaskPoolNewTable, CTaskPoolNewPair, &CTaskPoolNewPair::m_nID> {
public:
    enum eTaskPoolNewCSV_Enum : int32_t {
        eTas_ID = 0,
        eTas_TaskType = 1,
        eTas_desc = 2,
        eTas_MinLv = 3,
        eTas_MaxLv = 4,
        eTas_StartMapID = 5,
        eTas_EndMapID = 6,
        eTas_TargetID = 7,
        eTas_TargetCount = 8,
        eTas_reward = 9,
    };
    static constexpr eAllTables kTableId = eTable_TaskPoolNew;
    static const std::vector<CTableColumn<CTaskPoolNewPair>>& Columns();
    static CEnumKeys& TaskTypeKeys();

    static eTaskPoolNew_TaskType GetTaskType(NullableText str) {
        return static_cast<eTaskPoolNew_TaskType>(TaskTypeKeys().GetType(str));
    }
    static bool GetTaskTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TaskTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CTaskPoolNewPair* GetTaskPoolNewPair(int32_t nID) const { return GetPair(nID); }
};

// One reward of the task score: claimable once the role's task score reaches
// m_nNeedScore; its claimed mark stands at position m_nID - 1.
struct CTaskScoreGiftPair {
    int32_t m_nID = 0;
    int32_t m_nNeedScore = 0;
    std::string m_strReward;  // item*count

    int32_t m_nItemID = 0;
    int32_t m_nItemCount = 0;

    // Sets the item and count from exactly two fields; any other count
    // leaves both as they were.
    void InitData();
};

class CTaskScoreGiftTable : public CsvTable<CTaskScoreGiftTable, CTaskScoreGiftPair, &CTaskScoreGiftPair::m_nID> {
public:
    enum eTaskScoreGiftCSV_Enum : int32_t {
        eTas_ID = 0,
        eTas_NeedScore = 1,
        eTas_Reward = 2,
    };
    static constexpr eAllTables kTableId = eTable_TaskScoreGift;
    static const std::vector<CTableColumn<CTaskScoreGiftPair>>& Columns();

    const CTaskScoreGiftPair* GetTaskScoreGiftPair(int32_t nID) const { return GetPair(nID); }
};

using CTaskPoolExPairComparer = CTaskPoolExTable::Comparer;
using CTaskPoolNewPairComparer = CTaskPoolNewTable::Comparer;
using CTaskScoreGiftPairComparer = CTaskScoreGiftTable::Comparer;

}  // namespace tolvane
