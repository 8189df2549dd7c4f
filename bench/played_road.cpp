// The whole played road in one process: boot, launch chain, login, role
// creation, the world, one fight the server decides, its result and
// rewards, the save and back in the world, against the loopback game server.
//
// Each road runs in a fresh child process, as a player's client starts, so
// that its peak resident memory is the road's own and no road finds the
// tables, caches or heap another left behind. The time is the wall time from
// the fork to the child's end; the peak is the child's maximum resident set.
// Both are also printed against their goals (1 s, 64 MiB) as ratios.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "support/LoopbackRoad.h"

namespace {

using namespace tolvane;

constexpr double kWallGoalSeconds = 1.0;
constexpr double kPeakGoalMiB = 64.0;

// The child's exit codes besides the client's own.
constexpr int kRoadCrashed = 120;

int PlayRoad() {
    // The client prints its last line to standard output; the benchmark's
    // table stays readable.
    if (!std::freopen("/dev/null", "w", stdout)) return kRoadCrashed;
    bool bBack = false;
    bench::LoopbackRoad road(true);
    app::ClientOptions opt = road.Options(5400, [&](const std::string& stage) {
        if (stage == "back in the world") bBack = true;
    });
    opt.playFight = true;
    const int code = app::RunClient(opt);
    return code == app::kExitDone && bBack ? 0 : (code == 0 ? kRoadCrashed : code);
}

void BM_PlayedRoad(benchmark::State& state) {
    double fPeakMiB = 0.0;
    double fWallSeconds = 0.0;
    for (auto _ : state) {
        std::fflush(nullptr);
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid < 0) {
            state.SkipWithError("fork failed");
            return;
        }
        if (pid == 0) ::_exit(PlayRoad());
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("the road did not come back to the world (exit " +
                                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")")
                                    .c_str());
            return;
        }
        fWallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        fPeakMiB = std::max(fPeakMiB, static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    const double fRoadSeconds = fWallSeconds / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = fPeakMiB;
    state.counters["peak_vs_goal"] = fPeakMiB / kPeakGoalMiB;
    state.counters["wall_s"] = fRoadSeconds;
    state.counters["wall_vs_goal"] = fRoadSeconds / kWallGoalSeconds;
}
BENCHMARK(BM_PlayedRoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
