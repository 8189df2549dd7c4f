#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/KeyedHash.h"
#include "resources/CsvAllResInfo.h"
#include "scene/AutoGenMapInfo.h"
#include "tables/SceneInfo.h"

namespace tolvane {

class MapGenerator;
class MeshGenerator;

// The designers' workbench for generated cave maps, placed on the generator
// object of a working scene beside the cave generator, its mesh builder and
// the settings list. A design tool drives it: it lists the scenes with
// generated maps and the candidate model and layer-texture resources, loads
// the settings assets below a folder, captures the scene's lights, render
// settings and generator settings into a new settings asset, and regenerates
// the map from a chosen asset. The design tool owns the asset files: it
// hands in how to load one from a project path and how to store one there.
//
// Every file the tool reads or writes lies below ProjectFolder (the folder
// that holds "Assets"); the table paths and the settings folder are settings
// relative to it, and a name or path that would leave it is refused.
class MapGenerateCfg : public platform::Component {
public:
    using LoadAutoGenMapInfo = std::function<std::shared_ptr<AutoGenMapInfo>(const std::string& strPath)>;
    using CreateAutoGenMapInfo =
        std::function<void(const std::string& strPath, const std::shared_ptr<AutoGenMapInfo>& info)>;

    // The texture set chosen in the tool: the object whose Texture2DHolder
    // holds the layer textures in layer order, and its catalogue entry.
    struct SelectTexture {
        std::weak_ptr<platform::GameObject> m_texHolder;
        std::shared_ptr<ResInfo> m_resInfo;
    };

    // ---- Settings of the tool ------------------------------------------------
    std::string ProjectFolder = ".";
    std::string SceneTablePath = "Assets/Config/csv/Scene.csv";
    std::string ResTablePath = "Assets/Config/ResInfo.csv";
    // Below the project's asset folder ("Assets").
    std::string SaveSceneCfgPath = "Data/ProducalMapGenerator/AutoSceneCfg";
    std::string SaveFullSceneCfgPath;
    // Whether the game runs (the tool then jumps to scenes instead of
    // regenerating the edited one), and how it changes to a map at a
    // position; the game's map change is handed in by its host.
    bool bGameRunning = false;
    std::function<void(int32_t nMapID, float x, float z)> m_ChangeLand;

    // ---- State ------------------------------------------------------------------
    std::unique_ptr<SceneInfo> sceneCSV;
    std::vector<std::string> m_lstScenes;
    std::unique_ptr<CsvAllResInfo> allCsvInfo;
    std::vector<std::string> m_lstResInfo;  // "id|name"
    std::unordered_map<std::string, std::shared_ptr<ResInfo>, platform::TextHash> m_allLayerTexture;
    std::vector<std::string> m_allLayerTextureName;
    SelectTexture m_selectTexture;
    std::vector<int32_t> m_lstResID;
    std::vector<std::string> m_cfgNames;

    // Loads the two tables once, then the settings assets.
    void Init();
    // Loads every registered configuration table from the project's
    // configuration folder.
    void InitAllCsvTable();

    const std::vector<std::string>& GetScenesID() const { return m_lstScenes; }
    const SceneData* GetSceneInfo(int32_t nID) const;
    // The position in m_lstResInfo of the entry of that resource id, or -1.
    int32_t GetResIndex(int32_t nID) const;
    const std::vector<std::string>& GetAllLayerTextureName() const { return m_allLayerTextureName; }
    std::shared_ptr<ResInfo> GetResInfo(const std::string& strName);
    std::shared_ptr<ResInfo> GetResInfo(uint32_t nResID);
    const std::vector<std::string>& GetAutoSceneCfgs() const { return m_cfgNames; }
    std::shared_ptr<AutoGenMapInfo> GetAutoGenMapInfo(const std::string& strAutoCfgName) const;

    // Only the first callback of each kind is taken; taking the load
    // callback reloads the settings assets.
    void SetAutoGenMapInfoCallBack(LoadAutoGenMapInfo callback);
    void SetCreateAutoGenMapInfo(CreateAutoGenMapInfo callback);

    // Stores the asset at a project path ("Assets/...") through the create
    // callback and reloads the settings assets from the folder. A path that
    // leaves the project is refused (logged, nothing stored); false then.
    bool SaveAutoSceneCfg(const std::string& strPath, const std::shared_ptr<AutoGenMapInfo>& info,
                          const std::string& saveSceneCfgPath);
    // Captures the scene into a new settings asset strName + ".asset" in the
    // settings folder. The name must be one plain file name: separators,
    // "..", absolute names and NUL are refused with a log line. False when
    // refused.
    bool SaveRenderSetting(const std::string& strName);
    // Writes the scene table back as UTF-16 little-endian text.
    bool SaveSceneInfo();
    // Applies a settings asset: in the running game jumps to the scene,
    // otherwise regenerates the edited map from it.
    void UpdateScene(const std::string& strAutoCfgName, const std::string& strSceneID);
    // Reloads the settings assets below the asset folder's `folder`.
    void UpdateAutoSceneCfg(const std::string& folder);
    void FilterLayerTexture();

    // The project data folder: ProjectFolder + "/Assets".
    std::string ProjectDataFolder() const { return ProjectFolder + "/Assets"; }

private:
    MapGenerator* FindMapGen() const;
    MeshGenerator* FindMeshGen() const;
    // The file of a project path, or empty (logged) when the path is not a
    // plain relative path inside the project.
    std::string ResolveProjectPath(const std::string& strPath) const;

    LoadAutoGenMapInfo m_AutoGenMapInfoCallBack;
    CreateAutoGenMapInfo m_CreateAutoGenMapInfo;
};

}  // namespace tolvane
