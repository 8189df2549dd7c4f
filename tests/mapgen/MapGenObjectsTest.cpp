#include <gtest/gtest.h>

#include "MapGenTestSupport.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/MapGenObjects.h"
#include "platform/Material.h"
#include "platform/MeshComponents.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "scene/GeneratedMapDungeon.h"
#include "scene/GeneratedMapGenerator.h"
#include "scene/SceneManager.h"

namespace tolvane::test {
namespace {

class MapGenObjectsTest : public MapGenTest {};

TEST_F(MapGenObjectsTest, SceneFindsBothGeneratorsByNameOnce) {
    const MapGenObjects first = RegisterMapGenerators();
    const MapGenObjects second = RegisterMapGenerators();
    EXPECT_EQ(first.cave, second.cave);
    EXPECT_EQ(first.dungeon, second.dungeon);
    EXPECT_EQ(platform::SceneObjects::Roots().size(), 2u);

    const auto cave = platform::SceneObjects::Find("ProducalMapGenerator");
    const auto dungeon = platform::SceneObjects::Find("MapGenerator2D");
    ASSERT_TRUE(cave && dungeon);
    EXPECT_NE(cave->GetComponent<ICaveMapGenerator>(), nullptr);
    EXPECT_NE(dungeon->GetComponent<IRoomDungeonGenerator>(), nullptr);

    // The scene manager finds what it asks the generated maps of.
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.InitMeshGenrator();
    EXPECT_EQ(scenes.GetAutoMapGenerator(), cave->GetComponent<ICaveMapGenerator>());
    EXPECT_EQ(scenes.GetMeshGenerator(), cave->GetComponent<ICaveMapDecorations>());
    EXPECT_NE(scenes.GetAutoSceneMapInfos(), nullptr);
    EXPECT_EQ(scenes.GetAutoMapGenerator2D(), dungeon->GetComponent<IRoomDungeonGenerator>());
}

TEST_F(MapGenObjectsTest, DefaultWallsLetANewDungeonBuildWithoutEditorSettings) {
    const MapGenObjects objects = RegisterMapGenerators();
    auto* dungeon = objects.dungeon->GetComponent<IRoomDungeonGenerator>();
    ASSERT_TRUE(dungeon->CreateMap(0, {10, 10}, 10, 0.125f));
    const DungeonMap& map = *objects.dungeon->GetComponent<DungeonMap>();
    EXPECT_FALSE(objects.dungeon->GetComponent<Generator2D>()->PlacedTiles.empty());
    EXPECT_FALSE(map.WallMesh->vertices.empty());
    // Neighbouring tiles share their corner points, so the tile step is the
    // wall shift twice over.
    EXPECT_FLOAT_EQ(map.MapCfgs[0].GridMoveDist, 7.5f);
    EXPECT_TRUE(dungeon->RandomGetSpawnSpot(true).has_value());
    // The start-up's object shows what the build makes: the wall mesh on
    // its holder, which also collides with it; the walkable mask on the
    // ground plane; and every wall piece draws its box.
    ASSERT_TRUE(map.Wall && map.PlaneMask);
    EXPECT_EQ(map.Wall->GetComponent<platform::MeshFilter>()->mesh, map.WallMesh);
    EXPECT_EQ(map.Wall->GetComponent<platform::MeshCollider>()->sharedMesh, map.WallMesh);
    ASSERT_NE(map.MaskTexture, nullptr);
    EXPECT_EQ(map.PlaneMask->GetComponent<platform::MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex"),
              map.MaskTexture);
    for (const auto& piece : objects.dungeon->GetComponent<Generator2D>()->PlacedTiles) {
        const auto* drawn = piece->GetComponent<platform::MeshRenderer>();
        ASSERT_NE(drawn, nullptr) << piece->name << " is an empty object";
        EXPECT_GT(drawn->bounds().size().y, 0.0f);
    }

    // A configuration the editor left on the object is kept.
    auto object = platform::GameObject::Create("MapGenerator2D");
    object->AddComponent<Generator2D>();
    auto& own = object->AddComponent<DungeonMap>();
    own.MapCfgs.push_back(DungeonMap::MapCfg{});
    platform::SceneObjects::Reset();
    platform::SceneObjects::Add(object);
    RegisterMapGenerators();
    EXPECT_EQ(own.MapCfgs.size(), 1u);
    EXPECT_EQ(own.MapCfgs[0].walls[0].name, "");
}

}  // namespace
}  // namespace tolvane::test
