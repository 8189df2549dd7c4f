/*
 * Checks how a Scene chooses, loads and shows the light maps of two neighbouring blocks, and how
 * it answers ground queries for the block the player is in. UpdateCurSceneBlock picks the block
 * from a position, UpdateLightMaps requests the sets for CurTimeLightMapIdx, and a later Frame
 * delivers them, after which the scene fills LightmapSettings with the current block in slot 0.
 * TranslateLightMap changes the time of day, and LightMapLerping refreshes the table while a block
 * is blending. Quadtree, EntityManager, SceneManager and LightmapSettings are shared static state,
 * so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneResourceKit.h"
#include "platform/Lightmapping.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "scene/Quadtree.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

using platform::LogLevel;

// The prefix "mdl_Scene" with its separator is replaced by "ltm_", and a name without it is kept
// as it is. The index counts from 0 but the suffix from 1, so index 1 gives "_time2".
TEST(SceneLightMapNames, BlockNamesBecomeLightMapNamesPerTimeOfDay) {
    EXPECT_EQ(Scene::LightMapResName("mdl_Scene_City", 1), "ltm_City_time2");
    EXPECT_EQ(Scene::LightMapResName("mdl_Scene-Hill", 0), "ltm_Hill_time1");
    EXPECT_EQ(Scene::LightMapResName("Hall", 3), "Hall_time4");
}

// Two scene blocks, A (placed first) at x 0..10 and B at x 10..20, with
// light-map sets for the times of day 0 and 1.
class SceneLightMapsTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        ResourceManagerFactory::RegManager(eRT_LightMap, lightMaps);
        auto holder = platform::GameObject::Create("GameMainLight");
        holder->AddComponent<platform::Light>().type = platform::LightType::Directional;
        platform::SceneObjects::Add(holder);
        Quadtree::Init({0, 0, 0}, {64, 64, 64}, 2);
        infos = {Block("mdl_Scene_A", 5.0f), Block("mdl_Scene_B", 15.0f)};
        Quadtree::Build(infos);
        for (const auto& mono : Quadtree::GetmScenEntitiesObjs())
            mono->entity = EntityManager::CreateEntity(eStaticEntity, {}, mono->info);
        // Creating an entity does not give it an object at once. The frames let the models arrive,
        // and the assertion below stops the test if they have not.
        for (int i = 0; i < 3; ++i) Frame();
        for (const auto& mono : Quadtree::GetmScenEntitiesObjs()) {
            Entity* entity = EntityManager::GetEntity(mono->entity, true);
            ASSERT_TRUE(entity && entity->GetObject());
            auto& component = entity->GetObject()->AddComponent<PrefabLightMapData>();
            auto& renderer = entity->GetObject()->AddComponent<platform::MeshRenderer>();
            // Links the renderer to the block's light-map component with local index 0. This is
            // how a change of slot later reaches the renderer's lightmapIndex.
            component.m_RendererInfo.push_back({&renderer, 0, {1, 1, 0, 0}, nullptr});
            renderers[mono->info->m_strName] = &renderer;
        }
        // The sets are registered in lower case, while the scene derives "ltm_A_time1" from the
        // block's name. The lookup therefore has to work regardless of case.
        for (const char* block : {"a", "b"})
            for (int time = 1; time <= 2; ++time) AddSet(block, time);
        scene->CurTimeLightMapIdx = 0;
    }
    void TearDown() override {
        // The scene gives its light maps back before the base class takes down the environment
        // they were loaded in.
        scene->UnLoadAllLightMaps();
        EntityTest::TearDown();
    }

    std::shared_ptr<EntityBaseInfo> Block(const std::string& name, float x) {
        std::string model = name;  // catalogue names are kept in lower case
        // The cast to unsigned char is required: tolower is undefined for negative values, and
        // char may be signed.
        for (char& c : model) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto info = Record(AddModel(model), true, name);
        info->m_vPos = {x, 0, 5};
        // Bounds takes a centre and a full size, so x = 5 with size 10 covers 0..10 and x = 15
        // covers 10..20. The position tests rely on the blocks not overlapping.
        info->m_bound = platform::Bounds({x, 0, 5}, {10, 10, 10});
        return info;
    }
    // "ltm_a_time1" holds "a1c" (colour) and "a1m" (shadow mask).
    void AddSet(const std::string& block, int time) {
        const std::string name = "ltm_" + block + "_time" + std::to_string(time);
        ResInfosResource::AddDependResInfo(test::MakeEntry(0, name, eRT_LightMap));
        const std::string stem = block + std::to_string(time);
        lightMaps->textures[name] = {test::NamedTexture(stem + "c"), test::NamedTexture(stem + "m")};
    }
    // Returns an empty string both for a slot beyond the table and for one without a colour map,
    // so a missing map shows up as a failed comparison and not as a crash.
    std::string SlotColor(size_t slot) const {
        const auto& table = platform::LightmapSettings::lightmaps;
        return slot < table.size() && table[slot].lightmapColor ? table[slot].lightmapColor->name : "";
    }
    // Null means that the block or its entity is gone. An entity that still exists must already
    // have its object, as the pointer is used unchecked.
    PrefabLightMapData* ComponentOf(const std::string& name) const {
        for (const auto& mono : Quadtree::GetmScenEntitiesObjs())
            if (mono->info->m_strName == name)
                if (Entity* entity = EntityManager::GetEntity(mono->entity, true))
                    return entity->GetObject()->GetComponent<PrefabLightMapData>();
        return nullptr;
    }

    // Declared before the scene and therefore destroyed after it, so the manager outlives the
    // scene that holds its resources.
    std::shared_ptr<test::PresetLightMapManager> lightMaps = std::make_shared<test::PresetLightMapManager>();
    std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    std::vector<std::shared_ptr<EntityBaseInfo>> infos;
    std::map<std::string, platform::MeshRenderer*> renderers;
};

TEST_F(SceneLightMapsTest, TheCurrentBlockTakesSlotZeroAndTheOthersFollowInOrder) {
    EXPECT_EQ(scene->UpdateCurSceneBlock({15, 0, 5}), "mdl_Scene_B");
    scene->UpdateLightMaps();
    EXPECT_FALSE(scene->LightMapLoaded);
    // Both sets are already entered as loaded while their textures are still on the way. The count
    // says what was requested, and LightMapLoaded says whether it has been applied.
    EXPECT_EQ(scene->GetLoadedLightMap().Count(), 2);
    Frame();  // both sets arrive; the block's change calls the scene back
    EXPECT_TRUE(scene->LightMapLoaded);
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 2u);
    EXPECT_EQ(SlotColor(0), "b1c");
    EXPECT_EQ(SlotColor(1), "a1c");
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].shadowMask->name, "b1m");
    EXPECT_EQ(platform::LightmapSettings::lightmapsMode, platform::LightmapsMode::NonDirectional);
    EXPECT_EQ(renderers["mdl_Scene_B"]->lightmapIndex(), 0);
    EXPECT_EQ(renderers["mdl_Scene_A"]->lightmapIndex(), 1);
    // The component is enabled on the current block and disabled on the other one, although both
    // blocks have their maps in the table.
    EXPECT_TRUE(ComponentOf("mdl_Scene_B")->enabled);
    EXPECT_FALSE(ComponentOf("mdl_Scene_A")->enabled);

    // Walking into A swaps the slots.
    EXPECT_EQ(scene->UpdateCurSceneBlock({5, 0, 5}), "mdl_Scene_A");
    EXPECT_EQ(SlotColor(0), "a1c");
    EXPECT_EQ(SlotColor(1), "b1c");
}

TEST_F(SceneLightMapsTest, ANewTimeOfDayLoadsItsSetsAndShowsThemOnceAllHaveArrived) {
    scene->UpdateCurSceneBlock({15, 0, 5});
    scene->UpdateLightMaps();
    Frame();
    ASSERT_EQ(SlotColor(0), "b1c");

    scene->TranslateLightMap(0, 0, PrefabLightMapData::eTransType_TransLight, 10);  // the current index
    scene->TranslateLightMap(0, 4, PrefabLightMapData::eTransType_TransLight, 10);  // no such index
    EXPECT_EQ(scene->CurTimeLightMapIdx, 0);

    scene->TranslateLightMap(0, 1, PrefabLightMapData::eTransType_TransLight, 10);
    EXPECT_EQ(scene->CurTimeLightMapIdx, 1);
    EXPECT_EQ(scene->FromTimeLightMapIdx, 0);
    // The index changes at once but the table does not. Emptying it here would leave the scene
    // without light maps until the new ones arrive.
    EXPECT_EQ(SlotColor(0), "b1c");  // the old maps stay until the new ones are in
    Frame();
    EXPECT_EQ(SlotColor(0), "b2c");
    EXPECT_EQ(SlotColor(1), "a2c");
    // Only the current time's resources are kept.
    const auto* b = scene->GetLoadedLightMap().Find("mdl_Scene_B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->LightMapRes[0], nullptr);
    EXPECT_NE(b->LightMapRes[1], nullptr);
    // Exactly one reference: a second one would keep the set in memory after the scene has
    // released its own.
    EXPECT_EQ(lightMaps->GetRef(b->LightMapRes[1]->m_resInfo->nResID), 1);
}

TEST_F(SceneLightMapsTest, DuringATransitionABlendingBlockShowsItsMixedMap) {
    scene->UpdateCurSceneBlock({15, 0, 5});
    scene->UpdateLightMaps();
    Frame();
    auto& manager = SceneManager::GetInstance();
    manager.LightTransTime = 10;
    // The transition runs for 10 from this moment. LightMapLerping compares the current time with
    // this pair, so both have to be set before it is called.
    manager.LightTransStartTime = platform::Time::GetInstance().realtimeSinceStartup;
    PrefabLightMapData* b = ComponentOf("mdl_Scene_B");
    b->LerpLightmap(test::NamedTexture("from", 2, 2), test::NamedTexture("to", 2, 2), nullptr);
    ASSERT_TRUE(b->isLerpingLightMap());
    scene->LightMapLerping();
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 2u);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].lightmapColor, b->MixedLightMap);
    // Blending replaces the colour map alone; the shadow mask still comes from the loaded set.
    // Block A is not blending and keeps its own map in slot 1.
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].shadowMask->name, "b1m");
    EXPECT_EQ(SlotColor(1), "a1c");

    // Once the transition time has passed nothing is rebuilt.
    platform::LightmapSettings::lightmaps.clear();
    platform::Time::GetInstance().BeginFrame(11.0f);
    scene->LightMapLerping();
    EXPECT_TRUE(platform::LightmapSettings::lightmaps.empty());
}

TEST_F(SceneLightMapsTest, ASwitchBackBeforeTheChangeWasShownKeepsOneReferencePerSet) {
    scene->UpdateCurSceneBlock({15, 0, 5});
    scene->UpdateLightMaps();
    Frame();
    test::CapturedLog log;
    scene->TranslateLightMap(0, 1, PrefabLightMapData::eTransType_TransLight, 10);
    // Back to 0 before the maps of 1 have arrived: the sets still hold 0.
    scene->TranslateLightMap(1, 0, PrefabLightMapData::eTransType_TransLight, 10);
    EXPECT_TRUE(log.Contains("已经存在对应的光照:0"));
    const auto* b = scene->GetLoadedLightMap().Find("mdl_Scene_B");
    ASSERT_NE(b->LightMapRes[0], nullptr);
    // The second request for index 0 finds the set still held and must not take another reference.
    // With a count of 2, a single release would not free it.
    EXPECT_EQ(lightMaps->GetRef(b->LightMapRes[0]->m_resInfo->nResID), 1);
    Frame();
    EXPECT_EQ(SlotColor(0), "b1c");
    // The maps for index 1 were requested before the switch back. Once they are no longer wanted
    // they have to be dropped and not shown.
    EXPECT_EQ(b->LightMapRes[1], nullptr);
}

TEST_F(SceneLightMapsTest, AreaQueriesGoToTheSearchBelowTheCurrentBlock) {
    std::shared_ptr<platform::GameObject> go;
    int32_t build = -1, kind = -1;
    EXPECT_EQ(scene->GetTerrainLayer({5, 0, 5}, go, build, kind), "");  // no block yet

    // Block A (x and z 0..10) has a ground of grass with rock at square (5, 5).
    platform::GameObject* a = nullptr;
    for (const auto& mono : Quadtree::GetmScenEntitiesObjs())
        if (mono->info->m_strName == "mdl_Scene_A") a = EntityManager::GetEntity(mono->entity, true)->GetObject().get();
    ASSERT_NE(a, nullptr);
    auto holder = platform::GameObject::Create("ground");
    // The search is found through the block's object, so the ground has to hang below it in the
    // hierarchy.
    holder->transform().SetParent(&a->transform());
    auto& search = holder->AddComponent<AreaSearch>();
    search.TerrainGo = std::make_shared<AreaSearchTerrain>();
    search.TerrainGo->colliderBounds.SetMinMax({0, 0, 0}, {10, 1, 10});
    search.Width = 10;
    search.TerrainLayerNames = {{0, "grass", 100, UnSet}, {1, "rock", 101, UnSet}};
    search.LayerIndex = std::vector<int32_t>(100, 0);
    // The grid has 10 squares per row, so square (5, 5) is entry 5 + 5 * 10 = 55. It gets layer 1,
    // "rock"; the others stay at layer 0, "grass".
    search.SetLayerIndex(5 + 5 * 10, 1, false);
    // Called by hand once the fields are filled in, since the search has to start with its terrain
    // and layers in place.
    search.Start();

    scene->UpdateCurSceneBlock({5, 0, 5});
    EXPECT_EQ(scene->GetTerrainLayer({5, 0, 5}, go, build, kind), "rock");
    EXPECT_EQ(build, 101);
    EXPECT_EQ(scene->GetTerrainLayer({2, 0, 2}, go, build, kind), "grass");
    // Block B has no search.
    scene->UpdateCurSceneBlock({15, 0, 5});
    EXPECT_EQ(scene->GetTerrainLayer({15, 0, 5}, go, build, kind), "");
}

TEST_F(SceneLightMapsTest, InARoomEveryChangeIsDirectAndShowsTheDayMaps) {
    SceneManager::GetInstance().InRoom = true;
    // Set to 1 so that the 0 expected in ToLightMapIdx can come from the room alone and not from
    // the scene's time of day.
    scene->CurTimeLightMapIdx = 1;
    scene->UpdateCurSceneBlock({15, 0, 5});
    scene->UpdateLightMaps();
    Frame();
    EXPECT_EQ(scene->CurTransType, PrefabLightMapData::eTransType_DirectSetLightMap);
    EXPECT_TRUE(scene->bLastInRoom);
    EXPECT_EQ(ComponentOf("mdl_Scene_B")->ToLightMapIdx, 0);
}

TEST_F(SceneLightMapsTest, ABlockGoneFromTheSceneLosesItsSetAndTheTableIsRebuilt) {
    scene->UpdateCurSceneBlock({15, 0, 5});
    scene->UpdateLightMaps();
    Frame();
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 2u);
    for (const auto& mono : Quadtree::GetmScenEntitiesObjs())
        if (mono->info->m_strName == "mdl_Scene_A") EntityManager::DeleteEntity(mono->entity, true, false);
    Frame();
    // The scene notices the missing block here, by comparing its sets with the blocks that still
    // exist. The table shrinks to one entry and B keeps slot 0.
    scene->UpdateLightMaps();
    EXPECT_FALSE(scene->GetLoadedLightMap().ContainsKey("mdl_Scene_A"));
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(SlotColor(0), "b1c");
}

TEST_F(SceneLightMapsTest, ACurrentBlockWithoutLightMapsIsReportedAndStillCountsAsApplied) {
    lightMaps->textures.clear();
    // Index 2 leads to the suffix "_time3", while SetUp registered sets for "_time1" and "_time2".
    scene->CurTimeLightMapIdx = 2;  // no "_time3" sets in the catalogue
    scene->UpdateCurSceneBlock({5, 0, 5});
    test::CapturedLog log;
    scene->UpdateLightMaps();
    EXPECT_TRUE(log.Contains("ltm_A_time3 must be found!!!"));
    // Nothing is on its way: applied now, with the engine's table untouched.
    EXPECT_TRUE(scene->LightMapLoaded);
    EXPECT_TRUE(log.Contains("failed to change lightmap"));
    EXPECT_TRUE(platform::LightmapSettings::lightmaps.empty());
}

}  // namespace
}  // namespace tolvane
