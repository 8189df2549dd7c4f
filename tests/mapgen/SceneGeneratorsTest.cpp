#include <gtest/gtest.h>

#include <memory>

#include "MapGenTestSupport.h"
#include "mapgen/DungeonMap.h"
#include "platform/SceneObjects.h"
#include "scene/SceneManager.h"

namespace tolvane {
namespace {

using test::GeneratorObject;

class SceneGeneratorsTest : public test::MapGenTest {};

// The generator objects of the start-up scene as the scene manager finds
// them: the cave generator, its mesh builder and the settings list on
// "ProducalMapGenerator", the room dungeon on "MapGenerator2D".
TEST_F(SceneGeneratorsTest, TheSceneFindsTheGeneratorsAndKeepsTheMapTheyMake) {
    GeneratorObject cave;
    auto& infos = cave.object->AddComponent<AutoSceneMapInfos>();
    auto dungeonObject = platform::GameObject::Create(SceneManager::kDungeonGeneratorObject);
    auto& dungeon = dungeonObject->AddComponent<DungeonMap>();
    platform::SceneObjects::Add(cave.object);
    platform::SceneObjects::Add(dungeonObject);
    auto& manager = SceneManager::GetInstance();
    manager.InitMeshGenrator();
    EXPECT_EQ(manager.GetAutoMapGenerator(), static_cast<ICaveMapGenerator*>(&cave.gen));
    EXPECT_EQ(manager.GetMeshGenerator(), static_cast<ICaveMapDecorations*>(&cave.mesh));
    EXPECT_EQ(manager.GetAutoSceneMapInfos(), &infos);
    EXPECT_EQ(manager.GetAutoMapGenerator2D(), static_cast<IRoomDungeonGenerator*>(&dungeon));

    auto asset = std::make_shared<AutoGenMapInfo>();
    asset->name = "cave";
    asset->m_autoSceneCfgInfo->m_iWidth = 40;
    cave.gen.useRandomSeed = false;
    cave.gen.seed = "scene";
    manager.CallbackAutoSceneCfgLoaded(asset.get(), nullptr);
    ASSERT_NE(cave.gen.map, nullptr);
    EXPECT_EQ(cave.gen.map->GetLength(0), 40);
    const auto saved = manager.m_savedMapInfo;
    EXPECT_EQ(saved->m_strAutoSceneCfgName, "cave");
    EXPECT_EQ(saved->m_map, cave.gen.map);
    EXPECT_EQ(saved->m_brushNoiseMap, cave.mesh.m_brushNoiseMap);
    EXPECT_EQ(saved->m_iBaseBrushBlock, cave.mesh.m_iBaseBrushBlock);
    // No decoration resources to measure: laid out at once.
    EXPECT_TRUE(manager.IsAllBorderResLoaded());

    // A rebuild takes the saved grid back without drawing a new one.
    const auto grid = saved->m_map;
    cave.gen.seed = "another";
    manager.m_bReCoverMap = true;
    manager.CallbackAutoSceneCfgLoaded(asset.get(), nullptr);
    EXPECT_EQ(cave.gen.map, grid);
}

}  // namespace
}  // namespace tolvane
