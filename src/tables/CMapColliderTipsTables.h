#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

// A condition of a map collider: a task condition has a kind and two
// values, a time condition kind 0 and two values.
struct CMapColliderCondition {
    int32_t m_nType = 0;
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
};

// A blocking collider of a map with its optional conditions. Nothing in the
// client reads the conditions: every collider counts as passable.
struct CMapColliderPair {
    int32_t m_nID = 0;
    std::string m_strCondition;  // kind*value*value
    std::string m_strConTime;    // value*value
    std::string m_strDesc;

    std::optional<CMapColliderCondition> m_pConTask;  // none unless the cell holds exactly three numbers
    std::optional<CMapColliderCondition> m_pConTime;  // none unless the cell holds exactly two numbers

    void Init();
    bool IsHaveConTask() const { return m_pConTask.has_value(); }
    bool IsHaveConTime() const { return m_pConTime.has_value(); }
};

class CMapColliderTable : public CsvTable<CMapColliderTable, CMapColliderPair, &CMapColliderPair::m_nID> {
public:
    enum eMapColliderCSV_Enum : int32_t { eMap_ID = 0, eMap_Condition, eMap_ConTime, eMap_Desc };
    static constexpr eAllTables kTableId = eTable_MapCollider;
    static const std::vector<CTableColumn<CMapColliderPair>>& Columns();

    const CMapColliderPair* GetMapColliderPair(int32_t nID) const { return GetPair(nID); }

protected:
    void LoadPair(CMapColliderPair& pair) override { pair.Init(); }
};

struct eMapTips_ActiveTypeScope {
    enum eMapTips_ActiveType : int32_t {
        eActiveType_None = 0,
        eActiveType_Level = 1,    // the main hero unit has reached m_nLevel
        eActiveType_DoneMap = 2,  // map m_nLevel has had its first full exploration
        eActiveType_Max = 3,
    };
};
using eMapTips_ActiveType = eMapTips_ActiveTypeScope::eMapTips_ActiveType;

struct eMapTips_FinishTypeScope {
    enum eMapTips_FinishType : int32_t {
        eFinishType_None = 0,
        eFinishType_LvUpSkill = 1,    // a skill levelled up
        eFinishType_EnterMap = 2,     // a map entered
        eFinishType_ExitWuLiang = 3,  // the WuLiang trial left
        eFinishType_Max = 4,
    };
};
using eMapTips_FinishType = eMapTips_FinishTypeScope::eMapTips_FinishType;

// A hint of the exploration HUD. The keys stay text and are resolved each
// time they are needed: a tip whose activation key resolves to 0 is never
// shown.
struct CMapTipsPair {
    int32_t m_nID = 0;  // also the id under which the tip's completion is counted
    std::string m_strDesc;
    std::string m_strActiveType;  // activation key
    int32_t m_nLevel = 0;         // hero level or world map id, by the activation key
    std::string m_strFinishType;  // finish key
    int32_t m_nFinishCount = 0;
    std::string m_strNpcName;
    std::string m_strNpcIcon;
};

class CMapTipsTable : public CsvTable<CMapTipsTable, CMapTipsPair, &CMapTipsPair::m_nID> {
public:
    enum eMapTipsCSV_Enum : int32_t {
        eMap_ID = 0,
        eMap_Desc,
        eMap_ActiveType,
        eMap_Level,
        eMap_FinishType,
        eMap_FinishCount,
        eMap_NpcName,
        eMap_NpcIcon,
    };
    static constexpr eAllTables kTableId = eTable_MapTips;
    static const std::vector<CTableColumn<CMapTipsPair>>& Columns();
    static CEnumKeys& ActiveTypeKeys();
    static CEnumKeys& FinishTypeKeys();

    static eMapTips_ActiveType GetActiveType(NullableText str) {
        return static_cast<eMapTips_ActiveType>(ActiveTypeKeys().GetType(str));
    }
    static eMapTips_FinishType GetFinishType(NullableText str) {
        return static_cast<eMapTips_FinishType>(FinishTypeKeys().GetType(str));
    }
    static bool GetActiveTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return ActiveTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetFinishTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return FinishTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CMapTipsPair* GetMapTipsPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
