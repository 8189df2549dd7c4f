#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/NumberText.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/GameObject.h"

namespace {

using tolvane::AutoSceneCfgInfo;
using tolvane::MapGenerator;
using tolvane::MeshGenerator;

struct Generator {
    explicit Generator(int32_t width) {
        auto cfg = std::make_shared<AutoSceneCfgInfo>();
        cfg->m_iWidth = width;
        gen.SetMapMeshCfg(cfg);
        gen.useRandomSeed = false;
    }
    std::shared_ptr<tolvane::platform::GameObject> object = tolvane::platform::GameObject::Create("MapGenerator");
    MapGenerator& gen = object->AddComponent<MapGenerator>();
    MeshGenerator& mesh = object->AddComponent<MeshGenerator>();
};

// Map cells a second: flat from side to side when the work is linear in the area.
void CountCells(benchmark::State& state) {
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(state.range(0) * state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

// A new cave per iteration, each from its own seed text: fill, smoothing,
// regions, passages, framing and the ground tiles. Arg: cells per side (50 is
// the default map, 100 four times its area, 200 four times its side).
void BM_CreateCave(benchmark::State& state) {
    Generator g(static_cast<int32_t>(state.range(0)));
    int64_t n = 0;
    for (auto _ : state) {
        g.gen.seed = "cave " + tolvane::IntToString(n++);
        benchmark::DoNotOptimize(g.gen.CreateMap(nullptr));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["maps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    CountCells(state);
}
BENCHMARK(BM_CreateCave)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// Rebuilding a saved cave: framing and ground tiles, no layout steps.
void BM_RecoverCave(benchmark::State& state) {
    Generator g(static_cast<int32_t>(state.range(0)));
    g.gen.seed = "saved cave";
    g.gen.CreateMap(nullptr);
    const auto saved = g.gen.GetSavedGrid();
    std::shared_ptr<tolvane::MapGameObjeInfoList> decorations;
    for (auto _ : state) benchmark::DoNotOptimize(g.gen.RecoverMap(4, 2, saved, nullptr, nullptr, decorations));
    state.SetItemsProcessed(state.iterations());
    state.counters["maps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    CountCells(state);
}
BENCHMARK(BM_RecoverCave)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
