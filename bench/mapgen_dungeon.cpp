#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace {

using tolvane::DungeonMap;
using tolvane::Generator2D;

// A new room dungeon per iteration: room placement, triangulation, spanning
// tree, hallway draws and routing, then the walls, wall mesh and spot pool. Arg: cells per side; the room attempts
// grow with the side (10 on the default 10 × 10 map), rooms up to 2 cells.
void BM_CreateDungeon(benchmark::State& state) {
    const auto side = static_cast<int32_t>(state.range(0));
    auto object = tolvane::platform::GameObject::Create("MapGenerator2D");
    Generator2D& gen = object->AddComponent<Generator2D>();
    DungeonMap& map = object->AddComponent<DungeonMap>();
    gen.roomMaxSize = {1, 3};
    // Wall templates around one tile of side 2.
    DungeonMap::MapCfg cfg;
    const tolvane::platform::Vector3 at[8] = {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1},  {1, 0, 1},
                                              {1, 0, 0},  {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}};
    for (size_t d = 0; d < 8; ++d)
        cfg.walls[d] = {"Wall", at[d], tolvane::platform::Bounds({0, 0, 0}, {0.2f, 1, 0.2f}), nullptr};
    map.MapCfgs = {cfg};
    tolvane::platform::SetRandomSource(std::make_shared<tolvane::platform::SeededRandomSource>(7));
    for (auto _ : state) benchmark::DoNotOptimize(map.CreateMap(0, {side, side}, side, 0.125f));
    state.SetItemsProcessed(state.iterations());
    state.counters["rooms"] = static_cast<double>(gen.rooms.size());
    state.counters["hallways"] = static_cast<double>(gen.selectedEdges.size());
    tolvane::platform::SetRandomSource(nullptr);
}
BENCHMARK(BM_CreateDungeon)->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

// The walkable path of a cave ground: runs, clustering and the merge of the
// pieces into one band. Arg: cells per side (50 is the default map); each
// doubling of the side should cost about four times as much.
void BM_WalkablePath(benchmark::State& state) {
    auto object = tolvane::platform::GameObject::Create("MapGenerator");
    auto& gen = object->AddComponent<tolvane::MapGenerator>();
    object->AddComponent<tolvane::MeshGenerator>();
    auto cfg = std::make_shared<tolvane::AutoSceneCfgInfo>();
    cfg->m_iWidth = static_cast<int32_t>(state.range(0));
    gen.SetMapMeshCfg(cfg);
    gen.useRandomSeed = false;
    gen.seed = "path";
    if (!gen.CreateMap(nullptr)) {
        state.SkipWithError("no cave");
        return;
    }
    const auto data = gen.GetMeshData();
    size_t tiles = 0;
    for (auto _ : state) {
        tolvane::MeshGenerator::TileList path;
        tolvane::MeshGenerator::WalkableFilter(*data, path, 5, true);
        tiles = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["path_tiles"] = static_cast<double>(tiles);
    // Map cells a second: flat from side to side when the work is linear in the area.
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(state.range(0) * state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WalkablePath)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
