#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One map of a world map area.
struct CMapAreaInfo {
    int32_t m_nMapID = 0;
    int32_t m_nNeedFood = 0;
    int32_t m_nLevel = 0;
};

// An area of the world map: its button, its maps and its reward items. An
// area counts as passed once every one of its maps was fully explored.
struct CWorldMapAreaCfgPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strSpeName;
    bool m_bIsLineName = false;
    std::string m_strSpriteName;
    float m_vecBtnPos_x = 0;
    float m_vecBtnPos_y = 0;
    float m_vecBtnPos_z = 0;
    std::string m_strBtnSize;  // width*height
    bool m_bCanShowMapBtn = false;
    std::string m_strMapInfos;  // map*food*level|...
    std::string m_strLockSprite;
    std::string m_strLockSize;  // width*height
    int32_t m_nUnLockMapID = 0;
    std::string m_strDesc;
    std::string m_strRewardItem;  // item|item|...

    int32_t m_nBtnWidth = 0;
    int32_t m_nBtnHeight = 0;
    int32_t m_nLockWidth = 0;
    int32_t m_nLockHeight = 0;
    std::vector<CMapAreaInfo> m_lstAreaInfo;
    std::vector<int32_t> m_lstRewardItem;  // ids of 1 or more, in cell order

    // The sizes (only from exactly two numbers), the maps (only entries of
    // three numbers) and the reward ids (every piece a number).
    void InitData();
};

class CWorldMapAreaCfgTable
    : public CsvTable<CWorldMapAreaCfgTable, CWorldMapAreaCfgPair, &CWorldMapAreaCfgPair::m_nID> {
public:
    enum eWorldMapAreaCfgCSV_Enum : int32_t {
        eWor_ID = 0,
        eWor_Name,
        eWor_SpeName,
        eWor_IsLineName,
        eWor_SpriteName,
        eWor_BtnPos,
        eWor_BtnSize,
        eWor_CanShowMapBtn,
        eWor_MapInfos,
        eWor_LockSprite,
        eWor_LockSize,
        eWor_UnLockMapID,
        eWor_Desc,
        eWor_RewardItem,
    };
    static constexpr eAllTables kTableId = eTable_WorldMapAreaCfg;
    static const std::vector<CTableColumn<CWorldMapAreaCfgPair>>& Columns();

    const CWorldMapAreaCfgPair* GetWorldMapAreaCfgPair(int32_t nID) const { return GetPair(nID); }

protected:
    void LoadPair(CWorldMapAreaCfgPair& pair) override { pair.InitData(); }
};

struct eWorldMapExporeCfg_MapTypeScope {
    enum eWorldMapExporeCfg_MapType : int32_t {
        eMapType_None = 0,
        eMapType_ExportMap = 1,  // exploration map
        eMapType_PeachMap = 2,
        eMapType_SeasonMap = 3,
        eMapType_WuLiang = 4,  // WuLiang trial map
        eMapType_Max = 5,
    };
};
using eWorldMapExporeCfg_MapType = eWorldMapExporeCfg_MapTypeScope::eWorldMapExporeCfg_MapType;

// A special explore map reached from the map level and peach-map windows.
struct CWorldMapExporeCfgPair {
    int32_t m_nMapID = 0;
    std::string m_strMapType;  // kind key
    int32_t m_nMapAreaID = 0;  // a season map: the map whose first full exploration passes it
    int32_t m_nPreMapID = 0;   // fully explored first; below 1: none
    std::string m_strRewardItem;
    std::string m_strName;
    std::string m_strIcon;
    int32_t m_nOpenLevel = 0;
    int32_t m_nNeedMoney = 0;  // below 1: free

    eWorldMapExporeCfg_MapType m_eShowType = eWorldMapExporeCfg_MapTypeScope::eMapType_None;
    std::vector<int32_t> m_lstRewardItem;

    void InitData();
};

class CWorldMapExporeCfgTable
    : public CsvTable<CWorldMapExporeCfgTable, CWorldMapExporeCfgPair, &CWorldMapExporeCfgPair::m_nMapID> {
public:
    enum eWorldMapExporeCfgCSV_Enum : int32_t {
        eWor_MapID = 0,
        eWor_MapType,
        eWor_MapAreaID,
        eWor_PreMapID,
        eWor_RewardItem,
        eWor_Name,
        eWor_Icon,
        eWor_OpenLevel,
        eWor_NeedMoney,
    };
    static constexpr eAllTables kTableId = eTable_WorldMapExporeCfg;
    static const std::vector<CTableColumn<CWorldMapExporeCfgPair>>& Columns();
    static CEnumKeys& MapTypeKeys();

    static eWorldMapExporeCfg_MapType GetMapType(NullableText str) {
        return static_cast<eWorldMapExporeCfg_MapType>(MapTypeKeys().GetType(str));
    }
    static bool GetMapTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return MapTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CWorldMapExporeCfgPair* GetWorldMapExporeCfgPair(int32_t nID) const { return GetPair(nID); }
    // The rows of a kind in load order (kind 0: empty or unknown keys); null
    // when no row has the kind.
    const std::vector<CWorldMapExporeCfgPair*>* GetWorldMapExporeCfgList(int32_t nShowType) const {
        return m_dicTypeWorldMap.Find(nShowType);
    }
    // The first row linked to that map id (m_nMapAreaID, not m_nPreMapID).
    const CWorldMapExporeCfgPair* GetWorldMapExporeCfgByPreMapID(int32_t nPreMapID) const;
    // Each WuLiang row covers its own map id and the nine after it; the range
    // runs from the first WuLiang row's id to the end of the last one's.
    bool IsWuLiangMap(int32_t nMapID) const {
        return nMapID >= 1 && nMapID >= m_nWuLiangStarMapID && nMapID <= m_nWuLiangEndMapID;
    }
    // Empties the rows and the kind index that points at them; the range
    // stays.
    void ClearData() override {
        CsvTable::ClearData();
        m_dicTypeWorldMap.Clear();
    }

    int32_t m_nWuLiangStarMapID = 0;
    int32_t m_nWuLiangEndMapID = 0;

protected:
    void LoadPair(CWorldMapExporeCfgPair& pair) override;

private:
    DictionaryView<int32_t, std::vector<CWorldMapExporeCfgPair*>> m_dicTypeWorldMap;
};

// A fly map: an id and a name.
struct CFlyMapPair {
    int32_t m_nID = 0;
    std::string m_strName;
};

class CFlyMapTable : public CsvTable<CFlyMapTable, CFlyMapPair, &CFlyMapPair::m_nID> {
public:
    // The file has a third, unnamed column that the table neither reads nor
    // writes.
    enum eFlyMapCSV_Enum : int32_t { eFly_ID = 0, eFly_Name = 1, eFly_ = 2 };
    static constexpr eAllTables kTableId = eTable_FlyMap;
    static const std::vector<CTableColumn<CFlyMapPair>>& Columns();

    const CFlyMapPair* GetFlyMapPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
