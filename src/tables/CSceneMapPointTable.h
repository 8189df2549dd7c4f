#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// Monster id -> count, in the order the ids were first added: the fight
// enumerates a team in that order.
using MonsterTeam = DictionaryView<int32_t, int32_t>;

// What populates the random points of a field map at one random monster
// level, and the monster teams of its fights.
struct CSceneMapPointPair {
    int32_t m_nID = 0;  // the random monster level
    int32_t m_nHardLevel = 0;
    std::string m_strMonsterIDs;
    int32_t m_nMonsterTypeCount = 0;
    int32_t m_nMonsterCountMin = 0;
    int32_t m_nMonsterCountMax = 0;
    std::string m_strNPCIDs;
    int32_t m_nNPCTypeCount = 0;
    int32_t m_nNPCRate = 0;
    std::string m_strMaterialIDs;
    int32_t m_nMaterialTypeCount = 0;
    int32_t m_nMaterialCountMin = 0;
    int32_t m_nMaterialCountMax = 0;
    std::string m_strTreasureBoxIDs;
    int32_t m_nTreasureBoxCountMin = 0;
    int32_t m_nTreasureBoxCountMax = 0;
    std::string m_strBackMusic;
    std::string m_strdesc;
    std::string m_strMonsterHero;
    int32_t m_nBOSSTypeCount = 0;
    std::string m_strBossIDs;
    int32_t m_nBossRate = 0;
    std::string m_strBossDrop;
    int32_t m_nSpecialNPCTypeCount = 0;
    std::string m_strSpecialNPCIDs;
    int32_t m_nSpecialNPCRate = 0;
    int32_t m_nAltarNum = 0;
    std::string m_strAltarIDs;
    int32_t m_nAltarRate = 0;
    std::string m_strLiLianDropID;
    int32_t m_nAdventureNum = 0;
    std::string m_strAdventureIDs;
    int32_t m_nAdventureRate = 0;
    std::string m_strCutBeforeFight;
    std::string m_strCutAfterFight;
    bool m_bIsRefMarket = false;
    std::string m_strExpScale;
    std::string m_strLiLianScale;
    std::string m_strMoneyScale;
    std::string m_strDropRate;
    int32_t m_nQuestNPCID = 0;
    int32_t m_nQuestMonstrID = 0;
    int32_t m_nQuestID = 0;
    int32_t m_nQuestState = 0;
    int32_t m_nSubTP = 0;
    int32_t m_nHideMapCount = 0;
    std::string m_strHideMapIDs;
    int32_t m_nHideMapRate = 0;

    // The id lists: the positive ids of their text columns, in text order.
    std::vector<int32_t> m_lstMonsterID;
    std::vector<int32_t> m_lstMaterialID;
    std::vector<int32_t> m_lstNpcID;
    std::vector<int32_t> m_lstTreasureBoxID;
    std::vector<int32_t> m_lstMonsterHeroID;
    std::vector<int32_t> m_lstBossID;
    std::vector<int32_t> m_lstBossDrop;
    std::vector<int32_t> m_lstSpecialNPCID;
    std::vector<int32_t> m_lstAltarID;
    std::vector<int32_t> m_lstLiLianDropID;
    std::vector<int32_t> m_lstAdventureID;
    std::vector<int32_t> m_lstHideMapIDs;

    // Runs the twelve list parsers in the order below (the load runs them
    // as their cells' parsers, in the same order).
    void Init();
    void ParseMonsterID();
    void ParseMaterialD();
    void ParseNPCID();
    void ParseTreausreBoxID();
    void ParseMonsterHeroID();
    void ParseBossID();
    void ParseBossDrop();
    void ParseSpecialNPCID();
    void ParseAltarID();
    void ParseLiLianDropID();
    void ParseAdventureID();
    void ParseHideMapID();

    bool IsBoss(int32_t nMonsterID) const;
    bool IsHaveHideMapID(int32_t nMapID) const;

    // A team rolled for a fight against nMonsterID (0 or less: no leading
    // monster). The draws: the team size, then one list position per member
    // drawn beside the leader and the boss.
    MonsterTeam GetCurMonsterTeam(int32_t nMonsterID, bool bBoss, bool bPaTaBoss) const;
    // Adds nValue to the count of nKey, making the team when there is none.
    static void InsertConfigTeam(std::optional<MonsterTeam>& dicTeam, int32_t nKey, int32_t nValue);
    // Adds iTypeCount draws from the list, each with count 1; with bOnly no
    // list position is drawn twice. Nothing without a team or a list.
    static void GetConfigTeam(std::optional<MonsterTeam>& dicTeam, const std::vector<int32_t>* lstID,
                              int32_t iTypeCount, bool bOnly);
    // One monster of the row from a fresh deck and a team size; false (the
    // outputs unchanged) for a row without monsters.
    bool CreateMonsterIDAndNum(int32_t& nMonsterID, int32_t& nMonsterNumber) const;
};

class CSceneMapPointTable : public CsvTable<CSceneMapPointTable, CSceneMapPointPair, &CSceneMapPointPair::m_nID> {
public:
    enum eSceneMapPointCSV_Enum : int32_t {
        eSce_ID = 0,
        eSce_HardLevel = 1,
        eSce_MonsterIDs = 2,
        eSce_MonsterTypeCount = 3,
        eSce_MonsterCountMin = 4,
        eSce_MonsterCountMax = 5,
        eSce_NPCIDs = 6,
        eSce_NPCTypeCount = 7,
        eSce_NPCRate = 8,
        eSce_MaterialIDs = 9,
        eSce_MaterialTypeCount = 10,
        eSce_MaterialCountMin = 11,
        eSce_MaterialCountMax = 12,
        eSce_TreasureBoxIDs = 13,
        eSce_TreasureBoxCountMin = 14,
        eSce_TreasureBoxCountMax = 15,
        eSce_BackMusic = 16,
        eSce_desc = 17,
        eSce_MonsterHero = 18,
        eSce_BOSSTypeCount = 19,
        eSce_BossIDs = 20,
        eSce_BossRate = 21,
        eSce_BossDrop = 22,
        eSce_SpecialNPCTypeCount = 23,
        eSce_SpecialNPCIDs = 24,
        eSce_SpecialNPCRate = 25,
        eSce_AltarNum = 26,
        eSce_AltarIDs = 27,
        eSce_AltarRate = 28,
        eSce_LiLianDropID = 29,
        eSce_AdventureNum = 30,
        eSce_AdventureIDs = 31,
        eSce_AdventureRate = 32,
        eSce_CutBeforeFight = 33,
        eSce_CutAfterFight = 34,
        eSce_IsRefMarket = 35,
        eSce_ExpScale = 36,
        eSce_LiLianScale = 37,
        eSce_MoneyScale = 38,
        eSce_DropRate = 39,
        eSce_QuestNPCID = 40,
        eSce_QuestMonstrID = 41,
        eSce_QuestID = 42,
        eSce_QuestState = 43,
        eSce_SubTP = 44,
        eSce_HideMapCount = 45,
        eSce_HideMapIDs = 46,
        eSce_HideMapRate = 47,
    };

    static constexpr eAllTables kTableId = eTable_SceneMapPoint;
    static const std::vector<CTableColumn<CSceneMapPointPair>>& Columns();

    const CSceneMapPointPair* GetSceneMapPointPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
