// Whole generated caves pinned by digest at the sizes the game and the
// benchmarks build: the layout, the framed grid, the square patterns, the
// ground tiles with their paint, the wall lines, the walkable path and the
// base paint block. Any change in a step's result or in the order of its
// random draws changes a digest.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/CustomTerrain.h"
#include "mapgen/MapGenObjects.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/TileMeshData.h"
#include "platform/MeshComponents.h"

namespace tolvane::test {
namespace {

class Fnv1a {
public:
    void Add(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            m_hash ^= u & 0xFFu;
            m_hash *= 0x100000001B3ull;
            u >>= 8;
        }
    }
    void Add(float v) { Add(std::bit_cast<int32_t>(v)); }
    void Add(platform::Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(platform::Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const IntGrid& grid) {
        Add(grid.GetLength(0));
        Add(grid.GetLength(1));
        for (const int32_t v : grid.Cells()) Add(v);
    }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

uint64_t CaveDigest(const GeneratorObject& o) {
    Fnv1a h;
    h.Add(*o.gen.map);
    h.Add(*o.gen.GetBorderedMap());
    h.Add(*o.mesh.tileConfiguration);
    const TileMeshData& data = *o.gen.GetMeshData();
    h.Add(data.TileCount());
    for (const TileMeshData::TilePtr& tile : data.m_tileInfos) {
        if (!tile) {
            h.Add(-1);
            continue;
        }
        h.Add(tile->m_SmallGridX);
        h.Add(tile->m_SmallGridY);
        h.Add(tile->m_bWalkable ? 1 : 0);
        for (const platform::Vector3& v : data.TileCorners(*tile)) h.Add(v);
        for (const platform::Vector2& uv : data.TileBaseUvs(*tile)) h.Add(uv);
    }
    for (const TileMeshData::TilePtr& tile : data.AllWalkableTiles()) h.Add(tile->m_iTileIndex);
    for (const int32_t key : data.m_allBigTileWalkable) h.Add(key);
    for (const auto& [layer, overlay] : data.m_AllMultiLayerMesh) {
        h.Add(layer);
        const auto mesh = overlay.CreateMesh();
        for (const platform::Vector3& v : mesh->vertices) h.Add(v);
        for (const platform::Vector2& uv : mesh->uv) h.Add(uv);
    }
    for (const MeshGenerator::WallLine& line : o.mesh.GetAllWallLines()) {
        h.Add(line.vStart);
        h.Add(line.vEnd);
    }
    for (const MeshGenerator::WallLine& line : o.mesh.GetSimpledWallLines()) {
        h.Add(line.vStart);
        h.Add(line.vEnd);
    }
    MeshGenerator::TileList path;
    MeshGenerator::WalkableFilter(data, path, 5, true);
    h.Add(static_cast<int32_t>(path.size()));
    for (const TileMeshData::TilePtr& tile : path) h.Add(tile->m_iTileIndex);
    for (const int32_t v : *o.mesh.m_iBaseBrushBlock) h.Add(v);
    return h.Value();
}

struct DigestCase {
    int32_t side;
    const char* seed;
    uint64_t digest;
};

class CaveDigestTest : public MapGenTest, public ::testing::WithParamInterface<DigestCase> {};

// The benchmark's settings: the default record with only the side set.
void Build(GeneratorObject& o, int32_t side, const std::string& seed) {
    auto cfg = std::make_shared<AutoSceneCfgInfo>();
    cfg->m_iWidth = side;
    o.gen.SetMapMeshCfg(cfg);
    o.gen.useRandomSeed = false;
    o.gen.seed = seed;
    ASSERT_TRUE(o.gen.CreateMap(nullptr));
}

TEST_P(CaveDigestTest, SameSeedBuildsTheSameCave) {
    const DigestCase c = GetParam();
    GeneratorObject o;
    Build(o, c.side, c.seed);
    EXPECT_EQ(CaveDigest(o), c.digest) << std::hex << "0x" << CaveDigest(o) << "ull";
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CaveDigestTest,
    ::testing::Values(DigestCase{50, "cave 0", 0x1cad16cd39ad4cfdull}, DigestCase{50, "洞穴 3", 0x32de0fd23e8978caull},
                      DigestCase{50, "path", 0x62293f39a376d215ull}, DigestCase{100, "cave 1", 0x871400fa53e18831ull},
                      DigestCase{100, "path", 0x2c1fc55d6e5469c0ull}, DigestCase{200, "cave 2", 0x9a1c9024cc340f24ull},
                      DigestCase{200, "saved cave", 0x1deedc558e065fefull},
                      DigestCase{200, "path", 0x4197afdfa8036fafull},
                      // The largest side the benchmarks build: the walkable
                      // path joins over a thousand pieces and leaves some out.
                      DigestCase{400, "path", 0xf935df9dc29e9a35ull}));

// A cave built on the object of another takes over the other's ground
// memory: it is the same as one built on a fresh object after the same
// builds (the painter's random draws go on from build to build), whether it
// is smaller or larger than the one before, and a tile record still held
// from the cave before keeps what it held.
TEST_F(CaveDigestTest, ACaveBuiltOverAnotherIsTheSameAsOnAFreshObject) {
    const auto digests = [](bool sameObject) {
        Clean();
        std::vector<uint64_t> out;
        GeneratorObject first;
        Build(first, 200, "cave 2");
        GeneratorObject fresh;
        GeneratorObject& second = sameObject ? first : fresh;
        Build(second, 100, "path");
        out.push_back(CaveDigest(second));
        const TileMeshData::TilePtr held = second.gen.GetMeshData()->AllWalkableTiles().back();
        const std::vector<int32_t> before{held->m_SmallGridX, held->m_SmallGridY, held->m_iTileIndex};
        GeneratorObject fresher;
        GeneratorObject& third = sameObject ? first : fresher;
        Build(third, 200, "path");
        out.push_back(CaveDigest(third));
        const std::vector<int32_t> after{held->m_SmallGridX, held->m_SmallGridY, held->m_iTileIndex};
        EXPECT_EQ(after, before);
        return out;
    };
    EXPECT_EQ(digests(true), digests(false));
}

TEST_F(CaveDigestTest, RestoredLargeCaveIsTheSameGround) {
    GeneratorObject made;
    Build(made, 200, "saved cave");
    const std::vector<int32_t> block = *made.mesh.m_iBaseBrushBlock;

    GeneratorObject again;
    auto cfg = std::make_shared<AutoSceneCfgInfo>();
    cfg->m_iWidth = 200;
    again.gen.SetMapMeshCfg(cfg);
    std::shared_ptr<MapGameObjeInfoList> decorations;
    ASSERT_TRUE(again.gen.RecoverMap(cfg->m_iBorderWidth, cfg->WalkableGridExpandWidth, made.gen.GetSavedGrid(),
                                     std::make_shared<std::vector<int32_t>>(block), nullptr, decorations));
    EXPECT_EQ(CaveDigest(again), CaveDigest(made));
}

// The generator object lives for the process: the cave the player has left
// is let go on it, and the return rebuilds it there from what the map's save
// keeps (its layout, base paint and decorations).
TEST_F(CaveDigestTest, ALeftCaveHoldsNothingAndItsReturnIsTheSameGround) {
    GeneratorObject o;
    Build(o, 200, "saved cave");
    const uint64_t made = CaveDigest(o);
    const std::shared_ptr<IntGrid> grid = o.gen.GetSavedGrid();
    const std::shared_ptr<std::vector<int32_t>> block = o.mesh.GetBaseBrushBlock();
    std::shared_ptr<MapGameObjeInfoList> decorations = o.mesh.GetBorderGameObjects();

    const std::weak_ptr<TileMeshData> ground = o.gen.GetMeshData();
    o.gen.ReleaseMap();
    EXPECT_TRUE(ground.expired());
    EXPECT_EQ(o.gen.GetSavedGrid(), nullptr);
    EXPECT_EQ(o.gen.GetBorderedMap(), nullptr);
    EXPECT_EQ(o.mesh.squareGrid, nullptr);
    EXPECT_EQ(o.mesh.tileConfiguration, nullptr);
    EXPECT_EQ(o.mesh.GetBrushNoiseMap(), nullptr);
    EXPECT_TRUE(o.mesh.GetBorderGameObjects()->empty());
    EXPECT_EQ(o.mesh.vertices.capacity(), 0u);
    EXPECT_TRUE(o.mesh.GetAllWallLines().empty());
    const CustomTerrain& painter = CustomTerrain::GetInstance();
    EXPECT_EQ(painter.m_meshData, nullptr);
    EXPECT_EQ(painter.mTiles.capacity(), 0u);
    EXPECT_FALSE(o.gen.RandomGetSpawnTile(false).has_value());

    const auto cfg = o.gen.SceneCfg;
    ASSERT_TRUE(o.gen.RecoverMap(cfg->m_iBorderWidth, cfg->WalkableGridExpandWidth, grid, block, nullptr, decorations));
    EXPECT_EQ(CaveDigest(o), made);
}

// On the start-up's object the walls and the terrain layers stop showing
// the map once it is let go, and show the rebuilt one.
TEST_F(CaveDigestTest, ALeftCaveShowsNoMeshUntilItsReturn) {
    const MapGenObjects objects = RegisterMapGenerators();
    auto& gen = *objects.cave->GetComponent<MapGenerator>();
    auto& mesh = *objects.cave->GetComponent<MeshGenerator>();
    auto cfg = std::make_shared<AutoSceneCfgInfo>();
    cfg->m_iWidth = 50;
    gen.SetMapMeshCfg(cfg);
    gen.useRandomSeed = false;
    gen.seed = "shown";
    ASSERT_TRUE(gen.CreateMap(nullptr));
    const std::shared_ptr<IntGrid> grid = gen.GetSavedGrid();
    const auto shows = [](const std::shared_ptr<platform::GameObject>& holder) {
        const auto* filter = holder ? holder->GetComponent<platform::MeshFilter>() : nullptr;
        const auto* collider = holder ? holder->GetComponent<platform::MeshCollider>() : nullptr;
        return filter && filter->mesh && (!collider || collider->sharedMesh);
    };
    ASSERT_TRUE(shows(mesh.walls));
    ASSERT_TRUE(shows(mesh.LayerMeshes[0].m_mesh));

    gen.ReleaseMap();
    EXPECT_FALSE(shows(mesh.walls));
    for (const LayerMesh& layer : mesh.LayerMeshes) EXPECT_FALSE(shows(layer.m_mesh));

    std::shared_ptr<MapGameObjeInfoList> decorations;
    ASSERT_TRUE(gen.RecoverMap(cfg->m_iBorderWidth, cfg->WalkableGridExpandWidth, grid, nullptr, nullptr, decorations));
    EXPECT_TRUE(shows(mesh.walls));
    EXPECT_TRUE(shows(mesh.LayerMeshes[0].m_mesh));
}

// The walkable path of the doubling benchmark's five caves at sides 200
// and 400, and of the two that grow fastest at 800. Their walled-in pieces
// (those no clear line reaches from the nearest main tiles: up to 61 at
// side 800) are searched for over the main path only where it may see
// them; the digest of the path's tiles pins which pieces join, in what
// order and over which pair (the bridge's tiles), as the search over the
// whole main path made them.
struct PathCase {
    int32_t side;
    const char* seed;
    uint64_t digest;
};

class WalkablePathDigestTest : public MapGenTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(WalkablePathDigestTest, JoinsTheSamePiecesOverTheSamePairs) {
    const PathCase c = GetParam();
    GeneratorObject o;
    Build(o, c.side, c.seed);
    MeshGenerator::TileList path;
    MeshGenerator::WalkableFilter(*o.gen.GetMeshData(), path, 5, true);
    Fnv1a h;
    h.Add(static_cast<int32_t>(path.size()));
    for (const TileMeshData::TilePtr& tile : path) {
        h.Add(tile->m_SmallGridX);
        h.Add(tile->m_SmallGridY);
    }
    EXPECT_EQ(h.Value(), c.digest) << std::hex << "0x" << h.Value() << "ull";
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, WalkablePathDigestTest,
    ::testing::Values(
        PathCase{200, "doubling", 0x7f6dcf9072dcbf9bull}, PathCase{200, "doubling 1", 0x98ef0b4a02c7c251ull},
        PathCase{200, "doubling 2", 0x11464c933e064079ull}, PathCase{200, "doubling 3", 0x57d926233a0a934cull},
        PathCase{200, "doubling 4", 0xd555216f83ff260aull}, PathCase{400, "doubling", 0x610c099991729ebaull},
        PathCase{400, "doubling 1", 0x625d098e1230cceaull}, PathCase{400, "doubling 2", 0xb97043ff6078da94ull},
        PathCase{400, "doubling 3", 0x169e154b5b11d543ull}, PathCase{400, "doubling 4", 0x3af7a64e84ff3c48ull},
        PathCase{800, "doubling 2", 0xf53620d771e0d81eull}, PathCase{800, "doubling 3", 0xe11d182324050e77ull}),
    [](const ::testing::TestParamInfo<PathCase>& info) {
        std::string name = "Side" + std::to_string(info.param.side) + "_" + info.param.seed;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace tolvane::test
