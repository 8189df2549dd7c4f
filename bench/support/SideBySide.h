#pragma once

// Timing of two or more ways of doing the same work side by side, in one
// benchmark run. The machine the benchmarks run on is shared and noisy: a
// ratio of two separate benchmarks mixes the noise of two periods, while
// sides timed within the same iterations meet the same noise. Each round runs
// every side once, each timed on its own; the order rotates from round to
// round, so that no side always finds the caches as another left them.
//
//     bench::SideBySide timing(2);
//     for (auto _ : state) timing.Round([&] { Decode(text); }, [&] { BareParse(text); });
//     timing.Report(state, {"decode_ms", "bare_ms"}, bench::SideBySide::kMilli);
//
// Report sets a counter with each side's mean time per round and "ratio", the
// first side's time over the second's. Run with --benchmark_repetitions and
// read the medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tolvane::bench {

class SideBySide {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kMilli = 1e3;
    static constexpr double kMicro = 1e6;

    // With `keepRounds` every round's time is kept too, for Median: on a
    // shared machine a few rounds that waited for a core can move a mean
    // far from what a round takes.
    explicit SideBySide(std::size_t sides, bool keepRounds = false) : m_spent(sides), m_kept(keepRounds ? sides : 0) {}

    // A side that returns a Clock::duration gives its own time (the part of
    // its work that is measured); any other side is timed whole.
    template <class... F>
    void Round(F&&... side) {
        constexpr std::size_t n = sizeof...(F);
        std::array<Clock::duration (*)(void*), n> run{[](void* f) -> Clock::duration {
            auto& fn = *static_cast<std::remove_reference_t<F>*>(f);
            if constexpr (std::is_same_v<std::invoke_result_t<decltype(fn)>, Clock::duration>) {
                return fn();
            } else {
                const auto t0 = Clock::now();
                fn();
                return Clock::now() - t0;
            }
        }...};
        std::array<void*, n> target{static_cast<void*>(&side)...};
        const std::size_t first = static_cast<std::size_t>(m_rounds % n);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t s = (first + k) % n;
            const Clock::duration spent = run[s](target[s]);
            m_spent[s] += spent;
            if (!m_kept.empty()) m_kept[s].push_back(spent);
        }
        ++m_rounds;
    }

    // The mean time per round of one side, in units per second (kMilli: ms).
    double Mean(std::size_t side, double unitsPerSecond) const {
        if (m_rounds == 0) return 0.0;
        return std::chrono::duration<double>(m_spent[side]).count() * unitsPerSecond / static_cast<double>(m_rounds);
    }

    // The median time of one side's rounds (kept rounds only; 0 otherwise).
    double Median(std::size_t side, double unitsPerSecond) const { return Percentile(side, 50, unitsPerSecond); }

    // The time within which `percent` % of one side's rounds ran (kept
    // rounds only; 0 otherwise): 95 tells how long the slow rounds take.
    double Percentile(std::size_t side, int percent, double unitsPerSecond) const {
        if (side >= m_kept.size() || m_kept[side].empty()) return 0.0;
        std::vector<Clock::duration> rounds = m_kept[side];
        const std::size_t at = std::min(rounds.size() - 1, rounds.size() * static_cast<std::size_t>(percent) / 100);
        const auto nth = rounds.begin() + static_cast<std::ptrdiff_t>(at);
        std::nth_element(rounds.begin(), nth, rounds.end());
        return std::chrono::duration<double>(*nth).count() * unitsPerSecond;
    }

    // Side a's time over side b's.
    double Ratio(std::size_t a, std::size_t b) const {
        const double over = std::chrono::duration<double>(m_spent[b]).count();
        return over > 0.0 ? std::chrono::duration<double>(m_spent[a]).count() / over : 0.0;
    }

    // One counter per side with its mean (names in the order of Round's
    // sides) and "ratio": side 0 over side 1.
    void Report(benchmark::State& state, std::initializer_list<const char*> names, double unitsPerSecond) const {
        std::size_t s = 0;
        for (const char* name : names) state.counters[name] = Mean(s++, unitsPerSecond);
        if (m_spent.size() >= 2) state.counters["ratio"] = Ratio(0, 1);
    }

private:
    std::vector<Clock::duration> m_spent;
    std::vector<std::vector<Clock::duration>> m_kept;
    int64_t m_rounds = 0;
};

}  // namespace tolvane::bench
