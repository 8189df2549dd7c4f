#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/GameObject.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace tolvane::test {

// Every map test starts and ends with a clean process, the default random
// source and a fresh clock.
class MapGenTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    static void Clean() {
        platform::ResetProcessState();
        platform::SetRandomSource(nullptr);
        platform::Time::ResetInstance();
    }
};

// The map-generator object: the cave generator with its mesh builder.
struct GeneratorObject {
    std::shared_ptr<platform::GameObject> object = platform::GameObject::Create("ProducalMapGenerator");
    MapGenerator& gen = object->AddComponent<MapGenerator>();
    MeshGenerator& mesh = object->AddComponent<MeshGenerator>();
};

// A grid from rows of text, '#' wall and '.' floor; row r of the text is y = r,
// character c is x = c.
inline std::shared_ptr<IntGrid> GridFromText(const std::vector<std::string>& rows) {
    auto grid = std::make_shared<IntGrid>(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            (*grid)(static_cast<int32_t>(x), static_cast<int32_t>(y)) = rows[y][x] == '#' ? 1 : 0;
    return grid;
}

// Sets every cell of the rectangle [x0, x1] × [y0, y1] to value.
inline void FillRect(IntGrid& grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t value) {
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y) grid(x, y) = value;
}

}  // namespace tolvane::test
