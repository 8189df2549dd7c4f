/*
 * Drives SceneManager through scenes whose map is generated at run time, with fake generators
 * standing in for the cave and the dungeon. A scene row names a settings asset; the manager finds
 * it, loads its ground texture, then has a generator create or recover the map and keeps a save of
 * the result. The fakes count calls and keep the pointers they were given, so the tests can tell a
 * new map from a rebuilt or a reused one. The flags m_bReCreateMap and m_bReCoverMap have to be
 * set before GoScene, which Visit does. The last test covers the saving and applying of light and
 * fog settings without any scene.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "SceneResourceKit.h"
#include "core/GlobleConfig.h"
#include "platform/RenderSettings.h"
#include "platform/SceneObjects.h"
#include "scene/SceneManager.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

// The cave generator and its mesh builder as the scene drives them: records
// of every call and scripted spawn tiles.
class FakeCave final : public platform::Component, public ICaveMapGenerator, public ICaveMapDecorations {
public:
    void SetMapMeshCfg(std::shared_ptr<AutoSceneCfgInfo> cfg) override { meshCfg = std::move(cfg); }
    // The new grid gives the manager something to save, and its address lets a test recognise this
    // map later.
    bool CreateMap(std::shared_ptr<AutoSceneCfgInfo> cfg) override {
        ++creates;
        createdWith = std::move(cfg);
        grid = std::make_shared<IntGrid>(4, 4);
        return true;
    }
    // Keeps the very pointers it receives, so a test can check that the saved state was passed
    // through and not rebuilt. The records come by reference to a pointer; the fake shares that
    // list and leaves the caller's pointer unchanged.
    bool RecoverMap(int32_t iBorderWidth, int32_t, std::shared_ptr<IntGrid> recoverMap,
                    std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock, std::shared_ptr<FloatGrid> noise,
                    std::shared_ptr<MapGameObjeInfoList>& decorations) override {
        ++recovers;
        recoveredBorder = iBorderWidth;
        grid = std::move(recoverMap);
        brushBlock = std::move(iBaseBrushBlock);
        brushNoise = std::move(noise);
        records = decorations;
        return true;
    }
    std::shared_ptr<IntGrid> GetSavedGrid() const override { return grid; }
    // Drops just the generator's own hold on the grid. A save that shares the grid keeps it alive,
    // which is what allows a map to be rebuilt after it was let go.
    void ReleaseMap() override {
        ++releases;
        grid.reset();
    }
    float GetSquareSize() const override { return squareSize; }
    // Hands out the scripted tiles in order and nothing once they run out, so the number left
    // tells how many draws were made.
    std::optional<GeneratedMapSpawnTile> RandomGetSpawnTile(bool) override {
        if (tiles.empty()) return std::nullopt;
        auto tile = tiles.front();
        tiles.pop_front();
        return tile;
    }

    void LayOutBorderGameObjects(AutoSceneCfgInfo&) override { ++layouts; }
    std::shared_ptr<MapGameObjeInfoList> GetBorderGameObjects() const override { return records; }
    std::shared_ptr<platform::GameObject> GetWalls() const override { return walls; }
    // A null list means no ground textures and is stored as an empty one, which also clears what
    // an earlier map had set.
    void SetLayerData(const std::vector<std::shared_ptr<platform::Texture2D>>* tex,
                      const std::vector<float>&) override {
        layerTextures = tex ? *tex : std::vector<std::shared_ptr<platform::Texture2D>>{};
    }
    std::shared_ptr<FloatGrid> GetBrushNoiseMap() const override { return brushNoise; }
    std::shared_ptr<std::vector<int32_t>> GetBaseBrushBlock() const override { return brushBlock; }

    int creates = 0;
    int recovers = 0;
    int releases = 0;
    int layouts = 0;
    int32_t recoveredBorder = 0;
    std::shared_ptr<AutoSceneCfgInfo> meshCfg;
    std::shared_ptr<AutoSceneCfgInfo> createdWith;
    std::shared_ptr<IntGrid> grid;
    // The noise, brush and record members start out filled, so a save taken after CreateMap has
    // non-null data. Their sizes differ from those in the recovery test, so the two sources can't
    // be confused.
    std::shared_ptr<FloatGrid> brushNoise = std::make_shared<FloatGrid>(2, 2);
    std::shared_ptr<std::vector<int32_t>> brushBlock = std::make_shared<std::vector<int32_t>>(3, 1);
    std::shared_ptr<MapGameObjeInfoList> records = std::make_shared<MapGameObjeInfoList>();
    std::shared_ptr<platform::GameObject> walls;
    std::vector<std::shared_ptr<platform::Texture2D>> layerTextures;
    float squareSize = 2.0f;
    std::deque<GeneratedMapSpawnTile> tiles;
};

// Plays the room dungeon's generator. CreateMap and RecoverMap leave different data in saved, and
// the sizes and spawn spot are fixed numbers that the tests look for further on.
class FakeDungeon final : public platform::Component, public IRoomDungeonGenerator {
public:
    bool CreateMap(int32_t, Vector2Int, int32_t, float) override {
        ++creates;
        saved = std::make_shared<DungeonRecoverData>();
        saved->RandomHallRate = {0.5f};
        return true;
    }
    bool RecoverMap(std::shared_ptr<DungeonRecoverData> data, int32_t, Vector2Int, int32_t, float) override {
        ++recovers;
        saved = std::move(data);
        return true;
    }
    std::shared_ptr<DungeonRecoverData> GetSavedRecoverData() const override { return saved; }
    // Width and height differ on purpose for the test: 70, the larger, is the value expected in
    // the settings.
    void CalcTerrainSize(int32_t& Width, int32_t& Height, float) const override {
        Width = 30;
        Height = 70;
    }
    std::optional<DungeonSpawnSpot> RandomGetSpawnSpot(bool) override { return DungeonSpawnSpot{3.0f, 4.0f, 9}; }

    int creates = 0;
    int recovers = 0;
    std::shared_ptr<DungeonRecoverData> saved;
};

class GeneratedMapSceneTest : public test::EntityTest {
protected:
    // Order matters: the resource managers are registered and the generator objects are in the
    // scene before the scene manager is initialised, and the base set-up runs ahead of both.
    void SetUp() override {
        EntityTest::SetUp();
        bones = std::make_shared<test::TemplateManager>(eRT_Bone);
        ResourceManagerFactory::RegManager(eRT_Bone, bones);
        ResourceManagerFactory::RegManager(eRT_LightMap, lightMaps);

        caveObject = platform::GameObject::Create(SceneManager::kCaveGeneratorObject);
        cave = &caveObject->AddComponent<FakeCave>();
        // The list of settings assets sits on the same object as the cave generator; Asset adds to
        // it afterwards, so tests can add assets once the manager is running.
        infos = &caveObject->AddComponent<AutoSceneMapInfos>();
        cave->walls = platform::GameObject::Create("walls");
        cave->walls->transform().SetParent(&caveObject->transform());
        folder = platform::GameObject::Create("BorderObjectsFolder");
        folder->transform().SetParent(&caveObject->transform());
        dungeonParent = platform::GameObject::Create("Dungeon");
        auto dungeonObject = platform::GameObject::Create(SceneManager::kDungeonGeneratorObject);
        // The generator hangs below a parent object, and it is the parent's active state that the
        // tests read to see whether the dungeon is shown.
        dungeonObject->transform().SetParent(&dungeonParent->transform());
        dungeon = &dungeonObject->AddComponent<FakeDungeon>();
        platform::SceneObjects::Add(caveObject);
        platform::SceneObjects::Add(dungeonParent);
        SceneManager::GetInstance().InitModule();
        SceneManager::GetInstance().InitMeshGenrator();

        mainLight = platform::GameObject::Create("MainLight");
        // The main light is reached through a global handle, so each test points it at its own
        // object.
        GlobleConfig::s_MainLight = platform::LightHandle(mainLight->AddComponent<platform::Light>());
    }

    // A settings asset whose ground texture is a catalogue light map.
    std::shared_ptr<AutoGenMapInfo> Asset(const std::string& name, bool is2D = false) {
        // Builds one complete asset: a ground texture known to the catalogue, the 2D flag and one
        // light of intensity 0.7, which serves as the mark that the asset's light was applied.
        auto asset = std::make_shared<AutoGenMapInfo>();
        asset->name = name;
        const std::string texture = "tex_" + name;
        auto entry = test::MakeEntry(0, texture, eRT_LightMap);
        ResInfosResource::AddDependResInfo(entry);
        lightMaps->textures[texture] = {test::NamedTexture("ground")};
        // The id is read from the entry after it was added to the catalogue, since the entry is
        // made with 0.
        asset->m_iLayerTextureResID = static_cast<int32_t>(entry->nResID);
        asset->m_autoSceneCfgInfo->Is2DDungeon = is2D;
        LightInfo light;
        light.lightData = std::make_shared<LightInfo::LightData>();
        light.lightData->m_fIntensity = 0.7f;
        asset->m_lightData.push_back(light);
        infos->m_AutoGenMapInfo.push_back(asset);
        return asset;
    }
    // Makes a scene row with no other resources (-1 in each id), so the map's own steps are what a
    // visit waits for, and registers it with the manager.
    SceneData Row(uint32_t id, const std::string& asset, bool is2D = false) {
        SceneData row;
        row.nMapID = id;
        row.iLightMapResID = row.iNavMeshDataResID = row.iSkyBoxMaterialResID = row.iTerrainResID = -1;
        row.iBigMiniMapResID = -1;
        row.m_bAutoGenerateMap = true;
        row.m_strAutoSceneCfgName = asset;
        row.m_AutoGenMapType = is2D ? eAutoGenMapType_2D : eAutoGenMapType_3D;
        SceneManager::GetInstance().FillSceneData(row);
        return row;
    }
    // Runs the entity frame first and the manager after it with the same clock, so resources that
    // arrive in a frame can be taken up by the manager within the same tick.
    void Tick(float dt = 0.1f) {
        Frame(dt);
        const float now = platform::Time::GetInstance().time;
        SceneManager::GetInstance().SingletonUpdate(now, dt);
    }
    // Waits at most five ticks, so a scene that hangs fails the test instead of looping. If the
    // manager still counts as loaded right after GoScene, no tick runs at all, and the caller has
    // to tick once for the change to happen.
    void Visit(uint32_t id, bool recreate, bool recover = false) {
        auto& manager = SceneManager::GetInstance();
        manager.m_bReCreateMap = recreate;
        manager.m_bReCoverMap = recover;
        manager.GoScene(id, progress, 0);
        for (int i = 0; i < 5 && !manager.IsLoaded(); ++i) Tick();
    }

    std::shared_ptr<test::TemplateManager> bones;
    std::shared_ptr<test::PresetLightMapManager> lightMaps = std::make_shared<test::PresetLightMapManager>();
    std::shared_ptr<platform::GameObject> caveObject;
    std::shared_ptr<platform::GameObject> folder;
    std::shared_ptr<platform::GameObject> dungeonParent;
    std::shared_ptr<platform::GameObject> mainLight;
    FakeCave* cave = nullptr;
    FakeDungeon* dungeon = nullptr;
    AutoSceneMapInfos* infos = nullptr;
    std::shared_ptr<LoadProcessInfo> progress = std::make_shared<LoadProcessInfo>();
};

// Scene 31 names the same asset as 30 and is entered without the recreate flag, so the standing
// cave is shown again: no create, no recover, only the light is set.
TEST_F(GeneratedMapSceneTest, ARevisitWithoutRecreateKeepsTheMapAndOnlyAppliesItsLight) {
    auto asset = Asset("cave");
    Row(30, "cave");
    Row(31, "cave");
    auto& manager = SceneManager::GetInstance();
    Visit(30, true);
    ASSERT_TRUE(manager.IsLoaded());
    EXPECT_TRUE(manager.IsAutoGenMap());
    EXPECT_EQ(cave->creates, 1);
    // The asset's own settings object is passed on, not a copy, both for the map and for its mesh.
    EXPECT_EQ(cave->createdWith, asset->m_autoSceneCfgInfo);
    EXPECT_EQ(cave->meshCfg, asset->m_autoSceneCfgInfo);
    ASSERT_EQ(cave->layerTextures.size(), 1u);
    EXPECT_EQ(cave->layerTextures[0]->name, "ground");
    EXPECT_TRUE(cave->walls->activeSelf());
    EXPECT_TRUE(folder->activeSelf());
    // The cave and the dungeon take turns; a cave scene hides the dungeon's parent.
    EXPECT_FALSE(dungeonParent->activeSelf());
    EXPECT_EQ(manager.m_CurAutoMapSceneCfg, asset->m_autoSceneCfgInfo);
    EXPECT_EQ(manager.m_savedMapInfo->m_strAutoSceneCfgName, "cave");
    // The save shares the generator's grid, so the two pointers are equal.
    EXPECT_EQ(manager.m_savedMapInfo->m_map, cave->grid);
    EXPECT_FLOAT_EQ(mainLight->GetComponent<platform::Light>()->intensity, 0.7f);
    EXPECT_EQ(mainLight->GetComponent<platform::Light>()->cullingMask, 0x6008BF11);

    // Dims the light by hand, so that 0.7 after the next visit can only come from the asset being
    // applied again.
    mainLight->GetComponent<platform::Light>()->intensity = 0.1f;
    Visit(31, false);
    ASSERT_TRUE(manager.IsLoaded());
    EXPECT_EQ(cave->creates, 1);
    EXPECT_EQ(cave->recovers, 0);
    EXPECT_FLOAT_EQ(mainLight->GetComponent<platform::Light>()->intensity, 0.7f);
    // The progress may need some more ticks after the manager reports loaded, hence a short
    // bounded wait of its own.
    for (int i = 0; i < 3 && !progress->m_bDone; ++i) Tick();
    EXPECT_TRUE(progress->m_bDone);
}

// A scene of its own (a fight's) is no generated map: the cave is let go
// when the player leaves for it, and the return, which would have found the
// map standing, rebuilds it from the map's save. Another generated map that
// is not made anew shows the standing one (above).
TEST_F(GeneratedMapSceneTest, ALeftMapIsLetGoAndItsReturnRebuildsItFromItsSave) {
    // One asset and one generated scene are enough; the fight is a plain row with the
    // auto-generate flag off.
    Asset("cave");
    Row(30, "cave");
    SceneData fight;
    fight.nMapID = 34;
    fight.m_bAutoGenerateMap = false;
    SceneManager::GetInstance().FillSceneData(fight);
    auto& manager = SceneManager::GetInstance();
    Visit(30, true);
    ASSERT_TRUE(manager.IsLoaded());
    // Holds the grid on the test's side to compare addresses after the cave has dropped its own
    // pointer.
    const auto saved = manager.m_savedMapInfo->m_map;
    ASSERT_NE(saved, nullptr);
    // The count is taken as a baseline because entering the first map may already have released
    // something.
    const int releases = cave->releases;

    // The map standing counts as loaded: the change is taken at the next frame.
    Visit(34, false);
    Tick();
    EXPECT_EQ(cave->releases, releases + 1);
    EXPECT_EQ(cave->GetSavedGrid(), nullptr);
    EXPECT_FALSE(cave->walls->activeSelf());
    // Letting the map go must not empty the save; without it the return could not rebuild the map.
    EXPECT_EQ(manager.m_savedMapInfo->m_map, saved);

    // Neither flag is set, yet the manager recovers the map: the standing one is gone and the save
    // still belongs to this scene's asset.
    Visit(30, false);
    Tick();
    ASSERT_TRUE(manager.IsLoaded());
    EXPECT_EQ(cave->creates, 1);
    EXPECT_EQ(cave->recovers, 1);
    EXPECT_EQ(cave->grid, saved);
    EXPECT_TRUE(cave->walls->activeSelf());
}

// With both flags set the manager must take the save rather than create. The save is filled with
// recognisable data for the cave and the dungeon, and each scene should pick up its own part.
TEST_F(GeneratedMapSceneTest, ARebuildUsesTheSavedCaveAndDungeonState) {
    Asset("cave");
    auto dungeonAsset = Asset("rooms", true);
    Row(30, "cave");
    Row(32, "rooms", true);
    auto& manager = SceneManager::GetInstance();
    auto saved = std::make_shared<SavedMapInfo>();
    saved->m_map = std::make_shared<IntGrid>(8, 8, 1);
    saved->m_iBaseBrushBlock = std::make_shared<std::vector<int32_t>>(5, 2);
    saved->m_brushNoiseMap = std::make_shared<FloatGrid>(3, 3, 0.5f);
    auto record = std::make_shared<MapGameObjeInfo>();
    saved->m_lstBorderGameObjects->push_back(record);
    saved->Recover2DData->RandomHallRate = {0.25f, 0.75f};
    manager.m_savedMapInfo = saved;
    // These pointers are kept apart because the manager saves again after each build and its save
    // then holds different members.
    const auto savedGrid = saved->m_map;
    const auto savedDungeon = saved->Recover2DData;

    Visit(30, true, true);
    ASSERT_TRUE(manager.IsLoaded());
    EXPECT_EQ(cave->creates, 0);
    EXPECT_EQ(cave->recovers, 1);
    EXPECT_EQ(cave->grid, savedGrid);
    // Five entries are the saved block; the fake's own default has three.
    EXPECT_EQ(cave->brushBlock->size(), 5u);
    ASSERT_EQ(cave->records->size(), 1u);
    EXPECT_EQ(cave->records->front(), record);
    // Saved again at once: the generators' own arrays, the same records.
    EXPECT_EQ(manager.m_savedMapInfo->m_map, savedGrid);
    EXPECT_EQ(manager.m_savedMapInfo->m_lstBorderGameObjects->front(), record);

    // The cave visit renewed the save, so the dungeon's data is put back before the dungeon scene
    // is entered.
    manager.m_savedMapInfo->Recover2DData = savedDungeon;
    Visit(32, true, true);
    ASSERT_TRUE(manager.IsLoaded());
    EXPECT_EQ(dungeon->recovers, 1);
    EXPECT_EQ(dungeon->saved, savedDungeon);
    // The dungeon's extent in cells widens the cave settings.
    EXPECT_EQ(dungeonAsset->m_autoSceneCfgInfo->m_iWidth, 70);
    EXPECT_TRUE(dungeonParent->activeSelf());
    EXPECT_FALSE(cave->walls->activeSelf());
    // The saved record is a copy of the dungeon's, in order.
    EXPECT_NE(manager.m_savedMapInfo->Recover2DData, savedDungeon);
    EXPECT_EQ(manager.m_savedMapInfo->Recover2DData->RandomHallRate, (std::vector<float>{0.25f, 0.75f}));

    // Clear drops the grid but leaves empty objects for the list and the dungeon data, so callers
    // may go on reading them without a null check.
    manager.m_savedMapInfo->Clear();
    EXPECT_EQ(manager.m_savedMapInfo->m_map, nullptr);
    EXPECT_TRUE(manager.m_savedMapInfo->m_lstBorderGameObjects->empty());
    EXPECT_TRUE(manager.m_savedMapInfo->Recover2DData->RandomHallRate.empty());
    EXPECT_EQ(manager.m_savedMapInfo->m_strAutoSceneCfgName, "");
}

// Neither a missing asset nor a missing texture may stop the load: the manager logs the problem
// and still has the generator create a map.
TEST_F(GeneratedMapSceneTest, AMissingOrTexturelessAssetStillGivesAMap) {
    Row(33, "nowhere");
    auto& manager = SceneManager::GetInstance();
    test::CapturedLog log;
    Visit(33, true);
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(cave->creates, 1);
    // With no asset found there are no settings, so the generator is called with null and has to
    // cope with it.
    EXPECT_EQ(cave->createdWith, nullptr);
    EXPECT_TRUE(log.Contains("Not Found MapInfo"));

    // A ground texture the catalogue does not know would never call back.
    auto bare = Asset("bare");
    // An id of -1 has no catalogue entry. Waiting for that texture would leave the scene
    // unfinished, so the map has to be made at once without it.
    bare->m_iLayerTextureResID = -1;
    Row(34, "bare");
    Visit(34, true);
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(cave->creates, 2);
    EXPECT_EQ(cave->createdWith, bare->m_autoSceneCfgInfo);
    EXPECT_TRUE(cave->layerTextures.empty());
    EXPECT_TRUE(log.Contains("ground texture -1 of bare not found"));
    // A callback with neither asset nor map information only logs.
    manager.CallbackAutoSceneCfgLoaded(nullptr, nullptr);
    EXPECT_TRUE(log.Contains("MapInfo NULL "));
}

// Scene 30's request is still open when 31 takes over. A late arrival for 30 must be ignored;
// otherwise the cave would be made twice, or with the wrong settings.
TEST_F(GeneratedMapSceneTest, AMapAskedForByAReplacedSceneIsNotBuilt) {
    Asset("cave");
    auto other = Asset("other");
    Row(30, "cave");
    Row(31, "other");
    auto& manager = SceneManager::GetInstance();
    manager.m_bReCreateMap = true;
    manager.GoScene(30, progress, 0);
    manager.SingletonUpdate(0.0f, 0.1f);  // 30 asks for its ground texture
    manager.GoScene(31, progress, 0);
    manager.SingletonUpdate(0.0f, 0.1f);  // replaced before it arrived
    for (int i = 0; i < 3 && !manager.IsLoaded(); ++i) Tick();
    ASSERT_TRUE(manager.IsLoaded());
    EXPECT_EQ(cave->creates, 1);
    // A single create with the second asset's settings shows that the first scene's texture did
    // not trigger a build.
    EXPECT_EQ(cave->createdWith, other->m_autoSceneCfgInfo);
    EXPECT_EQ(manager.m_savedMapInfo->m_strAutoSceneCfgName, "other");
}

TEST_F(GeneratedMapSceneTest, BorderResourcesAreMeasuredOnceThenDecorationsPlantedNearTheRole) {
    auto asset = Asset("cave");
    auto& cfg = *asset->m_autoSceneCfgInfo;
    // Two models are listed in the settings for measuring, though only the rock is planted; the
    // tree's bounds show that measuring goes by the settings and not by the records.
    const uint32_t rock = AddModel("mdl_rock");
    const uint32_t tree = AddModel("mdl_tree");
    cfg.m_lstResIDs = {static_cast<int32_t>(rock), static_cast<int32_t>(tree)};
    // Decorations planted through the bone manager at 5, 10, 15, 150 and 250 units.
    auto bone = platform::GameObject::Create("mdl_rock");
    bones->templates["mdl_rock"] = bone;
    // The distances are picked around the limits: 10 lies on the edge of the near range and 15
    // outside it, while 150 and 250 lie on either side of the wider one.
    for (float x : {5.0f, 10.0f, 15.0f, 150.0f, 250.0f}) {
        auto record = std::make_shared<MapGameObjeInfo>();
        record->m_iResID = static_cast<int32_t>(rock);
        record->m_vPos = {x, 0, 0};
        record->m_Rot = platform::Quaternion::identity;
        record->parent = folder;
        cave->records->push_back(record);
    }
    Row(30, "cave");
    auto& manager = SceneManager::GetInstance();
    Visit(30, true);
    ASSERT_TRUE(manager.IsLoaded());
    // The scene counts as loaded while the two templates are still to be measured, so readiness of
    // the border needs its own wait.
    EXPECT_EQ(manager.GetWillLoadBorderResIDs().size(), 2u);
    EXPECT_FALSE(manager.IsAllBorderResLoaded());
    for (int i = 0; i < 3 && !manager.IsAllBorderResLoaded(); ++i) Tick();
    ASSERT_TRUE(manager.IsAllBorderResLoaded());
    // The layout needs the measured sizes, so it runs once, after both are known, and the
    // templates are dropped by then.
    EXPECT_EQ(cave->layouts, 1);
    EXPECT_EQ(manager.GetBorderTemplateCount(), 0u);
    platform::Bounds bound;
    EXPECT_TRUE(DecorationResBounds::GetResBounds(static_cast<int32_t>(tree), bound));

    // Cell size 2: within 10 units, each once.
    manager.UpdateAutoMapBorderGameObjects({0, 0, 0}, false);
    // The second call at the same place must add nothing: a record that is already planted is
    // skipped, so the count stays at two.
    manager.UpdateAutoMapBorderGameObjects({0, 0, 0}, false);
    EXPECT_EQ(manager.GetBorderEntities().size(), 2u);
    // The planted entities exist at once, but their objects come with the next frame.
    Tick();
    Entity* planted = EntityManager::GetEntity(manager.GetBorderEntities()[0], true);
    ASSERT_TRUE(planted && planted->GetObject());
    EXPECT_EQ(planted->GetObject()->transform().parent(), &folder->transform());
    EXPECT_EQ(planted->GetObject()->layer, 14);
    // Turned a quarter about its up axis, then 2 units along its forward (+x now).
    EXPECT_NEAR(planted->GetObject()->transform().position.x, 7.0f, 1e-4f);
    // With true the range is wider: 15 and 150 join the two already planted, and 250 stays out,
    // which makes four.
    manager.UpdateAutoMapBorderGameObjects({0, 0, 0}, true);
    EXPECT_EQ(manager.GetBorderEntities().size(), 4u);

    // Measured sizes are kept for the run: the next map starts no template.
    manager.DestroyBorderGameObjects();
    EXPECT_TRUE(manager.GetBorderEntities().empty());
    // Both sizes are known already, so nothing is waiting to load and the layout runs straight
    // away, bringing its count to two.
    manager.LoadAndGetBorderResBound(asset->m_autoSceneCfgInfo);
    EXPECT_TRUE(manager.IsAllBorderResLoaded());
    EXPECT_TRUE(manager.GetWillLoadBorderResIDs().empty());
    EXPECT_EQ(cave->layouts, 2);
}

// Tiles are drawn at random by the generator and the manager draws again while one lies too near a
// given position. The scripted queue makes those draws predictable.
TEST_F(GeneratedMapSceneTest, SpawnTilesKeepClearOfTheGivenPositions) {
    Asset("cave");
    Asset("rooms", true);
    Row(30, "cave");
    Row(32, "rooms", true);
    auto& manager = SceneManager::GetInstance();
    Visit(30, true);
    auto tileAt = [](float x, int32_t index) {
        GeneratedMapSpawnTile tile;
        tile.m_vLowerRight = {x, 0, 0};
        tile.m_iTileIndex = index;
        return tile;
    };
    // The tiles at x 1 and 3 are refused against the origin and the one at 10 is taken, so index 3
    // comes back after three draws.
    cave->tiles = {tileAt(1, 1), tileAt(3, 2), tileAt(10, 3)};
    auto tile = manager.RandomGetWalkableTile({{0, 0, 0}});
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->m_iTileIndex, 3);  // 1 and 3 lie within 4 units

    // Every draw close: the last one after 20 tries.
    for (int i = 0; i < 25; ++i) cave->tiles.push_back(tileAt(0.5f, 100 + i));
    tile = manager.RandomGetWalkableTile({{0, 0, 0}});
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->m_iTileIndex, 119);
    EXPECT_EQ(cave->tiles.size(), 5u);
    // With no positions to avoid, the first draw is accepted, which is the next in the queue.
    EXPECT_EQ(manager.RandomGetWalkableTile({})->m_iTileIndex, 120);

    Visit(32, true);
    // The dungeon's spot {3, 4, 9} is turned into a tile: the first two numbers become x and z on
    // the ground, the third the tile index.
    tile = manager.RandomGetWalkableTile({});
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->m_iTileIndex, 9);
    EXPECT_EQ(tile->m_vLowerRight, (platform::Vector3{3, 0, 4}));
}

// Works on global state (the main light handle and the render settings) without the fixture, so it
// resets the process state before and after itself.
TEST(AutoGenMapInfoTest, OnlyTheFirstSavedLightReachesTheMainLightAndOnlyDirectionalLightsAreSaved) {
    platform::ResetProcessState();
    auto main = platform::GameObject::Create("MainLight");
    auto& light = main->AddComponent<platform::Light>();
    GlobleConfig::s_MainLight = platform::LightHandle(light);
    AutoGenMapInfo info;
    auto sun = platform::GameObject::Create("sun");
    auto& sunLight = sun->AddComponent<platform::Light>();
    sunLight.intensity = 0.4f;
    sunLight.shadowStrength = 0.9f;
    sun->transform().rotation = platform::Quaternion::Euler(30, 0, 0);
    LightInfo first;
    ASSERT_TRUE(first.SaveLight(sunLight));
    EXPECT_FLOAT_EQ(first.shadowData->m_fSoftness, 4.0f);
    LightInfo second;
    // The same light is changed and saved again. The first save must still hold 0.4, so SaveLight
    // has to copy the values and not refer to the light.
    sunLight.intensity = 2.0f;
    ASSERT_TRUE(second.SaveLight(sunLight));
    // Order decides: the entry at the front is applied and the 2.0 of the second is ignored.
    info.m_lightData = {first, second};
    info.ApplyLight();
    EXPECT_FLOAT_EQ(light.intensity, 0.4f);
    EXPECT_FLOAT_EQ(light.shadowStrength, 0.9f);
    // The direction of a directional light is its object's rotation, so that has to be saved and
    // restored with the other values.
    EXPECT_EQ(main->transform().rotation, sun->transform().rotation);
    EXPECT_EQ(light.cullingMask, AutoGenMapInfo::kMainLightCullingMask);

    sunLight.type = platform::LightType::Point;
    LightInfo point;
    // A refused light leaves the target untouched, with no light data allocated; the return value
    // tells the caller not to keep it.
    EXPECT_FALSE(point.SaveLight(sunLight));
    EXPECT_EQ(point.lightData, nullptr);

    info.m_RenderInfo->m_bFog = true;
    info.m_RenderInfo->m_fFogDensity = 0.25f;
    // Fog goes through a call of its own; ApplyLight is not needed for it.
    info.ApplyRenderring();
    EXPECT_TRUE(platform::RenderSettings::fog);
    EXPECT_FLOAT_EQ(platform::RenderSettings::fogDensity, 0.25f);
    platform::ResetProcessState();
}

}  // namespace
}  // namespace tolvane
