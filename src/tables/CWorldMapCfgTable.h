#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/FullExplore.h"
#include "tables/CsvTable.h"

namespace tolvane {

// The map type key of a row (column 24).
enum class eWorldMapCfg_MapType : int32_t {
    eMapType_None = 0,
    eMapType_ZhuCheng = 1,  // main city
    eMapType_ZhanDou = 2,   // battle
    eMapType_TanSuo = 3,    // exploration
    eMapType_Max = 4,
};

// What a map is to the game state machine: it runs the fight state on a
// fight map, the exploration state on the two explore kinds.
enum class eMapShowType : int32_t {
    eMapType_Fight = 0,
    eMapType_Explore = 1,
    eMapType_MainCity = 2,
    eMapType_Build = 3,
    eMapType_ExploreEx = 4,
    eMapType_Max = 5,
};

// One map of the game world.
struct CWorldMapCfgPair {
    int32_t m_nMapId = 0;
    int32_t m_nLayer = 0;
    std::string m_strSceneName;
    int32_t m_nSceneID = 0;
    std::string m_strMapName;
    std::string m_strMapNameES;
    int32_t m_nMonsterNumMin = 0;
    int32_t m_nMonsterNumMax = 0;
    int32_t m_nFightBack = 0;  // map-kind code, see GetMapShowType
    int32_t m_nFirstTaskID = 0;
    std::string m_strDesc;
    std::string m_strDescES;
    float m_fBronPointX = 0;
    float m_fBronPointY = 0;
    float m_fBronDirPoinX = 0;
    float m_fBronDirPoinY = 0;
    std::string m_strMapSpriteName;
    float m_vecMapBtnPos_x = 0;
    float m_vecMapBtnPos_y = 0;
    float m_vecMapBtnPos_z = 0;
    std::string m_strMapAreaName;
    std::string m_strMapAreaNameES;
    bool m_bCanShowMapBtn = false;
    float m_fFightTitleSize = 0;  // battle grid: tile size, rows, columns
    float m_fTitleRow = 0;
    float m_fTitleCol = 0;
    std::string m_strMapType;
    bool m_bResetMapPoint = false;
    float m_fCorrectY = 0;
    int32_t m_nFightMapID = 0;
    int32_t m_nDifficultyLevel = 0;
    std::string m_strRandMapDiffCfg;
    int32_t m_nRandMonsterMaxLevel = 0;
    bool m_bIsCacheMap = false;
    int32_t m_nOnceDayLimitCount = 0;
    float m_fDefineView = 0;
    bool m_bIsExpMap = false;
    bool m_bIsEquipMap = false;
    bool m_bIsDisableBoom = false;
    int32_t m_nResetTimeEnum = 0;
    int32_t m_nResetExploreLimit = 0;
    std::string m_strDropConfigID;
    int32_t m_nDropConfigExID = 0;
    int32_t m_nNextMap = 0;
    std::string m_strFirstFullExplore;  // item*count
    std::string m_strFullExplore;       // item*count|...
    int32_t m_nEntenNextMapExploreNeed = 0;
    float m_vecReturnPos_x = 0;
    float m_vecReturnPos_y = 0;
    float m_vecReturnPos_z = 0;
    bool m_bCanCityIn = false;
    bool m_bIsAdvMap = false;
    int32_t m_nRandomIndex = 0;
    int32_t m_nEctypeIndex = 0;
    bool m_bIsHideMap = false;
    int32_t m_nNeedTP = 0;
    std::string m_strRewardBuff1;
    std::string m_strRewardBuff2;
    std::string m_strRewardBuff3;
    int32_t m_nMaxBoomCount = 0;

    // Filled by ParseRandMapDiff.
    std::vector<int32_t> m_lstRandMapDiff;
    FullExplore m_cFirstFullExplore;
    std::vector<FullExplore> m_lstFullExplore;

    // Parses the random-map difficulties and the full-exploration rewards
    // (the load runs the three steps as their cells' parsers).
    void ParseRandMapDiff();
    void ParseRandMapDiffCfg();
    void ParseFirstFullExplore();
    void ParseFullExplore();

    // A map with a battle grid is a fight map whatever its code; otherwise
    // the code decides.
    eMapShowType GetMapShowType() const;
    bool IsFightMap() const { return GetMapShowType() == eMapShowType::eMapType_Fight; }
    bool IsExploreMap() const {
        const eMapShowType type = GetMapShowType();
        return type == eMapShowType::eMapType_Explore || type == eMapShowType::eMapType_ExploreEx;
    }
    bool IsExploreMapEx() const { return GetMapShowType() == eMapShowType::eMapType_ExploreEx && m_nFightBack == -2; }
    bool IsPeachMap() const { return IsExploreCode(-3); }
    bool IsSeasonMap() const { return IsExploreCode(-4); }
    bool IsTournMap() const { return IsExploreCode(-5); }
    bool IsPetSearchMap() const { return IsExploreCode(-6); }
    bool IsFateMap() const { return IsExploreCode(-8); }
    bool IsMainCity() const { return GetMapShowType() == eMapShowType::eMapType_MainCity; }
    bool IsBuildMap() const { return GetMapShowType() == eMapShowType::eMapType_Build; }
    bool IsResetMapPoint() const { return m_bResetMapPoint; }
    bool IsExpMap() const { return m_bIsExpMap; }
    bool IsEquipMap() const { return m_bIsEquipMap; }
    bool IsCacheMap() const { return m_bIsCacheMap; }
    const std::string& strMapName() const { return m_strMapName; }
    const std::string& strDesc() const { return m_strDesc; }
    const std::string& strMapAreaName() const { return m_strMapAreaName; }

    // The random monster levels around the top level: top - 2 to top + 2,
    // those of at least 1, ascending.
    std::vector<int32_t> GetListRandMonster() const;

private:
    bool IsExploreCode(int32_t nCode) const {
        return GetMapShowType() == eMapShowType::eMapType_Explore && m_nFightBack == nCode;
    }
};

// The maps of the game world by map id. Every lookup but the one by id walks
// the rows in file order.
class CWorldMapCfgTable : public CsvTable<CWorldMapCfgTable, CWorldMapCfgPair, &CWorldMapCfgPair::m_nMapId> {
public:
    enum eWorldMapCfgCSV_Enum : int32_t {
        eWor_MapId = 0,
        eWor_Layer = 1,
        eWor_SceneName = 2,
        eWor_SceneID = 3,
        eWor_MapName = 4,
        eWor_MapNameES = 5,
        eWor_MonsterNumMin = 6,
        eWor_MonsterNumMax = 7,
        eWor_FightBack = 8,
        eWor_FirstTaskID = 9,
        eWor_Desc = 10,
        eWor_DescES = 11,
        eWor_BronPointX = 12,
        eWor_BronPointY = 13,
        eWor_BronDirPoinX = 14,
        eWor_BronDirPoinY = 15,
        eWor_MapSpriteName = 16,
        eWor_MapBtnPos = 17,
        eWor_MapAreaName = 18,
        eWor_MapAreaNameES = 19,
        eWor_CanShowMapBtn = 20,
        eWor_FightTitleSize = 21,
        eWor_TitleRow = 22,
        eWor_TitleCol = 23,
        eWor_MapType = 24,
        eWor_ResetMapPoint = 25,
        eWor_CorrectY = 26,
        eWor_FightMapID = 27,
        eWor_DifficultyLevel = 28,
        eWor_RandMapDiffCfg = 29,
        eWor_RandMonsterMaxLevel = 30,
        eWor_IsCacheMap = 31,
        eWor_OnceDayLimitCount = 32,
        eWor_DefineView = 33,
        eWor_IsExpMap = 34,
        eWor_IsEquipMap = 35,
        eWor_IsDisableBoom = 36,
        eWor_ResetTimeEnum = 37,
        eWor_ResetExploreLimit = 38,
        eWor_DropConfigID = 39,
        eWor_DropConfigExID = 40,
        eWor_NextMap = 41,
        eWor_FirstFullExplore = 42,
        eWor_FullExplore = 43,
        eWor_EntenNextMapExploreNeed = 44,
        eWor_ReturnPos = 45,
        eWor_CanCityIn = 46,
        eWor_IsAdvMap = 47,
        eWor_RandomIndex = 48,
        eWor_EctypeIndex = 49,
        eWor_IsHideMap = 50,
        eWor_NeedTP = 51,
        eWor_RewardBuff1 = 52,
        eWor_RewardBuff2 = 53,
        eWor_RewardBuff3 = 54,
        eWor_MaxBoomCount = 55,
    };

    static constexpr eAllTables kTableId = eTable_WorldMapCfg;
    static const std::vector<CTableColumn<CWorldMapCfgPair>>& Columns();

    static CEnumKeys& MapTypeKeys();
    static eWorldMapCfg_MapType GetMapType(NullableText str) {
        return static_cast<eWorldMapCfg_MapType>(MapTypeKeys().GetType(str));
    }
    static bool GetMapTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return MapTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CWorldMapCfgPair* GetWorldMapCfgPair(int32_t nID) const { return GetPair(nID); }
    int32_t GetWorldMapCfgCount() const { return static_cast<int32_t>(m_lst.size()); }
    // The row at that position of the file; null outside the rows, a
    // negative position included.
    const CWorldMapCfgPair* GetWorldMapCfgByIndex(int32_t nIndex) const;
    // The first row that shows a button on the world map.
    const CWorldMapCfgPair* GetFirstWorldMapCfgPair() const;
    // The first row of the scene whose difficulty matches; a difficulty below
    // 1 on either side matches every one.
    const CWorldMapCfgPair* GetWorldMapCfgBySceneID(int32_t nSceneID, int32_t nDiffLevel) const;
    std::vector<const CWorldMapCfgPair*> GetLstWorldMapCfgBySceneID(int32_t nSceneID) const;
    // The map type of a row; eMapType_Max for none.
    static eWorldMapCfg_MapType GetWordMapType(const CWorldMapCfgPair* pair);
    const CWorldMapCfgPair* GetMainCity() const;
    // The map ids a battle without a fight map of its own may be drawn on.
    std::vector<int32_t> GetFightMap() const;
    // The first map of that top monster level; map 3 when none has it.
    int32_t GetMapIDByRandMonsterMaxLevel(int32_t nTopLevel) const;
    // The maps with a daily entry limit.
    std::vector<int32_t> GetResetTimeMap() const;
};

}  // namespace tolvane
