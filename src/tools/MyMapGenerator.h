#pragma once

#include <cstdint>
#include <vector>

#include "mapgen/TileMeshData.h"
#include "platform/GameObject.h"

namespace tolvane {

// A test bench for the cave generator: placed on the generator object of a
// working scene, it draws one on-screen button that generates a new cave
// map with its own size settings. It also builds two mesh buffers on its
// own: a flat-cell terrain from a height map and a fixed test quad.
class MyMapGenerator : public platform::Component {
public:
    // Fixed for the bench: the frame around the cave and the walkable margin.
    static constexpr int32_t kBorderSize = 4;
    static constexpr int32_t kWalkableExpand = 2;

    float squareSize = 1.0f;
    int32_t width = 50;
    int32_t height = 50;

    // The button "GenMap" at (0, 0), 100 x 100; pressed, it generates.
    void OnGUI();
    // Sets the generator on the same object up with the bench's sizes and
    // makes a map without a settings record; nothing without a generator.
    void GenerateMap();

    // One flat quad per cell, at the height of the cell's own sample
    // (heightMap[x][y], w x h samples). The grid is centred on half the
    // sample count, which is not scaled by the square size.
    static MeshData GenerateTerrainMesh(const std::vector<std::vector<float>>& heightMap, float s);
    // A 100 x 100 quad in the x-y plane with its texture coordinates.
    static void Test(MeshData& meshData);
};

}  // namespace tolvane
