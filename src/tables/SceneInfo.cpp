/*
 * Describes how a scene row maps to SceneData and turns its compound cells into sizes, a colour
 * and id lists. Each compound column keeps its text in the record, and its parser then derives the
 * other fields from that text. The parsers are lenient: a bad number becomes 0 or is left out.
 * Saving lets the base table write the cells first and then rewrites the map type cell from the
 * record.
 */
#include "tables/SceneInfo.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<SceneData>>& SceneInfo::Columns() {
    using C = CTableColumn<SceneData>;
    using P = SceneData;
    // Built once, on the first call. The parsers all keep the default step 0, so they run in list
    // order; none reads a field that another one derives.
    static const std::vector<C> columns{
        C::UInt(eSce_SceneId, &P::nMapID),
        C::Text(eSce_SceneName, &P::strName),
        C::Bool(eSce_AutoGenerateMap, &P::m_bAutoGenerateMap),
        C::Text(eSce_Size, &P::strSize).Parsed(&SceneInfo::ParseSize),
        C::Int(eSce_SceneCfgID, &P::iSceneCfgResID),
        C::Int(eSce_TerrainResID, &P::iTerrainResID),
        C::Int(eSce_SkyBoxID, &P::iSkyBoxMaterialResID),
        C::Text(eSce_Desaturate, &P::sRGB).Parsed(&SceneInfo::ParseGammaCorrection),
        C::UInt(eSce_strategy, &P::uSceneStrategyType),
        C::Int(eSce_lightmap, &P::iLightMapResID),
        C::Int(eSce_BigMiniMap, &P::iBigMiniMapResID),
        C::Text(eSce_sounds, &P::strSounds).Parsed(&SceneInfo::ParseSounds),
        C::Text(eSce_necessaryResIDs, &P::strRess).Parsed(&SceneInfo::ParseNecessaryRes),
        C::UInt(eSce_minidiv, &P::uMiniDiv),
        C::Float(eSce_visiableR, &P::fVisiableR),
        C::Float(eSce_maxClimb, &P::maxClimb),
        C::Float(eSce_maxSlope, &P::maxSlope),
        C::Float(eSce_distance, &P::fDistance),
        C::Float(eSce_AngleY, &P::fAngleY),
        C::Float(eSce_ViewAngle, &P::fViewAngle),
        C::Float(eSce_RoleOffsetY, &P::fOffsetY),
        C::Text(eSce_OpeningAnimation, &P::strOpeningAni),
        C::Int(eSce_level, &P::nOpenLevel),
        C::Text(eSce_IconName, &P::strOpenName),
        C::Float(eSce_MinLoadTime, &P::fMinLoadTime),
        C::Float(eSce_MaxLoadTime, &P::fMaxLoadTime),
        C::Bool(eSce_TSR, &P::m_bTSR),
        C::Text(eSce_AutoSceneCfgName, &P::m_strAutoSceneCfgName),
        C::Int(eSce_NavMesh, &P::iNavMeshDataResID),
        C::Text(eSce_AutoGenMapType, &P::m_strAutoGenMapType).Parsed(&SceneInfo::ParseAutoGenMapType),
    };
    return columns;
}

void SceneInfo::ParseSize(SceneData& data, const std::string& cell) {
    // Returning here leaves the three sizes as the record already has them.
    if (cell.empty()) {
        DebugCustom::LogError("map size invalid");
        return;
    }
    // Width, depth and height; a cell of another shape keeps what parses of
    // its first three parts, the rest 0.
    const auto parts = TableCell::Split(cell, 'x');
    if (parts.size() != 3) DebugCustom::LogError("map size invalid");
    // Height comes last in the cell: "128x64x32" gives width 128, depth 64 and height 32, while
    // "128x64" is logged and gets height 0.
    int32_t* sizes[3] = {&data.iSize_W, &data.iSize_D, &data.iSize_H};
    for (std::size_t i = 0; i < 3; ++i) *sizes[i] = i < parts.size() ? ParseInt32OrZero(parts[i]) : 0;
}

// An empty cell splits into one empty piece, so it is logged and sets all four channels to 0.
// "1|0.5|0.25|0" gives alpha 1, red 0.5, green 0.25 and blue 0.
void SceneInfo::ParseGammaCorrection(SceneData& data, const std::string& cell) {
    const auto parts = TableCell::Split(cell, '|');
    if (parts.size() != 4) DebugCustom::LogError("map GammaCorrection invalid");
    // Stored alpha first.
    float* channels[4] = {&data.vGammaCorrection.a, &data.vGammaCorrection.r, &data.vGammaCorrection.g,
                          &data.vGammaCorrection.b};
    for (std::size_t i = 0; i < 4; ++i) *channels[i] = i < parts.size() ? ParseFloatOrZero(parts[i]) : 0.0f;
}

// Appends without clearing, so the record's list should be empty beforehand. "5||x|7" adds 5 and 7
// only.
void SceneInfo::ParseSounds(SceneData& data, const std::string& cell) {
    if (cell.empty()) return;
    for (std::string_view part : TableCell::Split(cell, '|')) {
        uint32_t id = 0;
        if (TryParseUInt32(part, id)) data.listSounds.push_back(id);
    }
}

void SceneInfo::ParseNecessaryRes(SceneData& data, const std::string& cell) {
    if (cell.empty()) return;
    for (std::string_view part : TableCell::Split(cell, '|')) {
        const bool dynamic = part.find('$') != std::string_view::npos;
        std::string text(part);
        // The mark has to go before the number is parsed. "10|$20|10" lists 10, 20, 10 and puts
        // only 20 in the dynamic set.
        if (dynamic) std::erase(text, '$');
        uint32_t id = 0;
        if (!TryParseUInt32(text, id)) continue;
        data.listRess.push_back(id);
        if (dynamic) data.listRessDyn.insert(id);
    }
}

// The match is exact; other text, the empty cell included, leaves the type the record already has.
void SceneInfo::ParseAutoGenMapType(SceneData& data, const std::string& cell) {
    if (cell == "3D") data.m_AutoGenMapType = eAutoGenMapType_3D;
    else if (cell == "2D") data.m_AutoGenMapType = eAutoGenMapType_2D;
}

void SceneInfo::_Load() {
    // Reading the file again takes a Clear first, which empties the list.
    if (!m_lst.empty()) return;
    CsvTable::_Load();
}

void SceneInfo::_Save() {
    // Has to come before the loop: it writes the type column from the text as read, which would
    // otherwise replace the rebuilt cell.
    CsvTable::_Save();
    // The list index serves as the row number too, so record n must stand in row n.
    for (int32_t row = 0; row < static_cast<int32_t>(m_lst.size()); ++row) {
        // A record of no generated kind writes an empty cell, which reads
        // back as the 3D default.
        const eScene_AutoGenMapType type = m_lst[row]->m_AutoGenMapType;
        m_csv.SetData(row, eSce_AutoGenMapType,
                      type == eAutoGenMapType_3D   ? "3D"
                      : type == eAutoGenMapType_2D ? "2D"
                                                   : "");
    }
}

// Explicit instantiation: the factory function for this table is compiled here, where other units
// can link to it.
template std::unique_ptr<CsvExWrapper> CreateTableOf<SceneInfo>();

}  // namespace tolvane
