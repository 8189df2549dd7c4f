#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/BinaryHeapM.h"

namespace {

using tolvane::BinaryHeapM;
using tolvane::Node;

// Costs as a grid search produces them: mostly rising with the distance from
// the start, with noise, so many nodes share a cost.
std::vector<Node> MakeNodes(int64_t count) {
    std::vector<Node> nodes(static_cast<size_t>(count));
    uint32_t seed = 0x9e3779b9u;
    for (size_t i = 0; i < nodes.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        nodes[i].f = static_cast<int32_t>(i / 4 + (seed >> 24) % 64);
    }
    return nodes;
}

// Fill the open list, then empty it.
void BM_AddThenRemoveAll(benchmark::State& state) {
    std::vector<Node> nodes = MakeNodes(state.range(0));
    BinaryHeapM heap;
    for (auto _ : state) {
        heap.Clear();
        for (Node& n : nodes) heap.Add(&n);
        while (heap.Count() > 0) benchmark::DoNotOptimize(heap.Remove());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddThenRemoveAll)->Arg(256)->Arg(4096)->Arg(65536);

// The search's own rhythm: take the best node, open up to eight neighbours.
void BM_SearchPattern(benchmark::State& state) {
    std::vector<Node> nodes = MakeNodes(state.range(0));
    BinaryHeapM heap;
    for (auto _ : state) {
        heap.Clear();
        size_t next = 0;
        heap.Add(&nodes[next++]);
        while (heap.Count() > 0) {
            benchmark::DoNotOptimize(heap.Remove());
            for (int k = 0; k < 8 && next < nodes.size(); ++k) heap.Add(&nodes[next++]);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchPattern)->Arg(4096)->Arg(65536)->Arg(262143);

}  // namespace
