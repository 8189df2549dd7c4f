#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/TerrainDetail.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/SceneComponents.h"  // Terrain
#include "platform/Terrain.h"

namespace tolvane::test {
namespace {

using platform::BoxCollider;
using platform::Vector3;

// A 10 × 10 unit terrain: one grass cell and one weight cell per unit, three
// texture layers, all weight on layer 0.
class TerrainDetailTest : public MapGenTest {
protected:
    void SetUp() override {
        MapGenTest::SetUp();
        auto terrain = std::make_shared<platform::Terrain>();
        terrain->terrainData = std::make_shared<platform::TerrainData>(Vector3{10, 5, 10}, 10, 2, 10, 3);
        platform::AlphaBlock base(10, 10, 3);
        for (int32_t x = 0; x < 10; ++x)
            for (int32_t z = 0; z < 10; ++z) base.at(x, z, 0) = 1.0f;
        terrain->terrainData->SetAlphamaps(0, 0, base);
        data = terrain->terrainData;
        platform::Terrain::SetActiveTerrain(terrain);
    }

    int32_t Density(int32_t row, int32_t col) const {
        return data->GetDetailLayer(0)[static_cast<size_t>(row * 10 + col)];
    }
    std::vector<float> Weights() const { return data->GetAlphamaps(0, 0, 10, 10).weights; }

    std::shared_ptr<platform::TerrainData> data;
};

// A footprint from (x0, z0) to (x1, z1).
BoxCollider Footprint(float x0, float z0, float x1, float z1) {
    return BoxCollider({(x0 + x1) / 2, 0, (z0 + z1) / 2}, {x1 - x0, 1, z1 - z0});
}

TEST_F(TerrainDetailTest, GrassRingAroundTheFootprintClearedUnderIt) {
    TerrainDetail& detail = TerrainDetail::GetInstance();
    detail.PlantGrass(Footprint(2, 2, 4, 4), 1, 1, 0);
    EXPECT_EQ(Density(1, 1), 1);
    EXPECT_EQ(Density(5, 5), 1);
    EXPECT_EQ(Density(3, 3), 0);  // under the footprint
    EXPECT_EQ(Density(6, 6), 0);  // beyond the ring
    EXPECT_EQ(detail.PlantInfos.at(1 * 10 + 1).iPlantedCount, 1);
}

TEST_F(TerrainDetailTest, CellOfTwoBuildingsKeepsGrassUntilItsCountFallsToZero) {
    TerrainDetail& detail = TerrainDetail::GetInstance();
    detail.PlantGrass(Footprint(2, 2, 4, 4), 1, 1, 0);  // columns 1 to 5
    detail.PlantGrass(Footprint(5, 2, 7, 4), 2, 1, 0);  // columns 4 to 8
    ASSERT_EQ(detail.PlantInfos.at(1 * 10 + 4).iPlantedCount, 2);

    // Building 1 plants elsewhere: the shared cell keeps its grass, its own go.
    detail.PlantGrass(Footprint(7, 7, 8, 8), 1, 0, 0);
    EXPECT_EQ(Density(1, 4), 1);
    EXPECT_EQ(detail.PlantInfos.at(1 * 10 + 4).iPlantedCount, 1);
    EXPECT_EQ(detail.PlantInfos.at(1 * 10 + 4).BuildIDs, (std::vector<uint64_t>{2}));
    EXPECT_EQ(Density(1, 1), 0);
    EXPECT_FALSE(detail.PlantInfos.contains(1 * 10 + 1));

    // Building 2 moves too: now nobody holds it.
    detail.PlantGrass(Footprint(0, 8, 1, 9), 2, 0, 0);
    EXPECT_EQ(Density(1, 4), 0);
    EXPECT_FALSE(detail.PlantInfos.contains(1 * 10 + 4));
}

TEST_F(TerrainDetailTest, NewFootprintClearsACellOfOneOtherBuildingButNotOfTwo) {
    TerrainDetail& detail = TerrainDetail::GetInstance();
    detail.PlantGrass(Footprint(2, 2, 4, 4), 1, 1, 0);  // ring over rows and columns 1 to 5
    detail.PlantGrass(Footprint(5, 2, 7, 4), 2, 1, 0);  // ring over columns 4 to 8
    ASSERT_EQ(detail.PlantInfos.at(1 * 10 + 3).iPlantedCount, 1);
    ASSERT_EQ(detail.PlantInfos.at(1 * 10 + 4).iPlantedCount, 2);

    // Building 3 stands on row 1, columns 3 to 5.
    detail.PlantGrass(Footprint(2.5f, 0.5f, 5.5f, 1.5f), 3, 0, 0);
    EXPECT_EQ(Density(1, 3), 0);
    EXPECT_FALSE(detail.PlantInfos.contains(1 * 10 + 3));
    for (const int32_t col : {4, 5}) {
        EXPECT_EQ(Density(1, col), 1) << col;
        EXPECT_EQ(detail.PlantInfos.at(1 * 10 + col).iPlantedCount, 1) << col;
    }
    // Its own ring: row 0 and the column left of it.
    EXPECT_EQ(Density(0, 2), 1);
    EXPECT_EQ(detail.BuildPlanted.at(3),
              (std::vector<int32_t>{0 * 10 + 2, 0 * 10 + 3, 0 * 10 + 4, 0 * 10 + 5, 1 * 10 + 2}));
}

TEST_F(TerrainDetailTest, PaintingTwiceLeavesOneSetOfStamps) {
    TerrainDetail& detail = TerrainDetail::GetInstance();
    const BoxCollider house = Footprint(3, 3, 6, 6);
    const std::vector<float> before = Weights();

    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(1));
    detail.PaintTerrain(house, 9, 1.5f, 0.0f, 1.0f);
    const std::vector<float> once = Weights();
    const size_t stamps = detail.TerrainBrushes.at(9).size();
    EXPECT_EQ(stamps, 8u);  // the outer ring of 3 × 3
    EXPECT_NE(once, before);

    // Painting again (other draws) first undoes the first set; with the same
    // draws as the first time the terrain is as after one paint.
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(2));
    detail.PaintTerrain(house, 9, 1.5f, 0.0f, 1.0f);
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(1));
    detail.PaintTerrain(house, 9, 1.5f, 0.0f, 1.0f);
    EXPECT_EQ(Weights(), once);
    EXPECT_EQ(detail.TerrainBrushes.at(9).size(), stamps);

    detail.Recover();
    EXPECT_EQ(Weights(), before);
}

TEST_F(TerrainDetailTest, BoxesNarrowerThanAGridStepPaintNothingAndOneRowStampsEveryColumn) {
    TerrainDetail& detail = TerrainDetail::GetInstance();
    const std::vector<float> before = Weights();
    detail.PaintTerrain(Footprint(3, 3, 6, 3.5f), 1, 1.5f, 0.0f, 1.0f);  // 0.5 deep
    detail.PaintTerrain(Footprint(3, 3, 3.5f, 6), 2, 1.5f, 0.0f, 1.0f);  // 0.5 wide
    EXPECT_EQ(Weights(), before);
    EXPECT_TRUE(detail.TerrainBrushes.at(1).empty());
    EXPECT_TRUE(detail.TerrainBrushes.at(2).empty());

    detail.PaintTerrain(Footprint(2, 3, 6, 4.5f), 3, 1.0f, 0.0f, 1.0f);  // one row of four
    EXPECT_EQ(detail.TerrainBrushes.at(3).size(), 4u);
}

TEST_F(TerrainDetailTest, NoTerrainChangesNothing) {
    platform::Terrain::SetActiveTerrain(nullptr);
    TerrainDetail& detail = TerrainDetail::GetInstance();
    detail.PlantGrass(Footprint(2, 2, 4, 4), 1, 1, 0);
    detail.PaintTerrain(Footprint(2, 2, 4, 4), 1, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(detail.PlantInfos.empty());
    EXPECT_TRUE(detail.TerrainBrushes.empty());
}

}  // namespace
}  // namespace tolvane::test
