#pragma once

// How a map build's time grows with the map's side: the same build at sides
// that double (100, 200, 400, 800), timed side by side in one run (each round
// builds every side once, the order rotating; the quickest build of each side
// counts, so that a stall of the shared machine does not). Reports the time
// of each side ("t100_ms" ...), for each side after the first its time over
// the side before ("x200", "x400", "x800"), and the growth per doubling from
// the first side to the last ("per_doubling"): work linear in the area
// quadruples per doubling. The benchmark fails with an error naming the
// sides when the build grows clearly faster than its area: a doubling from
// a side of kJudgedFrom or more, or the growth per doubling over all of
// them, over kMaxRatio.
//
// A doubling from a smaller side is printed, not judged on its own: a map
// that small has so few pieces that one hard corner of it decides its time.
// On five caves the walkable path takes from 0.7 to 2.0 ms at side 100 (from
// 11 to 12.5 ms at side 400), so their doublings to 200 range from 1.8 to
// 5.7, while from 100 to 800 each grows 2.9 to 4.2 times per doubling: on a
// map of side 100 or 200 a few of its pieces walk most of its line steps.
// Growth that comes with the map's size shows at the larger sides, where
// each doubling is judged; the span over all sides still counts the small
// one, spread over every doubling.
//
//     bench::DoublingCheck growth(bench::DoublingCheck::UpTo(state.range(0)));
//     for (auto _ : state) growth.Round([&](int32_t side) { Build(side); });
//     growth.Report(state, "the cave");
//
// The largest side is the benchmark's argument, registered smaller first
// (Arg(400)->Arg(800)): the smoke run of CI runs each benchmark's first case
// only, and under the sanitizers side 800 alone takes most of a minute.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::bench {

class DoublingCheck {
public:
    // Linear in the area is 4 per doubling; n log n of the area about 4.5;
    // quadratic in the side's cube would be 8.
    static constexpr double kMaxRatio = 4.5;
    // The smallest side a doubling is judged from on its own.
    static constexpr int32_t kJudgedFrom = 200;

    explicit DoublingCheck(std::vector<int32_t> sides)
        : m_sides(std::move(sides)), m_best(m_sides.size(), std::numeric_limits<double>::infinity()) {}

    // 100, 200, 400 ... up to the largest side given.
    static std::vector<int32_t> UpTo(int64_t largest) {
        std::vector<int32_t> sides;
        for (int64_t side = 100; side <= largest; side *= 2) sides.push_back(static_cast<int32_t>(side));
        return sides;
    }

    const std::vector<int32_t>& Sides() const { return m_sides; }

    template <class Build>
    void Round(Build&& build) {
        const std::size_t n = m_sides.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t s = (m_rounds + k) % n;
            const auto t0 = std::chrono::steady_clock::now();
            build(m_sides[s]);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - t0;
            m_best[s] = std::min(m_best[s], spent.count());
        }
        ++m_rounds;
    }

    void Report(benchmark::State& state, const std::string& what) const {
        std::string over;
        std::string figures;
        for (std::size_t s = 0; s < m_sides.size(); ++s) {
            const std::string side = std::to_string(m_sides[s]);
            state.counters["t" + side + "_ms"] = m_best[s];
            // Nanoseconds per map cell: flat when the work is linear in the area.
            const double cells = static_cast<double>(m_sides[s]) * static_cast<double>(m_sides[s]);
            state.counters["ns_cell" + side] = m_best[s] * 1e6 / cells;
            if (s == 0 || m_best[s - 1] <= 0.0) continue;
            const double ratio = m_best[s] / m_best[s - 1];
            state.counters["x" + side] = ratio;
            figures += " x" + side + "=" + std::to_string(ratio);
            if (m_sides[s - 1] >= kJudgedFrom && ratio > MaxRatio() && over.empty())
                over = what + " grows faster than its area: side " + side + " takes " + std::to_string(ratio) +
                       " times as long as side " + std::to_string(m_sides[s - 1]);
        }
        const std::size_t last = m_sides.empty() ? 0 : m_sides.size() - 1;
        if (last > 0 && m_best[0] > 0.0) {
            const double perDoubling = std::pow(m_best[last] / m_best[0], 1.0 / static_cast<double>(last));
            state.counters["per_doubling"] = perDoubling;
            figures += " per_doubling=" + std::to_string(perDoubling);
            if (perDoubling > MaxRatio() && over.empty())
                over = what + " grows faster than its area: from side " + std::to_string(m_sides[0]) + " to " +
                       std::to_string(m_sides[last]) + " its time grows " + std::to_string(perDoubling) +
                       " times per doubling";
        }
        // A skipped benchmark shows no counters: the error carries the ratios.
        if (!over.empty()) state.SkipWithError((over + " (" + figures.substr(1) + ")").c_str());
    }

private:
    // Under the address sanitizer (CI's smoke run) a map build's shadow
    // memory and freed-block quarantine grow its memory traffic faster than
    // its work, the more the larger the map: there a build is held to a
    // looser bound, which still tells n log n from quadratic (8). Measure
    // in the release build.
    static constexpr double MaxRatio() {
#if defined(__SANITIZE_ADDRESS__)
        return 5.5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return 5.5;
#else
        return kMaxRatio;
#endif
#else
        return kMaxRatio;
#endif
    }

    std::vector<int32_t> m_sides;
    std::vector<double> m_best;
    std::size_t m_rounds = 0;
};

}  // namespace tolvane::bench
