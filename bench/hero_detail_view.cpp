#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "features/hero/HeroDetailUI.h"
#include "platform/ProcessState.h"
#include "ui/UILayout.h"

namespace {

using namespace tolvane;

// The hero detail window's standard tree, as the window table builds it.
std::shared_ptr<platform::GameObject> DetailRoot() {
    UILayouts::Declare(HeroDetailUI::Layout());
    return UILayouts::Build(HeroDetailUI::kWindow);
}

// Making the view on the window root: every tagged object of the tree is
// looked up once among the 194 widget names.
void BM_HeroDetailViewBind(benchmark::State& state) {
    platform::ResetProcessState();
    const auto root = DetailRoot();
    for (auto _ : state) {
        HeroDetailUI view(*root);
        benchmark::DoNotOptimize(view.GetButton_CloseAllObject());
    }
    state.SetItemsProcessed(state.iterations());
    platform::ResetProcessState();
}
BENCHMARK(BM_HeroDetailViewBind);

// One lookup of every widget: by index, as the tabs draw, and by name, as
// the wiring tables and tests ask.
void BM_HeroDetailViewLookup(benchmark::State& state) {
    platform::ResetProcessState();
    const auto root = DetailRoot();
    const HeroDetailUI view(*root);
    const std::vector<std::string>& names = HeroDetailUI::WidgetNames();
    const bool bByName = state.range(0) != 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < HeroDetailUI::kWidgetCount; ++i)
            benchmark::DoNotOptimize(bByName ? view.Get(names[static_cast<size_t>(i)])
                                             : view.Get(static_cast<HeroDetailUI::eWidget>(i)));
    }
    state.SetItemsProcessed(state.iterations() * HeroDetailUI::kWidgetCount);
    platform::ResetProcessState();
}
BENCHMARK(BM_HeroDetailViewLookup)->Arg(0)->Arg(1);

}  // namespace
