#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PlayedTour.h"
#include "character/LogicCommonNet.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/TileMeshData.h"
#include "messages/TravelRequests.h"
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
        {"the loaded map reported from a random point of its floor",
         [&] {
             // The role came in on the birth point: a fresh exploration,
             // which starts from a random walkable tile and reports it.
             const auto loaded = LastRequest<Msg_C_S_MapLoaded>();
             if (!loaded) return false;
             EXPECT_EQ(loaded->nMapID, map.nMapID);
             const platform::Vector3 reported{loaded->fPosX, loaded->fPosY, loaded->fPosZ};
             EXPECT_TRUE(OnFloor(reported)) << reported.x << ", " << reported.z << " is no walkable cell";
             EXPECT_FALSE(static_cast<int32_t>(reported.x) == 5 && static_cast<int32_t>(reported.z) == 5)
                 << "reported from the birth point";
             const platform::Vector3 pos = GameMain::MainRole()->GetPos();
             EXPECT_NEAR(pos.x, reported.x, 0.001f);
             EXPECT_NEAR(pos.z, reported.z, 0.001f);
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

// The layout standing now, as text: the cave's cells, or the dungeon's
// room rectangles and cell kinds. Empty while no map is built.
std::string Layout(bool b2D) {
    std::string text;
    if (!b2D) {
        const auto* cave = dynamic_cast<MapGenerator*>(SceneManager::GetInstance().GetAutoMapGenerator());
        if (!cave || !cave->map) return text;
        for (const int32_t cell : cave->map->Cells()) text += static_cast<char>('0' + cell);
        return text;
    }
    const auto* dungeon = dynamic_cast<DungeonMap*>(SceneManager::GetInstance().GetAutoMapGenerator2D());
    if (!dungeon || !dungeon->Generator) return text;
    for (const auto& room : dungeon->Generator->rooms)
        if (room)
            text += std::to_string(room->bounds.x) + "," + std::to_string(room->bounds.y) + "," +
                    std::to_string(room->bounds.width) + "," + std::to_string(room->bounds.height) + ";";
    for (const auto cell : dungeon->Generator->grid.data) text += static_cast<char>('0' + static_cast<int>(cell));
    return text;
}

// The role leaves the generated map for the other one and flies back: the
// server grants the flight back as no new exploration (the role stood there
// since it logged in), so the client rebuilds the layout it saved when it
// left rather than generating another one, and the role stands on its
// floor. (A return to the city would not do: the city's
// own flight answer drops every saved generated map.) The sample has no
// transporter between the two maps, so each flight is asked for through the
// client's request hub, as the line-up window's start asks for one.
TEST_P(PlayedGeneratedMapTest, FlyingAwayAndBackRebuildsTheSavedLayout) {
    const GeneratedMapCase& map = GetParam();
    const int32_t nOther = map.nMapID == kMaps[0].nMapID ? kMaps[1].nMapID : kMaps[0].nMapID;
    std::string before;
    const auto FlyTo = [](int32_t nMapID) {
        return Step{"the flight to map " + std::to_string(nMapID) + " asked", [nMapID] {
                        LogicCommonNet::Instance().ReqFlyToMap(nMapID, true);
                        return true;
                    }};
    };
    const auto StandingOn = [](int32_t nMapID) {
        return Step{"standing on map " + std::to_string(nMapID), [nMapID] {
                        return GameLogicManager::GetInstance().CurMapID() == nMapID && OnMainScreen() &&
                               SceneManager::GetInstance().IsAutoGenMap();
                    }};
    };
    Play({
        StandingOn(map.nMapID),
        {"its layout",
         [&] {
             before = Layout(map.b2D);
             EXPECT_FALSE(before.empty());
             return true;
         }},
        FlyTo(nOther),
        StandingOn(nOther),
        FlyTo(map.nMapID),
        StandingOn(map.nMapID),
        {"the layout it left",
         [&] {
             EXPECT_EQ(Layout(map.b2D), before) << "a new layout where the saved one was to be rebuilt";
             const CMainRole* role = GameMain::MainRole();
             EXPECT_TRUE(role && OnFloor(role->GetPos())) << "the role stands off the rebuilt floor";
             return true;
         }},
    });
    const auto flights = Received(43);
    ASSERT_EQ(flights.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(SampleMaps, PlayedGeneratedMapTest, ::testing::ValuesIn(kMaps),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tolvane::test
