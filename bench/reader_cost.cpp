// Readers of downloaded text against a linear reference on the same bytes:
// the patch list of many versions (its records grouped by version) beside
// the bare XML parse of the same text, at 10,000 and 20,000 versions. A
// reader that is linear keeps its "ratio" counter the same at both sizes; a
// quadratic one doubles it.
#include <benchmark/benchmark.h>

#include <string>

#include "core/DebugCustom.h"
#include "core/XML.h"
#include "resources/PathchFileList.h"
#include "support/SideBySide.h"

namespace {

using namespace tolvane;

std::string PatchList(int64_t versions) {
    std::string text = "<Patches>";
    for (int64_t v = 0; v < versions; ++v) {
        text += "<Patch MainVersion=\"1\" PatchVersion=\"" + std::to_string(v) +
                "\" UtilitesPatchVersion=\"0\"><File Path=\"ui/ui_" + std::to_string(v) +
                ".kestra\" Size=\"4096\"/></Patch>\n";
    }
    return text + "</Patches>";
}

void BM_PatchListOverBareParse(benchmark::State& state) {
    const std::string text = PatchList(state.range(0));
    DebugCustom::EnableLog = false;
    bench::SideBySide timing(2);
    for (auto _ : state) {
        timing.Round(
            [&] {
                PathchFileList::ClearFileDictionary();
                benchmark::DoNotOptimize(PathchFileList::ParseFileList(text));
            },
            [&] { benchmark::DoNotOptimize(XML::Read(text).Root().Children().size()); });
    }
    PathchFileList::ClearFileDictionary();
    timing.Report(state, {"list_ms", "parse_ms"}, bench::SideBySide::kMilli);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PatchListOverBareParse)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
