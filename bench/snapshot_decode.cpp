// Decoding a whole character snapshot (message 1002's text) into its records:
// a generated snapshot of about 4 MiB (bench/support/SnapshotBodies.h). The
// same text split into its two halves is decoded as the split snapshot of
// message 2120.
//
// BM_SnapshotVsBareParse times the decode against a bare DOM parse of the same
// bytes, side by side in one run (bench/support/SideBySide.h),
// at 100 KiB, 1 MiB, 4 MiB and 4.5 MiB; its "ratio" counter is decode time over parse
// time, "ratio_with_free" adds the time the decoded records take to free.
// Run with --benchmark_repetitions and read the medians.

#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "messages/SnapshotRecords.h"
#include "net/JSON.h"
#include "support/SideBySide.h"
#include "support/SnapshotBodies.h"

namespace tolvane {
namespace {

using bench::MakeSnapshot;
using bench::SizedSnapshotText;
using bench::SnapshotText;

void BM_DecodeWholeSnapshot(benchmark::State& state) {
    const std::string& text = SnapshotText();
    std::size_t heroes = 0;
    for (auto _ : state) {
        auto info = std::make_unique<SCharInfo>();
        DecodeError error;
        if (!info->InitJson(text, &error)) state.SkipWithError(error.Text().c_str());
        heroes = info->heroinfo ? info->heroinfo->lstHero.size() : 0;
        benchmark::DoNotOptimize(info);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["heroes"] = static_cast<double>(heroes);
}
BENCHMARK(BM_DecodeWholeSnapshot)->Unit(benchmark::kMillisecond);

void BM_DecodeSplitSnapshot(benchmark::State& state) {
    auto info = MakeSnapshot(440, 1160);
    SCharInfo_First first;
    first.baseinfo = info->baseinfo;
    first.masterinfo = info->masterinfo;
    first.otherinfo = info->otherinfo;
    SCharInfo_Second second;
    second.iteminfo = info->iteminfo;
    second.heroinfo = info->heroinfo;
    second.waroffoginfo = info->waroffoginfo;
    second.autoSceneinfo = info->autoSceneinfo;
    const std::string firstText = first.ToJson();
    const std::string secondText = second.ToJson();
    for (auto _ : state) {
        auto a = std::make_unique<SCharInfo_First>();
        auto b = std::make_unique<SCharInfo_Second>();
        if (!a->InitJson(firstText) || !b->InitJson(secondText)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (firstText.size() + secondText.size())));
    state.counters["KiB"] = static_cast<double>(firstText.size() + secondText.size()) / 1024.0;
}
BENCHMARK(BM_DecodeSplitSnapshot)->Unit(benchmark::kMillisecond);

void BM_SnapshotVsBareParse(benchmark::State& state) {
    const std::string& text = SizedSnapshotText(state.range(0));
    // The bare side: the DOM parser alone, on a padded copy made once.
    simdjson::dom::parser parser;
    std::vector<char> padded(text.size() + simdjson::SIMDJSON_PADDING, '\0');
    std::memcpy(padded.data(), text.data(), text.size());
    // A third side frees the records a decode made, so that the decode and
    // the freeing are timed apart.
    std::vector<std::unique_ptr<SCharInfo>> decoded;
    bench::SideBySide timing(3);
    for (auto _ : state) {
        timing.Round(
            [&] {
                auto info = std::make_unique<SCharInfo>();
                DecodeError error;
                if (!info->InitJson(text, &error)) state.SkipWithError(error.Text().c_str());
                benchmark::DoNotOptimize(info);
                decoded.push_back(std::move(info));
            },
            [&] {
                simdjson::dom::element root;
                if (parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
                    state.SkipWithError("bare parse failed");
                benchmark::DoNotOptimize(root);
            },
            [&] {
                if (!decoded.empty()) decoded.erase(decoded.begin());
            });
    }
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
    timing.Report(state, {"decode_ms", "bare_ms", "free_ms"}, bench::SideBySide::kMilli);
    state.counters["ratio_with_free"] = timing.Ratio(0, 1) + timing.Ratio(2, 1);
}
BENCHMARK(BM_SnapshotVsBareParse)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvane
