/*
 * Builds small collider worlds, runs GridGenerate::Scan or a single GraphCollision probe over
 * them, and checks the results against hand-counted values. Scan takes a width and depth in units
 * plus a node size, and fills one flag per node (0 walkable, 1 blocked) and one height per unit
 * corner, while GridGenerate::nodes keeps the node details. Scan settings and colliders are static
 * state shared by the whole process, so the fixture resets them around each test, and tests that
 * scan several worlds clear the colliders themselves. One test carries the output further, through
 * a saved and reloaded SceneCfg into AStar.
 */
#include "scene/GridGenerate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ProcessState.h"
#include "scene/AStar.h"
#include "scene/SceneCfg.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::Vector3;

class GridGenerateTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    // A box from (x0, bottom, z0) to (x1, top, z1).
    static platform::BoxCollider& Box(float x0, float z0, float x1, float z1, float bottom, float top, int32_t layer,
                                      const std::string& tag = std::string()) {
        auto box = std::make_shared<platform::BoxCollider>();
        box->box.SetMinMax({x0, bottom, z0}, {x1, top, z1});
        box->layer = layer;
        box->tag = tag;
        platform::BoxCollider& ref = *box;
        // The local pointer ends with this function, so the returned reference is good only while
        // Physics holds the collider.
        platform::Physics::AddCollider(box);
        return ref;
    }
    // A flag of 0 means walkable, so the zeros are counted.
    static size_t Walkable(const std::vector<uint8_t>& flags) { return std::count(flags.begin(), flags.end(), 0); }
    static Vector3 Probe(float x, float z, bool& walkable) {
        // The probe is used without Initialize and therefore works with its default settings; the
        // point starts at y = 0, which is also the height that comes back when there is no ground.
        GraphCollision probe;
        platform::RaycastHit hit;
        return probe.CheckHeight({x, 0.0f, z}, hit, walkable);
    }
};

// A 5 x 5 floor at node size 0.5 gives 10 x 10 nodes. The walls, 0.5 thick, cover the outer ring,
// leaving 8 x 8. A floor on layer 0 loses one more ring next to the walls, leaving 6 x 6; layer 14
// or the CanWalkingNav tag keeps that ring.
TEST_F(GridGenerateTest, WalkableNodesAlongWallsAreTrimmedUnlessTheFloorAllowsIt) {
    struct Case {
        const char* what;
        int32_t floorLayer;
        const char* tag;
        size_t walkable;
    };
    const Case cases[] = {
        {"floor on layer 0", 0, "", 6 * 6},
        {"floor on layer 14", GraphCollision::kLayerStaticCanWalking, "", 8 * 8},
        {"floor tagged CanWalkingNav", 0, "CanWalkingNav", 8 * 8},
    };
    for (const Case& c : cases) {
        // The fixture resets once per test, not per case, so the floor and walls of the previous
        // case have to go here.
        platform::Physics::ClearColliders();
        Box(0, 0, 5, 5, -1, 0, c.floorLayer, c.tag);
        // Low walls on the not-walkable layer around the floor's rim.
        Box(0, 0, 0.5f, 5, 0, 1, 13);
        Box(4.5f, 0, 5, 5, 0, 1, 13);
        Box(0, 0, 5, 0.5f, 0, 1, 13);
        Box(0, 4.5f, 5, 5, 0, 1, 13);
        std::vector<uint8_t> flags;
        std::vector<float> heights;
        GridGenerate::Scan(5, 5, 0.5f, flags, heights);
        ASSERT_EQ(flags.size(), 100u);
        EXPECT_EQ(Walkable(flags), c.walkable) << c.what;
        // Flags are stored row by row as x + 10 * z, so this is node (1, 1), the corner of the
        // ring that is trimmed or kept.
        EXPECT_EQ(flags[1 + 10 * 1], c.walkable == 36 ? 1 : 0) << c.what;  // next to the walls
        EXPECT_EQ(flags[5 + 10 * 5], 0) << c.what;
        EXPECT_EQ(flags[0], 1) << c.what;  // under a wall
    }
}

// Two surfaces lie above one another and the probe has to pick one: a gap of 1.5 is too low to
// stand in, a gap of 3 is enough.
TEST_F(GridGenerateTest, StackedFloorsNeedHeadRoom) {
    Box(0, 0, 1, 1, -1, 0, 0);
    Box(0, 0, 1, 1, 1.4f, 1.5f, 0);
    bool walkable = false;
    EXPECT_FLOAT_EQ(Probe(0.5f, 0.5f, walkable).y, 1.5f);  // 1.5 apart: the upper
    EXPECT_TRUE(walkable);

    platform::Physics::ClearColliders();
    Box(0, 0, 1, 1, -1, 0, 0);
    Box(0, 0, 1, 1, 2.9f, 3.0f, 0);
    EXPECT_FLOAT_EQ(Probe(0.5f, 0.5f, walkable).y, 0.0f);  // 3 apart: the lower
    EXPECT_TRUE(walkable);

    // With a solid floor among the hits, the nearest surface.
    Box(0, 0, 1, 1, 0.9f, 1.0f, GraphCollision::kLayerStaticCollision);
    // The extra surface at 1.0 lies between the floors at 0 and 3. Its layer switches the choice
    // from head room to the first surface met from above, so the result changes from 0 to 3.
    EXPECT_FLOAT_EQ(Probe(0.5f, 0.5f, walkable).y, 3.0f);
}

TEST_F(GridGenerateTest, NotWalkingLayerGivesGroundButNoWalkableNode) {
    Box(0, 0, 2, 2, -1, 0.25f, GraphCollision::kLayerStaticNoWalking);
    // Starts as true so that the check below proves the probe cleared it.
    bool walkable = true;
    EXPECT_FLOAT_EQ(Probe(0.5f, 0.5f, walkable).y, 0.25f);
    EXPECT_FALSE(walkable);
    EXPECT_FLOAT_EQ(Probe(5.0f, 5.0f, walkable).y, 0.0f);  // no ground: the point itself
    EXPECT_FALSE(walkable);

    std::vector<uint8_t> flags;
    std::vector<float> heights;
    GridGenerate::Scan(1, 1, 0.5f, flags, heights);
    EXPECT_EQ(flags, (std::vector<uint8_t>(4, 1)));
    // The node still records the ground height of 0.25, although its type says there is nothing to
    // walk on.
    EXPECT_EQ(GridGenerate::nodes[0].type, eGT_none);
    EXPECT_FLOAT_EQ(GridGenerate::nodes[0].position.y, 0.25f);
}

// The outputs get their sizes before the node size is rejected: 4 / 2 = 2 nodes a side give 4
// flags, and 4 + 1 = 5 corners a side give 25 heights. The flags stay blocked and the heights stay
// at minus infinity, so a caller must be ready for both.
TEST_F(GridGenerateTest, NodeSizeAboveOneStopsAfterSizingTheOutputs) {
    Box(0, 0, 4, 4, -1, 0, 14);
    std::vector<uint8_t> flags;
    std::vector<float> heights;
    GridGenerate::Scan(4, 4, 2.0f, flags, heights);
    EXPECT_EQ(flags, (std::vector<uint8_t>(4, 1)));
    ASSERT_EQ(heights.size(), 25u);
    for (float h : heights) EXPECT_EQ(h, -std::numeric_limits<float>::infinity());
}

// Two floors, at height 0 and 1, meet at x = 1. Scan yields 4 x 4 nodes and 3 x 3 corners. An
// inner corner on the seam averages two nodes at 0 and two at 1, giving 0.5; at the rim fewer
// nodes surround the corner, and only those that exist count, so the mean is still 0.5.
TEST_F(GridGenerateTest, CornerHeightsAreTheMeanOfTheNodesAround) {
    Box(0, 0, 1, 2, -1, 0, 14);
    Box(1, 0, 2, 2, -1, 1, 14);
    std::vector<uint8_t> flags;
    std::vector<float> heights;
    GridGenerate::Scan(2, 2, 0.5f, flags, heights);
    ASSERT_EQ(flags.size(), 16u);
    ASSERT_EQ(heights.size(), 9u);
    EXPECT_EQ(flags, (std::vector<uint8_t>(16, 0)));
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(heights[0 + 3 * k], 0.0f) << k;
        EXPECT_FLOAT_EQ(heights[1 + 3 * k], 0.5f) << k;
        EXPECT_FLOAT_EQ(heights[2 + 3 * k], 1.0f) << k;
    }
    // The step of 1 is above the climb limit: no connection across it.
    EXPECT_FALSE(GridGenerate::nodes[1].GetConnection(1));
    EXPECT_TRUE(GridGenerate::nodes[0].GetConnection(1));
}

TEST_F(GridGenerateTest, SlopeTestBlocksSteepGround) {
    for (float degrees : {30.0f, 60.0f}) {
        platform::Physics::ClearColliders();
        auto field = std::make_shared<platform::HeightFieldCollider>();
        field->SetFlat(3, 3, 0.0f);
        field->layer = GraphCollision::kLayerStaticCanWalking;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) field->heights[i + 3 * j] = i * std::tan(degrees * 3.14159265f / 180.0f);
        platform::Physics::AddCollider(field);
        GridGenerate::bCheckSlope = true;
        // With a climb limit of 0 the 30 degree ramp still comes out fully walkable, so the
        // difference between the two cases is the slope test's doing.
        GridGenerate::maxClimb = 0.0f;
        std::vector<uint8_t> flags;
        std::vector<float> heights;
        GridGenerate::Scan(2, 2, 0.5f, flags, heights);
        EXPECT_EQ(Walkable(flags), degrees < 45.0f ? 16u : 0u) << degrees;
        EXPECT_EQ(GridGenerate::nodes[5].type, degrees < 45.0f ? eGT_walkable : eGT_block) << degrees;
    }
}

// The 4 x 4 floor holds 8 x 8 nodes. Each pass removes one ring from the outside: 64 becomes 36
// after one pass and 16 after two. The floor's layer exempts it from trimming along walls, but not
// from these passes.
TEST_F(GridGenerateTest, ErosionPassesShrinkTheArea) {
    Box(0, 0, 4, 4, -1, 0, GraphCollision::kLayerStaticCanWalking);
    GridGenerate::erodeIterations = 1;
    std::vector<uint8_t> flags;
    std::vector<float> heights;
    GridGenerate::Scan(4, 4, 0.5f, flags, heights);
    EXPECT_EQ(Walkable(flags), 36u);
    GridGenerate::erodeIterations = 2;
    GridGenerate::Scan(4, 4, 0.5f, flags, heights);
    EXPECT_EQ(Walkable(flags), 16u);
}

TEST_F(GridGenerateTest, NavMeshModeProbesLayer31Only) {
    Box(0, 0, 2, 2, -1, 0.5f, 0);
    Box(0, 0, 2, 2, -1, 0.25f, GraphCollision::kLayerNavMesh);
    // The mode is static, and Initialize is called after it is set so that the probe's mask
    // follows it.
    GraphCollision::collisionMode = eCM_NavMesh;
    GraphCollision probe;
    probe.Initialize();
    // Bit 31 is the sign bit of an int, so this mask is negative; comparing it with zero by
    // greater-than would miss it.
    EXPECT_EQ(probe.heightMask, 1 << 31);
    platform::RaycastHit hit;
    bool walkable = false;
    // The box on layer 0 is higher, at 0.5, and would be hit first if the mask let it through.
    EXPECT_FLOAT_EQ(probe.CheckHeight({1, 0, 1}, hit, walkable).y, 0.25f);
    EXPECT_TRUE(walkable);
}

TEST_F(GridGenerateTest, LongSidesAreReportedAndScanned) {
    test::CapturedLog log;
    std::vector<uint8_t> flags;
    std::vector<float> heights;
    // 513 / 0.5 = 1026 nodes, just over the limit of 1024. The message is a report, not a stop:
    // the output still has its full 1026 x 2 flags.
    GridGenerate::Scan(513, 1, 0.5f, flags, heights);
    EXPECT_TRUE(log.Contains("One of the grid's sides is longer than 1024 nodes"));
    EXPECT_EQ(flags.size(), 1026u * 2u);
}

TEST_F(GridGenerateTest, ScanResultsFillTheSceneConfigurationAndThePathFinder) {
    // A 6 x 4 unit floor with a wall across x = 3 that leaves a gap at the
    // far end.
    Box(0, 0, 6, 4, -1, 0, GraphCollision::kLayerStaticCanWalking);
    // Nodes are 0.5 wide with centres at 0.25, 0.75 and so on, so the wall covers columns 5 and 6
    // (centres 2.75 and 3.25) in rows 0 to 5. Rows 6 and 7 form the gap.
    Box(2.75f, 0, 3.25f, 3, 0, 1, GraphCollision::kLayerStaticNoWalking);
    std::vector<uint8_t> flags;
    std::vector<float> heights;
    GridGenerate::Scan(6, 4, 0.5f, flags, heights);

    SceneCfg::RegBlockFactories();
    SceneCfg cfg;
    auto* block = static_cast<TerrainBlockData*>(cfg.CreateDataBlock(eDB_Block, 6, 4));
    auto* height = static_cast<TerrainHeightData*>(cfg.CreateDataBlock(eDB_Heights, 6, 4));
    ASSERT_TRUE(block->SetTerrainBlocks(flags));
    // The heights are assigned directly below, without a size check of their own, so the corner
    // count of the scan, 7 x 5, has to match the block here.
    ASSERT_EQ(heights.size(), static_cast<size_t>(height->m_nW * height->m_nH));
    height->m_fHeight = heights;
    const std::vector<uint8_t> bytes = [&] {
        MemoryStream stream;
        StreamWrapper sw(&stream);
        cfg.WriteFile(sw);
        return stream.ToArray();
    }();

    SceneCfg loaded;
    // The blocks are created with the same types and sizes as in the saved configuration before
    // Initialize reads into them.
    loaded.CreateDataBlock(eDB_Block, 6, 4);
    loaded.CreateDataBlock(eDB_Heights, 6, 4);
    // The reader takes a span of mutable bytes, which the const vector cannot supply. The span
    // owns nothing, so the copy has to outlive the reader.
    std::vector<uint8_t> copy = bytes;
    StreamWrapper in{std::span<uint8_t>(copy)};
    ASSERT_TRUE(loaded.Initialize(in));
    EXPECT_EQ(loaded.GetBlockData()->m_bBlock, flags);
    EXPECT_FLOAT_EQ(loaded.GetTerrainHeightData()->InterpolTerrainHeight(1.5f, 1.5f), 0.0f);

    AStar::Init(*loaded.GetBlockData());
    EXPECT_TRUE(AStar::IsBlock(6, 2));   // under the wall
    EXPECT_FALSE(AStar::IsBlock(6, 7));  // the gap
    SearchPath path;
    EXPECT_EQ(AStar::FindPath(1.0f, 1.0f, 5.0f, 1.0f, path), eFR_Curve);
    // The target x = 5.0 divided by the node size 0.5 is column 10.
    EXPECT_EQ(path.back().x, 10);
    bool viaGap = false;
    // The straight line at z = 1 is walled off, so a valid path must cross columns 5 and 6 in row
    // 6 or above.
    for (const PathNode& n : path) viaGap = viaGap || (n.x >= 5 && n.x <= 6 && n.y >= 6);
    EXPECT_TRUE(viaGap);
}

TEST_F(GridGenerateTest, GizmoMeshesHoldAtMost512Quads) {
    Box(0, 0, 10, 15, -1, 0, GraphCollision::kLayerStaticCanWalking);
    std::vector<uint8_t> flags;
    std::vector<float> heights;
    // 40 x 30 = 1200 nodes are split into meshes of 512, 512 and 176 quads. The floor ends at x =
    // 10, half the scanned width, so node 39 of the first row, at x = 19.75, has no ground.
    GridGenerate::Scan(20, 15, 0.5f, flags, heights);
    const auto meshes = GridGenerate::GenGizmos(platform::Color::green, platform::Color::red, platform::Color::gray);
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(meshes[0].size(), 512u);
    EXPECT_EQ(meshes[2].size(), 1200u - 1024u);
    EXPECT_TRUE(meshes[0][0].color.Equals(platform::Color::green));
    EXPECT_TRUE(meshes[0][39].color.Equals(platform::Color::gray));  // x beyond the floor: no ground
}

}  // namespace
}  // namespace tolvane
