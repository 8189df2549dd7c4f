// What keeping children on their parents costs a frame: the client idles on
// its login screen (boot and launch chain on the sample package, no server)
// and, played into the world against the loopback game server, stands on
// the field map with its models, cameras and UI. Each timed frame is the
// engine's whole frame, whose behaviour and camera steps each compose the
// scene's placements; after it, the same pass runs three more times on the
// scene as the frame left it, timed on its own. A pass that finds nothing
// moved must cost next to nothing: "compose_share" is the three passes over
// the frame, and a share over kMaxShare (a frame more than 1.2 times what it
// would cost without its passes) fails the benchmark, naming the scene.
// "transforms" is how many objects the scene holds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ClientRun.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "platform/TransformPlacement.h"
#include "support/LoopbackRoad.h"

namespace {

using namespace tolvane;
using Clock = std::chrono::steady_clock;

[[maybe_unused]] constexpr double kMaxShare = 0.2 / 1.2;
constexpr int kSettleFrames = 90;
constexpr int kTimedFrames = 120;

int32_t CountBelow(const platform::Transform& t) {
    int32_t n = 1;
    for (int32_t i = 0; i < t.childCount(); ++i) n += CountBelow(t.GetChild(i));
    return n;
}

int32_t CountTransforms() {
    int32_t n = 0;
    for (const auto& root : platform::SceneObjects::Roots())
        if (root) n += CountBelow(root->transform());
    return n;
}

// Times the frames and the passes once `ready` says the scene stands.
class ComposeTimer {
public:
    explicit ComposeTimer(std::function<bool()> ready) : m_ready(std::move(ready)) {}

    // After every frame; true once the timed frames are done.
    bool AfterFrame() {
        const Clock::time_point now = Clock::now();
        if (!m_ready()) return false;
        if (m_nSettled < kSettleFrames) {
            ++m_nSettled;
            m_last = Clock::now();
            return false;
        }
        m_fFrames += std::chrono::duration<double>(now - m_last).count();
        const Clock::time_point passes = Clock::now();
        for (int i = 0; i < 3; ++i) platform::TransformPlacement::ComposeScene();
        m_fPasses += std::chrono::duration<double>(Clock::now() - passes).count();
        m_nTransforms = CountTransforms();
        m_last = Clock::now();
        return ++m_nTimed >= kTimedFrames;
    }

    void Report(benchmark::State& state, const char* scene) const {
        if (m_nTimed < kTimedFrames) {
            state.SkipWithError((std::string(scene) + ": the scene never stood for its timed frames").c_str());
            return;
        }
        const double share = m_fPasses / m_fFrames;
        state.counters["frame_us"] = m_fFrames * 1e6 / m_nTimed;
        state.counters["three_passes_us"] = m_fPasses * 1e6 / m_nTimed;
        state.counters["compose_share"] = share;
        state.counters["transforms"] = m_nTransforms;
        // Without optimisation the pass's small steps are calls each: only
        // an optimised build's share says anything.
#if defined(__OPTIMIZE__)
        if (share > kMaxShare)
            state.SkipWithError((std::string(scene) + ": three placement passes take " + std::to_string(share) +
                                 " of a frame in which nothing moved")
                                    .c_str());
#else
        state.SetLabel("judged in an optimised build only");
#endif
    }

private:
    std::function<bool()> m_ready;
    int m_nSettled = 0;
    int m_nTimed = 0;
    int32_t m_nTransforms = 0;
    double m_fFrames = 0.0;
    double m_fPasses = 0.0;
    Clock::time_point m_last;
};

void BM_ComposeShareOnTheLoginScreen(benchmark::State& state) {
    for (auto _ : state) {
        bench::LoopbackRoad road;
        app::ClientOptions opt = road.Options(kSettleFrames + kTimedFrames + 600);
        opt.login.reset();
        // The launch chain has brought up the login screen once its frames
        // have settled.
        int nFrames = 0;
        ComposeTimer timer([&nFrames] { return ++nFrames > 300; });
        opt.afterFrame = [&timer] { return timer.AfterFrame(); };
        app::RunClient(opt);
        timer.Report(state, "the login screen");
    }
}
BENCHMARK(BM_ComposeShareOnTheLoginScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ComposeShareInTheWorld(benchmark::State& state) {
    for (auto _ : state) {
        bench::LoopbackRoad road;
        bool bInWorld = false;
        app::ClientOptions opt = road.Options(5400, [&bInWorld](const std::string& stage) {
            if (stage == "in the world") bInWorld = true;
        });
        ComposeTimer timer([&bInWorld] { return bInWorld; });
        opt.afterFrame = [&timer] { return timer.AfterFrame(); };
        app::RunClient(opt);
        timer.Report(state, "the field map");
    }
}
BENCHMARK(BM_ComposeShareInTheWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
