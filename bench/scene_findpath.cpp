/*
 * Times AStar::FindPath on a generated 256 x 256 cell map, once over routes that cross the whole
 * map and once over short ones. Map and routes come from fixed seeds and steps, so runs search the
 * same ground. The search is reached through static calls, so each benchmark calls Init with its
 * map before the first search and Release after the last. Routes are picked before timing starts,
 * as cell pairs, and turned into world positions at each call.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "scene/AStar.h"
#include "scene/TerrainBlocks.h"

namespace {

using tolvane::AStar;
using tolvane::SearchPath;
using tolvane::TerrainBlockData;

constexpr int kCells = 256;  // a 128 x 128 unit scene

// Gives the middle of a half-unit cell, away from its edges: cell 3 spans 1.5 to 2.0 and yields
// 1.75.
float World(int cell) { return cell * 0.5f + 0.25f; }

// Scattered 4 x 4 obstacles on about a fifth of the map, from a fixed seed,
// plus long walls with a few gaps so that most routes must search.
TerrainBlockData MakeMap() {
    TerrainBlockData block(nullptr, kCells / 2, kCells / 2);
    uint32_t seed = 0x2545F491u;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps by definition, which keeps the sequence the same everywhere;
        // the low bits of such a generator repeat quickly, so the shift drops them.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < 800; ++i) {
        // Corners fall in 0 to 251, so a 4-cell block ends at 254 at most and stays on the map.
        const int x0 = static_cast<int>(next() % (kCells - 4)), y0 = static_cast<int>(next() % (kCells - 4));
        for (int x = x0; x < x0 + 4; ++x)
            for (int y = y0; y < y0 + 4; ++y) block.SetTerrainBlock(x, y, 1);
    }
    // Walls stand at x = 32, 80, 128, 176 and 224, each left open at y 0-3, 64-67, 128-131 and
    // 192-195 unless a scattered block covers the gap.
    for (int wall = 32; wall < kCells; wall += 48)
        for (int y = 0; y < kCells; ++y)
            if (y % 64 > 3) block.SetTerrainBlock(wall, y, 1);
    return block;
}

// Start and end cells that are free, spread over the map.
std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> MakeRoutes(const TerrainBlockData& block) {
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> routes;
    uint32_t seed = 7;
    // Draws cells until one is free, with xMax exclusive; it would not return if the column range
    // had no free cell.
    const auto freeCell = [&](int xMin, int xMax) {
        for (;;) {
            seed = seed * 1103515245u + 12345u;
            const int x = xMin + static_cast<int>((seed >> 8) % static_cast<uint32_t>(xMax - xMin));
            seed = seed * 1103515245u + 12345u;
            const int y = static_cast<int>((seed >> 8) % kCells);
            if (!block.GetTerrainBlock(x, y)) return std::pair<int, int>{x, y};
        }
    };
    // Starts have x below 30 and goals x of 226 or more, so all five walls lie between them.
    for (int i = 0; i < 64; ++i) routes.push_back({freeCell(0, 30), freeCell(kCells - 30, kCells)});
    return routes;
}

// Mouse moves across the whole map: each iteration is one FindPath.
void BM_FindPath_AcrossMap(benchmark::State& state) {
    const TerrainBlockData block = MakeMap();
    AStar::Init(block);
    const auto routes = MakeRoutes(block);
    SearchPath path;
    size_t i = 0;
    int64_t cells = 0;
    for (auto _ : state) {
        const auto& [from, to] = routes[i++ % routes.size()];
        path.clear();
        benchmark::DoNotOptimize(
            AStar::FindPath(World(from.first), World(from.second), World(to.first), World(to.second), path));
        cells += static_cast<int64_t>(path.size());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cells/path"] = benchmark::Counter(static_cast<double>(cells) / state.iterations());
    AStar::Release();
}
BENCHMARK(BM_FindPath_AcrossMap)->Unit(benchmark::kMicrosecond);

// Short moves (up to 20 cells), the common case of clicking near the role.
void BM_FindPath_Short(benchmark::State& state) {
    const TerrainBlockData block = MakeMap();
    AStar::Init(block);
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> routes;
    // Each row offers six starts (x = 10, 47, up to 195), and goals stay within x 215 and y 251.
    // Starts at 121 and 158 have the walls at 128 and 176 in their way.
    for (int y = 10; y < kCells - 10 && routes.size() < 256; y += 3)
        for (int x = 10; x < kCells - 30 && routes.size() < 256; x += 37)
            if (!block.GetTerrainBlock(x, y) && !block.GetTerrainBlock(x + 20, y + 7))
                routes.push_back({{x, y}, {x + 20, y + 7}});
    SearchPath path;
    size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = routes[i++ % routes.size()];
        path.clear();
        benchmark::DoNotOptimize(
            AStar::FindPath(World(from.first), World(from.second), World(to.first), World(to.second), path));
    }
    state.SetItemsProcessed(state.iterations());
    AStar::Release();
}
BENCHMARK(BM_FindPath_Short)->Unit(benchmark::kMicrosecond);

}  // namespace
