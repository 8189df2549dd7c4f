// The UI's share of a frame (platform::UIEventSystem::Tick: every listener
// whose widget is shown hears the frame) with the whole declared UI template
// built, every window made and the main screen open, as the game holds it,
// and `extra` more widgets with listeners under a hidden window. What is
// shown is the same in every run; only the hidden widgets grow. A frame that
// costs what is active stays flat from 0 to 20,000 hidden widgets.
//
// Side by side with it, as a yardstick, the walk a frame made when it visited
// every listener made: a copy of the list of all of them and the question,
// for each, whether its object is active in the hierarchy (without calling
// any listener).
//
// Counters: tick_us (the mean time of one Tick), walk_all_us (the
// yardstick), ratio (tick over the yardstick), listeners (live listeners,
// hidden ones included), hidden (the extra widgets). Run with
// --benchmark_repetitions, pinned (taskset), and compare the medians across
// the arguments.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/GameData.h"
#include "frame/GameModules.h"
#include "platform/GameObject.h"
#include "platform/ProcessState.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "support/SideBySide.h"
#include "ui/UIDefines.h"
#include "ui/UiDriver.h"

namespace tolvane {
namespace {

// A widget's listener, as the window's event relay is.
class Listener : public platform::UIEventListener {
public:
    void OnFrame(float deltaTime) override { m_fSeen += deltaTime; }
    float m_fSeen = 0.0f;
};

// Every listener made, hidden ones too.
std::vector<platform::UIEventListener*> AllListeners(platform::GameObject& root) {
    std::vector<platform::UIEventListener*> all;
    root.ForEachInHierarchy([&all](platform::GameObject& o) {
        o.ForEachComponent<platform::UIEventListener>([&all](platform::UIEventListener& l) { all.push_back(&l); });
    });
    return all;
}

void BM_UiTickWithHiddenWidgets(benchmark::State& state) {
    platform::ResetProcessState();
    RegisterGameWindows();
    UiDriver driver;
    driver.StartUI();
    if (!driver.Open(eAllUIs::eUI_GameMain)) state.SkipWithError("the main screen did not open");
    std::shared_ptr<platform::GameObject> ui = GameData::GetInstance().GetGameMainUI();

    // A hidden window of `extra` widgets, each with a collider and a listener.
    auto hidden = platform::GameObject::Create("HiddenWindow");
    hidden->SetActive(false);
    hidden->transform().SetParent(&ui->transform());
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto widget = platform::GameObject::Create("Widget" + std::to_string(i));
        widget->AddComponent<platform::UICollider>();
        widget->AddComponent<Listener>();
        widget->transform().SetParent(&hidden->transform());
    }
    for (int i = 0; i < 3; ++i) driver.Frame();

    const std::vector<platform::UIEventListener*> all = AllListeners(*ui);
    int64_t nActive = 0;
    bench::SideBySide timing(2);
    for (auto _ : state) {
        timing.Round([] { platform::UIEventSystem::Tick(1.0f / 30.0f); },
                     [&] {
                         const std::vector<platform::UIEventListener*> walk = all;
                         int64_t n = 0;
                         for (const platform::UIEventListener* l : walk)
                             n += l->hasGameObject() && l->gameObject().activeInHierarchy() ? 1 : 0;
                         nActive = n;
                     });
    }
    timing.Report(state, {"tick_us", "walk_all_us"}, bench::SideBySide::kMicro);
    state.counters["listeners"] = static_cast<double>(all.size());
    state.counters["active"] = static_cast<double>(nActive);
    state.counters["hidden"] = static_cast<double>(state.range(0));
    hidden.reset();
    platform::ResetProcessState();
}
BENCHMARK(BM_UiTickWithHiddenWidgets)->Arg(0)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvane
