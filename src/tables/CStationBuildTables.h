#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "platform/Vector3.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"
#include "tables/eWeatherType.h"

namespace tolvane {

// One weather kind of a station and its share of 100.
struct WeatherInfo {
    eWeatherType WeatherType = eLittleRain;
    int32_t Percent = 0;
};

// A travel station of the world: its map, the scene block it occupies, its
// positions, gates and weather.
struct CStationPair {
    int32_t m_nID = 0;
    std::string m_strName;
    int32_t m_nMapID = 0;
    float m_vecMapPos_x = 0;
    float m_vecMapPos_y = 0;
    float m_vecMapPos_z = 0;
    std::string m_strNeedMoney;  // cost|cost|...
    int32_t m_nTaskID = 0;
    std::string m_strMapSpriteName;
    float m_vecMapBtnPos_x = 0;
    float m_vecMapBtnPos_y = 0;
    float m_vecMapBtnPos_z = 0;
    bool m_bCanShowMapBtn = false;
    std::string m_strCityInfo;
    std::string m_strBlockName;  // unique across the table
    float m_vecRelivePos_x = 0;
    float m_vecRelivePos_y = 0;
    float m_vecRelivePos_z = 0;
    std::string m_strMapBg;
    std::string m_strGateInfo;       // gate*x*y|...
    std::string m_strWeather;        // kind*percent|... with kinds counted from 1
    std::string m_strWeatherSwitch;  // hour|hour|...
    float m_vecInitPos_x = 0;        // origin of the station on the big minimap (x and z)
    float m_vecInitPos_y = 0;
    float m_vecInitPos_z = 0;
    int32_t m_nFightMapID = 0;

    std::vector<int32_t> m_lstNeedMoney;
    DictionaryView<int32_t, platform::Vector3> m_dicGateInfo;  // gate id to (x, y, 0)
    std::vector<WeatherInfo> ListWeatherInfo;
    std::vector<int32_t> ListTimeSwitch;  // in-game hours at which the weather is drawn again

    // Fills the derived fields from their cells.
    void Init();
};

class CStationTable : public CsvTable<CStationTable, CStationPair, &CStationPair::m_nID> {
public:
    enum eStationCSV_Enum : int32_t {
        eSta_ID = 0,
        eSta_Name,
        eSta_MapID,
        eSta_MapPos,
        eSta_NeedMoney,
        eSta_TaskID,
        eSta_MapSpriteName,
        eSta_MapBtnPos,
        eSta_CanShowMapBtn,
        eSta_CityInfo,
        eSta_BlockName,
        eSta_RelivePos,
        eSta_MapBg,
        eSta_GateInfo,
        eSta_Weather,
        eSta_WeatherSwitch,
        eSta_InitPos,
        eSta_FightMapID,
    };
    static constexpr eAllTables kTableId = eTable_Station;
    static const std::vector<CTableColumn<CStationPair>>& Columns();

    const CStationPair* GetStationPair(int32_t nID) const { return GetPair(nID); }
    // The name of the first station, in file order, on that scene block; the
    // empty text when none.
    const std::string& GetMapName(const std::string& strBlockName) const;
    // The id of the station on that scene block; -1 when none.
    int32_t GetMapStationID(const std::string& strBlockName) const;
    // Empties the rows and the block-name index that points at them.
    void ClearData() override {
        CsvTable::ClearData();
        m_dicName.Clear();
    }

protected:
    // A second station on one block name (two empty ones included) ends the
    // load, as a repeated key does.
    void LoadPair(CStationPair& pair) override;

private:
    DictionaryView<std::string, CStationPair*> m_dicName;
};

struct eBuild_BuildTypeScope {
    enum eBuild_BuildType : int32_t {
        eBuildType_None = 0,
        eBuildType_LianWu = 1,      // training ground
        eBuildType_ShuFang = 2,     // study
        eBuildType_WineHouse = 3,   // wine house
        eBuildType_XuanShang = 4,   // bounty board
        eBuildType_DuanZao = 5,     // forge
        eBuildType_ShenMiShop = 6,  // market
        eBuildType_LianGong = 7,    // practice room
        eBuildType_QiFu = 8,        // prayer
        eBuildType_CangKu = 9,      // warehouse
        eBuildType_FateHouse = 10,  // fate house
        eBuildType_Max = 11,
    };
};
using eBuild_BuildType = eBuild_BuildTypeScope::eBuild_BuildType;

// A building of the main city and the window its button opens.
struct CBuildPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strBuildType;  // kind key
    int32_t m_nMapID = 0;
    int32_t m_nEnterBuildID = 0;  // above 0: the button shows inside that building too
    std::string m_strNpcOpeList;  // operation|operation|...
    int32_t m_nBingNpcID = 0;
    int32_t m_nFlyMapID = 0;

    eBuild_BuildType m_eBuildType = eBuild_BuildTypeScope::eBuildType_None;
    std::vector<int32_t> m_lstNpcOpe;

    void InitData();
    const std::vector<int32_t>& GetNpcOpeList() const { return m_lstNpcOpe; }
};

class CBuildTable : public CsvTable<CBuildTable, CBuildPair, &CBuildPair::m_nID> {
public:
    enum eBuildCSV_Enum : int32_t {
        eBui_ID = 0,
        eBui_Name,
        eBui_BuildType,
        eBui_MapID,
        eBui_EnterBuildID,
        eBui_NpcOpeList,
        eBui_BingNpcID,
        eBui_FlyMapID,
    };
    static constexpr eAllTables kTableId = eTable_Build;
    static const std::vector<CTableColumn<CBuildPair>>& Columns();
    static CEnumKeys& BuildTypeKeys();

    static eBuild_BuildType GetBuildType(NullableText str) {
        return static_cast<eBuild_BuildType>(BuildTypeKeys().GetType(str));
    }
    static bool GetBuildTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return BuildTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CBuildPair* GetBuildPair(int32_t nID) const { return GetPair(nID); }
    // The number of buildings entered from that building.
    int32_t GetBuildCount(int32_t nEnterBuildID) const;
    // The number of buildings on that map, whatever their kind.
    int32_t GetBuildCountByMap(int32_t nMapID) const;
    // Whether a map of 1 or more is a fly-to map. No column names them, so
    // the list stays empty and the answer is false.
    bool IsFlyToMap(int32_t nMapID) const;

    std::vector<int32_t> m_lstFlyToMapID;

protected:
    void LoadPair(CBuildPair& pair) override { pair.InitData(); }
};

}  // namespace tolvane
