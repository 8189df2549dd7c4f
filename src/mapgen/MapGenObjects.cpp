#include "mapgen/MapGenObjects.h"

#include <array>
#include <string>

#include "mapgen/Generator2D.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/MeshComponents.h"
#include "platform/NavMeshBuilder.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "scene/AutoGenMapInfo.h"

namespace tolvane {

using platform::Vector3;

namespace {

constexpr float kDungeonNavHeight = 10.0f;
// The layer of a cave's ground: the static walkable one, which the screen
// pick hits (and the terrain's height reading does not).
constexpr int32_t kCaveGroundLayer = 14;
// The ground plane under a room dungeon, ten units a side before the mask
// step scales it to the mask's width.
constexpr float kDungeonPlaneSize = 10.0f;

// A wall piece's model: it draws its box with a material of its own.
std::shared_ptr<platform::GameObject> WallPiece(const std::string& name, const platform::Bounds& box) {
    auto model = platform::GameObject::Create(name);
    model->AddComponent<platform::MeshFilter>();
    auto& renderer = model->AddComponent<platform::MeshRenderer>();
    renderer.setBounds(box);
    renderer.setSharedMaterial(std::make_shared<platform::Material>());
    return model;
}

}  // namespace

DungeonMap::MapCfg DefaultWallCfg() {
    DungeonMap::MapCfg cfg;
    constexpr float h = 3.75f;  // half a tile: the wall shifts of the configuration
    static const std::array<const char*, 8> names = {"WallLeft",  "WallLeftUp",      "WallUp",     "WallUpRight",
                                                     "WallRight", "WallRightBottom", "WallBottom", "WallBottomLeft"};
    const std::array<Vector3, 8> at = {Vector3{-h, 0, 0}, {-h, 0, h}, {0, 0, h},  {h, 0, h},
                                       {h, 0, 0},         {h, 0, -h}, {0, 0, -h}, {-h, 0, -h}};
    const platform::Bounds piece(Vector3::zero, Vector3{0.5f, 3.0f, 0.5f});
    for (size_t d = 0; d < at.size(); ++d) cfg.walls[d] = {names[d], at[d], piece, WallPiece(names[d], piece)};
    static const std::array<const char*, 4> corners = {"CornerLeftUp", "CornerUpRight", "CornerRightBottom",
                                                       "CornerBottomLeft"};
    for (size_t c = 0; c < corners.size(); ++c)
        cfg.corners[c] = {corners[c], Vector3::zero, piece, WallPiece(corners[c], piece)};
    return cfg;
}

namespace {

// An object under the generator's that shows a mesh: its filter, a renderer
// with a material of its own and, when asked, a collider.
std::shared_ptr<platform::GameObject> MeshHolder(const std::string& name, platform::GameObject& parent,
                                                 bool withRenderer, bool withCollider) {
    auto holder = platform::GameObject::Create(name);
    holder->AddComponent<platform::MeshFilter>();
    if (withRenderer)
        holder->AddComponent<platform::MeshRenderer>().setSharedMaterial(std::make_shared<platform::Material>());
    if (withCollider) holder->AddComponent<platform::MeshCollider>();
    holder->transform().SetParent(&parent.transform());
    return holder;
}

}  // namespace

void GiveMeshBuilderItsParts(MeshGenerator& mesh, platform::GameObject& object) {
    mesh.walls = MeshHolder("Walls", object, true, true);
    mesh.LayerMeshes.resize(kCaveTerrainLayers);
    for (size_t i = 0; i < mesh.LayerMeshes.size(); ++i) {
        LayerMesh& layer = mesh.LayerMeshes[i];
        layer.m_mesh = MeshHolder("Layer" + std::to_string(i), object, true, i == 0);
        // The ground is what the player's taps pick.
        if (i == 0) {
            layer.m_mesh->layer = kCaveGroundLayer;
            layer.m_mesh->GetComponent<platform::MeshCollider>()->Place();
        }
        // The last layer is the splat layer: its alpha texture mixes the
        // ground textures that follow its own.
        layer.AlphaLayer = i + 1 == mesh.LayerMeshes.size();
    }
    mesh.LayerMeshes.back().Splattings.resize(kCaveSplatTextures);
}

MapGenObjects RegisterMapGenerators() {
    MapGenObjects objects;
    objects.cave = platform::SceneObjects::Find("ProducalMapGenerator");
    if (!objects.cave) {
        objects.cave = platform::GameObject::Create("ProducalMapGenerator");
        objects.cave->AddComponent<MapGenerator>();
        GiveMeshBuilderItsParts(objects.cave->AddComponent<MeshGenerator>(), *objects.cave);
        // The generated-map settings the scene reads beside the generators.
        objects.cave->AddComponent<AutoSceneMapInfos>();
        // The generated map's overview camera and fog plane: hidden until a
        // generated map's arrival shows them.
        auto overview = platform::GameObject::Create("FogOfWarCamera");
        overview->AddComponent<platform::SceneCamera>();
        auto plane = platform::GameObject::Create("FogOfWarPlane");
        for (const auto& part : {overview, plane}) {
            part->SetActive(false);
            part->transform().SetParent(&objects.cave->transform());
        }
        platform::SceneObjects::Add(objects.cave);
    }
    objects.dungeon = platform::SceneObjects::Find("MapGenerator2D");
    if (!objects.dungeon) {
        objects.dungeon = platform::GameObject::Create("MapGenerator2D");
        objects.dungeon->AddComponent<Generator2D>();
        objects.dungeon->AddComponent<DungeonMap>();
        // The builder the new map's navigation is baked by, as high as the
        // walls stand and then some.
        objects.dungeon->AddComponent<platform::LocalNavMeshBuilder>().size.y = kDungeonNavHeight;
        auto& map = objects.dungeon->GetOrAddComponent<DungeonMap>();
        // The wall mesh shows and collides; the ground plane shows the
        // walkable mask.
        map.Wall = MeshHolder("Wall", *objects.dungeon, true, true);
        map.PlaneMask = MeshHolder("PlaneMask", *objects.dungeon, true, false);
        map.PlaneMask->GetComponent<platform::MeshRenderer>()->setBounds(
            platform::Bounds(Vector3::zero, Vector3{kDungeonPlaneSize, 0.0f, kDungeonPlaneSize}));
        platform::SceneObjects::Add(objects.dungeon);
    }
    if (auto* map = objects.dungeon->GetComponent<DungeonMap>(); map != nullptr && map->MapCfgs.empty())
        map->MapCfgs.push_back(DefaultWallCfg());
    return objects;
}

}  // namespace tolvane
