#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PlayedTour.h"
#include "character/LogicCommonNet.h"
#include "mapgen/CustomTerrain.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/TileMeshData.h"
#include "messages/TravelRequests.h"
#include "platform/Bounds.h"
#include "platform/MeshComponents.h"
#include "platform/RenderSettings.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "scene/AutoGenMapInfo.h"
#include "scene/EntityManager.h"
#include "scene/GeneratedMapDecorations.h"
#include "scene/SceneManager.h"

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

    // A flight asked for through the client's request hub, as the line-up
    // window's start asks for one (the sample has no transporter between the maps).
    static Step FlyTo(int32_t nMapID) {
        return Step{"the flight to map " + std::to_string(nMapID) + " asked", [nMapID] {
                        LogicCommonNet::Instance().ReqFlyToMap(nMapID, true);
                        return true;
                    }};
    }

    // The role stands on the map, a generated one or not, on the main screen.
    static Step StandingOn(int32_t nMapID, bool bGenerated = true) {
        return Step{"standing on map " + std::to_string(nMapID), [nMapID, bGenerated] {
                        return GameLogicManager::GetInstance().CurMapID() == nMapID && OnMainScreen() &&
                               SceneManager::GetInstance().IsAutoGenMap() == bGenerated;
                    }};
    }

    static bool OnFloor(const platform::Vector3& pos) { return GetParam().b2D ? OnDungeonSpot(pos) : OnCaveFloor(pos); }
};

bool Near(const platform::Vector3& a, const platform::Vector3& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

std::string Text(const platform::Vector3& v) {
    return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z);
}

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
             // The ground layer draws over the ground it was built of: the
             // box of its vertices, which the map's overview is sized by.
             if (mesh && !mesh->LayerMeshes.empty() && mesh->LayerMeshes[0].m_mesh) {
                 const platform::GameObject& ground = *mesh->LayerMeshes[0].m_mesh;
                 const auto* filter = ground.GetComponent<platform::MeshFilter>();
                 const auto* renderer = ground.GetComponent<platform::MeshRenderer>();
                 EXPECT_TRUE(filter && filter->mesh && !filter->mesh->vertices.empty() && renderer);
                 if (filter && filter->mesh && !filter->mesh->vertices.empty() && renderer) {
                     platform::Vector3 lo = filter->mesh->vertices.front(), hi = lo;
                     for (const platform::Vector3& v : filter->mesh->vertices) {
                         lo = platform::Vector3::Min(lo, v);
                         hi = platform::Vector3::Max(hi, v);
                     }
                     const platform::Bounds box = renderer->bounds();
                     EXPECT_TRUE(Near(box.min(), lo) && Near(box.max(), hi))
                         << Text(box.min()) << " to " << Text(box.max()) << " for " << Text(lo) << " to " << Text(hi);
                     EXPECT_GT(box.size().x, 0.0f);
                 }
             }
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

// The sample's decoration models (launch.txt): each draws one part, at an
// offset from its place, of a mesh that stands on the part's place; its
// measured size runs from its place to the far side of what it draws.
struct DecorationModel {
    int32_t nResID;
    platform::Vector3 vPart;  // the part's offset from the model's place
    platform::Vector3 vSize;  // the part's mesh
    float fMeasured;          // the size the scene measures
};
const DecorationModel kDecorations[] = {
    {161, {0.0f, 0.0f, 0.0f}, {1.5f, 1.0f, 1.5f}, 1.5f},  // a small rock
    {162, {0.0f, 0.0f, 0.0f}, {2.0f, 2.5f, 2.0f}, 2.0f},  // a shrub
    {163, {2.5f, 0.0f, 0.0f}, {3.0f, 3.0f, 3.0f}, 4.0f},  // the boulder of the rock group
    {164, {0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 1.0f}, 1.0f},  // a grass tuft
};

const DecorationModel* DecorationOf(int32_t nResID) {
    for (const DecorationModel& model : kDecorations)
        if (model.nResID == nResID) return &model;
    return nullptr;
}

// The records one wall line gets, as the layout rule reads: with a group
// and longer than a square, the group's largest model in the middle and its
// others at half-square steps from each end's side; otherwise the general
// models every half square from its start to its end. Positions and the
// models each may be.
struct ExpectedRecord {
    platform::Vector3 vPos;
    std::vector<int32_t> models;
};
std::vector<ExpectedRecord> LineRecords(const MeshGenerator::WallLine& line, float fSquare) {
    const float length = (line.vEnd - line.vStart).magnitude();
    const platform::Vector3 d = length <= 1e-5f ? platform::Vector3::zero : (line.vEnd - line.vStart) / length;
    const float h = fSquare / 2.0f;
    std::vector<ExpectedRecord> records;
    if (line.SelectedRes >= 0 && length > 2.0f * h) {
        const platform::Vector3 middle = line.vStart + d * (length / 2.0f);
        records.push_back({middle, {163}});
        const int32_t n = static_cast<int32_t>((length - 2.0f * h) / h) / 2;
        for (int32_t i = 0; i <= n; ++i) records.push_back({line.vStart + d * (h * (i + 0.5f)), {161}});
        for (int32_t i = 0; i <= n; ++i) records.push_back({middle + d * (h * (i + 1.5f)), {161}});
        return records;
    }
    for (int32_t i = 0; i <= static_cast<int32_t>(length / h); ++i)
        records.push_back({line.vStart + d * (h * static_cast<float>(i)), {161, 162}});
    return records;
}

// Logged in on a generated map, the client measures the decoration models
// its settings name by what they draw, lays the cave's decorations out
// along its walls and over its open ground from those sizes, and plants the
// ones near the role: each model stands under the decorations' folder at
// its record's spot, a quarter turned and two units on, and what it draws
// stands with it. A room dungeon measures them too but lays out none.
TEST_P(PlayedGeneratedMapTest, TheBorderDecorationsStandWhereTheirLayoutPutsThem) {
    const GeneratedMapCase& map = GetParam();
    SceneManager& scenes = SceneManager::GetInstance();
    const auto Cave = [] { return dynamic_cast<MeshGenerator*>(SceneManager::GetInstance().GetMeshGenerator()); };
    Play({
        {"on the generated map with its decoration models measured",
         [&] {
             return GameLogicManager::GetInstance().CurMapID() == map.nMapID && OnMainScreen() &&
                    SceneManager::GetInstance().IsAllBorderResLoaded() && GameMain::MainRole();
         }},
        {"each model measured by what it draws",
         [&] {
             for (const DecorationModel& model : kDecorations) {
                 const BoundInfo* info = DecorationResBounds::Find(model.nResID);
                 EXPECT_TRUE(info) << model.nResID << " not measured\n" << sink->Text();
                 if (info) {
                     EXPECT_FLOAT_EQ(info->Size, model.fMeasured) << model.nResID;
                 }
             }
             return true;
         }},
        {"a room dungeon lays out none",
         [&] {
             if (!map.b2D) return true;
             const MeshGenerator* mesh = Cave();
             const auto records = mesh ? mesh->GetBorderGameObjects() : nullptr;
             EXPECT_TRUE(!records || records->empty());
             EXPECT_TRUE(scenes.GetBorderEntities().empty());
             return true;
         }},
        {"the cave's walls and ground decorated as the layout rule reads",
         [&] {
             if (map.b2D) return true;
             const MeshGenerator* mesh = Cave();
             const auto records = mesh ? mesh->GetBorderGameObjects() : nullptr;
             if (!mesh || !records) {
                 ADD_FAILURE() << "no mesh builder or records";
                 return true;
             }
             size_t next = 0;
             int32_t nGrouped = 0;
             for (const MeshGenerator::WallLine& line : mesh->GetSimpledWallLines()) {
                 if (line.SelectedRes >= 0) {
                     ++nGrouped;
                     // Only a line as long as the group's largest model.
                     EXPECT_GE((line.vEnd - line.vStart).magnitude(), 4.0f);
                 }
                 const platform::Vector3 facing = line.vStart - line.vEnd;
                 for (const ExpectedRecord& expected : LineRecords(line, mesh->squareSize)) {
                     if (next >= records->size()) {
                         ADD_FAILURE() << "fewer records than the walls take";
                         return true;
                     }
                     const MapGameObjeInfo& record = *(*records)[next];
                     EXPECT_EQ(record.m_iIndex, static_cast<int32_t>(next));
                     EXPECT_EQ(record.m_GameObjType, BorderObjType::BorderObjType_Wall);
                     EXPECT_TRUE(Near(record.m_vPos, expected.vPos)) << next << ": " << Text(record.m_vPos);
                     EXPECT_NE(std::find(expected.models.begin(), expected.models.end(), record.m_iResID),
                               expected.models.end())
                         << next << ": model " << record.m_iResID;
                     // Facing from the line's end to its start.
                     const platform::Vector3 ahead = record.m_Rot * platform::Vector3{0.0f, 0.0f, 1.0f};
                     if (facing.magnitude() > 1e-5f) {
                         EXPECT_TRUE(Near(ahead, platform::Vector3{facing.x, 0.0f, facing.z}.normalized())) << next;
                     }
                     ++next;
                 }
             }
             EXPECT_LE(nGrouped, 3);
             const auto data = dynamic_cast<MapGenerator*>(scenes.GetAutoMapGenerator())->GetMeshData();
             const auto walkable = static_cast<int32_t>(data->m_allBigTileWalkable.size());
             const size_t nGround = records->size() - next;
             if (walkable >= 20) {
                 EXPECT_GE(nGround, 1u);
                 EXPECT_LT(nGround, static_cast<size_t>(walkable / 10));
             } else {
                 EXPECT_EQ(nGround, 0u);
             }
             for (; next < records->size(); ++next) {
                 const MapGameObjeInfo& record = *(*records)[next];
                 EXPECT_EQ(record.m_GameObjType, BorderObjType::BorderObjType_Ground);
                 EXPECT_EQ(record.m_iResID, 164);
                 int32_t x = 0, y = 0;
                 data->PosToTile(record.m_vPos, false, x, y);
                 const auto tile = data->GetTileInfo(x, y);
                 EXPECT_TRUE(tile && tile->m_bWalkable && Near(data->TileCentre(*tile), record.m_vPos))
                     << "ground decoration " << next << " off a walkable tile's centre";
             }
             return true;
         }},
        {"the ones near the role planted where their records put them",
         [&] {
             if (map.b2D) return true;
             const MeshGenerator* mesh = Cave();
             const auto records = mesh->GetBorderGameObjects();
             const platform::Vector3 role = GameMain::MainRole()->GetPos();
             const float reach = 5.0f * mesh->squareSize;
             size_t nPlanted = 0;
             for (const auto& record : *records) nPlanted += record->m_bPlanted ? 1 : 0;
             // Wait until the planted models have their objects.
             if (nPlanted == 0 || scenes.GetBorderEntities().size() != nPlanted) return false;
             for (const uint32_t handle : scenes.GetBorderEntities()) {
                 const Entity* entity = EntityManager::GetEntity(handle, true);
                 if (!entity || !entity->GetObject()) return false;
             }
             for (const auto& record : *records) {
                 if (platform::Vector3::Distance(record->m_vPos, role) <= reach) {
                     EXPECT_TRUE(record->m_bPlanted) << record->m_iIndex << " near the role, not planted";
                 }
             }
             EXPECT_LT(nPlanted, records->size()) << "the far ones wait for the role";
             const platform::Transform* folder =
                 scenes.GetProducalMapGeneratorObject()->transform().Find("BorderObjectsFolder");
             EXPECT_TRUE(folder);
             std::vector<bool> matched(records->size(), false);
             for (const uint32_t handle : scenes.GetBorderEntities()) {
                 const platform::GameObject& object = *EntityManager::GetEntity(handle, true)->GetObject();
                 const platform::Transform& placed = object.transform();
                 EXPECT_EQ(placed.parent(), folder);
                 EXPECT_EQ(object.layer, 14);
                 // Its record: the planted one whose spot, a quarter turn and
                 // two units on, is where the model stands.
                 const MapGameObjeInfo* found = nullptr;
                 for (size_t i = 0; i < records->size() && !found; ++i) {
                     const MapGameObjeInfo& record = *(*records)[i];
                     if (!record.m_bPlanted || matched[i]) continue;
                     const bool bUnturned = record.m_Rot.x == 0.0f && record.m_Rot.y == 0.0f &&
                                            record.m_Rot.z == 0.0f && record.m_Rot.w == 0.0f;
                     const platform::Quaternion turn = (bUnturned ? platform::Quaternion::identity : record.m_Rot) *
                                                       platform::Quaternion::AngleAxis(90.0f, platform::Vector3::up);
                     const platform::Vector3 spot = record.m_vPos + turn * platform::Vector3{0.0f, 0.0f, 2.0f};
                     if (!Near(placed.position, spot)) continue;
                     EXPECT_TRUE(Near(placed.rotation * platform::Vector3{0.0f, 0.0f, 1.0f},
                                      turn * platform::Vector3{0.0f, 0.0f, 1.0f}));
                     matched[i] = true;
                     found = &record;
                 }
                 if (!found) {
                     ADD_FAILURE() << object.name << " at " << Text(placed.position) << " stands at no record's spot";
                     continue;
                 }
                 const DecorationModel* model = DecorationOf(found->m_iResID);
                 if (!model) {
                     ADD_FAILURE() << "model " << found->m_iResID << " is no decoration of the sample";
                     continue;
                 }
                 EXPECT_FLOAT_EQ(placed.localScale.x, found->m_fScale);
                 // What it draws stands with it: its part's box, turned with
                 // the model, is centred on the part's place raised by half
                 // its height.
                 const auto renderers = object.GetComponentsInChildren<platform::MeshRenderer>(false);
                 EXPECT_EQ(renderers.size(), 1u) << object.name;
                 for (const platform::MeshRenderer* renderer : renderers) {
                     const platform::Bounds box = renderer->bounds();
                     const platform::Vector3 centre = placed.position + placed.rotation * model->vPart +
                                                      platform::Vector3{0.0f, model->vSize.y / 2.0f, 0.0f};
                     EXPECT_TRUE(Near(box.center, centre))
                         << object.name << ": " << Text(box.center) << " for " << Text(centre);
                     EXPECT_NEAR(box.size().y, model->vSize.y, 1e-3f) << object.name;
                 }
             }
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

// Whether the cave's decorations stand round the role: at least one record
// lies within the planting reach, every record there is planted, and every
// planted one has its model's object.
bool PlantedRoundTheRole() {
    const auto* mesh = dynamic_cast<MeshGenerator*>(SceneManager::GetInstance().GetMeshGenerator());
    const auto records = mesh ? mesh->GetBorderGameObjects() : nullptr;
    const CMainRole* role = GameMain::MainRole();
    if (!records || !role) return false;
    size_t nNear = 0;
    for (const auto& record : *records) {
        if (platform::Vector3::Distance(record->m_vPos, role->GetPos()) > 5.0f * mesh->squareSize) continue;
        if (!record->m_bPlanted) return false;
        ++nNear;
    }
    const auto& planted = SceneManager::GetInstance().GetBorderEntities();
    if (nNear == 0 || planted.size() < nNear) return false;
    for (const uint32_t handle : planted) {
        const Entity* entity = EntityManager::GetEntity(handle, true);
        if (!entity || !entity->GetObject()) return false;
    }
    return true;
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
    Play({
        StandingOn(map.nMapID),
        {"its layout",
         [&] {
             before = Layout(map.b2D);
             EXPECT_FALSE(before.empty());
             return true;
         }},
        // The cave plants the decorations round the role before it leaves,
        // so the return below has some to plant again.
        {"the cave's decorations planted round the role", [&] { return map.b2D || PlantedRoundTheRole(); }},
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
        // The decorations torn down with the map it left stand again around
        // the role.
        {"the cave's decorations planted again around the role", [&] { return map.b2D || PlantedRoundTheRole(); }},
    });
    const auto flights = Received(43);
    ASSERT_EQ(flights.size(), 2u);
}

// The role leaves the generated map for the bamboo grove, a map of a scene
// of its own: once it stands there, nothing of the generated map is held
// (the generator object lives for the process), neither the ground and its
// paint nor the meshes that showed it nor its planted decorations.
TEST_P(PlayedGeneratedMapTest, LeavingForAMapOfItsOwnLetsTheGeneratedOneGo) {
    const GeneratedMapCase& map = GetParam();
    const auto cave = [] { return dynamic_cast<MapGenerator*>(SceneManager::GetInstance().GetAutoMapGenerator()); };
    const auto mesh = [] { return dynamic_cast<MeshGenerator*>(SceneManager::GetInstance().GetMeshGenerator()); };
    const auto shows = [](const std::shared_ptr<platform::GameObject>& holder) {
        const auto* filter = holder ? holder->GetComponent<platform::MeshFilter>() : nullptr;
        return filter && filter->mesh;
    };
    Play({
        StandingOn(map.nMapID),
        {"its ground built",
         [&] {
             EXPECT_TRUE(cave() && cave()->GetMeshData());
             EXPECT_TRUE(mesh() && shows(mesh()->LayerMeshes[0].m_mesh));
             return true;
         }},
        FlyTo(2),
        StandingOn(2, false),
        {"nothing of the map held",
         [&] {
             if (!cave() || !mesh()) return false;
             EXPECT_EQ(cave()->GetMeshData(), nullptr);
             EXPECT_EQ(cave()->GetSavedGrid(), nullptr);
             EXPECT_EQ(mesh()->squareGrid, nullptr);
             EXPECT_TRUE(mesh()->GetBorderGameObjects()->empty());
             EXPECT_EQ(CustomTerrain::GetInstance().m_meshData, nullptr);
             EXPECT_EQ(CustomTerrain::GetInstance().mTiles.capacity(), 0u);
             EXPECT_FALSE(shows(mesh()->walls));
             for (const LayerMesh& layer : mesh()->LayerMeshes) EXPECT_FALSE(shows(layer.m_mesh));
             EXPECT_TRUE(SceneManager::GetInstance().GetBorderEntities().empty());
             return true;
         }},
    });
}

INSTANTIATE_TEST_SUITE_P(SampleMaps, PlayedGeneratedMapTest, ::testing::ValuesIn(kMaps),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tolvane::test
