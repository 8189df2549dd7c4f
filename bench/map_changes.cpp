// Resident memory over map changes: the client is played into the world in
// the main city against the loopback game server, then changes map between
// the city and the field map as a player does, the city -> field leg by the
// flight the server grants (43 -> 1076), the field -> city leg by the
// exploration screen's return button paid with silver (50 -> 1084). After
// each change the role stands on the new map's main screen for a few
// seconds of game time, long enough for the entity registry to age out what
// the last map cached (the scenery, the city's blocks), before the next
// change starts.
//
// The run is a fresh child process, as a player's client starts, so that
// its memory is the road's own. After 1, 5 and the last change it reads its
// resident set ("rss_after_N", VmRSS) and its peak so far ("peak_after_N",
// VmHWM), and what the heap holds in use ("heap_after_N", the allocator's
// count; meaningless in a sanitizer build). "rss_last_vs_1" is the judged figure: what stays resident after
// the last change over what stayed after the first; flat memory keeps it at
// 1 (the goal is at most 1.2 after 20 changes).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "character/LogicCommonNet.h"
#include "core/GameState.h"
#include "frame/GameMain.h"
#include "scene/SceneManager.h"
#include "support/LoopbackRoad.h"
#include "ui/AllUIDefines.h"
#include "ui/UiDriver.h"
#include "world/GameLogicManager.h"

namespace {

using namespace tolvane;
using Script = test::LoopbackWorldScript;

// Frames the role stays on a map once it stands on its main screen: five
// seconds of game time at the run's fixed step, past the registry's ageing
// of what the last map left cached.
constexpr int kSettleFrames = 300;
constexpr int kRoadCrashed = 120;
constexpr int kNoChange = 121;

// What the child reports: the marks after 1, 5 and the last change, in KiB.
struct Marks {
    std::array<int64_t, 3> lRss{};
    std::array<int64_t, 3> lPeak{};
    std::array<int64_t, 3> lHeap{};
    int32_t nChanges = 0;
};

int64_t StatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1));
    return -1;
}

bool WindowShown(const std::string& window) {
    const auto& table = GameLogicManager::GetInstance().m_pAllUIDefines;
    const auto logic = table ? table->GetLogic(table->GetType(window)) : nullptr;
    return logic && logic->IsShow();
}

// The role stands on the map with its main screen shown and nothing
// waiting on the server.
bool OnMainScreen(int32_t nMapID) {
    const eGameState state = GameMain::GetInstance().GetGameState();
    const bool bScreen = state == eGameState::eProbe ? WindowShown("MainProbe") : WindowShown("GameMainHome");
    return GameLogicManager::GetInstance().CurMapID() == nMapID &&
           (state == eGameState::eGame || state == eGameState::eProbe) && SceneManager::GetInstance().IsLoaded() &&
           GameMain::MainRole() && bScreen && !LogicCommonNet::IsLock();
}

int PlayChanges(int nChanges, int fd) {
    if (!std::freopen("/dev/null", "w", stdout)) return kRoadCrashed;
    bench::LoopbackRoad road;
    road.Script().login.strSnapshot = Script::HeroSideSnapshot(Script::kCityMap);
    UiDriver driver;
    Marks marks;
    bool bInWorld = false;
    int32_t nMapID = Script::kCityMap;  // where the role is to stand next
    int nSettled = 0;
    // The steps of the leg under way; empty while the role settles.
    std::vector<std::function<bool()>> leg;
    size_t next = 0;
    const auto Mark = [&](size_t at) {
        marks.lRss[at] = StatusKiB("VmRSS");
        marks.lPeak[at] = StatusKiB("VmHWM");
        marks.lHeap[at] = static_cast<int64_t>(::mallinfo2().uordblks / 1024);
    };
    app::ClientOptions opt =
        road.Options(kSettleFrames * (nChanges + 2) + 2000 * (nChanges + 1), [&](const std::string& stage) {
            if (stage == "in the world") bInWorld = true;
        });
    opt.afterFrame = [&]() -> bool {
        if (!bInWorld) return false;
        while (next < leg.size() && leg[next]()) ++next;
        if (next < leg.size()) return false;
        if (!OnMainScreen(nMapID)) return false;
        if (++nSettled < kSettleFrames) return false;
        nSettled = 0;
        if (marks.nChanges == 1) Mark(0);
        if (marks.nChanges == 5) Mark(1);
        if (marks.nChanges == nChanges) {
            Mark(2);
            return true;
        }
        ++marks.nChanges;
        next = 0;
        if (nMapID == Script::kCityMap) {
            nMapID = Script::kFieldMap;
            leg = {[] {
                LogicCommonNet::Instance().ReqFlyToMap(Script::kFieldMap, true);
                return true;
            }};
        } else {
            nMapID = Script::kCityMap;
            leg = {
                [&] { return driver.Click("MainProbe/Button_Return"); },
                [&] { return driver.IsActive("MainProbe/Panel_ReturnCityInfo"); },
                [&] { return driver.Click("MainProbe/Button_RerurnOK"); },
                [] { return WindowShown("MessageBox"); },
                [&] { return driver.Click("MessageBox/Button_Yes"); },
            };
        }
        return false;
    };
    const int code = app::RunClient(opt);
    if (::write(fd, &marks, sizeof marks) != static_cast<ssize_t>(sizeof marks)) return kRoadCrashed;
    if (code != app::kExitDone) return code;
    return marks.nChanges == nChanges ? 0 : kNoChange;
}

void BM_MapChanges(benchmark::State& state) {
    const int nChanges = static_cast<int>(state.range(0));
    Marks marks;
    for (auto _ : state) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            state.SkipWithError("pipe failed");
            return;
        }
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0) {
            state.SkipWithError("fork failed");
            return;
        }
        if (pid == 0) {
            ::close(pipeFds[0]);
            ::_exit(PlayChanges(nChanges, pipeFds[1]));
        }
        ::close(pipeFds[1]);
        const bool bRead = ::read(pipeFds[0], &marks, sizeof marks) == static_cast<ssize_t>(sizeof marks);
        ::close(pipeFds[0]);
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !bRead) {
            state.SkipWithError(("the role did not finish its map changes (exit " +
                                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ", after " +
                                 std::to_string(marks.nChanges) + " changes)")
                                    .c_str());
            return;
        }
    }
    const auto MiB = [](int64_t lKiB) { return static_cast<double>(lKiB) / 1024.0; };
    const char* const names[] = {"1", "5", "last"};
    for (size_t i = 0; i < 3; ++i) {
        if (i == 1 && nChanges < 5) continue;
        state.counters[std::string("rss_after_") + names[i]] = MiB(marks.lRss[i]);
        state.counters[std::string("peak_after_") + names[i]] = MiB(marks.lPeak[i]);
        state.counters[std::string("heap_after_") + names[i]] = MiB(marks.lHeap[i]);
    }
    state.counters["rss_last_vs_1"] = static_cast<double>(marks.lRss[2]) / static_cast<double>(marks.lRss[0]);
    state.counters["peak_last_vs_1"] = static_cast<double>(marks.lPeak[2]) / static_cast<double>(marks.lPeak[0]);
}
// The first size is what the smoke run plays: a few changes, seconds.
BENCHMARK(BM_MapChanges)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
