#pragma once

// How a read's time grows with its input: the same read at 10,000, 20,000
// and 40,000 entries, timed side by side in one run (each round reads every
// size once, the order rotating; the quickest read of each size counts, so
// that a stall of the shared machine does not). Reports the time of each
// size ("t10k_ms" ...) and the ratios of the two larger sizes over the
// smallest ("ratio_20k", "ratio_40k"): a linear read doubles from size to
// size (2 and 4), a quadratic one quadruples (4 and 16). A read whose
// "ratio_40k" is over kMaxRatio grows faster than n log n: the benchmark
// fails with an error naming it.
//
//     const auto inputs = bench::GrowthCheck::Inputs(MakeInput);
//     bench::GrowthCheck growth;
//     for (auto _ : state) growth.Round(inputs, [](const Input& in) { Read(in); });
//     growth.Report(state, "the patch list of colliding versions");

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace tolvane::bench {

class GrowthCheck {
public:
    static constexpr std::array<int64_t, 3> kSizes = {10000, 20000, 40000};
    // n log n from 10,000 to 40,000 entries is about 4.6; quadratic is 16.
    static constexpr double kMaxRatio = 8.0;

    template <class Make>
    static auto Inputs(Make&& make) {
        using Input = decltype(make(int64_t{0}));
        return std::array<Input, 3>{make(kSizes[0]), make(kSizes[1]), make(kSizes[2])};
    }

    // Three rounds, so that even a run of one iteration (the smoke run of
    // CI) has a best of three for each size.
    template <class Input, class Read>
    void Round(const std::array<Input, 3>& inputs, Read&& read) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            for (std::size_t k = 0; k < inputs.size(); ++k) {
                const std::size_t s = (m_rounds + k) % inputs.size();
                const auto t0 = std::chrono::steady_clock::now();
                read(inputs[s]);
                const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - t0;
                m_best[s] = std::min(m_best[s], spent.count());
            }
            ++m_rounds;
        }
    }

    // A read that must stay linear (an index of keys crafted against it)
    // passes its own bound of the time per doubling: "ratio_40k" is two
    // doublings, so it is held to that bound squared.
    void Report(benchmark::State& state, const std::string& what) const { Check(state, what, kMaxRatio); }
    void ReportLinear(benchmark::State& state, const std::string& what, double maxPerDoubling) const {
#if defined(__SANITIZE_ADDRESS__)
        // Under the address sanitizer (CI's smoke run) a fill's shadow memory
        // and freed-block quarantine grow its memory traffic faster than its
        // work: a linear read measured there is held to a looser bound, which
        // still tells it from a quadratic one (16 at 40,000 entries).
        maxPerDoubling = std::max(maxPerDoubling, 2.6);
#endif
        Check(state, what, maxPerDoubling * maxPerDoubling);
    }

private:
    void Check(benchmark::State& state, const std::string& what, double maxRatio) const {
        state.counters["t10k_ms"] = m_best[0];
        state.counters["t20k_ms"] = m_best[1];
        state.counters["t40k_ms"] = m_best[2];
        const double ratio20 = m_best[0] > 0.0 ? m_best[1] / m_best[0] : 0.0;
        const double ratio40 = m_best[0] > 0.0 ? m_best[2] / m_best[0] : 0.0;
        state.counters["ratio_20k"] = ratio20;
        state.counters["ratio_40k"] = ratio40;
        if (ratio40 > maxRatio)
            state.SkipWithError((what + " grows faster than its input: 40,000 entries take " + std::to_string(ratio40) +
                                 " times as long as 10,000")
                                    .c_str());
    }

    std::array<double, 3> m_best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::infinity()};
    std::size_t m_rounds = 0;
};

}  // namespace tolvane::bench
