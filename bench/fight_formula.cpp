#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "fight/Calculate.h"
#include "support/GrowthCheck.h"

// The fight-formula evaluator on formulas from a downloaded table pack, which
// may be of any length: "1+1+...+1" and the same chain in nested brackets, at
// 10,000, 20,000 and 40,000 operators. Both must read in one pass.
namespace {

using namespace tolvane;

std::string Chain(int64_t operators) {
    std::string text = "1";
    text.reserve(static_cast<size_t>(operators) * 2 + 1);
    for (int64_t i = 0; i < operators; ++i) text += "+1";
    return text;
}

// "(((1+1)+1)+1)...": every operator closes a bracket.
std::string Nested(int64_t operators) {
    std::string text(static_cast<size_t>(operators), '(');
    text += "1";
    for (int64_t i = 0; i < operators; ++i) text += "+1)";
    return text;
}

template <std::string (*Make)(int64_t)>
void BM_FormulaGrowth(benchmark::State& state, const char* what) {
    const auto inputs = bench::GrowthCheck::Inputs(Make);
    bench::GrowthCheck growth;
    for (auto _ : state) {
        growth.Round(inputs, [](const std::string& text) {
            float value = 0.0f;
            benchmark::DoNotOptimize(Calculate::TryRun(text, value));
            benchmark::DoNotOptimize(value);
        });
    }
    growth.ReportLinear(state, what, 2.2);
}

void BM_FormulaChainGrowth(benchmark::State& state) { BM_FormulaGrowth<Chain>(state, "a chain of additions"); }
BENCHMARK(BM_FormulaChainGrowth)->Unit(benchmark::kMillisecond);

void BM_FormulaNestedGrowth(benchmark::State& state) {
    BM_FormulaGrowth<Nested>(state, "a chain of additions in nested brackets");
}
BENCHMARK(BM_FormulaNestedGrowth)->Unit(benchmark::kMillisecond);

}  // namespace
