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
// either at a ratio over 1.5. The records read the text forward from the
// parser's first pass, with no document built (platform/JsonForward.h).
// BM_SnapshotWalkVsBareParse is the yardstick of a decode through the
// document instead: the same parse and a read of every value through the
// document reader, with no record built. Run with
// --benchmark_repetitions and read the medians. BM_SnapshotStageOneVsBareParse
// is the floor under every decode through the parser: its first, SIMD pass
// alone, which finds the structural characters and checks UTF-8, against
// the whole parse. BM_SnapshotOnDemandWalkVsBareParse reads every value
// forward through the parser's On-Demand front end instead of its document:
// the headroom of a decode that reads the text once;
// BM_SnapshotOnDemandSkipVsBareParse that front end's floor, a skip over the
// whole text with no value read.

#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <bit>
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

// One side timed against the bare DOM parse of the same text, side by side:
// two rounds an iteration, so each side takes each place in the order.
// Counters: "<name>_ms" (the side's median), "bare_ms" and "<name>_ratio".
// `side` returns false when it fails.
template <class Side>
void AgainstBareParse(benchmark::State& state, const std::string& text, const char* name, Side&& side) {
    simdjson::dom::parser parser;
    std::vector<char> padded(text.size() + simdjson::SIMDJSON_PADDING, '\0');
    std::memcpy(padded.data(), text.data(), text.size());
    auto bareParse = [&] {
        simdjson::dom::element root;
        if (parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
            state.SkipWithError("bare parse failed");
        benchmark::DoNotOptimize(root);
    };
    // Untimed, the first round: the parsers make their buffers.
    bareParse();
    if (!side()) {
        state.SkipWithError((std::string(name) + ": the snapshot does not parse").c_str());
        return;
    }
    bench::SideBySide timing(2, true);
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round)
            timing.Round(
                [&] {
                    if (!side()) state.SkipWithError((std::string(name) + " failed").c_str());
                },
                bareParse);
    }
    constexpr double kMs = bench::SideBySide::kMilli;
    const double bare = timing.Median(1, kMs);
    const std::string prefix(name);
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters[prefix + "_ms"] = timing.Median(0, kMs);
    state.counters["bare_ms"] = bare;
    state.counters[prefix + "_ratio"] = bare > 0.0 ? timing.Median(0, kMs) / bare : 0.0;
}

// The yardstick of a decode through the parsed document: a parse through the
// document reader and a read of every value, building nothing, against the
// bare parse, side by side. "walk_ratio" is what reading the parsed document
// alone costs, in bare parses, before any record is built.
// Registered after the judged benchmarks, so that they find the process as
// they did without it.
void BM_SnapshotWalkVsBareParse(benchmark::State& state) {
    const std::string& text = SizedSnapshotText(state.range(0));
    platform::JsonReader reader;
    AgainstBareParse(state, text, "walk", [&] {
        if (!reader.Parse(text, text.capacity() - text.size())) return false;
        benchmark::DoNotOptimize(ReadEveryValue(reader.Root()));
        return true;
    });
}
BENCHMARK(BM_SnapshotWalkVsBareParse)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

// The bytes of `word` equal to `c`, each as its high bit. A byte above a
// match may be marked too, so only the lowest mark is exact: take
// std::countr_zero of the result.
constexpr uint64_t BytesEqual(uint64_t word, char c) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHigh = 0x8080808080808080;
    const uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & kHigh;
}

// PackShortKey of a key read raw from the text: `raw` is just past its
// opening quote. The text is padded, so 8 bytes are read at once; a key with
// an escape, or longer than 7 bytes, is a long key.
uint64_t RawPackedKey(const char* raw) {
    uint64_t bytes;
    std::memcpy(&bytes, raw, sizeof bytes);
    const int quote = std::countr_zero(BytesEqual(bytes, '"'));
    if (quote == 64 || std::countr_zero(BytesEqual(bytes, '\\')) < quote) return platform::kLongKey;
    const unsigned size = static_cast<unsigned>(quote) / 8;
    return (bytes & ((uint64_t{1} << (8 * size)) - 1)) | (static_cast<uint64_t>(size) << 56);
}

// A text read raw where it stands, up to its closing quote (the text is
// padded and the first pass found that quote), 8 bytes at a time. A text
// with an escape is read raw too, past each escaped byte; a decoder would
// unescape it.
std::string_view RawText(const char* raw) {
    for (std::size_t at = 0;; at += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, raw + at, sizeof bytes);
        const int quote = std::countr_zero(BytesEqual(bytes, '"'));
        const int escape = std::countr_zero(BytesEqual(bytes, '\\'));
        if (escape < quote) {
            std::size_t end = at + static_cast<std::size_t>(escape) / 8;
            while (raw[end] != '"') end += raw[end] == '\\' ? 2 : 1;
            return std::string_view(raw, end);
        }
        if (quote < 64) return std::string_view(raw, at + static_cast<std::size_t>(quote) / 8);
    }
}

// Every value of a text read forward through the parser's On-Demand front
// end, with nothing built: keys packed raw from the text, texts and numbers
// read. False on a fault in the text. The value comes by value: the
// compiler then keeps the front end's iterator in registers across the
// recursion (through a reference, or with the walk visible outside this file,
// the same walk took nearly twice as long).
bool ReadEveryValueForward(simdjson::ondemand::value value, uint64_t& seen) {
    simdjson::ondemand::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS) return false;
    switch (type) {
        case simdjson::ondemand::json_type::object: {
            simdjson::ondemand::object object;
            if (value.get_object().get(object) != simdjson::SUCCESS) return false;
            for (auto member : object) {
                simdjson::ondemand::field field;
                if (std::move(member).get(field) != simdjson::SUCCESS) return false;
                seen += RawPackedKey(field.key().raw());
                if (!ReadEveryValueForward(field.value(), seen)) return false;
            }
            return true;
        }
        case simdjson::ondemand::json_type::array: {
            simdjson::ondemand::array array;
            if (value.get_array().get(array) != simdjson::SUCCESS) return false;
            for (auto entry : array) {
                simdjson::ondemand::value element;
                if (std::move(entry).get(element) != simdjson::SUCCESS || !ReadEveryValueForward(element, seen))
                    return false;
            }
            return true;
        }
        case simdjson::ondemand::json_type::string: {
            simdjson::ondemand::raw_json_string raw;
            if (value.get_raw_json_string().get(raw) != simdjson::SUCCESS) return false;
            const std::string_view text = RawText(raw.raw());
            seen += text.size() + (text.empty() ? 0 : static_cast<unsigned char>(text.front()));
            return true;
        }
        case simdjson::ondemand::json_type::number: {
            int64_t number = 0;
            if (value.get_int64().get(number) == simdjson::SUCCESS) {
                seen += static_cast<uint64_t>(number);
                return true;
            }
            double real = 0;
            if (value.get_double().get(real) != simdjson::SUCCESS) return false;
            seen += static_cast<uint64_t>(real);
            return true;
        }
        case simdjson::ondemand::json_type::boolean: {
            bool flag = false;
            if (value.get_bool().get(flag) != simdjson::SUCCESS) return false;
            seen += flag;
            return true;
        }
        case simdjson::ondemand::json_type::null: {
            bool null = false;
            return value.is_null().get(null) == simdjson::SUCCESS && null;
        }
    }
    return false;
}

// Parses a padded text and reads it forward to its end; false on a fault the
// read met, trailing bytes included.
bool WalkForward(simdjson::ondemand::parser& parser, simdjson::padded_string_view view, uint64_t& seen) {
    simdjson::ondemand::document document;
    simdjson::ondemand::value root;
    return parser.iterate(view).get(document) == simdjson::SUCCESS &&
           document.get_value().get(root) == simdjson::SUCCESS && ReadEveryValueForward(root, seen) &&
           document.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

// The headroom of a decode that reads the received text once, forward,
// through the parser's On-Demand front end instead of its document: its first
// pass and a forward read of every value (keys packed raw, texts read where
// they stand, numbers parsed, nothing built) to the end of the text, against
// the bare DOM parse. "forward_ratio" is the floor of such a decode (the
// records' own), as "walk_ratio" is the floor of one through the document;
// what building the records adds comes on top of either. Texts are read raw where they stand, as a decoder reading
// digit texts would (the front end's unescaping copy of each costs about 0.03
// of a parse more). Registered after the judged benchmarks.
void BM_SnapshotOnDemandWalkVsBareParse(benchmark::State& state) {
    const std::string& text = SizedSnapshotText(state.range(0));
    simdjson::ondemand::parser parser;
    const simdjson::padded_string_view view(text.data(), text.size(), text.capacity());
    AgainstBareParse(state, text, "forward", [&] {
        uint64_t seen = 0;
        if (!WalkForward(parser, view, seen)) return false;
        benchmark::DoNotOptimize(seen);
        return true;
    });
}
BENCHMARK(BM_SnapshotOnDemandWalkVsBareParse)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

// The floor under any read through the On-Demand front end: its first pass
// and a skip over every structural character to the end of the text, no
// value read, against the bare DOM parse. "skip_ratio" is what that front end
// costs before a decoder reads anything. Registered after the judged
// benchmarks.
void BM_SnapshotOnDemandSkipVsBareParse(benchmark::State& state) {
    const std::string& text = SizedSnapshotText(state.range(0));
    simdjson::ondemand::parser parser;
    const simdjson::padded_string_view view(text.data(), text.size(), text.capacity());
    AgainstBareParse(state, text, "skip", [&] {
        simdjson::ondemand::document document;
        std::string_view whole;
        if (parser.iterate(view).get(document) != simdjson::SUCCESS ||
            document.raw_json().get(whole) != simdjson::SUCCESS)
            return false;
        benchmark::DoNotOptimize(whole);
        return true;
    });
}
BENCHMARK(BM_SnapshotOnDemandSkipVsBareParse)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

// The parser's first pass alone (the structural characters found, UTF-8 and
// the texts' quotes and control characters checked), side by side with the
// whole bare parse. Any decode through this parser, over its document or
// reading the text forward from that pass's index, pays at least this:
// "stage1_ratio" is the part of the bare parse it is, and what is left of
// kMaxRatio above it is all a forward-only decode may spend. Registered
// after the judged benchmarks.
void BM_SnapshotStageOneVsBareParse(benchmark::State& state) {
    const std::string& text = SizedSnapshotText(state.range(0));
    std::unique_ptr<simdjson::internal::dom_parser_implementation> stage1;
    if (simdjson::get_active_implementation()->create_dom_parser_implementation(
            text.size(), simdjson::DEFAULT_MAX_DEPTH, stage1) != simdjson::SUCCESS) {
        state.SkipWithError("no memory for the first pass");
        return;
    }
    std::vector<char> padded(text.size() + simdjson::SIMDJSON_PADDING, '\0');
    std::memcpy(padded.data(), text.data(), text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(padded.data());
    AgainstBareParse(state, text, "stage1", [&] {
        return stage1->stage1(bytes, text.size(), simdjson::stage1_mode::regular) == simdjson::SUCCESS;
    });
    state.counters["structurals"] = static_cast<double>(stage1->n_structural_indexes);
}
BENCHMARK(BM_SnapshotStageOneVsBareParse)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvane
