/*
 * Steps the scene manager through simulated frames and checks what a change of scene leaves
 * behind, from ids, progress and callbacks to light maps, sky box, navigation mesh, camera and
 * music. A test stores rows with FillSceneData, requests one with GoScene and then advances time:
 * Tick delivers the pending fetches, Wait moves the clock with nothing arriving. In Tick the scene
 * manager runs after the deliveries, so a file it asks for comes one Tick later and a plain scene
 * needs two Ticks to be loaded. Loaded and done are separate states: IsLoaded tells that the load
 * steps finished, while m_bDone can wait longer for time limits and resources. The state lives in
 * singletons and platform globals, so managers, presets and file bytes have to be in place before
 * the frame that uses them.
 */
#include "scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneResourceKit.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/RenderSettings.h"
#include "resources/AssetResources.h"
#include "resources/TypedAssetResources.h"
#include "scene/MapMusic.h"
#include "scene/ShaderManager.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/EntityTestKit.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane {
namespace {

using platform::LogLevel;

// The fixture keeps pointers to the managers it registers, so a test can plant a template, texture
// set or mesh under a name after SetUp and have a later load of that name pick it up.
class SceneManagerTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        ResourceManagerFactory::RegManager(eRT_SceneCfg, std::make_shared<SceneCfgResourceManager>());
        // These two managers are made here and remembered by type; the light-map and mesh managers
        // come from the member initialisers and already exist.
        for (ResType type : {eRT_Material, eRT_Terrain}) {
            auto manager = std::make_shared<test::TemplateManager>(type);
            ResourceManagerFactory::RegManager(type, manager);
            templates[type] = manager;
        }
        ResourceManagerFactory::RegManager(eRT_LightMap, lightMaps);
        ResourceManagerFactory::RegManager(eRT_NavMeshData, navMeshes);
        SceneManager::GetInstance().InitModule();
        // A default configuration, written through the same WriteFile a test can use, becomes the
        // file that fetches deliver. A test that needs particular contents replaces cfgBytes
        // before its Ticks.
        SceneCfg cfg;
        cfgBytes = test::Emit([&](StreamWrapper& sw) { cfg.WriteFile(sw); });
    }

    // A catalogue entry of a type; its fetch delivers `bytes`.
    uint32_t Entry(const std::string& name, ResType type) {
        auto entry = test::MakeEntry(0, name, type);
        ResInfosResource::AddDependResInfo(entry);
        // The id is read back from the entry, so rows refer to whatever id the entry carries
        // instead of a number picked by the test.
        return entry->nResID;
    }
    // A row whose optional parts are all absent, with its own configuration.
    SceneData Row(uint32_t id) {
        SceneData row;
        row.nMapID = id;
        // Each row gets a configuration entry named after its map id, such as cfg_7, so that
        // reference counts can be checked per scene.
        row.iSceneCfgResID = static_cast<int32_t>(Entry("cfg_" + std::to_string(id), eRT_SceneCfg));
        // -1 marks a part as absent. A row left like this waits for its configuration alone; a
        // test puts a single part back by overwriting its field.
        row.iLightMapResID = row.iNavMeshDataResID = row.iSkyBoxMaterialResID = row.iTerrainResID = -1;
        row.iBigMiniMapResID = -1;
        row.m_bAutoGenerateMap = false;
        return row;
    }
    // One frame: the fetches wanted so far arrive with the file bytes.
    void Tick(float dt = 0.1f) {
        // The clock moves first, so the time read below already includes dt and all the updates of
        // this frame agree on it.
        platform::Time::GetInstance().BeginFrame(dt);
        const float now = platform::Time::GetInstance().time;
        // The resource managers update on both sides of the delivery loop, so what arrives is
        // taken in before the scene manager looks. The loop runs until nothing is pending, which
        // also covers fetches that a completed one sets off.
        ResourceManagerFactory::SingletonUpdate(now, dt);
        while (!fetcher->pending.empty()) fetcher->Complete(cfgBytes);
        ResourceManagerFactory::SingletonUpdate(now, dt);
        SceneManager::GetInstance().SingletonUpdate(now, dt);
        SingletonManager& registry = SingletonManager::GetInstance();
        registry.SingletonsBeforeUpdate(now, dt);
        registry.SingletonsUpdate(now, dt);
        registry.SingletonAfterUpdate(now, dt);
    }
    // One frame in which nothing arrives.
    void Wait(float dt) {
        // The resource managers are not updated and no fetch is completed here, so a file on its
        // way stays on its way while load times and time-outs run on.
        platform::Time::GetInstance().BeginFrame(dt);
        SceneManager::GetInstance().SingletonUpdate(platform::Time::GetInstance().time, dt);
    }

    // Handed to every pending fetch, whatever its resource type. Light-map and mesh resources do
    // not depend on it for their contents, which their managers attach by name.
    std::vector<uint8_t> cfgBytes;
    std::shared_ptr<LoadProcessInfo> progress = std::make_shared<LoadProcessInfo>();
    std::map<ResType, std::shared_ptr<test::TemplateManager>> templates;
    std::shared_ptr<test::PresetLightMapManager> lightMaps = std::make_shared<test::PresetLightMapManager>();
    std::shared_ptr<test::PresetNavMeshManager> navMeshes = std::make_shared<test::PresetNavMeshManager>();
};

// Scene 5 is loaded first so that the last id has something to show: after the two requests the
// current scene is 20 and the last one 5, not the skipped 10.
TEST_F(SceneManagerTest, OnlyTheNewestRequestOfAFrameIsLoaded) {
    auto& manager = SceneManager::GetInstance();
    for (uint32_t id : {5u, 10u, 20u}) manager.FillSceneData(Row(id));
    manager.GoScene(5, progress, 0);
    Tick();
    Tick();
    ASSERT_TRUE(manager.IsLoaded());

    manager.GoScene(10, progress, 0);
    manager.GoScene(20, progress, 2);
    // The flag drops with the request itself, before any update has run.
    EXPECT_FALSE(manager.IsLoaded());
    // One Tick makes 20 the current scene, though its file arrives only in the next one.
    Tick();
    EXPECT_EQ(manager.GetCurSceneID(), 20u);
    EXPECT_EQ(manager.GetLastSceneID(), 5u);
    EXPECT_EQ(manager.GetCurScene()->GetSceneData()->nMapID, 20u);
    // The index 2 came with the request for 20; the dropped request carried 0.
    EXPECT_EQ(manager.GetCurScene()->CurTimeLightMapIdx, 2);
    // The configuration of 10 was never asked for.
    const auto* cfgManager = ResourceManagerFactory::GetManager(eRT_SceneCfg);
    EXPECT_EQ(cfgManager->GetRef(manager.GetMapData(10)->iSceneCfgResID), 0);
    EXPECT_EQ(cfgManager->GetRef(manager.GetMapData(20)->iSceneCfgResID), 1);
}

TEST_F(SceneManagerTest, ProgressBeforeAnythingArrivesIsTheStartAndTheEmptyNecessaryList) {
    auto& manager = SceneManager::GetInstance();
    manager.FillSceneData(Row(7));
    manager.GoScene(7, progress, 0);
    // Wait starts the scene without delivering its file, so the text still names the configuration
    // step, while the empty necessary list already counts towards the 0.2.
    Wait(0.1f);
    EXPECT_FLOAT_EQ(progress->fPercent, 0.2f);
    EXPECT_EQ(progress->strCurInfo, "加载地图配置");
}

TEST_F(SceneManagerTest, ALoadedSceneFiresTheCallbackOnceAndIsDoneAfterItsMinimumTime) {
    auto& manager = SceneManager::GetInstance();
    SceneData row = Row(7);
    // 0.3 s is longer than the two 0.1 s frames the load takes, which leaves a stretch in which
    // the scene is loaded but not yet done.
    row.fMinLoadTime = 0.3f;
    manager.FillSceneData(row);
    int fired = 0;
    test::CapturedLog log;
    manager.SetCallBackWhenSceneLoaded([&] { ++fired; });
    // A second callback is refused with an error while one is set. Had it replaced or joined the
    // first, the count would jump by 100 instead of ending at 1.
    manager.SetCallBackWhenSceneLoaded([&] { fired += 100; });
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"m_CallbackWhenSceneLoaded != null "}));
    manager.GoScene(7, progress, 0);
    Tick();
    EXPECT_FALSE(manager.IsLoaded());
    Tick();
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(fired, 1);
    // The percentage already reads 1 while m_bDone is still false, so a full bar alone does not
    // mean the switch is over.
    EXPECT_EQ(progress->fPercent, 1.0f);
    EXPECT_FALSE(progress->m_bDone);
    // The bound on the loop turns a scene that never gets done into a failed expectation instead
    // of an endless test.
    for (int i = 0; i < 5 && !progress->m_bDone; ++i) Tick();
    EXPECT_TRUE(progress->m_bDone);
    EXPECT_GE(manager.GetCurScene()->m_fLoadTime, 0.3f);
    // One more frame after completion shows that the callback does not fire again.
    Tick();
    EXPECT_EQ(fired, 1);
}

// A necessary resource that only the scene references holds m_bDone back, and fMaxLoadTime is the
// limit of that wait. IsLoaded is not affected and comes earlier.
TEST_F(SceneManagerTest, DoneWaitsForNecessaryResourcesOnlyTheSceneHoldsButNotForDynamicOnes) {
    auto& manager = SceneManager::GetInstance();
    SceneData row = Row(7);
    const uint32_t only = Entry("mdl_gate", eRT_Model);
    const uint32_t dynamic = Entry("mdl_banner", eRT_Model);
    row.listRess = {only, dynamic};
    // The banner stands in both lists and the gate in listRess alone, so the gate is the one to
    // wait for.
    row.listRessDyn = {dynamic};
    row.fMaxLoadTime = 1.0f;
    manager.FillSceneData(row);
    manager.GoScene(7, progress, 0);
    Tick();
    Tick();  // the file is in: the necessary resources are asked for
    Tick();
    ASSERT_TRUE(manager.IsLoaded());
    int frames = 0;
    while (!progress->m_bDone && frames < 50) {
        Tick(0.25f);
        ++frames;
    }
    EXPECT_TRUE(progress->m_bDone);
    EXPECT_GE(manager.GetCurScene()->m_fLoadTime, 1.0f);
    // Four frames of 0.25 s make up the whole limit of 1 s, so the three short Ticks before the
    // loop do not shorten the wait.
    EXPECT_GE(frames, 4);
}

TEST_F(SceneManagerTest, ANecessaryResourceInUseElsewhereDoesNotHoldDone) {
    auto& manager = SceneManager::GetInstance();
    SceneData row = Row(7);
    const uint32_t shared = Entry("mdl_gate", eRT_Model);
    row.listRess = {shared};
    // With a limit of 100 s, m_bDone after a handful of frames can only mean that the resource was
    // not waited for.
    row.fMaxLoadTime = 100.0f;
    manager.FillSceneData(row);
    // Loaded before the switch, so the scene is not the only user when it asks for the same
    // resource.
    auto held = ResourceManagerFactory::LoadResource(shared);
    manager.GoScene(7, progress, 0);
    Tick();
    Tick();
    Tick();
    ASSERT_TRUE(manager.IsLoaded());
    Tick();
    EXPECT_TRUE(progress->m_bDone);
}

TEST_F(SceneManagerTest, ASceneWhoseResourceNeverComesCompletesAfterTheTimeOut) {
    auto& manager = SceneManager::GetInstance();
    SceneData row = Row(7);
    row.listRess = {99999};  // not in the catalogue
    manager.FillSceneData(row);
    int fired = 0;
    manager.SetCallBackWhenSceneLoaded([&] { ++fired; });
    manager.GoScene(7, progress, 0);
    Tick();
    Tick();
    EXPECT_FALSE(manager.IsLoaded());
    // Capturing starts only here, so anything logged while the unknown id was asked for does not
    // enter the exact count of errors below.
    test::CapturedLog log;
    // Only the clock moves now. After 59 steps of 1 s, on top of the two Ticks, the limit is not
    // yet reached; the sixtieth step passes it.
    for (int i = 0; i < 59; ++i) Wait(1.0f);
    EXPECT_FALSE(manager.IsLoaded());
    Wait(1.0f);
    EXPECT_TRUE(manager.IsLoaded());
    // Giving up on a resource still counts as completion: the callback fires as in a normal load,
    // and a single error names the necessary resources.
    EXPECT_EQ(fired, 1);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("necessary resources"), std::string::npos);
}

TEST_F(SceneManagerTest, AReplacedSceneIgnoresItsLateConfiguration) {
    auto& manager = SceneManager::GetInstance();
    manager.FillSceneData(Row(10));
    manager.FillSceneData(Row(20));
    manager.GoScene(10, progress, 0);
    Wait(0.1f);  // 10 asks for its file, which has not come yet
    manager.GoScene(20, progress, 0);
    // This makes 20 current while the file of 10 is still outstanding. The Ticks then deliver what
    // is pending, and nothing that comes for 10 may change the current scene.
    Wait(0.1f);
    Tick();
    Tick();
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(manager.GetCurSceneID(), 20u);
}

TEST_F(SceneManagerTest, AnUnknownSceneFailsTheSwitch) {
    auto& manager = SceneManager::GetInstance();
    test::CapturedLog log;
    // No row was filled in for 42, so the switch ends with a logged message and the manager stays
    // unloaded.
    manager.GoScene(42, progress, 0);
    Wait(0.1f);
    EXPECT_TRUE(log.Contains("LoadScene--42  fail!"));
    EXPECT_FALSE(manager.IsLoaded());
}

// For both rows and nodes the first entry of an id wins, and a later one with the same id is
// dropped. FillMapNode also writes the id into the node's index, and an id without a node gives
// null.
TEST_F(SceneManagerTest, RowsKeepTheFirstOfAnIdAndMapSizeIsWidthAndHeight) {
    auto& manager = SceneManager::GetInstance();
    SceneData first = Row(7);
    first.iSize_W = 128;
    first.iSize_D = 64;
    first.iSize_H = 32;
    SceneData second = first;
    second.strName = "second";
    manager.FillSceneData(first);
    manager.FillSceneData(second);
    EXPECT_EQ(manager.GetMapData(7)->strName, "");
    auto node = std::make_shared<GraphNode>();
    manager.FillMapNode(7, node);
    manager.FillMapNode(7, std::make_shared<GraphNode>());
    EXPECT_EQ(manager.GetMapNode(7), node.get());
    EXPECT_EQ(node->index, 7u);
    EXPECT_EQ(manager.GetMapNode(8), nullptr);
    // Starting at 1 makes it visible that the call resets the width to 0 when there is no current
    // scene, besides returning false.
    uint32_t w = 1, h = 1;
    EXPECT_FALSE(manager.GetCurMapSize(w, h));
    EXPECT_EQ(w, 0u);
    manager.GoScene(7, progress, 0);
    // The size is available once the scene is current, before its file has come. The second value
    // is iSize_H, 32, and not the depth of 64.
    Wait(0.1f);
    EXPECT_TRUE(manager.GetCurMapSize(w, h));
    EXPECT_EQ(w, 128u);
    EXPECT_EQ(h, 32u);
}

TEST_F(SceneManagerTest, TerrainHeightComesFromTheTerrainLayerOnly) {
    // -1 is the answer when no terrain lies under the point.
    EXPECT_EQ(SceneManager::GetTerrainHeight({3, 50, 3}), -1.0f);
    auto ground = std::make_shared<platform::HeightFieldCollider>();
    ground->SetFlat(10, 10, 2.5f);
    // The same collider is tried on two layers: on layer 0 it is passed over, on layer 30 it
    // counts. The result is then the ground's height of 2.5, whatever the 50 of the point asked
    // about.
    ground->layer = 0;
    platform::Physics::AddCollider(ground);
    EXPECT_EQ(SceneManager::GetTerrainHeight({3, 50, 3}), -1.0f);
    ground->layer = 30;
    EXPECT_FLOAT_EQ(SceneManager::GetTerrainHeight({3, 50, 3}), 2.5f);
    // The distance is measured on the ground plane: offsets of 3 and 4 make exactly 5, and the 10
    // units between the heights do not count. A radius equal to the distance is still inside; 4.9
    // is not.
    EXPECT_TRUE(SceneManager::IsInValidRadius({0, 5, 0}, {3, -5, 4}, 5.0f));
    EXPECT_FALSE(SceneManager::IsInValidRadius({0, 5, 0}, {3, -5, 4}, 4.9f));
}

// Four textures are read as two halves, colours first and directions second, so entry 1 pairs the
// textures at positions 1 and 3. The names only let the test tell them apart.
TEST_F(SceneManagerTest, FourLightMapTexturesAreTwoDirectionalEntries) {
    std::vector<std::shared_ptr<platform::Texture2D>> textures;
    for (const char* name : {"c0", "c1", "d0", "d1"}) {
        textures.push_back(std::make_shared<platform::Texture2D>());
        textures.back()->name = name;
    }
    Scene::ApplyLightmapTextures(textures);
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 2u);
    EXPECT_EQ(platform::LightmapSettings::lightmapsMode, platform::LightmapsMode::CombinedDirectional);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[1].lightmapColor->name, "c1");
    EXPECT_EQ(platform::LightmapSettings::lightmaps[1].lightmapDir->name, "d1");

    // With three textures left there are no pairs: each becomes the colour of its own entry, even
    // the one called d0, and the mode changes to non-directional.
    textures.pop_back();
    Scene::ApplyLightmapTextures(textures);
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 3u);
    EXPECT_EQ(platform::LightmapSettings::lightmapsMode, platform::LightmapsMode::NonDirectional);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[2].lightmapColor->name, "d0");
    EXPECT_EQ(platform::LightmapSettings::lightmaps[2].lightmapDir, nullptr);
}

TEST_F(SceneManagerTest, ArrivedStepsReachTheEngineAndUnloadingTakesThemBack) {
    auto& manager = SceneManager::GetInstance();
    SceneData row = Row(7);
    // The preset managers look contents up by the entry's name, so the name given here and the key
    // in the preset map must be equal.
    row.iLightMapResID = static_cast<int32_t>(Entry("ltm_base", eRT_LightMap));
    lightMaps->textures["ltm_base"] = {test::NamedTexture("c0"), test::NamedTexture("c1"), test::NamedTexture("d0"),
                                       test::NamedTexture("d1")};
    // The mini map travels as a light-map resource too, but its single texture must reach
    // GetBigMiniMap and not the light-map settings, which stay at two entries.
    row.iBigMiniMapResID = static_cast<int32_t>(Entry("ltm_minimap", eRT_LightMap));
    lightMaps->textures["ltm_minimap"] = {test::NamedTexture("minimap")};
    row.iNavMeshDataResID = static_cast<int32_t>(Entry("nav_7", eRT_NavMeshData));
    auto nav = std::make_shared<platform::NavMeshData>();
    // The bytes must not be empty, as data without any is reported as invalid and adds no mesh.
    nav->bytes = {1, 2, 3};
    navMeshes->meshes["nav_7"] = nav;
    row.iSkyBoxMaterialResID = static_cast<int32_t>(Entry("mat_sky", eRT_Material));
    auto skyObject = platform::GameObject::Create("mat_sky");
    auto sky = std::make_shared<platform::Material>();
    // A material resource is a game object whose MaterialHolder carries the material; the sky box
    // is then compared by pointer with this one.
    skyObject->AddComponent<MaterialHolder>().arrMaterials = {sky};
    templates[eRT_Material]->templates["mat_sky"] = skyObject;
    manager.FillSceneData(row);

    manager.GoScene(7, progress, 0);
    for (int i = 0; i < 4 && !manager.IsLoaded(); ++i) Tick();
    ASSERT_TRUE(manager.IsLoaded());
    Tick();  // neither the mesh nor the mini map holds the load back
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 2u);
    EXPECT_EQ(platform::LightmapSettings::lightmapsMode, platform::LightmapsMode::CombinedDirectional);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].lightmapColor->name, "c0");
    EXPECT_EQ(platform::RenderSettings::skybox, sky);
    ASSERT_NE(manager.GetCurScene()->GetBigMiniMap(), nullptr);
    EXPECT_EQ(manager.GetCurScene()->GetBigMiniMap()->name, "minimap");
    EXPECT_EQ(platform::NavMesh::Count(), 1u);
    EXPECT_TRUE(platform::NavMesh::IsValid(Scene::GetNavInstance()));

    // Unloading has to empty these platform globals, or the light maps and the mesh would stay on
    // into the next scene.
    manager.UnloadScene();
    EXPECT_TRUE(platform::LightmapSettings::lightmaps.empty());
    EXPECT_EQ(platform::NavMesh::Count(), 0u);
}

TEST_F(SceneManagerTest, TheConfigurationSetsTheMainCameraAndLight) {
    SceneCfg cfg("scene");
    cfg.GetDirLightData()->m_fIntensity = 1.25f;
    cfg.GetCamBlendSkyBoxData()->m_fNear = 0.5f;
    cfg.GetCamBlendSkyBoxData()->m_fFar = 400.0f;
    // This replaces the default file from SetUp. Changes to cfg after this line would not reach
    // the scene, which sees only the bytes.
    cfgBytes = test::Emit([&](StreamWrapper& sw) { cfg.WriteFile(sw); });
    auto camera = std::make_shared<platform::Camera>();
    // The loaded values land on the camera registered as main and on the light held by
    // GlobleConfig, so both are set up before the switch.
    platform::Camera::SetMain(camera);
    auto lightObject = platform::GameObject::Create("MainLight");
    GlobleConfig::s_MainLight = platform::LightHandle(lightObject->AddComponent<platform::Light>());
    auto& manager = SceneManager::GetInstance();
    manager.FillSceneData(Row(7));
    manager.GoScene(7, progress, 0);
    for (int i = 0; i < 4 && !manager.IsLoaded(); ++i) Tick();
    ASSERT_TRUE(manager.IsLoaded());
    EXPECT_FLOAT_EQ(lightObject->GetComponent<platform::Light>()->intensity, 1.25f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 400.0f);
}

TEST_F(SceneManagerTest, TheSceneTakesTheFileItsResourceParsedAndReleased) {
    SceneCfg cfg("scene");
    // The point has to survive writing, delivery and parsing, so its values are unlike any
    // default.
    cfg.GetMapPointDataBlock()->ListPoints->push_back(MapPoint{{12.0f, -3.5f}, 2, 7});
    cfgBytes = test::Emit([&](StreamWrapper& sw) { cfg.WriteFile(sw); });
    auto& manager = SceneManager::GetInstance();
    manager.FillSceneData(Row(7));
    manager.GoScene(7, progress, 0);
    for (int i = 0; i < 4 && !manager.IsLoaded(); ++i) Tick();
    ASSERT_TRUE(manager.IsLoaded());
    const auto cfgRes = std::dynamic_pointer_cast<SceneCfgResource>(
        ResourceManagerFactory::GetManager(eRT_SceneCfg)
            ->GetResourceRef(*ResInfosResource::GetResInfo(manager.GetMapData(7)->iSceneCfgResID)));
    ASSERT_TRUE(cfgRes);
    // Parsing takes place in the resource, which then keeps the resulting object and lets the raw
    // bytes go.
    EXPECT_TRUE(cfgRes->m_byte.empty()) << "the bytes go once parsed";
    // Equal pointers show that the scene uses the object its resource parsed and not a copy of it.
    EXPECT_EQ(manager.GetCurScene()->GetSceneCfg(), cfgRes->GetSceneCfg().get());
    const auto points = manager.GetCurScene()->GetMapPoints();
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 1u);
    EXPECT_FLOAT_EQ((*points)[0].vCenter.x, 12.0f);
    EXPECT_EQ((*points)[0].type, 2);
    EXPECT_EQ((*points)[0].index, 7);
}

TEST_F(SceneManagerTest, WithoutTheReaderAConfigurationNeverLoadsTheScene) {
    // Parsing goes through this hook. Without it the bytes still arrive, but no configuration
    // comes of them, so the step stays open and the message tells why.
    ResourceHooks::Get().ReadSceneCfg = nullptr;
    auto& manager = SceneManager::GetInstance();
    manager.FillSceneData(Row(7));
    test::CapturedLog log;
    manager.GoScene(7, progress, 0);
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_FALSE(manager.IsLoaded());
    EXPECT_TRUE(log.Contains("has no scene configuration reader"));
}

TEST_F(SceneManagerTest, BrokenNavigationDataIsReportedAndTheStepStillFinishes) {
    auto& manager = SceneManager::GetInstance();
    SceneData row = Row(7);
    row.iNavMeshDataResID = static_cast<int32_t>(Entry("nav_7", eRT_NavMeshData));
    navMeshes->meshes["nav_7"] = std::make_shared<platform::NavMeshData>();  // no bytes
    manager.FillSceneData(row);
    test::CapturedLog log;
    manager.GoScene(7, progress, 0);
    for (int i = 0; i < 4 && !manager.IsLoaded(); ++i) Tick();
    EXPECT_TRUE(manager.IsLoaded());
    Tick();  // the mesh does not hold the load back
    // The failed step is still marked as finished; the log and the count of zero meshes are what
    // tell it from a good one.
    EXPECT_TRUE(manager.GetCurScene()->m_bNavMeshDataLoaded);
    EXPECT_TRUE(log.Contains("Nav Data Invalid"));
    EXPECT_EQ(platform::NavMesh::Count(), 0u);
}

TEST_F(SceneManagerTest, RandomPosInRangeGoesAlongTheFirstRayThatHitsBeyondTheMinimum) {
    // A wall whose near face stands 9 units along +x.
    platform::Physics::AddCollider(
        std::make_shared<platform::BoxCollider>(platform::Vector3{10, 0, 0}, platform::Vector3{2, 10, 100}));
    // Each try draws two ints for the direction, and a float is drawn only for a try that is
    // accepted. Here (0, 90) is the miss and (90, 0) the hit.
    auto random = std::make_shared<test::ScriptedRandom>();
    platform::SetRandomSource(random);

    // Along +z nothing is hit; along +x the wall is, and the distance is drawn
    // between the minimum 2 and the radius 6 (the wall is farther).
    random->ints = {0, 90, 90, 0};
    // Halfway between 2 and 6: 2 + 0.5 * (6 - 2) = 4.
    random->floats = {0.5f};
    const platform::Vector3 pos = SceneManager::RandomPosInRange({0, 0, 0}, 6.0f, 2.0f);
    EXPECT_FLOAT_EQ(pos.x, 4.0f);
    EXPECT_FLOAT_EQ(pos.z, 0.0f);

    // The radius beyond the wall: the wall's distance caps the draw.
    random->ints = {90, 0};
    // 1.0 picks the upper end of the range, which is the wall at 9 and not the radius of 50.
    random->floats = {1.0f};
    EXPECT_FLOAT_EQ(SceneManager::RandomPosInRange({0, 0, 0}, 50.0f, 2.0f).x, 9.0f);

    // Every hit nearer than the minimum: after 60 tries the point itself.
    for (int i = 0; i < 60; ++i) random->ints.insert(random->ints.end(), {90, 0});
    // The minimum of 10 lies behind the wall at 9, so each hit is rejected and no float is needed.
    const platform::Vector3 stay = SceneManager::RandomPosInRange({0, 1, 0}, 6.0f, 10.0f);
    EXPECT_EQ(stay, (platform::Vector3{0, 1, 0}));
    // 60 tries with two ints each use up exactly the 120 values queued above.
    EXPECT_TRUE(random->ints.empty());
}

// The parameter is the row's list of sounds; everything else comes from the scene fixture.
class MapMusicTest : public SceneManagerTest, public ::testing::WithParamInterface<std::vector<uint32_t>> {};

// Two tracks; and a row that lists one of them twice, whose cycle still ends
// once both were played.
INSTANTIATE_TEST_SUITE_P(Rows, MapMusicTest,
                         ::testing::Values(std::vector<uint32_t>{101, 102}, std::vector<uint32_t>{101, 102, 101}));

// Three hooks stand in for the sound engine: one starts a track and hands out a handle, one
// records stops, and one tells whether a handle is still playing. The test ends tracks itself and
// measures the gaps.
TEST_P(MapMusicTest, EveryTrackPlaysOncePerCycleWithAPauseAfterEach) {
    auto& manager = SceneManager::GetInstance();
    SceneData row = Row(7);
    row.listSounds = GetParam();
    manager.FillSceneData(row);
    struct Play {
        uint32_t id;
        float at;
    };
    std::vector<Play> plays;
    uint32_t playing = MapMusicHooks::kNoSound;
    float now = 0.0f;
    float endedAt = 0.0f;
    std::vector<float> pauses;
    auto& hooks = MapMusicHooks::Get();
    hooks.PlayBackground = [&](uint32_t id) {
        // The first play has no track before it and therefore no pause to record.
        if (!plays.empty()) pauses.push_back(now - endedAt);
        plays.push_back({id, now});
        // The number of plays so far serves as the handle, so each play gets a new one and an old
        // handle never matches the current track.
        playing = static_cast<uint32_t>(plays.size());
        return playing;
    };
    int stoppedWhilePlaying = 0;
    // Only a stop that names the track under way is counted; one for a track that has already
    // ended does not matter.
    hooks.StopSound = [&](uint32_t handle) { stoppedWhilePlaying += handle == playing ? 1 : 0; };
    hooks.IsLoadingOrPlaying = [&](uint32_t handle) { return handle == playing; };

    manager.GoScene(7, progress, 0);
    for (int i = 0; i < 5 && !progress->m_bDone; ++i) Tick();
    ASSERT_TRUE(progress->m_bDone);
    // Each track plays for 3 s.
    for (int frame = 0; frame < 1200 && plays.size() < 6; ++frame) {
        // The loop allows 1200 frames of 0.1 s, or 120 s. From the first play to the sixth there
        // are five tracks of 3 s and five pauses of at most 10 s, about 65 s.
        Wait(0.1f);
        now += 0.1f;
        // The small allowance absorbs the rounding that builds up when 0.1 is added again and
        // again.
        if (playing != MapMusicHooks::kNoSound && now - plays.back().at >= 3.0f - 1e-3f) {
            playing = MapMusicHooks::kNoSound;
            endedAt = now;
        }
    }
    ASSERT_EQ(plays.size(), 6u);
    for (size_t cycle = 0; cycle < 3; ++cycle) {
        // Six plays are read as three cycles of two. For the row that lists 101 twice this holds
        // only if the repeat does not add a third play to the cycle.
        EXPECT_NE(plays[2 * cycle].id, plays[2 * cycle + 1].id) << cycle;
    }
    for (float pause : pauses) {
        // Pauses lie between 5 and 10 s. Ends and starts are noticed only in 0.1 s steps, hence
        // the margin of one and a half frames.
        EXPECT_GE(pause, 5.0f - 0.15f);
        EXPECT_LE(pause, 10.0f + 0.15f);
    }
    EXPECT_EQ(stoppedWhilePlaying, 0);
    // Leaving the scene stops the track under way.
    manager.UnloadScene();
    // The loop above stops right after the sixth play began, so a track is under way when the
    // scene goes and exactly one stop matches it.
    EXPECT_EQ(stoppedWhilePlaying, 1);
}

TEST_F(SceneManagerTest, AWindowLayoutGivesANewSceneObjectOnlyOnceLoaded) {
    UIResource layout(test::MakeEntry(7, "ui_bag", eRT_UI));
    // The asset is in place before the state says so, which shows that the state decides and not
    // the presence of the asset.
    layout.m_LoadedAsset = platform::GameObject::Create("bag");
    EXPECT_EQ(layout.GetGameObject(), nullptr) << "still loading";
    layout.m_eCurState = eRS_Loaded;
    const auto first = layout.GetGameObject();
    const auto second = layout.GetGameObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->name, "bag(Clone)");
    // Each call makes a new copy and never hands out the loaded asset, so callers cannot change
    // the shared original or each other's object.
    EXPECT_NE(first, second);
    EXPECT_NE(first, layout.m_LoadedAsset);
    SceneManager::GetInstance().UnInitModule();
    EXPECT_EQ(layout.GetGameObject(), nullptr) << "without the scene layer nothing is made";
}

}  // namespace
}  // namespace tolvane
