/*
 * Checks the bench component that draws one button for generating a map, and the two static
 * helpers that build meshes from given data. The button tests drive the on-screen interface by
 * hand: a press is queued, a frame is begun and OnGUI then draws the button and acts on the press.
 * The mesh tests need no object and compare vertices, triangle indices and grid sizes with values
 * that can be worked out on paper.
 */
#include "tools/MyMapGenerator.h"

#include <gtest/gtest.h>

#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/OnScreenGui.h"
#include "platform/ProcessState.h"

namespace tolvane::test {
namespace {

using platform::OnScreenGui;
using platform::Vector3;

class MyMapGeneratorTest : public ::testing::Test {
protected:
    // Presses and drawn elements are kept by the process, so each test starts and ends with a
    // reset.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(MyMapGeneratorTest, TheButtonMakesAMapWithTheBenchSettings) {
    auto object = platform::GameObject::Create("ProducalMapGenerator");
    auto& gen = object->AddComponent<MapGenerator>();
    object->AddComponent<MeshGenerator>();
    auto& bench = object->AddComponent<MyMapGenerator>();

    // A frame has to be open before OnGUI draws, and Find then looks among the elements drawn in
    // it.
    OnScreenGui::BeginFrame();
    bench.OnGUI();
    const auto* button = OnScreenGui::Find(platform::GuiElement::Kind::Button, "GenMap");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rect, (platform::Rect{0.0f, 0.0f, 100.0f, 100.0f}));
    EXPECT_EQ(gen.map, nullptr);  // drawn, not pressed

    // The press is given before the frame in which it takes effect: the OnGUI call after the next
    // BeginFrame sees it, fills in the settings and generates.
    OnScreenGui::Press("GenMap");
    OnScreenGui::BeginFrame();
    bench.OnGUI();
    EXPECT_EQ(gen.width, 50);
    EXPECT_EQ(gen.height, 50);
    EXPECT_FLOAT_EQ(gen.SquareSize, 1.0f);
    EXPECT_EQ(gen.borderSize, 4);
    EXPECT_EQ(gen.WalkableGridExpandWidth, 2);
    ASSERT_NE(gen.map, nullptr);
    EXPECT_EQ(gen.map->GetLength(0), 50);
    EXPECT_EQ(gen.map->GetLength(1), 50);
}

TEST_F(MyMapGeneratorTest, WithoutAGeneratorTheButtonDoesNothing) {
    auto object = platform::GameObject::Create("bench");
    auto& bench = object->AddComponent<MyMapGenerator>();
    OnScreenGui::Press("GenMap");
    OnScreenGui::BeginFrame();
    // Passing means that the press is handled without a generator on the object, and that none is
    // added to make up for it.
    bench.OnGUI();
    EXPECT_EQ(object->GetComponent<MapGenerator>(), nullptr);
}

TEST_F(MyMapGeneratorTest, TwoByTwoSamplesGiveOneQuadAtTheFirstSampleHeight) {
    const std::vector<std::vector<float>> heights = {{3.0f, 9.0f}, {7.0f, 11.0f}};  // [x][y]
    const MeshData mesh = MyMapGenerator::GenerateTerrainMesh(heights, 1.0f);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The cell is 1 wide and centred, so x runs from -0.5 to 0.5 while z starts at 0.5 and goes
    // down. The corners take the height 3 of sample [0][0]; the samples 9, 7 and 11 only mark the
    // far edges.
    EXPECT_EQ(mesh.vertices[0], (Vector3{-0.5f, 3.0f, 0.5f}));
    EXPECT_EQ(mesh.vertices[1], (Vector3{0.5f, 3.0f, 0.5f}));
    EXPECT_EQ(mesh.vertices[2], (Vector3{-0.5f, 3.0f, -0.5f}));
    EXPECT_EQ(mesh.vertices[3], (Vector3{0.5f, 3.0f, -0.5f}));
    // Both triangles share the diagonal from vertex 0 to vertex 3.
    EXPECT_EQ(mesh.triangles, (std::vector<int32_t>{0, 3, 2, 0, 1, 3}));
    EXPECT_FLOAT_EQ(mesh.m_fSquareSize, 1.0f);
    EXPECT_EQ(mesh.m_iGridRows, 2);
    EXPECT_EQ(mesh.m_iGridCols, 2);
}

TEST_F(MyMapGeneratorTest, EachCellTakesItsOwnSampleAndTheCentringIsNotScaled) {
    // 3 x 2 samples: two cells side by side; x is the first index.
    const std::vector<std::vector<float>> heights = {{1.0f, 0.0f}, {2.0f, 0.0f}, {4.0f, 0.0f}};
    const MeshData mesh = MyMapGenerator::GenerateTerrainMesh(heights, 2.0f);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Half of w - 1 = 1 and of h - 1 = 0.5, then steps of 2.
    EXPECT_EQ(mesh.vertices[0], (Vector3{-1.0f, 1.0f, 0.5f}));
    // The far corner of the first cell: x is -1 + 2 = 1 and z is 0.5 - 2 = -1.5.
    EXPECT_EQ(mesh.vertices[3], (Vector3{1.0f, 1.0f, -1.5f}));
    // Vertices are not shared between cells. This one has the same x and z as vertex 1 but the
    // height 2 of its own sample, which leaves a step between the cells.
    EXPECT_EQ(mesh.vertices[4], (Vector3{1.0f, 2.0f, 0.5f}));
    EXPECT_EQ(mesh.vertices[7], (Vector3{3.0f, 2.0f, -1.5f}));
    // The second cell repeats the first cell's pattern with 4 added to each index.
    EXPECT_EQ(mesh.triangles, (std::vector<int32_t>{0, 3, 2, 0, 1, 3, 4, 7, 6, 4, 5, 7}));
    // Rows count the second index and columns the first, in samples and not in cells.
    EXPECT_EQ(mesh.m_iGridRows, 2);
    EXPECT_EQ(mesh.m_iGridCols, 3);
}

TEST_F(MyMapGeneratorTest, TheTestQuadIsAHundredUnitsWide) {
    // Starts without room for any grid, so the vertices, triangles and texture coordinates checked
    // below come from the call itself.
    MeshData mesh(0, 0);
    MyMapGenerator::Test(mesh);
    EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}}));
    EXPECT_EQ(mesh.triangles, (std::vector<int32_t>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(mesh.uvs[0], (std::vector<platform::Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

}  // namespace
}  // namespace tolvane::test
