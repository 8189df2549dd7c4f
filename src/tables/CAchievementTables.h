#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StringHelper.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

// Scoped by a holder so that its members (eType_...) do not clash with the
// types of other tables; still an int, as the tables use it.
struct eAchievement_TypeScope {
    enum eAchievement_Type : int32_t {
        eType_None = 0,
        eType_level = 1,  // key text "Level"
        eType_WuLiang = 2,
        eType_ZhaoMu = 3,
        eType_GetSliver = 4,
        eType_Trick = 5,
        eType_Skill = 6,
        eType_MakeEquip = 7,
        eType_Map = 8,
        eType_LunJian = 9,  // the counter is a rank: reached between 1 and the target
        eType_TongTianTa = 10,
        eType_XiuWei = 11,
        eType_ShopBuy = 12,
        eType_Max = 13,
    };
};
using eAchievement_Type = eAchievement_TypeScope::eAchievement_Type;

// One reward of an achievement or an achievement level.
struct CAchRewardItem {
    int32_t nItemID = 0;
    int32_t nItemCnt = 0;
};

struct CAchievementPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strDesc;
    std::string m_strDescES;
    std::string m_strType;  // key of eAchievement_Type
    int32_t m_nRewardPoint = 0;
    int32_t m_nTaskID = 0;  // achievement counter of the progress (0 to 499)
    int32_t m_nValue = 0;   // target of the counter
    int32_t m_nValue2 = 0;  // tells achievements of one type apart
    std::string m_strIcon;
    int32_t m_nFinishTaskID = 0;      // achievement counter marking the claim (0 to 499)
    std::string m_strRewardItemInfo;  // item*count|...
    int32_t m_nAddExp = 0;

    std::vector<CAchRewardItem> lstRewardItem;

    // Appends the rewards of an item*count|... text; pieces of another field
    // count add nothing. Never empties the list: a second call lists the
    // rewards again.
    void AddRewardItem(const std::string& strRewardItem);

    const std::string& strName() const { return m_strName; }
    const std::string& strDesc() const { return m_strDesc; }
};

class CAchievementTable : public CsvTable<CAchievementTable, CAchievementPair, &CAchievementPair::m_nID> {
public:
    enum eAchievementCSV_Enum : int32_t {
        eAch_ID = 0,
        eAch_Name = 1,
        eAch_NameES = 2,
        eAch_Desc = 3,
        eAch_DescES = 4,
        eAch_Type = 5,
        eAch_RewardPoint = 6,
        eAch_TaskID = 7,
        eAch_Value = 8,
        eAch_Value2 = 9,
        eAch_Icon = 10,
        eAch_FinishTaskID = 11,
        eAch_RewardItemInfo = 12,
        eAch_AddExp = 13,
    };
    static constexpr eAllTables kTableId = eTable_Achievement;
    static const std::vector<CTableColumn<CAchievementPair>>& Columns();
    static CEnumKeys& TypeKeys();

    static eAchievement_Type GetType(NullableText str) {
        return static_cast<eAchievement_Type>(TypeKeys().GetType(str));
    }
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CAchievementPair* GetAchievementPair(int32_t nID) const { return GetPair(nID); }
    // The first row in list order with the type and second value. Each row's
    // type is read as the search passes it, so an unknown key is logged then.
    const CAchievementPair* GetPairByType(eAchievement_Type eType, int32_t nValue2) const;
    const CAchievementPair* GetAchievementPairByTaskID(int32_t nTaskID) const;
    int32_t GetAchieveCount() const { return static_cast<int32_t>(m_lst.size()); }
};

struct CAchLevelPair {
    int32_t m_nID = 0;                // the level
    std::string m_strRewardItemInfo;  // item*count|...
    int32_t m_nNeedExp = 0;

    std::vector<CAchRewardItem> lstRewardItem;

    // As the achievement's.
    void AddRewardItem(const std::string& strRewardItem);
};

class CAchLevelTable : public CsvTable<CAchLevelTable, CAchLevelPair, &CAchLevelPair::m_nID> {
public:
    enum eAchLevelCSV_Enum : int32_t {
        eAch_ID = 0,
        eAch_RewardItemInfo = 1,
        eAch_NeedExp = 2,
    };
    static constexpr eAllTables kTableId = eTable_AchLevel;
    static const std::vector<CTableColumn<CAchLevelPair>>& Columns();

    const CAchLevelPair* GetAchLevelPair(int32_t nID) const { return GetPair(nID); }

    // The greatest level id loaded; 0 before the first row, never lowered.
    int32_t m_nMaxAchLevel = 0;

protected:
    // Raised before the row's rewards are parsed, so a row whose rewards
    // end the load still counts.
    void Listed(CAchLevelPair& pair) override {
        if (pair.m_nID > m_nMaxAchLevel) m_nMaxAchLevel = pair.m_nID;
    }
};

using CAchievementPairComparer = CAchievementTable::Comparer;
using CAchLevelPairComparer = CAchLevelTable::Comparer;

}  // namespace tolvane
