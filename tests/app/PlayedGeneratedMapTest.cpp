#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "PlayedTour.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/TileMeshData.h"
#include "platform/RenderSettings.h"
#include "player/CMainRole.h"
#include "scene/AutoGenMapInfo.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The sample's generated maps (WorldMapCfg): the cave of scene 30 and the
// room dungeon of scene 40.
struct GeneratedMapCase {
    const char* what;
    int32_t nMapID;
    const char* settings;  // the scene row's settings name
    const char* ground;    // its ground texture resource
    bool b2D;
};

const GeneratedMapCase kMaps[] = {
    {"Cave", 5, "cave_default", "cave_ground", false},
    {"RoomDungeon", 6, "dungeon_default", "dungeon_ground", true},
};

// The role logs in where it last stood: on a generated map, which the
// client builds from the settings the package's generator object carries.
class PlayedGeneratedMapTest : public PlayedTourTest, public ::testing::WithParamInterface<GeneratedMapCase> {
protected:
    PlayedGeneratedMapTest() { script.login.strSnapshot = Script::HeroSideSnapshot(GetParam().nMapID); }

    static std::shared_ptr<AutoGenMapInfo> Settings() {
        const AutoSceneMapInfos* infos = SceneManager::GetInstance().GetAutoSceneMapInfos();
        return infos ? infos->GetAutoGenMapInfo(GetParam().settings) : nullptr;
    }

    // A walkable ground tile has the point as one of its corners (a spawn
    // stands on its tile's lower-right vertex).
    static bool OnCaveFloor(const platform::Vector3& pos) {
        const auto* cave = dynamic_cast<MapGenerator*>(SceneManager::GetInstance().GetAutoMapGenerator());
        const auto data = cave ? cave->GetMeshData() : nullptr;
        if (!data) return false;
        int32_t x = 0, y = 0;
        data->PosToTile(pos, false, x, y);
        for (int32_t dx = -1; dx <= 0; ++dx)
            for (int32_t dy = -1; dy <= 0; ++dy)
                if (const auto tile = data->GetTileInfo(x + dx, y + dy); tile && tile->m_bWalkable) return true;
        return false;
    }

    // The point stands on a room or hallway tile of the dungeon. The spots
    // are drawn in the builder's grid and placed in the world through the
    // configuration's lattice (centre, grid step, up and right directions),
    // then moved with the map and scaled, with a jitter of under a fifth of
    // a cell; the point is taken back into the grid the same way and one of
    // the cells within that jitter must be floor.
    static bool OnDungeonSpot(const platform::Vector3& pos) {
        const auto* dungeon = dynamic_cast<DungeonMap*>(SceneManager::GetInstance().GetAutoMapGenerator2D());
        const DungeonMap::MapCfg* cfg = dungeon ? dungeon->CurrentCfg() : nullptr;
        if (!cfg || !dungeon->Generator || dungeon->Generator->AllTiles.Size.x <= 0 || cfg->Scale == 0.0f ||
            cfg->GridMoveDist == 0.0f)
            return false;
        const float wx = pos.x / cfg->Scale - dungeon->MapMovedToCenter.x - cfg->Center.x;
        const float wz = pos.z / cfg->Scale - dungeon->MapMovedToCenter.z - cfg->Center.z;
        const platform::Vector3 up = cfg->UpDir, right = cfg->RightDir;
        const float det = (up.x * right.z - up.z * right.x) * cfg->GridMoveDist;
        if (det == 0.0f) return false;
        const float gy = (wx * right.z - wz * right.x) / det;
        const float gx = (up.x * wz - up.z * wx) / det;
        for (const float dx : {-0.2f, 0.2f})
            for (const float dy : {-0.2f, 0.2f}) {
                const Vector2Int cell{static_cast<int32_t>(std::lround(gx + dx)),
                                      static_cast<int32_t>(std::lround(gy + dy))};
                if (dungeon->Generator->AllTiles.InBounds(cell) && dungeon->Generator->AllTiles[cell]) return true;
            }
        return false;
    }

    static bool OnFloor(const platform::Vector3& pos) { return GetParam().b2D ? OnDungeonSpot(pos) : OnCaveFloor(pos); }
};

TEST_P(PlayedGeneratedMapTest, EnteringBuildsTheMapFromItsSettingsAndSpawnsOnItsFloor) {
    const GeneratedMapCase& map = GetParam();
    Play({
        {"on the generated map",
         [&] {
             if (GameLogicManager::GetInstance().CurMapID() != map.nMapID) return false;
             EXPECT_TRUE(SceneManager::GetInstance().IsAutoGenMap());
             return true;
         }},
        {"built from its settings",
         [&] {
             const auto settings = Settings();
             EXPECT_NE(settings, nullptr) << map.settings << "\n" << sink->Text();
             if (!settings) return true;
             EXPECT_EQ(settings->m_autoSceneCfgInfo->Is2DDungeon, map.b2D);
             EXPECT_EQ(sink->Text().find("Not Found MapInfo"), std::string::npos);
             // The ground textures came before the map was built: the mesh
             // builder paints its layers with them.
             const auto* mesh = dynamic_cast<MeshGenerator*>(SceneManager::GetInstance().GetMeshGenerator());
             EXPECT_TRUE(mesh && !mesh->LayerMeshes.empty() && mesh->LayerMeshes[0].m_Texture &&
                         mesh->LayerMeshes[0].m_Texture->name == map.ground + std::string("_layer0"));
             // The map's own light and ambient colour are on.
             const LightInfo& light = settings->m_lightData.at(0);
             EXPECT_EQ(platform::RenderSettings::ambientLight.r, settings->m_RenderInfo->m_colorAmbientLight.r);
             EXPECT_NE(light.lightData, nullptr);
             return true;
         }},
        {"the role on the map's floor",
         [&] {
             const CMainRole* role = GameMain::MainRole();
             if (!role) return false;
             EXPECT_TRUE(OnFloor(role->GetPos()))
                 << role->GetPos().x << ", " << role->GetPos().z << " is no walkable cell";
             return true;
         }},
        {"the map's points on its floor",
         [&] {
             const auto& points = *GameLogicManager::GetInstance().m_DicSceneItemPoint;
             for (const auto& [id, point] : points)
                 EXPECT_TRUE(point && OnFloor(point->m_vTileCenter))
                     << "point " << id << " at " << point->m_vTileCenter.x << ", " << point->m_vTileCenter.z;
             return true;
         }},
    });
}

INSTANTIATE_TEST_SUITE_P(SampleMaps, PlayedGeneratedMapTest, ::testing::ValuesIn(kMaps),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tolvane::test
