#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "mapgen/MapGenObjects.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/GameObject.h"
#include "scene/SceneManager.h"
#include "support/DoublingCheck.h"

// The bytes the heap holds for this program, and the most it held since the
// last reset: every allocation of the process passes here (the map builds
// run on the main thread alone while a figure is taken).
std::size_t g_live = 0;
std::size_t g_peak = 0;

void* Counted(void* p) {
    if (!p) throw std::bad_alloc();
    g_live += malloc_usable_size(p);
    g_peak = std::max(g_peak, g_live);
    return p;
}
void Uncounted(void* p) noexcept {
    if (!p) return;
    g_live -= malloc_usable_size(p);
    std::free(p);
}

// The counting pair is malloc and free underneath new and delete; under the
// address sanitizer that pairing is what it reports as a mismatch.
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }

void* operator new(std::size_t n) { return Counted(std::malloc(n ? n : 1)); }
void* operator new[](std::size_t n) { return Counted(std::malloc(n ? n : 1)); }
void* operator new(std::size_t n, std::align_val_t a) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(a),
                                      (n + static_cast<std::size_t>(a) - 1) & ~(static_cast<std::size_t>(a) - 1)));
}
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { Uncounted(p); }
void operator delete(void* p, std::align_val_t) noexcept { Uncounted(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Uncounted(p); }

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
BENCHMARK(BM_CreateCave)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_RecoverCave)->Arg(50)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

// The seeds of the walkable path's caves: 0 is the seed of the other
// doubling checks, 1 to 4 further ones.
std::string PathSeed(int64_t k) { return k == 0 ? "doubling" : "doubling " + tolvane::IntToString(k); }

// The walkable path of one cave (the selection of tiles to paint and the
// joining of its pieces), on its own, one path an iteration. Run for one
// iteration under callgrind, collecting inside WalkableFilter, it counts one
// cave's path twice (the cave's build makes it too): each seed's figure at
// each side. Args: cells per side, the seed (PathSeed).
void BM_WalkablePath(benchmark::State& state) {
    Generator g(static_cast<int32_t>(state.range(0)));
    g.gen.seed = PathSeed(state.range(1));
    state.SetLabel("seed \"" + g.gen.seed + "\"");
    if (!g.gen.CreateMap(nullptr)) {
        state.SkipWithError("no cave");
        return;
    }
    const auto data = g.gen.GetMeshData();
    for (auto _ : state) {
        tolvane::MeshGenerator::TileList path;
        tolvane::MeshGenerator::WalkableFilter(*data, path, 5, true);
        benchmark::DoNotOptimize(path.data());
    }
    CountCells(state);
}
BENCHMARK(BM_WalkablePath)->ArgsProduct({{400, 800}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMillisecond);

// The cave, its restore and its walkable path from side 100 to 400 or 800, each side
// built in every round (bench/support/DoublingCheck.h): "x200" ... "x800" are
// each side's time over the side before, 4 when the work is linear in the
// area. One generator per side, so that each build takes over the memory of
// the build of its own side before it, as a map does in the game.
struct Sides {
    explicit Sides(const std::vector<int32_t>& sides, const std::string& seed = "doubling") {
        for (const int32_t side : sides) {
            auto& g = generators.emplace_back(std::make_unique<Generator>(side));
            g->gen.seed = seed;
            if (!g->gen.CreateMap(nullptr)) ok = false;
            saved.push_back(g->gen.GetSavedGrid());
        }
    }
    size_t Index(int32_t side, const std::vector<int32_t>& sides) const {
        return static_cast<size_t>(std::find(sides.begin(), sides.end(), side) - sides.begin());
    }
    std::vector<std::unique_ptr<Generator>> generators;
    std::vector<std::shared_ptr<tolvane::IntGrid>> saved;
    bool ok = true;
};

void BM_CaveDoubling(benchmark::State& state) {
    tolvane::bench::DoublingCheck growth(tolvane::bench::DoublingCheck::UpTo(state.range(0)));
    Sides sides(growth.Sides());
    int64_t n = 0;
    for (auto _ : state) {
        growth.Round([&](int32_t side) {
            Generator& g = *sides.generators[sides.Index(side, growth.Sides())];
            g.gen.seed = "cave " + tolvane::IntToString(n++);
            benchmark::DoNotOptimize(g.gen.CreateMap(nullptr));
        });
    }
    growth.Report(state, "the cave");
}
BENCHMARK(BM_CaveDoubling)->Arg(400)->Arg(800)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RecoverCaveDoubling(benchmark::State& state) {
    tolvane::bench::DoublingCheck growth(tolvane::bench::DoublingCheck::UpTo(state.range(0)));
    Sides sides(growth.Sides());
    std::shared_ptr<tolvane::MapGameObjeInfoList> decorations;
    for (auto _ : state) {
        growth.Round([&](int32_t side) {
            const size_t k = sides.Index(side, growth.Sides());
            benchmark::DoNotOptimize(
                sides.generators[k]->gen.RecoverMap(4, 2, sides.saved[k], nullptr, nullptr, decorations));
        });
    }
    growth.Report(state, "the cave's restore");
}
BENCHMARK(BM_RecoverCaveDoubling)->Arg(400)->Arg(800)->Iterations(3)->Unit(benchmark::kMillisecond);

// The walkable path's growth on five caves: the first argument is the largest
// side, the second the seed (see PathSeed); the label names the seed, so each
// line of the output is one cave.
void BM_WalkablePathDoubling(benchmark::State& state) {
    tolvane::bench::DoublingCheck growth(tolvane::bench::DoublingCheck::UpTo(state.range(0)));
    const std::string seed = PathSeed(state.range(1));
    Sides sides(growth.Sides(), seed);
    state.SetLabel("seed \"" + seed + "\"");
    if (!sides.ok) {
        state.SkipWithError("no cave");
        return;
    }
    for (auto _ : state) {
        growth.Round([&](int32_t side) {
            const auto data = sides.generators[sides.Index(side, growth.Sides())]->gen.GetMeshData();
            tolvane::MeshGenerator::TileList path;
            tolvane::MeshGenerator::WalkableFilter(*data, path, 5, true);
            benchmark::DoNotOptimize(path.data());
        });
    }
    growth.Report(state, "the walkable path (seed \"" + seed + "\")");
}
BENCHMARK(BM_WalkablePathDoubling)
    ->ArgsProduct({{400, 800}, {0, 1, 2, 3, 4}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// A generated map as the game makes it, then its restore (the return to it),
// on a generator of its own: the time of both and the heap's peak above what
// was held before ("peak_MB"), and what the generator keeps afterwards
// ("kept_MB", the map standing between visits). Arg: cells per side.
void BM_CaveWithRestorePeak(benchmark::State& state) {
    const auto side = static_cast<int32_t>(state.range(0));
    double best = 0.0;
    std::size_t peak = 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        const std::size_t before = g_live;
        g_peak = g_live;
        const auto t0 = std::chrono::steady_clock::now();
        {
            Generator g(side);
            g.gen.seed = "doubling";
            const bool made = g.gen.CreateMap(nullptr);
            std::shared_ptr<tolvane::MapGameObjeInfoList> decorations;
            const bool back = made && g.gen.RecoverMap(4, 2, g.gen.GetSavedGrid(), nullptr, nullptr, decorations);
            benchmark::DoNotOptimize(back);
            kept = g_live - before;
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - t0;
        best = best == 0.0 ? spent.count() : std::min(best, spent.count());
        peak = std::max(peak, g_peak - before);
    }
    state.counters["best_ms"] = best;
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["kept_MB"] = static_cast<double>(kept) / (1024.0 * 1024.0);
    state.counters["peak_B_cell"] = static_cast<double>(peak) / (static_cast<double>(side) * side);
}
BENCHMARK(BM_CaveWithRestorePeak)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Iterations(2)->Unit(benchmark::kMillisecond);

// What a generated map takes from the heap, counted from the start of the
// program (run one side per process for clean figures: --benchmark_filter=
// BM_CaveHeapFromStart/800): "peak_MB" the most the program's new held
// while the cave and its restore were built, "held_MB" what it holds with the map
// standing, "left_MB" what it still holds once the generator is gone. A map
// the player has left holds nothing: more than kLeftBudget left over what was
// held before the build fails the run, and so does a peak over
// kPeakBytesPerCell a cell. Arg: cells per side.
constexpr std::size_t kLeftBudget = std::size_t{1} << 20;

// The most a map cell may cost at the peak of its build, counted from the
// start of the program.
[[maybe_unused]] constexpr double kPeakBytesPerCell = 1024.0;

// The error of a peak over kPeakBytesPerCell, or nothing; it carries the
// run's figures, which a failed benchmark does not show. Without
// optimisation the allocator's figures are those of the same code, but the
// judgement belongs to the optimised build, as the other budgets'.
std::string PeakOverBudget([[maybe_unused]] benchmark::State& state, [[maybe_unused]] std::size_t peak,
                           [[maybe_unused]] int32_t side) {
#if defined(__OPTIMIZE__)
    const double perCell = static_cast<double>(peak) / (static_cast<double>(side) * side);
    if (perCell > kPeakBytesPerCell) {
        std::string error = "the cave of side " + tolvane::IntToString(side) + " peaks at " +
                            tolvane::IntToString(static_cast<int64_t>(perCell)) + " bytes a cell (" +
                            tolvane::IntToString(static_cast<int64_t>(peak >> 20)) + " MiB), at most " +
                            tolvane::IntToString(static_cast<int64_t>(kPeakBytesPerCell)) + ":";
        for (const auto& [name, counter] : state.counters) {
            char value[32];
            std::snprintf(value, sizeof value, "%.2f", static_cast<double>(counter.value));
            error += " " + name + "=" + value;
        }
        return error;
    }
#else
    state.SetLabel("the peak is judged in an optimised build only");
#endif
    return {};
}

// Blocks in the heap's arenas and those the allocator mapped on their own
// (every large one).
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_CaveHeapFromStart(benchmark::State& state) {
    const auto side = static_cast<int32_t>(state.range(0));
    std::size_t before = 0;
    std::size_t peak = 0;
    std::size_t held = 0;
    std::size_t left = 0;
    for (auto _ : state) {
        before = HeapInUse();
        g_peak = g_live;
        {
            Generator g(side);
            g.gen.seed = "doubling";
            const bool made = g.gen.CreateMap(nullptr);
            std::shared_ptr<tolvane::MapGameObjeInfoList> decorations;
            const bool back = made && g.gen.RecoverMap(4, 2, g.gen.GetSavedGrid(), nullptr, nullptr, decorations);
            benchmark::DoNotOptimize(back);
            held = HeapInUse();
        }
        left = HeapInUse();
        peak = g_peak;
    }
    const double mib = 1024.0 * 1024.0;
    state.counters["peak_MB"] = static_cast<double>(peak) / mib;
    state.counters["held_MB"] = static_cast<double>(held) / mib;
    state.counters["left_MB"] = static_cast<double>(left) / mib;
    state.counters["before_MB"] = static_cast<double>(before) / mib;
    state.counters["peak_B_cell"] = static_cast<double>(peak) / (static_cast<double>(side) * side);
    if (left > before + kLeftBudget) {
        const std::string error =
            ("peak " + tolvane::IntToString(static_cast<int64_t>(peak >> 20)) + " MiB, held " +
             tolvane::IntToString(static_cast<int64_t>(held >> 20)) + " MiB: the cave of side " +
             tolvane::IntToString(side) + " is over its heap budget once its " +
             "generator is gone: " + tolvane::IntToString(static_cast<int64_t>((left - before) >> 10)) +
             " KiB left, at most " + tolvane::IntToString(static_cast<int64_t>(kLeftBudget >> 10)) + " KiB");
        state.SkipWithError(error.c_str());
        return;
    }
    if (const std::string error = PeakOverBudget(state, peak, side); !error.empty()) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_CaveHeapFromStart)->Arg(400)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

// A generated map on the game's road, counted from the start of the program
// (one side per process: --benchmark_filter=BM_CaveLeftFromStart/800): the
// start-up's generator object, which lives for the process, builds the cave
// and the scene manager saves it as the game does ("peak_MB" the most the
// program's new held meanwhile, "held_MB" the heap with the map standing);
// the player leaves for a scene of its own, and the map is let go
// ("left_MB", its save still held); the return rebuilds it from the save
// ("return_peak_MB") and the player leaves again. Then the save is dropped
// too ("gone_MB"): what it held is "save_MB". Anything of the map left
// beside its save (more than kLeftBudget over the heap before the build)
// fails the run, and so does a peak of the build or of the return over
// kPeakBytesPerCell a cell. Arg: cells per side.
void BM_CaveLeftFromStart(benchmark::State& state) {
    const auto side = static_cast<int32_t>(state.range(0));
    tolvane::SceneManager& scenes = tolvane::SceneManager::GetInstance();
    const tolvane::MapGenObjects objects = tolvane::RegisterMapGenerators();
    scenes.InitMeshGenrator();
    auto& gen = *objects.cave->GetComponent<MapGenerator>();
    auto cfg = std::make_shared<AutoSceneCfgInfo>();
    cfg->m_iWidth = side;
    gen.SetMapMeshCfg(cfg);
    gen.useRandomSeed = false;
    gen.seed = "doubling";
    std::size_t before = 0;
    std::size_t peak = 0;
    std::size_t held = 0;
    std::size_t left = 0;
    std::size_t returnPeak = 0;
    std::size_t leftAgain = 0;
    std::size_t gone = 0;
    bool built = false;
    // The player goes to a scene that is no generated map (a fight's).
    const auto leave = [&] {
        scenes.m_bReCreateMap = false;
        scenes.LeaveGeneratedMap(false);
    };
    for (auto _ : state) {
        before = HeapInUse();
        g_peak = g_live;
        built = gen.CreateMap(nullptr);
        scenes.SaveAutoMapInfo("doubling");
        peak = g_peak;
        held = HeapInUse();
        leave();
        left = HeapInUse();
        const std::shared_ptr<tolvane::SavedMapInfo> saved = scenes.m_savedMapInfo;
        g_peak = g_live;
        built =
            built && gen.RecoverMap(cfg->m_iBorderWidth, cfg->WalkableGridExpandWidth, saved->m_map,
                                    saved->m_iBaseBrushBlock, saved->m_brushNoiseMap, saved->m_lstBorderGameObjects);
        scenes.SaveAutoMapInfo("doubling");
        returnPeak = g_peak;
        leave();
        leftAgain = HeapInUse();
        saved->Clear();
        gone = HeapInUse();
    }
    const double mib = 1024.0 * 1024.0;
    const auto figure = [&](const char* name, std::size_t bytes) {
        state.counters[name] = static_cast<double>(bytes) / mib;
    };
    figure("before_MB", before);
    figure("peak_MB", peak);
    figure("held_MB", held);
    figure("left_MB", left);
    figure("return_peak_MB", returnPeak);
    figure("save_MB", leftAgain - gone);
    figure("gone_MB", gone);
    state.counters["peak_B_cell"] = static_cast<double>(peak) / (static_cast<double>(side) * side);
    if (!built) {
        state.SkipWithError("no cave");
        return;
    }
    const std::size_t save = leftAgain - gone;
    const std::size_t most = before + save + kLeftBudget;
    if (left > most || leftAgain > most || gone > before + kLeftBudget) {
        const std::size_t over = std::max({left, leftAgain, gone + save}) - before - save;
        const std::string error =
            "the cave of side " + tolvane::IntToString(side) +
            " is still held once the player has left it: " + tolvane::IntToString(static_cast<int64_t>(over >> 10)) +
            " KiB beside its save (" + tolvane::IntToString(static_cast<int64_t>(save >> 10)) + " KiB), at most " +
            tolvane::IntToString(static_cast<int64_t>(kLeftBudget >> 10)) + " KiB";
        state.SkipWithError(error.c_str());
        return;
    }
    if (const std::string error = PeakOverBudget(state, std::max(peak, returnPeak), side); !error.empty())
        state.SkipWithError(error.c_str());
}
BENCHMARK(BM_CaveLeftFromStart)->Arg(400)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
