#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/SReward.h"
#include "tables/CsvTable.h"

namespace tolvane {

// A range of ranking places and its reward.
struct CRankRewardPair {
    int32_t m_nID = 0;
    int32_t m_nMinLevel = 0;  // first place; above the last one: every place
    int32_t m_nMaxLevel = 0;  // last place
    std::string m_strReward;  // item*count|...
    std::string m_strRankIcon;

    DictionaryView<int32_t, int32_t> m_dicReward;  // item id to count, in cell order

    // Run as the reward column's parser.
    void InitData();
    // The reward entry at that position of the cell; both 0 outside it.
    void GetItemInfoByIndex(int32_t nIndex, int32_t& nItemID, int32_t& nItemCount) const;
};

class CRankRewardTable : public CsvTable<CRankRewardTable, CRankRewardPair, &CRankRewardPair::m_nID> {
public:
    enum eRankRewardCSV_Enum : int32_t { eRan_ID = 0, eRan_MinLevel, eRan_MaxLevel, eRan_Reward, eRan_RankIcon };
    static constexpr eAllTables kTableId = eTable_RankReward;
    static const std::vector<CTableColumn<CRankRewardPair>>& Columns();

    const CRankRewardPair* GetRankRewardPair(int32_t nID) const { return GetPair(nID); }
    // The first row, in file order, whose range holds the place; a row whose
    // first place is above its last holds every place.
    const CRankRewardPair* GetRankRewardByRankID(int32_t nLevel) const;
};

// One place of the ranking arena and the robot that holds it when no player
// does.
struct CArenaPair {
    int32_t m_nID = 0;         // the place
    int32_t m_nHardLevel = 0;  // scene map point whose monster team defends a robot's place
    std::string m_strDefMonsterName;
    int32_t m_nDefMonsterLv = 0;
    float m_fMonsterScaleRate = 0;
    float m_fPlayerScaleRate = 0;
    int32_t m_nLimitTime = 0;
    std::string m_strRankingReward;  // item*count*quality|...
    int32_t m_nFightDropID = 0;
    int32_t m_nLevelScore = 0;
    int32_t m_nSuccScore = 0;
    int32_t m_nFailScore = 0;

    std::vector<SReward> m_lstReward;  // the daily reward of the place

    // Run as the reward column's parser.
    void Init();
};

class CArenaTable : public CsvTable<CArenaTable, CArenaPair, &CArenaPair::m_nID> {
public:
    enum eArenaCSV_Enum : int32_t {
        eAre_ID = 0,
        eAre_HardLevel,
        eAre_DefMonsterName,
        eAre_DefMonsterLv,
        eAre_MonsterScaleRate,
        eAre_PlayerScaleRate,
        eAre_LimitTime,
        eAre_RankingReward,
        eAre_FightDropID,
        eAre_LevelScore,
        eAre_SuccScore,
        eAre_FailScore,
    };
    static constexpr eAllTables kTableId = eTable_Arena;
    static const std::vector<CTableColumn<CArenaPair>>& Columns();

    const CArenaPair* GetArenaPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
