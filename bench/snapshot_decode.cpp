// Decoding a whole character snapshot (message 1002's text) into its records:
// a generated snapshot of about 4 MiB (bench/support/SnapshotBodies.h). The
// same text split into its two halves is decoded as the split snapshot of
// message 2120.
//
// BM_SnapshotVsBareParse times the decode against a bare DOM parse of the same
// bytes, side by side in one run (bench/support/SideBySide.h), at 100 KiB,
// 1 MiB, 4 MiB and 4.5 MiB; BM_SnapshotAfterShortMessagesVsBareParse does the
// same with short messages decoded before each snapshot. Their "ratio" counter
// is the median decode time over the median parse time, "ratio_with_free"
// adds the time the decoded records take to free. An optimised build fails
// either at a ratio over 1.5. BM_SnapshotWalkVsBareParse is their yardstick:
// the same parse and a read of every value, with no record built. Run with
// --benchmark_repetitions and read the medians. BM_SnapshotStageOneVsBareParse
// is the floor under every decode through the parser: its first, SIMD pass
// alone, which finds the structural characters and checks UTF-8, against
// the whole parse.

#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "messages/ItemRecords.h"
#include "messages/SnapshotRecords.h"
#include "net/JSON.h"
#include "platform/JsonReader.h"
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

// The most a decode may take, in bare parses of the same text. A faster parse
// kernel raises the ratio (the decode's own work does not speed up with it),
// so the decode is meant to stay well under it.
[[maybe_unused]] constexpr double kMaxRatio = 1.5;

// Short messages as the game receives them between two snapshots, each
// decoded through the shared reader the snapshot goes through next.
void ReceiveShortMessages() {
    for (const char* body : {R"({"1KY":"7000000001","2VE":"12"})", R"({"1PE":"3","2PE":"250","3PX":"1000"})"}) {
        S_ItemValue value;
        benchmark::DoNotOptimize(value.InitJson(std::string_view(body)));
    }
}

// The decode of a snapshot text against a bare DOM parse of the same bytes,
// side by side. Warm: the snapshot is decoded again and again, as the parts
// of a split snapshot or a decode repeated come. After short messages: each
// decode follows a few short messages (not timed), as a snapshot that comes
// in the middle of the game does. "ratio" is the median decode over the
// median bare parse; over kMaxRatio fails an optimised build.
void SnapshotVsBareParse(benchmark::State& state, bool afterShortMessages) {
    const std::string& text = SizedSnapshotText(state.range(0));
    // The bare side: the DOM parser alone, on a padded copy made once.
    simdjson::dom::parser parser;
    std::vector<char> padded(text.size() + simdjson::SIMDJSON_PADDING, '\0');
    std::memcpy(padded.data(), text.data(), text.size());
    // A third side frees the records a decode made, so that the decode and
    // the freeing are timed apart.
    std::vector<std::unique_ptr<SCharInfo>> decoded;
    bench::SideBySide timing(3, true);
    // Untimed, the first decode and parse: the parsers make their buffers
    // (kept from then on) and the allocator takes the records' memory.
    {
        SCharInfo first;
        simdjson::dom::element root;
        if (!first.InitJson(text) || parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
            state.SkipWithError("the snapshot does not decode");
    }
    for (auto _ : state) {
        // Three rounds an iteration: each side takes each place in the order.
        for (int round = 0; round < 3; ++round)
            timing.Round(
                [&] {
                    if (afterShortMessages) ReceiveShortMessages();
                    const auto t0 = bench::SideBySide::Clock::now();
                    auto info = std::make_unique<SCharInfo>();
                    DecodeError error;
                    if (!info->InitJson(text, &error)) state.SkipWithError(error.Text().c_str());
                    benchmark::DoNotOptimize(info);
                    const auto spent = bench::SideBySide::Clock::now() - t0;
                    decoded.push_back(std::move(info));
                    return spent;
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
    constexpr double kMs = bench::SideBySide::kMilli;
    const double bare = timing.Median(1, kMs);
    const double ratio = bare > 0.0 ? timing.Median(0, kMs) / bare : 0.0;
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["decode_ms"] = timing.Median(0, kMs);
    state.counters["bare_ms"] = bare;
    state.counters["free_ms"] = timing.Median(2, kMs);
    state.counters["ratio"] = ratio;
    state.counters["ratio_with_free"] = bare > 0.0 ? ratio + timing.Median(2, kMs) / bare : 0.0;
    // Without optimisation the decode's many small inline steps are calls
    // each, while the parser is the optimised library: only an optimised
    // build's ratio says anything.
#if defined(__OPTIMIZE__)
    if (ratio > kMaxRatio)
        state.SkipWithError(("the snapshot of " + std::to_string(text.size() / 1024) + " KiB decodes in " +
                             std::to_string(ratio) + " bare parses" +
                             (afterShortMessages ? " after short messages" : "") + ", over " +
                             std::to_string(kMaxRatio) + " (decode " + std::to_string(timing.Median(0, kMs)) +
                             " ms, bare parse " + std::to_string(bare) + " ms)")
                                .c_str());
#else
    state.SetLabel("judged in an optimised build only");
#endif
}

// A set count of iterations: the library stops a benchmark at its first,
// trial run of one iteration when that run fails, so a judge at the end of a
// run that grows its iterations would judge one round. 20 iterations are 60
// rounds of each side, half a second to a second at 4.5 MiB.
constexpr int64_t kIterations = 20;

void BM_SnapshotVsBareParse(benchmark::State& state) { SnapshotVsBareParse(state, false); }
BENCHMARK(BM_SnapshotVsBareParse)->DenseRange(0, 3)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

void BM_SnapshotAfterShortMessagesVsBareParse(benchmark::State& state) { SnapshotVsBareParse(state, true); }
BENCHMARK(BM_SnapshotAfterShortMessagesVsBareParse)
    ->DenseRange(0, 3)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

// Every value of a parsed text read through the records' handles, with nothing
// built: keys packed as the decoders compare them, texts and numbers read.
uint64_t ReadEveryValue(const platform::JsonValue& value) {
    uint64_t seen = 0;
    std::string_view text;
    int64_t number = 0;
    if (value.IsObject()) {
        for (platform::JsonMembers members = value.GetObject().Members(); !members.Done(); members.Next())
            seen += members.PackedKey() + ReadEveryValue(members.Value());
    } else if (value.IsArray()) {
        value.GetArray().ForEach([&](const platform::JsonValue& entry) {
            seen += ReadEveryValue(entry);
            return true;
        });
    } else if (value.GetString(text)) {
        seen += text.size() + (text.empty() ? 0 : static_cast<unsigned char>(text.front()));
    } else if (value.GetInt64(number)) {
        seen += static_cast<uint64_t>(number);
    }
    return seen;
}

// The yardstick of the decode's own work: a parse through the records' reader
// and a read of every value, building nothing, against the bare parse, side by
// side. "walk_ratio" is what reading the parsed document alone costs, in bare
// parses; the decode's "ratio" above it is what building its records adds.
// Registered after the judged benchmarks, so that they find the process as
// they did without it.
void BM_SnapshotWalkVsBareParse(benchmark::State& state) {
    const std::string& text = SizedSnapshotText(state.range(0));
    simdjson::dom::parser parser;
    std::vector<char> padded(text.size() + simdjson::SIMDJSON_PADDING, '\0');
    std::memcpy(padded.data(), text.data(), text.size());
    platform::JsonReader reader;
    bench::SideBySide timing(2, true);
    {
        simdjson::dom::element root;
        if (!reader.Parse(text, text.capacity() - text.size()) ||
            parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
            state.SkipWithError("the snapshot does not parse");
    }
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round)
            timing.Round(
                [&] {
                    if (!reader.Parse(text, text.capacity() - text.size())) state.SkipWithError("parse failed");
                    benchmark::DoNotOptimize(ReadEveryValue(reader.Root()));
                },
                [&] {
                    simdjson::dom::element root;
                    if (parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
                        state.SkipWithError("bare parse failed");
                    benchmark::DoNotOptimize(root);
                });
    }
    constexpr double kMs = bench::SideBySide::kMilli;
    const double bare = timing.Median(1, kMs);
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["walk_ms"] = timing.Median(0, kMs);
    state.counters["bare_ms"] = bare;
    state.counters["walk_ratio"] = bare > 0.0 ? timing.Median(0, kMs) / bare : 0.0;
}
BENCHMARK(BM_SnapshotWalkVsBareParse)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

// The parser's first pass alone (the structural characters found, UTF-8 and
// the texts' quotes and control characters checked), side by side with the
// whole bare parse. Any decode through this parser, over its document or
// reading the text forward from that pass's index, pays at least this:
// "stage1_ratio" is the part of the bare parse it is, and what is left of
// kMaxRatio above it is all a forward-only decode may spend. Registered
// after the judged benchmarks.
void BM_SnapshotStageOneVsBareParse(benchmark::State& state) {
    const std::string& text = SizedSnapshotText(state.range(0));
    simdjson::dom::parser parser;
    std::vector<char> padded(text.size() + simdjson::SIMDJSON_PADDING, '\0');
    std::memcpy(padded.data(), text.data(), text.size());
    std::unique_ptr<simdjson::internal::dom_parser_implementation> stage1;
    if (simdjson::get_active_implementation()->create_dom_parser_implementation(
            text.size(), simdjson::DEFAULT_MAX_DEPTH, stage1) != simdjson::SUCCESS) {
        state.SkipWithError("no memory for the first pass");
        return;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(padded.data());
    bench::SideBySide timing(2, true);
    {
        simdjson::dom::element root;
        if (stage1->stage1(bytes, text.size(), simdjson::stage1_mode::regular) != simdjson::SUCCESS ||
            parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
            state.SkipWithError("the snapshot does not parse");
    }
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round)
            timing.Round(
                [&] {
                    if (stage1->stage1(bytes, text.size(), simdjson::stage1_mode::regular) != simdjson::SUCCESS)
                        state.SkipWithError("first pass failed");
                    benchmark::DoNotOptimize(stage1->n_structural_indexes);
                },
                [&] {
                    simdjson::dom::element root;
                    if (parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
                        state.SkipWithError("bare parse failed");
                    benchmark::DoNotOptimize(root);
                });
    }
    constexpr double kMs = bench::SideBySide::kMilli;
    const double bare = timing.Median(1, kMs);
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["structurals"] = static_cast<double>(stage1->n_structural_indexes);
    state.counters["stage1_ms"] = timing.Median(0, kMs);
    state.counters["bare_ms"] = bare;
    state.counters["stage1_ratio"] = bare > 0.0 ? timing.Median(0, kMs) / bare : 0.0;
}
BENCHMARK(BM_SnapshotStageOneVsBareParse)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvane
