#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "tables/CsvTable.h"

namespace tolvane {

// The column of each cell of a scene row.
enum eSceneCSV_Enum : int32_t {
    eSce_SceneId = 0,
    eSce_SceneName = 1,
    eSce_AutoGenerateMap = 2,
    eSce_Size = 3,
    eSce_SceneCfgID = 4,
    eSce_TerrainResID = 5,
    eSce_SkyBoxID = 6,
    eSce_Desaturate = 7,
    eSce_strategy = 8,
    eSce_lightmap = 9,
    eSce_BigMiniMap = 10,
    eSce_sounds = 11,
    eSce_necessaryResIDs = 12,
    eSce_minidiv = 13,
    eSce_visiableR = 14,
    eSce_maxClimb = 15,
    eSce_maxSlope = 16,
    eSce_distance = 17,
    eSce_AngleY = 18,
    eSce_ViewAngle = 19,
    eSce_RoleOffsetY = 20,
    eSce_OpeningAnimation = 21,
    eSce_level = 22,
    eSce_IconName = 23,
    eSce_MinLoadTime = 24,
    eSce_MaxLoadTime = 25,
    eSce_TSR = 26,
    eSce_AutoSceneCfgName = 27,
    eSce_NavMesh = 28,
    eSce_AutoGenMapType = 29,
};

// How the scene streams its props; the quadtree is the only one.
enum SceneStrategyType : uint32_t {
    eSST_Quadtree = 0,
};

// The kind of a generated map.
enum eScene_AutoGenMapType : int32_t {
    eAutoGenMapType_None = 0,
    eAutoGenMapType_3D = 1,  // cave generator
    eAutoGenMapType_2D = 2,  // room dungeon
    eAutoGenMapType_Max = 3,
};

// One world map. A record made in code carries these defaults; a row from
// the table overwrites every column (an empty id cell reads 0, so the table
// writes -1 for none).
struct SceneData {
    uint32_t nMapID = 0;
    std::string strName;
    std::string strSize = "128x128x32";
    int32_t iSize_W = 0;  // x
    int32_t iSize_D = 0;  // z
    int32_t iSize_H = 0;  // y
    uint32_t uType = 0;   // no column fills it
    int32_t iSceneCfgResID = -1;
    int32_t iTerrainResID = -1;
    int32_t iSkyBoxMaterialResID = -1;
    uint32_t uSceneStrategyType = eSST_Quadtree;
    int32_t iNavMeshDataResID = -1;
    int32_t iLightMapResID = -1;
    int32_t iBigMiniMapResID = -1;  // below 0: none
    uint32_t uMiniDiv = 32;
    float fVisiableR = 1.1f;  // how far the streaming box exceeds the map
    std::string strSounds;
    std::string strRess;
    float maxSlope = 0.0f;
    float maxClimb = 0.0f;
    std::vector<uint32_t> listSounds;
    std::vector<uint32_t> listRess;  // in cell order
    std::set<uint32_t> listRessDyn;  // the necessary ids marked with '$'
    uint32_t uEnvEffect = 0;         // no column fills it
    std::string sRGB = "0|0|0|0";
    platform::Color vGammaCorrection{0.0f, 0.0f, 0.0f, 0.0f};
    float fDistance = 0.0f;
    float fAngleY = 0.0f;
    float fViewAngle = 0.0f;
    float fOffsetY = 0.0f;
    std::string strOpeningAni;
    int32_t nOpenLevel = 0;
    std::string strOpenName;
    float fMinLoadTime = 0.0f;
    float fMaxLoadTime = 0.0f;
    bool m_bTSR = false;
    bool m_bAutoGenerateMap = true;
    std::string m_strAutoSceneCfgName;
    eScene_AutoGenMapType m_AutoGenMapType = eAutoGenMapType_3D;
    // The type cell as read ("3D", "2D"); the writer rebuilds it from the type.
    std::string m_strAutoGenMapType;
};

// The scene table "csv/Scene": one row per world map, in file order and by
// map id (a repeated id keeps its first row in the dictionary; both rows
// stay listed). The scene manager takes every record after the load.
class SceneInfo : public CsvTable<SceneInfo, SceneData, &SceneData::nMapID, eDuplicateKey::KeepFirst> {
public:
    static constexpr eAllTables kTableId = eTable_Scene;
    static const std::vector<CTableColumn<SceneData>>& Columns();

    const SceneData* GetSceneData(int32_t nID) const { return GetPair(nID); }
    static bool Is2DMap(const SceneData& data) { return data.m_AutoGenMapType == eAutoGenMapType_2D; }

    // Empties the data rows, the list and the map.
    void Clear() override {
        m_csv.Clear();
        ClearData();
    }

    // The cell forms of the compound columns, as the load reads them.
    static void ParseSize(SceneData& data, const std::string& cell);
    static void ParseGammaCorrection(SceneData& data, const std::string& cell);
    static void ParseSounds(SceneData& data, const std::string& cell);
    static void ParseNecessaryRes(SceneData& data, const std::string& cell);
    static void ParseAutoGenMapType(SceneData& data, const std::string& cell);

protected:
    // A table already holding records is not read again.
    void _Load() override;
    // Compound cells go back as read; the type cell from the record's type.
    void _Save() override;
};

}  // namespace tolvane
