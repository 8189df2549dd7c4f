/*
 * Runs the map settings tool against a temporary project folder holding a small resource catalogue
 * and a copy of the sample scene table. The fixture puts the tool on one object together with the
 * generators and the settings list, and it replaces the asset-writing callback with one that
 * records path and contents. Tests that look up resources or scenes call Init first, while those
 * that save light and generator settings go straight to SaveRenderSetting. The remaining tests
 * cover loading settings through a callback, refusing paths that leave their folder, writing the
 * scene table back and applying a stored asset.
 */
#include "tools/MapGenerateCfg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CsvManager.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/Light.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

// Makes the missing parent folders first. The stream is a temporary that closes at the end of its
// statement, so the file is complete when the call returns; binary mode keeps line ends as given.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Binary mode hands back the bytes as they are on disk, which the byte-order check below needs. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The catalogue of the working project: 112 is listed before 12, so an id
// found by its digits alone would give the wrong entry.
const char* kResInfo =
    "编号,名字,大小,版本,路径,类型,缓存,附加,假路径\n"
    "id,name,size,version,url,type,cache,extra,fake\n"
    "uint,string,int,int,string,string,uint,uint,string\n"
    "112,mdl_tree,1,1,a.kestra,模型,0,0,\n"
    "12,mdl_rock,1,1,b.kestra,模型,0,0,\n"
    "5,tex_sky,1,1,c.kestra,纹理,0,0,\n"
    "30,ltm_layer_grass,1,1,d.kestra,光照图,0,0,\n"
    "31,ltm_other,1,1,e.kestra,光照图,0,0,\n"
    "32,ltm_layer_wrongtype,1,1,f.kestra,模型,0,0,\n";

// The recorded writes of the design tool's create callback.
struct Saved {
    // The path as the tool hands it over: relative to the project, with forward slashes and
    // starting at Assets.
    std::string path;
    // Shared with the tool, so the settings can still be examined after the save has returned.
    std::shared_ptr<AutoGenMapInfo> info;
};

// Builds a fresh project on disk and a fresh object for each test. Nothing here calls Init, so a
// test chooses itself whether the catalogue and scene table are loaded.
class MapGenerateCfgTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        WriteFile(project.Path() / "Assets/Config/ResInfo.csv", kResInfo);
        fs::create_directories(project.Path() / "Assets/Config/csv");
        // Tests overwrite and even delete this table, so they work on a copy and leave the sample
        // content as it is.
        fs::copy_file(std::string(TOLVANE_SAMPLE_CONTENT_DIR) + "/csv/Scene.csv",
                      project.Path() / "Assets/Config/csv/Scene.csv");
        object = platform::GameObject::Create("ProducalMapGenerator");
        // The tool works together with these components on its own object: tests set values on the
        // generators and read them back from what the tool saves.
        object->AddComponent<MapGenerator>();
        object->AddComponent<MeshGenerator>();
        object->AddComponent<AutoSceneMapInfos>();
        cfg = &object->AddComponent<MapGenerateCfg>();
        cfg->ProjectFolder = project.Path().string();
        // Recording in place of writing lets a refused save be seen as an empty list, and no asset
        // file is produced by this callback.
        cfg->SetCreateAutoGenMapInfo([this](const std::string& path, const std::shared_ptr<AutoGenMapInfo>& info) {
            saved.push_back({path, info});
        });
    }
    void TearDown() override {
        // The object and its components go before the process state is reset; cfg points into the
        // object and must not be used after this.
        object.reset();
        platform::ResetProcessState();
    }

    // SaveSceneCfgPath is counted from Assets, not from the project root, so the folder name is
    // put in between.
    fs::path SettingsFolder() const { return project.Path() / "Assets" / cfg->SaveSceneCfgPath; }

    // A light object in the scene.
    platform::Light& AddLight(const std::string& name, platform::LightType type, float intensity) {
        // The light gets an object of its own in the scene rather than a place on the tool's
        // object, so a save has to search the scene for it. Type and intensity are set before the
        // object is added there.
        auto lightObject = platform::GameObject::Create(name);
        auto& light = lightObject->AddComponent<platform::Light>();
        light.type = type;
        light.intensity = intensity;
        platform::SceneObjects::Add(lightObject);
        return light;
    }

    // Declared first and so destroyed last: the folder outlives the objects that were given its
    // path.
    TempFolder project{"mapgencfg"};
    std::shared_ptr<platform::GameObject> object;
    // Not owned: the component belongs to object and lasts as long as it does.
    MapGenerateCfg* cfg = nullptr;
    std::vector<Saved> saved;
};

TEST_F(MapGenerateCfgTest, ModelEntriesAreFoundByTheirWholeId) {
    cfg->Init();
    ASSERT_EQ(cfg->m_lstResInfo, (std::vector<std::string>{"112|mdl_tree", "12|mdl_rock"}));
    // The result is a position in m_lstResInfo, not an id: 12 is the second entry and gives 1,
    // while 112 is the first and gives 0.
    EXPECT_EQ(cfg->GetResIndex(12), 1);
    EXPECT_EQ(cfg->GetResIndex(112), 0);
    // Both listed ids end in 2, so a search by text would find one of them here.
    EXPECT_EQ(cfg->GetResIndex(2), -1);
    EXPECT_EQ(cfg->GetResIndex(5), -1);  // listed, but not a model
}

TEST_F(MapGenerateCfgTest, LayerTexturesAreLightMapsNamedAsLayers) {
    cfg->Init();
    // Type and name both have to fit: 31 is a light map with another name, and 32 has the layer
    // name but is listed as a model.
    EXPECT_EQ(cfg->GetAllLayerTextureName(), (std::vector<std::string>{"ltm_layer_grass"}));
    ASSERT_NE(cfg->GetResInfo(30u), nullptr);
    EXPECT_EQ(cfg->GetResInfo(30u)->strName, "ltm_layer_grass");
    // Looking up by name and by id must lead to the very same entry, as the pointers are compared
    // and not the contents.
    EXPECT_EQ(cfg->GetResInfo(std::string("ltm_layer_grass")), cfg->GetResInfo(30u));
    EXPECT_EQ(cfg->GetResInfo(std::string("ltm_other")), nullptr);
    EXPECT_EQ(cfg->GetResInfo(32u), nullptr);
}

TEST_F(MapGenerateCfgTest, ScenesWithGeneratedMapsAreListedInTableOrder) {
    cfg->Init();
    ASSERT_NE(cfg->sceneCSV, nullptr);
    std::vector<std::string> expected;
    // The expected ids come from the loaded table itself, so the test follows changes to the
    // sample content and still checks the filter and the order.
    for (const auto& row : cfg->sceneCSV->GetList())
        if (row->m_bAutoGenerateMap) expected.push_back(std::to_string(row->nMapID));
    // With an empty table the comparison below would hold without showing anything, and front()
    // would have no row to return.
    ASSERT_FALSE(cfg->sceneCSV->GetList().empty());
    EXPECT_EQ(cfg->GetScenesID(), expected);
    const auto& first = *cfg->sceneCSV->GetList().front();
    ASSERT_NE(cfg->GetSceneInfo(static_cast<int32_t>(first.nMapID)), nullptr);
    EXPECT_EQ(cfg->GetSceneInfo(static_cast<int32_t>(first.nMapID))->strName, first.strName);
}

TEST_F(MapGenerateCfgTest, TheMainLightIsSavedFirstAndOnlyDirectionalLightsAreSaved) {
    AddLight("Sun", platform::LightType::Directional, 0.5f);
    AddLight("Lamp", platform::LightType::Point, 2.0f);
    // Added last on purpose: only a rule that looks at the name can bring its intensity of 1.5
    // ahead of the 0.5 of the sun, which the scene received earlier.
    AddLight("GameMainLight", platform::LightType::Directional, 1.5f);
    ASSERT_TRUE(cfg->SaveRenderSetting("cave_a"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].path, "Assets/Data/ProducalMapGenerator/AutoSceneCfg/cave_a.asset");
    EXPECT_EQ(cfg->SaveFullSceneCfgPath, "Assets/Data/ProducalMapGenerator/AutoSceneCfg");
    const auto& lights = saved[0].info->m_lightData;
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_FLOAT_EQ(lights[0].lightData->m_fIntensity, 1.5f);
    EXPECT_FLOAT_EQ(lights[1].lightData->m_fIntensity, 0.5f);
}

TEST_F(MapGenerateCfgTest, ASceneWithoutDirectionalLightsSavesNoLights) {
    AddLight("Lamp", platform::LightType::Point, 2.0f);
    AddLight("Spot", platform::LightType::Spot, 2.0f);
    // A scene without usable lights is still a valid save: the call succeeds and records one entry
    // whose light list is empty.
    ASSERT_TRUE(cfg->SaveRenderSetting("cave_b"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].info->m_lightData.empty());
}

TEST_F(MapGenerateCfgTest, TheGeneratorSettingsAndChosenResourcesAreCaptured) {
    auto& gen = *object->GetComponent<MapGenerator>();
    gen.SquareSize = 2.5f;
    gen.width = 64;
    gen.borderSize = 6;
    auto& mesh = *object->GetComponent<MeshGenerator>();
    mesh.WalkableGridExpandWidth = 3;
    mesh.LayerMeshes.resize(3);
    mesh.LayerMeshes[0].m_heightCompare = 0.1f;
    mesh.LayerMeshes[1].m_heightCompare = 0.4f;
    mesh.LayerMeshes[2].m_heightCompare = 0.8f;
    // The chosen order differs from the catalogue, which lists 112 first, so the check below also
    // shows that the save keeps the order of choice.
    cfg->m_lstResID = {12, 112};
    // Only the id is filled in, because that is the part the saved settings keep of the chosen
    // texture.
    cfg->m_selectTexture.m_resInfo = std::make_shared<ResInfo>();
    cfg->m_selectTexture.m_resInfo->nResID = 30;

    ASSERT_TRUE(cfg->SaveRenderSetting("cave_c"));
    ASSERT_EQ(saved.size(), 1u);
    const AutoGenMapInfo& info = *saved[0].info;
    const AutoSceneCfgInfo& s = *info.m_autoSceneCfgInfo;
    EXPECT_FLOAT_EQ(s.m_fSquareWidth, 2.5f);
    EXPECT_EQ(s.m_iWidth, 64);
    EXPECT_EQ(s.m_iBorderWidth, 6);
    EXPECT_EQ(s.WalkableGridExpandWidth, 3);
    // One height per layer mesh, in the order of the layers.
    EXPECT_EQ(s.m_lstHeightCmp, (std::vector<float>{0.1f, 0.4f, 0.8f}));
    EXPECT_EQ(s.m_lstResIDs, (std::vector<int32_t>{12, 112}));
    EXPECT_EQ(info.m_iLayerTextureResID, 30);
    EXPECT_EQ(info.m_RenderInfo->m_nTerrainLightIndex, -1);  // no active terrain
}

TEST_F(MapGenerateCfgTest, OnlyTheFirstLoadCallbackIsTakenAndOnlyItReloads) {
    WriteFile(SettingsFolder() / "a.asset", "a");
    WriteFile(SettingsFolder() / "a.asset.meta", "meta");
    WriteFile(SettingsFolder() / "deep/b.asset", "b");
    WriteFile(SettingsFolder() / "deep/junk.txt", "not an asset");
    std::vector<std::string> firstPaths;
    // Handing over the callback starts the load at once, so the paths are already recorded when
    // the call returns. Of the four files the .meta one is not offered to the callback; the .txt
    // one is, and the null it gets back keeps it out of the list.
    cfg->SetAutoGenMapInfoCallBack([&](const std::string& path) -> std::shared_ptr<AutoGenMapInfo> {
        firstPaths.push_back(path);
        if (path.ends_with(".txt")) return nullptr;  // not a settings asset
        auto info = std::make_shared<AutoGenMapInfo>();
        info->name = fs::path(path).stem().string();
        return info;
    });
    const std::string base = "Assets/Data/ProducalMapGenerator/AutoSceneCfg/";
    EXPECT_EQ(firstPaths, (std::vector<std::string>{base + "a.asset", base + "deep/b.asset", base + "deep/junk.txt"}));
    EXPECT_EQ(cfg->GetAutoSceneCfgs(), (std::vector<std::string>{"a", "b"}));
    // Settings are found by the name the loaded asset carries. The callback above takes it from
    // the file's stem, so deep/b.asset is known as b without its folder.
    ASSERT_NE(cfg->GetAutoGenMapInfo("b"), nullptr);
    EXPECT_EQ(cfg->GetAutoGenMapInfo("b")->name, "b");

    int secondCalls = 0;
    cfg->SetAutoGenMapInfoCallBack([&](const std::string&) -> std::shared_ptr<AutoGenMapInfo> {
        ++secondCalls;
        return nullptr;
    });
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(firstPaths.size(), 3u);
    EXPECT_EQ(cfg->GetAutoSceneCfgs().size(), 2u);
    // A reload still goes through the first callback.
    cfg->UpdateAutoSceneCfg(cfg->SaveSceneCfgPath);
    EXPECT_EQ(secondCalls, 0);
    // The reload walks the same three files again: 3 paths from the first load and 3 more make 6.
    EXPECT_EQ(firstPaths.size(), 6u);
}

TEST_F(MapGenerateCfgTest, AMissingSettingsFolderLeavesTheListEmpty) {
    auto& list = *object->GetComponent<AutoSceneMapInfos>();
    // A leftover entry is planted to show that a load empties the list even when there is no
    // folder to read.
    list.m_AutoGenMapInfo.push_back(std::make_shared<AutoGenMapInfo>());
    int calls = 0;
    cfg->SetAutoGenMapInfoCallBack([&](const std::string&) -> std::shared_ptr<AutoGenMapInfo> {
        ++calls;
        return std::make_shared<AutoGenMapInfo>();
    });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(list.m_AutoGenMapInfo.empty());
    EXPECT_TRUE(cfg->GetAutoSceneCfgs().empty());
}

TEST_F(MapGenerateCfgTest, SettingsNamesThatLeaveTheFolderAreRefused) {
    // The explicit length of 3 keeps the zero byte inside the name; built from the literal alone,
    // the string would end after the first letter.
    const std::vector<std::string> names = {"../x", "..", "a/b", "/etc/x", "x\\y", "C:x", std::string("a\0b", 3),
                                            "",     "."};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // A fresh log for each name, so that a message from an earlier name cannot satisfy the
        // check.
        CapturedLog log;
        EXPECT_FALSE(cfg->SaveRenderSetting(name));
        EXPECT_TRUE(log.Contains("is not a plain file name; nothing saved"));
    }
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(fs::exists(project.Path() / "x.asset"));
    // One level above the settings folder, which is where ../x would land.
    EXPECT_FALSE(fs::exists(project.Path() / "Assets/Data/ProducalMapGenerator/x.asset"));
}

TEST_F(MapGenerateCfgTest, StoringOutsideTheProjectIsRefused) {
    // The last path begins inside the project but leaves it once resolved: the first .. returns to
    // the project root and the second goes above it. Looking only at how a path begins would let
    // it through.
    const std::vector<std::string> paths = {"../outside.asset", "/tmp/outside.asset", "Assets/../../x.asset"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        CapturedLog log;
        EXPECT_FALSE(cfg->SaveAutoSceneCfg(path, std::make_shared<AutoGenMapInfo>(), cfg->SaveSceneCfgPath));
        EXPECT_TRUE(log.Contains("is not inside the project; refused"));
    }
    EXPECT_TRUE(saved.empty());
    // The counterpart of the refusals: a path inside the project is accepted and reaches the
    // callback unchanged.
    EXPECT_TRUE(cfg->SaveAutoSceneCfg("Assets/Data/x.asset", std::make_shared<AutoGenMapInfo>(), "Data"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].path, "Assets/Data/x.asset");
}

TEST_F(MapGenerateCfgTest, TheSceneTableIsWrittenBackAsLittleEndianUtf16) {
    cfg->Init();
    ASSERT_TRUE(cfg->SaveSceneInfo());
    const std::string bytes = ReadFile(project.Path() / "Assets/Config/csv/Scene.csv");
    ASSERT_GE(bytes.size(), 4u);
    // The byte-order mark, then "编" (U+7F16), which opens the Chinese title
    // row, in little-endian order.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE\x16\x7F", 4));

    // Reading the file back with the matching encoding shows that the rows survive the rewrite,
    // not only the first bytes.
    SceneInfo reread;
    ASSERT_TRUE(reread.Load((project.Path() / "Assets/Config/csv/Scene.csv").string(), TextEncoding::Unicode));
    EXPECT_EQ(reread.GetList().size(), cfg->sceneCSV->GetList().size());

    // Without a table in place nothing is made.
    fs::remove(project.Path() / "Assets/Config/csv/Scene.csv");
    // The rows are still in memory at this point, yet saving refuses: it only replaces a table
    // file that exists.
    EXPECT_FALSE(cfg->SaveSceneInfo());
    EXPECT_FALSE(fs::exists(project.Path() / "Assets/Config/csv/Scene.csv"));
}

TEST_F(MapGenerateCfgTest, ApplyingAnAssetTakesItsResourcesAndGeneratesTheMap) {
    auto& list = *object->GetComponent<AutoSceneMapInfos>();
    auto info = std::make_shared<AutoGenMapInfo>();
    info->name = "cave_d";
    info->m_autoSceneCfgInfo->m_lstResIDs = {7, 8};
    info->m_autoSceneCfgInfo->m_iWidth = 40;
    // Placed in the list directly, so the asset is found by name without any load callback being
    // set.
    list.m_AutoGenMapInfo.push_back(info);

    cfg->UpdateScene("cave_d", "");
    EXPECT_EQ(cfg->m_lstResID, (std::vector<int32_t>{7, 8}));
    // The generator shares the asset's settings object rather than a copy, so a later change to
    // the asset is visible to the generator too.
    EXPECT_EQ(object->GetComponent<MapGenerator>()->SceneCfg, info->m_autoSceneCfgInfo);

    // While the game runs, a numeric scene id changes map; any other does not.
    std::vector<int32_t> changed;
    cfg->bGameRunning = true;
    cfg->m_ChangeLand = [&](int32_t id, float x, float z) {
        changed.push_back(id);
        EXPECT_EQ(x, 100.0f);
        EXPECT_EQ(z, 100.0f);
    };
    // Both calls name the same asset, so the scene id alone makes the difference: 2001 is passed
    // on as a number and cave adds nothing to the list.
    cfg->UpdateScene("cave_d", "2001");
    cfg->UpdateScene("cave_d", "cave");
    EXPECT_EQ(changed, (std::vector<int32_t>{2001}));
}

TEST_F(MapGenerateCfgTest, EveryRegisteredTableLoadsFromTheProjectsConfigFolder) {
    cfg->InitAllCsvTable();
    const SceneInfo* scenes = SceneInfo::Instance();
    ASSERT_NE(scenes, nullptr);
    EXPECT_FALSE(scenes->GetList().empty());
    // The table remembers where it was opened from, which shows that ProjectFolder decides the
    // source and not the sample content folder.
    EXPECT_EQ(scenes->GetOpenPath(), (project.Path() / "Assets/Config/csv/Scene.csv").string());
}

}  // namespace
}  // namespace tolvane::test
