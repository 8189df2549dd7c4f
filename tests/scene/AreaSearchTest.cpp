/*
 * Checks how ground areas are found from texture colours, stored square by square and looked up by
 * world position. The fixture joins a small terrain to a search whose layer numbers run through
 * the terrain layers first and the collider layers after them. Some tests call the static colour
 * and polygon functions directly; others fill the per-square store and query it by position. The
 * store has two forms, one number or a list of numbers per square, and must be created before
 * anything is written to it.
 */
#include "scene/AreaSearch.h"

#include <gtest/gtest.h>

#include "platform/DebugDraw.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::Color;
using platform::Vector3;

class AreaSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        // A terrain of 4 x 4 units from (10, 0, 20).
        terrain = std::make_shared<AreaSearchTerrain>();
        // With Width 4 a square is one unit. Its index is the row from z times 4 plus the column
        // from x: (11, 0, 21) is column 1, row 1, so square 5.
        terrain->colliderBounds.SetMinMax({10, 0, 20}, {14, 1, 24});
        terrain->shaderName = "T4M 4 Textures";
        search.TerrainGo = terrain;
        search.Width = 4;
        // Grass is layer 0, rock 1, and the collider layer pond 2. The numbers 100, 101 and 7 are
        // what a query hands back as the build value.
        search.TerrainLayerNames = {{0, "grass", 100, UnSet}, {1, "rock", 101, UnSet}};
        search.ColliderLayerNames = {{2, "pond", 7, Fish, platform::GameObject::Create("pond")}};
    }
    void TearDown() override { platform::ResetProcessState(); }

    std::string Name(Vector3 p) {
        std::shared_ptr<platform::GameObject> go;
        int32_t build = -1;
        ColliderType kind = Guide;
        return search.GetTerrainLayerName(p, go, build, kind);
    }

    std::shared_ptr<AreaSearchTerrain> terrain;
    AreaSearch search;
};

TEST_F(AreaSearchTest, LayerOfATexel) {
    // Centre and size, so the area runs from 0 to 2 on x and z.
    const platform::Bounds bounds({1, 0, 1}, {2, 0, 2});
    struct Case {
        const char* what;
        Color first;
        std::optional<Color> second;
        int32_t layer;
    };
    const Case cases[] = {
        {"r and g equal: the lower layer", {0.4f, 0.4f, 0.1f, 0.1f}, std::nullopt, 0},
        {"alpha strongest", {0.1f, 0.2f, 0.3f, 0.4f}, std::nullopt, 3},
        {"second texture's red strongest", {0.3f, 0.1f, 0.1f, 0.1f}, Color{0.9f, 0.0f, 0.0f, 0.0f}, 4},
        {"second texture weaker", {0.9f, 0.1f, 0.1f, 0.1f}, Color{0.2f, 0.3f, 0.0f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        // All texels share one colour, so the result depends on the channels alone and not on
        // which texel is picked. Channels r, g, b, a are layers 0 to 3, and the second texture
        // continues at 4.
        const std::vector<Color> control(4, c.first);
        const std::vector<Color> control2 = c.second ? std::vector<Color>(4, *c.second) : std::vector<Color>();
        int32_t layer = -1;
        AreaSearch::SaveTerrainLayer(bounds, {0.5f, 0, 0.5f}, 2, control, control2, layer, 1);
        EXPECT_EQ(layer, c.layer) << c.what;
    }
    // Outside the texture the layer is left as it was.
    int32_t layer = 6;
    // Starts from 6, which no case above yields, so an unwanted write would show.
    AreaSearch::SaveTerrainLayer(bounds, {5, 0, 5}, 2, std::vector<Color>(4), {}, layer, 1);
    EXPECT_EQ(layer, 6);
}

TEST_F(AreaSearchTest, WindowSumsLetTheHigherLayerWinTies) {
    // 4 texels a row over 2 units: 2 texels per unit, a 2 x 2 window.
    const platform::Bounds bounds({1, 0, 1}, {2, 0, 2});
    std::vector<Color> control(16, Color{0, 0, 0, 0});
    control[0] = {0.4f, 0.4f, 0, 0};
    int32_t layer = -1;
    // Position 0.5 times 2 texels per unit is texel 1. The window around it takes in texel (0, 0),
    // the only one with colour, so red and green both sum to 0.4 and the tie goes to layer 1. The
    // single-texel read below settles the same tie the other way, for layer 0.
    AreaSearch::SaveTerrainLayer(bounds, {0.5f, 0, 0.5f}, 4, control, {}, layer, 2);  // texel (1, 1)
    EXPECT_EQ(layer, 1);
    AreaSearch::SaveTerrainLayer(bounds, {0.25f, 0, 0.25f}, 4, control, {}, layer, 1);  // texel (0, 0) alone
    EXPECT_EQ(layer, 0);
}

TEST_F(AreaSearchTest, SaveTerrainLayerInfoFillsEverySquare) {
    ControlTexture control{4, std::vector<Color>(16, Color{0, 1, 0, 0})};  // rock everywhere
    control.pixels[0] = {1, 0, 0, 0};                                      // grass at square (0, 0)
    terrain->control = control;
    // The direct call doesn't create the store and reports false. SaveTerrainLayerInfo creates it
    // and then fills it.
    EXPECT_FALSE(search.SaveTerrainLayer(false));  // no index yet
    search.SaveTerrainLayerInfo(false);
    ASSERT_TRUE(search.LayerIndex.has_value());
    EXPECT_EQ(*search.LayerIndex, (std::vector<int32_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    // Switching to lists drops the single-number store, so one form exists at a time.
    search.SaveTerrainLayerInfo(true);
    ASSERT_TRUE(search.LayerDatas.has_value());
    EXPECT_FALSE(search.LayerIndex.has_value());
    EXPECT_EQ((*search.LayerDatas)[0].Ids, std::vector<int32_t>{0});
    EXPECT_EQ((*search.LayerDatas)[5].Ids, std::vector<int32_t>{1});

    test::CapturedLog log;
    // The shader name the fixture sets is one the search accepts. Any other kind is expected to
    // produce this message about the terrain's shader name.
    terrain->shaderName = "Custom";
    search.SaveTerrainLayer(true);
    EXPECT_TRUE(log.Contains("请注意地表的shader名"));
}

TEST_F(AreaSearchTest, QueriesRoundHalvesToEvenSquares) {
    search.LayerIndex = std::vector<int32_t>(16, 0);
    search.SetLayerIndex(2, 1, false);  // square (2, 0): rock
    search.SetLayerIndex(1, 2, false);  // square (1, 0): the pond
    search.SetLayerIndex(3, 9, false);  // square (3, 0): a number beyond both lists
    EXPECT_EQ(Name({12.4f, 0, 20.0f}), "rock");
    EXPECT_EQ(Name({12.5f, 0, 20.0f}), "rock");   // 2.5 rounds to 2
    EXPECT_EQ(Name({11.5f, 0, 20.0f}), "rock");   // 1.5 rounds to 2
    EXPECT_EQ(Name({10.5f, 0, 20.0f}), "grass");  // 0.5 rounds to 0
    // -0.4 rounds to 0, so a point slightly left of the terrain still hits the first column. At
    // 9.4 the offset is -0.6, which rounds to -1 and is refused.
    EXPECT_EQ(Name({9.6f, 0, 20.0f}), "grass");
    EXPECT_EQ(Name({9.4f, 0, 20.0f}), "");   // left of the terrain
    EXPECT_EQ(Name({13.5f, 0, 20.0f}), "");  // 3.5 rounds to 4: past the row
    // Column 3 is a valid square, but its number 9 belongs to no layer, so the name is empty.
    EXPECT_EQ(Name({13.0f, 0, 20.0f}), "");

    std::shared_ptr<platform::GameObject> go;
    int32_t build = -1;
    ColliderType kind = UnSet;
    EXPECT_EQ(search.GetTerrainLayerName({11.0f, 0, 20.0f}, go, build, kind), "pond");
    EXPECT_EQ(go, search.ColliderLayerNames[0].Go);
    EXPECT_EQ(build, 7);
    EXPECT_EQ(kind, Fish);
    // Set to something else first, so the UnSet checked below must have been written by the query.
    kind = Guide;
    EXPECT_EQ(search.GetTerrainLayerName({12.0f, 0, 20.0f}, go, build, kind), "rock");
    EXPECT_EQ(build, 101);
    EXPECT_EQ(kind, UnSet);

    search.LayerIndex.reset();
    EXPECT_EQ(Name({12.0f, 0, 20.0f}), "");
}

TEST_F(AreaSearchTest, MultiLayerQueryListsTheCoveringAreas) {
    search.InitLayerDatas(4, 4);
    // 1 names rock and becomes the terrain info, each 2 adds a pond, and 5 lies beyond the three
    // known layers and is ignored. The repeated 2 is kept, hence two areas.
    for (int32_t id : {1, 2, 2, 5}) search.SetLayerIndex(5, id, true);
    std::vector<ColliderAreaData> areas;
    std::optional<TerrainLayerInfo> info;
    search.GetTerrainLayerInfos({11.0f, 0, 21.0f}, areas, info);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->LayerName, "rock");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].LayerName, "pond");

    std::vector<ColliderAreaData> none;
    std::optional<TerrainLayerInfo> noInfo;
    search.GetTerrainLayerInfos({10.0f, 0, 20.0f}, none, noInfo);  // square without ids
    search.GetTerrainLayerInfos({0.0f, 0, 0.0f}, none, noInfo);    // outside
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(noInfo.has_value());
}

TEST_F(AreaSearchTest, ErrorsAreLogged) {
    test::CapturedLog log;
    search.SetLayerIndex(0, 1, false);  // no index yet
    search.InitLayerDatas(2, 2);
    // A 2 x 2 store has squares 0 to 3, so 4 is the first index past the end.
    search.SetLayerIndex(4, 1, true);
    search.SetLayerIndex(-1, 1, true);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>(3, "out bound  layer index"));

    AreaSearch noTerrain;
    noTerrain.Start();
    EXPECT_TRUE(log.Contains("未指定地形"));
    search.Start();
    // Start takes the bounds over from the terrain.
    EXPECT_EQ(search.Bound.min(), (Vector3{10, 0, 20}));
}

TEST_F(AreaSearchTest, PolygonContainment) {
    AreaSearchCollider area;
    area.LayerIndex = 12;
    EXPECT_FALSE(area.ContainsPoint(Vector3{0, 0, 0}));  // no polygon
    // The corners lie at height 5 and the points tested at 0: height plays no part, just x and z.
    area.Points = {{0, 5, 0}, {4, 5, 0}, {4, 5, 4}, {0, 5, 4}};
    EXPECT_TRUE(area.ContainsPoint(Vector3{2, 0, 2}));
    EXPECT_TRUE(area.ContainsPoint(Vector3{0, 0, 2}));   // on the left edge
    EXPECT_FALSE(area.ContainsPoint(Vector3{4, 0, 2}));  // on the right edge
    // An end at the point's height counts as above it: the lower edge lies
    // outside, the upper edge inside.
    EXPECT_FALSE(area.ContainsPoint(Vector3{2, 0, 0}));
    EXPECT_TRUE(area.ContainsPoint(Vector3{2, 0, 4}));
    EXPECT_FALSE(area.ContainsPoint(Vector3{5, 0, 2}));
    EXPECT_EQ(area.GetLayerIndex({1, 0, 1}), 12);
    EXPECT_EQ(area.GetLayerIndex({-1, 0, 1}), -1);
    // A concave outline: the notch is outside.
    const std::vector<platform::Vector2> notch = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    // At height 3 the outline is crossed at x = 0, 0.67, 3.33 and 4. Two crossings lie on either
    // side of x = 2, an even number, so the point is outside.
    EXPECT_FALSE(AreaSearchCollider::ContainsPoint(notch, {2, 3}));
    EXPECT_TRUE(AreaSearchCollider::ContainsPoint(notch, {1, 1}));
}

TEST_F(AreaSearchTest, OutlineDrawing) {
    AreaSearchCollider area;
    area.Points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    auto& draw = platform::DebugDraw::GetInstance();
    area.DrawGizmos({10, 0, 0}, false);
    // Three points give three lines because the outline is closed. The start is the first point
    // moved by the offset and raised by 0.3.
    ASSERT_EQ(draw.Lines().size(), 3u);
    EXPECT_EQ(draw.Lines()[0].start, (Vector3{10, 0.3f, 0}));
    EXPECT_TRUE(draw.Lines()[0].color.Equals(Color::red));
    draw.Clear();
    area.InEditModel = true;
    // The selected point gets a cube of 12 lines, added to the two edges of the open outline.
    area.CurSelectPointIdx = 1;
    area.DrawGizmos({}, true);
    EXPECT_EQ(draw.Lines().size(), 2u + 12u);  // no closing edge; the cube's edges
    EXPECT_TRUE(draw.Lines()[0].color.Equals(Color::green));
}

}  // namespace
}  // namespace tolvane
