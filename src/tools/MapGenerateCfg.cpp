/*
 * Reads the scene and resource tables, turns the scene's present state into settings assets, and
 * applies such assets back to the generators. Init fills the pick lists and ends in
 * UpdateAutoSceneCfg, which rebuilds the AutoSceneMapInfos component on the same object;
 * UpdateScene later looks assets up there by name. Loading and storing an asset go through two
 * callbacks, so without the load callback the list stays empty. Both save methods for assets
 * finish by rescanning the folder, which brings a new asset into the list.
 */
#include "tools/MapGenerateCfg.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/ByteStream.h"
#include "core/CsvManager.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Utf16Text.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/AssetBundle.h"
#include "platform/Light.h"
#include "platform/RenderSettings.h"
#include "platform/SafePath.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "tables/AllTableDefines.h"

namespace tolvane {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMainLightName = "GameMainLight";
constexpr const char* kModelMark = "mdl_";
constexpr const char* kLayerTextureMark = "ltm_layer_";

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A settings asset name is one file name in the settings folder.
bool IsPlainFileName(const std::string& name) {
    // The path check accepts folders, as the table paths show, so a slash has to be ruled out
    // separately.
    return platform::IsSafeRelativePath(name) && name.find('/') == std::string::npos;
}

}  // namespace

MapGenerator* MapGenerateCfg::FindMapGen() const {
    return hasGameObject() ? gameObject().GetComponent<MapGenerator>() : nullptr;
}

MeshGenerator* MapGenerateCfg::FindMeshGen() const {
    return hasGameObject() ? gameObject().GetComponent<MeshGenerator>() : nullptr;
}

std::string MapGenerateCfg::ResolveProjectPath(const std::string& strPath) const {
    if (!platform::IsSafeRelativePath(strPath)) {
        DebugCustom::LogError("MapGenerateCfg: path \"" + strPath + "\" is not inside the project; refused");
        return {};
    }
    // With the default ProjectFolder, "Assets/Config/ResInfo.csv" becomes
    // "./Assets/Config/ResInfo.csv".
    return ProjectFolder + "/" + strPath;
}

void MapGenerateCfg::Init() {
    // Set when this call created at least one of the tables; a repeated Init therefore neither
    // rereads them nor rescans the settings folder.
    bool loaded = false;
    if (!sceneCSV) {
        // The pointer itself marks the load as attempted. It is set before the path is checked, so
        // a refused path is not tried again until the pointer is reset.
        sceneCSV = std::make_unique<SceneInfo>();
        if (const std::string file = ResolveProjectPath(SceneTablePath); !file.empty())
            sceneCSV->Load(file, TextEncoding::Default);
        m_lstScenes.clear();
        for (const auto& row : sceneCSV->GetList())
            if (row->m_bAutoGenerateMap) m_lstScenes.push_back(UIntToString(row->nMapID));
        loaded = true;
    }
    if (!allCsvInfo) {
        allCsvInfo = std::make_unique<CsvAllResInfo>();
        if (const std::string file = ResolveProjectPath(ResTablePath); !file.empty())
            allCsvInfo->Load(file, TextEncoding::Default);
        // Entries take the form "112|mdl_x". GetResIndex relies on the id standing before the
        // first '|'.
        m_lstResInfo.clear();
        for (const auto& info : allCsvInfo->m_lstResinfo)
            if (Contains(info->strName, kModelMark))
                m_lstResInfo.push_back(UIntToString(info->nResID) + "|" + info->strName);
        // Reads allCsvInfo, so it has to follow the load.
        FilterLayerTexture();
        loaded = true;
    }
    if (loaded) UpdateAutoSceneCfg(SaveSceneCfgPath);
}

void MapGenerateCfg::InitAllCsvTable() {
    // Raw files make the table registry keep the table names.
    GlobleConfig::SetLoadRawResource(true);
    AllTableDefines::RegisteAllTables();
    CsvManager& csv = CsvManager::GetInstance();
    const auto* names = csv.GetTablesName();
    if (!names) return;
    for (const auto& [id, name] : *names) {
        CsvExWrapper* table = csv.GetOrCreateGetCsv(id);
        if (!table) continue;
        // A table registered as "Abc" is read from "Assets/Config/Abc.csv". A refused name skips
        // that table and the loop goes on.
        const std::string file = ResolveProjectPath("Assets/Config/" + name + ".csv");
        if (!file.empty()) table->Load(file, TextEncoding::Default);
    }
}

const SceneData* MapGenerateCfg::GetSceneInfo(int32_t nID) const {
    return sceneCSV ? sceneCSV->GetSceneData(nID) : nullptr;
}

int32_t MapGenerateCfg::GetResIndex(int32_t nID) const {
    const std::string id = IntToString(nID);
    for (size_t i = 0; i < m_lstResInfo.size(); ++i) {
        const std::string& entry = m_lstResInfo[i];
        // Finding the id somewhere in the entry merely rules out the entries without it; the
        // comparison below decides.
        if (!Contains(entry, id)) continue;
        // "112|mdl_x" contains "12" too: only the id part before '|' counts.
        if (entry.substr(0, entry.find('|')) == id) return static_cast<int32_t>(i);
    }
    return -1;
}

std::shared_ptr<ResInfo> MapGenerateCfg::GetResInfo(const std::string& strName) {
    // An empty map counts as not filtered yet. If the catalogue holds no layer texture, each
    // lookup filters again and still returns null.
    if (m_allLayerTexture.empty()) FilterLayerTexture();
    const auto hit = m_allLayerTexture.find(strName);
    return hit == m_allLayerTexture.end() ? nullptr : hit->second;
}

std::shared_ptr<ResInfo> MapGenerateCfg::GetResInfo(uint32_t nResID) {
    if (m_allLayerTexture.empty()) FilterLayerTexture();
    // The names are walked in catalogue order, so the first match wins if two entries share an id.
    // FilterLayerTexture fills names and map together, which is why at() finds each name.
    for (const auto& name : m_allLayerTextureName) {
        const auto& info = m_allLayerTexture.at(name);
        if (info->nResID == nResID) return info;
    }
    return nullptr;
}

void MapGenerateCfg::FilterLayerTexture() {
    m_allLayerTexture.clear();
    m_allLayerTextureName.clear();
    if (!allCsvInfo) return;
    // The catalogue's by-name map keeps the last entry of a name at the place
    // the name first appeared; the list gives that order.
    for (const auto& listed : allCsvInfo->m_lstResinfo) {
        // A name accepted earlier is skipped, which keeps the name list free of duplicates. A name
        // turned down earlier is simply tested again, with the same result.
        if (m_allLayerTexture.contains(listed->strName)) continue;
        const auto byName = allCsvInfo->m_mapNameResInfo.find(listed->strName);
        if (byName == allCsvInfo->m_mapNameResInfo.end()) continue;
        const auto& info = byName->second;
        if (info->iType != eRT_LightMap || !Contains(info->strName, kLayerTextureMark)) continue;
        m_allLayerTexture.emplace(info->strName, info);
        m_allLayerTextureName.push_back(info->strName);
    }
}

std::shared_ptr<AutoGenMapInfo> MapGenerateCfg::GetAutoGenMapInfo(const std::string& strAutoCfgName) const {
    const auto* list = hasGameObject() ? gameObject().GetComponent<AutoSceneMapInfos>() : nullptr;
    return list ? list->GetAutoGenMapInfo(strAutoCfgName) : nullptr;
}

void MapGenerateCfg::SetAutoGenMapInfoCallBack(LoadAutoGenMapInfo callback) {
    if (m_AutoGenMapInfoCallBack || !callback) return;
    m_AutoGenMapInfoCallBack = std::move(callback);
    // Init may have run before the loader was known, and its scan then gathered nothing.
    // Rescanning here makes the order of the two calls unimportant.
    UpdateAutoSceneCfg(SaveSceneCfgPath);
}

void MapGenerateCfg::SetCreateAutoGenMapInfo(CreateAutoGenMapInfo callback) {
    if (m_CreateAutoGenMapInfo || !callback) return;
    m_CreateAutoGenMapInfo = std::move(callback);
}

bool MapGenerateCfg::SaveAutoSceneCfg(const std::string& strPath, const std::shared_ptr<AutoGenMapInfo>& info,
                                      const std::string& saveSceneCfgPath) {
    // The resolved file name serves as a check only; the callback receives the project path as it
    // was given.
    if (ResolveProjectPath(strPath).empty()) return false;
    // The return value tells that the path was accepted. Without a create callback the folder is
    // still rescanned and the result is true.
    if (m_CreateAutoGenMapInfo) m_CreateAutoGenMapInfo(strPath, info);
    UpdateAutoSceneCfg(saveSceneCfgPath);
    return true;
}

bool MapGenerateCfg::SaveRenderSetting(const std::string& strName) {
    if (!IsPlainFileName(strName)) {
        DebugCustom::LogError("MapGenerateCfg: settings name \"" + strName +
                              "\" is not a plain file name; nothing saved");
        return false;
    }
    // Derived anew on each save, so a value assigned to SaveFullSceneCfgPath from outside does not
    // last.
    SaveFullSceneCfgPath = "Assets/" + SaveSceneCfgPath;
    auto info = std::make_shared<AutoGenMapInfo>();

    // The scene's directional lights in scene order, the main light first.
    for (const auto& root : platform::SceneObjects::Roots()) {
        for (platform::Light* light : root->GetComponentsInChildren<platform::Light>(false)) {
            LightInfo saved;
            if (!saved.SaveLight(*light)) continue;
            // Inserting at the front puts the main light first wherever it stands in the scene: A,
            // main, B are stored as main, A, B.
            if (light->gameObject().name == kMainLightName) info->m_lightData.insert(info->m_lightData.begin(), saved);
            else info->m_lightData.push_back(saved);
        }
    }

    RenderSettingInfo& render = *info->m_RenderInfo;
    const auto terrain = platform::Terrain::activeTerrain();
    // Without an active terrain the index is stored as -1.
    render.m_nTerrainLightIndex = terrain ? terrain->lightmapIndex : -1;
    render.m_bFog = platform::RenderSettings::fog;
    render.m_colorAmbientLight = platform::RenderSettings::ambientLight;
    render.m_FogColor = platform::RenderSettings::fogColor;
    render.m_fFogDensity = platform::RenderSettings::fogDensity;
    render.m_fFogEndDistance = platform::RenderSettings::fogEndDistance;
    render.m_fFogStartDistance = platform::RenderSettings::fogStartDistance;
    render.m_fFlareStrength = platform::RenderSettings::flareStrength;
    render.m_fHaloStrength = platform::RenderSettings::haloStrength;
    render.m_fogMode = static_cast<uint16_t>(platform::RenderSettings::fogMode);

    if (m_selectTexture.m_resInfo) info->m_iLayerTextureResID = static_cast<int32_t>(m_selectTexture.m_resInfo->nResID);

    AutoSceneCfgInfo& cfg = *info->m_autoSceneCfgInfo;
    // Without a generator or a mesh builder on this object, the matching fields keep the values a
    // new AutoGenMapInfo starts with.
    if (const MapGenerator* gen = FindMapGen()) {
        cfg.m_fSquareWidth = gen->SquareSize;
        cfg.m_iWidth = gen->width;
        cfg.m_iBorderWidth = gen->borderSize;
    }
    if (const MeshGenerator* mesh = FindMeshGen()) {
        cfg.WalkableGridExpandWidth = mesh->WalkableGridExpandWidth;
        // One height per mesh layer, in layer order; UpdateScene passes the same list back to the
        // mesh builder.
        cfg.m_lstHeightCmp.clear();
        for (const auto& layer : mesh->LayerMeshes) cfg.m_lstHeightCmp.push_back(layer.m_heightCompare);
    }
    // UpdateScene sets m_lstResID from the asset it applies, so applying one asset and then saving
    // under another name carries its resource ids over.
    cfg.m_lstResIDs = m_lstResID;

    const std::string path = SaveFullSceneCfgPath + "/" + strName + ".asset";
    // The name has been checked, but the folder setting is part of the path as well and could
    // still lead out of the project.
    if (ResolveProjectPath(path).empty()) return false;
    if (m_CreateAutoGenMapInfo) m_CreateAutoGenMapInfo(path, info);
    UpdateAutoSceneCfg(SaveSceneCfgPath);
    return true;
}

bool MapGenerateCfg::SaveSceneInfo() {
    if (!sceneCSV) return false;
    const std::string file = ResolveProjectPath(SceneTablePath);
    if (file.empty()) return false;
    // Written back over the table it was read from, never made afresh.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        DebugCustom::LogError("MapGenerateCfg: no scene table at " + file + "; nothing written");
        return false;
    }
    // The table writer gives UTF-8; the editor's copy of the table is kept as
    // UTF-16 little-endian with its byte-order mark.
    MemoryStream utf8;
    // The whole text is built in memory first, so a failure here leaves the file on disk as it
    // was.
    if (!sceneCSV->Save(&utf8, TextEncoding::UTF8)) return false;
    const auto bytes = utf8.Data();
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A UTF-8 mark left in place would be converted too and stand as a second U+FEFF after the one
    // written below.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::u16string units = Utf8ToUtf16(text);
    std::vector<uint8_t> out{0xFF, 0xFE};
    out.reserve(2 + units.size() * 2);
    // The low byte goes first: 'A', 0x0041, is written as 41 00 after the leading FF FE.
    for (const char16_t unit : units) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
    // Commit is reached only when the whole write went through; a stream error returns before it.
    auto target = AtomicFile::Begin(file);
    if (!target) return false;
    try {
        target->Stream().Write(out);
    } catch (const StreamError& e) {
        DebugCustom::LogError(std::string("MapGenerateCfg: scene table write error! ") + e.what());
        return false;
    }
    return target->Commit();
}

void MapGenerateCfg::UpdateScene(const std::string& strAutoCfgName, const std::string& strSceneID) {
    const auto info = GetAutoGenMapInfo(strAutoCfgName);
    if (!info) {
        DebugCustom::LogWarning("MapGenerateCfg: no settings asset named \"" + strAutoCfgName + "\"");
        return;
    }
    // Taken over before the branch, so the list of resource ids follows the chosen asset in the
    // running game too.
    m_lstResID = info->m_autoSceneCfgInfo->m_lstResIDs;
    if (bGameRunning) {
        int32_t nMapID = 0;
        // Text that does not parse as a number, or an unset m_ChangeLand, leaves the game on its
        // present map.
        if (TryParseInt32(strSceneID, nMapID) && m_ChangeLand) m_ChangeLand(nMapID, 100.0f, 100.0f);
        return;
    }
    MapGenerator* gen = FindMapGen();
    info->ApplyMapMeshData(nullptr);
    if (MeshGenerator* mesh = FindMeshGen()) {
        // The lock is held until SetLayerData returns, because the pointer passed to it leads into
        // the holder component. Without a chosen texture object that pointer is null and the
        // heights are passed alone.
        const auto holderObject = m_selectTexture.m_texHolder.lock();
        const auto* holder = holderObject ? holderObject->GetComponent<platform::Texture2DHolder>() : nullptr;
        mesh->SetLayerData(holder ? &holder->texs : nullptr, info->m_autoSceneCfgInfo->m_lstHeightCmp);
    }
    if (gen) {
        // The sizes are handed over before GenerateMap, so that the map is built from the asset's
        // settings.
        gen->SetMapMeshCfg(info->m_autoSceneCfgInfo);
        gen->GenerateMap();
    }
}

void MapGenerateCfg::UpdateAutoSceneCfg(const std::string& folder) {
    auto* list = hasGameObject() ? gameObject().GetComponent<AutoSceneMapInfos>() : nullptr;
    if (!list) return;
    // Both lists are emptied before the folder is checked, so a refused or absent folder leaves no
    // entries of an earlier scan. Without the list component the function has already returned and
    // m_cfgNames is unchanged.
    list->m_AutoGenMapInfo.clear();
    m_cfgNames.clear();
    if (!platform::IsSafeRelativePath(folder)) {
        DebugCustom::LogError("MapGenerateCfg: settings folder \"" + folder + "\" is not inside the project");
        return;
    }
    const fs::path root = fs::path(ProjectDataFolder()) / folder;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return;
    // Sorted, so that the list reads the same on every file system.
    std::vector<std::string> relative;
    // File-system errors arrive in ec instead of as exceptions. One met while opening or advancing
    // ends the scan, and the names gathered so far are still used.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // Matches ".meta" anywhere in the file name, so "cave.asset.meta" is passed over while
        // "cave.asset" is kept.
        if (Contains(name, ".meta")) continue;
        // generic_string gives forward slashes on every platform, as the project path built below
        // needs.
        relative.push_back(it->path().lexically_relative(root).generic_string());
    }
    std::sort(relative.begin(), relative.end());
    for (const auto& rel : relative) {
        if (!m_AutoGenMapInfoCallBack) break;
        // With folder "Data/Cfg", a file "ice/cave.asset" below it is requested as
        // "Assets/Data/Cfg/ice/cave.asset".
        auto info = m_AutoGenMapInfoCallBack("Assets/" + folder + "/" + rel);
        if (!info) continue;
        // The pick list shows the name the asset carries, not its file name. A file for which the
        // loader returns null appears in neither list.
        m_cfgNames.push_back(info->name);
        list->m_AutoGenMapInfo.push_back(std::move(info));
    }
}

}  // namespace tolvane
