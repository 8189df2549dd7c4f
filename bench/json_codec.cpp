// JSON message bodies: the receiving path (check, parse, walk, decode the
// decimal texts) and the sending path (encode, write) over a body of a few KB,
// the size of a large catalogue answer.
//
// BM_WalkVsBareParse times the JSON reader's parse and full walk against a
// bare DOM parse of the same bytes, side by side in one run; its counters give
// the reader's ratio and, for reference, the parser's own walk. BM_IsJson
// gives the pre-check's throughput (bytes_per_second, printed in binary units),
// BM_IsJsonPlainWalk that of the plain walk it answers as.
//
// BM_SnapshotWalkVsBareParse and BM_IsJsonSnapshot do the same on character
// snapshots of about 100 KiB, 1 MiB and 4 MiB (bench/support/SnapshotBodies.h),
// the largest bodies a client receives.

#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "net/JSON.h"
#include "net/JasonFieldCodec.h"
#include "net/JsonHelper.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "support/SideBySide.h"
#include "support/SnapshotBodies.h"

namespace tolvane {
namespace {

using platform::JsonValue;
using platform::JsonWriter;

// Wire keys are the order number and two capitals; the records below dispatch
// on the order number, as a generated decoder would.
std::string Key(int order) { return IntToString(order) + static_cast<char>('A' + order % 26) + 'X'; }

int OrderOf(std::string_view key) {
    int n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

template <std::size_t N>
struct Keys {
    std::array<std::string, N> keys;
    Keys() {
        for (std::size_t i = 0; i < N; ++i) keys[i] = Key(static_cast<int>(i) + 1);
    }
};

void WriteText(JsonWriter& w, std::string_view key, const std::optional<std::string>& v) {
    w.Key(key);
    if (v) {
        w.String(*v);
    } else {
        w.Null();
    }
}

// A hero-unit sized record: 12 decimal texts.
struct Unit : JsonRecord {
    static constexpr std::size_t kProps = 12;
    std::array<std::optional<std::string>, kProps> strJ;
    std::array<int64_t, kProps> typed{};

    void WriteJson() {
        for (std::size_t i = 0; i < kProps; ++i) strJ[i] = JasonFieldCodec::WriteJasonParse(typed[i]);
    }
    void InitJson() {
        for (std::size_t i = 0; i < kProps; ++i) JasonFieldCodec::ReadJasonParse(strJ[i], typed[i]);
    }
    void WriteMembers(JsonWriter& w) const override {
        static const Keys<kProps> k;
        for (std::size_t i = 0; i < kProps; ++i) WriteText(w, k.keys[i], strJ[i]);
    }
    void ReadMember(std::string_view key, const JsonValue& value) override {
        const int order = OrderOf(key);
        std::string_view s;
        if (order >= 1 && order <= static_cast<int>(kProps) && value.GetString(s)) strJ[order - 1] = std::string(s);
    }
};

// A snapshot-sized body: 60 texts (ints, floats, names) and 24 units.
struct Body : JsonRecord {
    static constexpr std::size_t kProps = 60;
    std::array<std::optional<std::string>, kProps> strJ;
    std::optional<std::vector<Unit>> vUnit;
    std::array<int32_t, kProps> typed{};

    void WriteJson() {
        for (std::size_t i = 0; i < kProps; ++i) strJ[i] = JasonFieldCodec::WriteJasonParse(typed[i]);
        strJ[kProps - 1] = std::string("少林寺 武当派 峨眉派");
        if (vUnit) {
            for (Unit& u : *vUnit) u.WriteJson();
        }
    }
    void InitJson() {
        for (std::size_t i = 0; i + 1 < kProps; ++i) JasonFieldCodec::ReadJasonParse(strJ[i], typed[i]);
        if (vUnit) {
            for (Unit& u : *vUnit) u.InitJson();
        }
    }
    void WriteMembers(JsonWriter& w) const override {
        static const Keys<kProps + 1> k;
        for (std::size_t i = 0; i < kProps; ++i) WriteText(w, k.keys[i], strJ[i]);
        w.Key(k.keys[kProps]);
        if (vUnit) {
            w.BeginArray();
            for (const Unit& u : *vUnit) JSON::WriteObject(w, u);
            w.EndArray();
        } else {
            w.Null();
        }
    }
    void ReadMember(std::string_view key, const JsonValue& value) override {
        const int order = OrderOf(key);
        std::string_view s;
        if (order >= 1 && order <= static_cast<int>(kProps)) {
            if (value.GetString(s)) strJ[order - 1] = std::string(s);
        } else if (order == static_cast<int>(kProps) + 1 && value.IsArray()) {
            vUnit.emplace();
            vUnit->reserve(value.GetArray().Size());
            for (const JsonValue e : value.GetArray()) {
                Unit u;
                if (JSON::ReadObject(e, u)) vUnit->push_back(std::move(u));
            }
        }
    }
};

Body SampleBody() {
    Body b;
    for (std::size_t i = 0; i < Body::kProps; ++i) b.typed[i] = static_cast<int32_t>(i * 7919 + 13);
    b.vUnit.emplace(24);
    for (std::size_t u = 0; u < b.vUnit->size(); ++u) {
        for (std::size_t i = 0; i < Unit::kProps; ++i)
            (*b.vUnit)[u].typed[i] = static_cast<int64_t>(u * 1000003 + i * 97);
    }
    (*b.vUnit)[0].typed[0] = 9007199254740993LL;  // an id beyond double precision
    b.WriteJson();
    return b;
}

const std::string& SampleText() {
    static const std::string text = JSON::stringify(SampleBody());
    return text;
}

// The check by the plain walk, one SetCharState per character: the side the
// table walk is measured against (the tests hold it to the same answers).
std::size_t PlainLength(std::string_view text, std::size_t& errIndex, int32_t depth) {
    errIndex = 0;
    if (text.empty() || depth > JsonHelper::kMaxDepth) return 0;
    JsonHelper::CharState s;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool r = JsonHelper::SetCharState(text[i], s);
        if (r && s.childrenStart) {
            const std::size_t n = PlainLength(text.substr(i), errIndex, depth + 1);
            s.childrenStart = false;
            s.valueStart = 0;
            if (n == 0) return 0;
            i = i + n - 1;
        }
        if (!r && !s.jsonStart && !s.arrayStart) return 0;
        if (s.isError) {
            errIndex = i;
            return i;
        }
        ++i;
        if (!s.jsonStart && !s.arrayStart) return i;
    }
    return 0;
}

bool PlainIsJson(std::string_view text) {
    if (!JsonHelper::IsJsonStart(text)) return false;
    JsonHelper::CharState s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool r = JsonHelper::SetCharState(text[i], s);
        if (r && s.childrenStart) {
            std::size_t e = 0;
            const std::size_t n = PlainLength(text.substr(i), e, 1);
            s.childrenStart = false;
            if (e > 0 || n == 0) return false;
            i = i + n - 1;
        }
        if (s.isError) return false;
    }
    return !s.arrayStart && !s.jsonStart;
}

void BM_IsJsonPlainWalk(benchmark::State& state) {
    const std::string& text = SampleText();
    if (!PlainIsJson(text) || !JsonHelper::IsJson(text)) state.SkipWithError("the sample is not JSON");
    for (auto _ : state) benchmark::DoNotOptimize(PlainIsJson(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IsJsonPlainWalk);

void BM_IsJson(benchmark::State& state) {
    const std::string& text = SampleText();
    for (auto _ : state) benchmark::DoNotOptimize(JsonHelper::IsJson(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["body_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_IsJson);

void BM_ParseWalk(benchmark::State& state) {
    const std::string& text = SampleText();
    for (auto _ : state) {
        Body b;
        if (!JSON::parse(text, b)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(b.vUnit);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseWalk);

void BM_ParseWalkDecode(benchmark::State& state) {
    const std::string& text = SampleText();
    for (auto _ : state) {
        Body b;
        if (!JsonHelper::IsJson(text) || !JSON::parse(text, b)) state.SkipWithError("parse failed");
        b.InitJson();
        benchmark::DoNotOptimize(b.typed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseWalkDecode);

void BM_Stringify(benchmark::State& state) {
    const Body b = SampleBody();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = JSON::stringify(b);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_Stringify);

void BM_EncodeStringify(benchmark::State& state) {
    Body b = SampleBody();
    for (auto _ : state) {
        b.WriteJson();
        std::string text = JSON::stringify(b);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EncodeStringify);

// Visits every value the way a decoder does: each member's key, each
// element, each text and number read out. Like the record decoders, it reads
// the texts and numbers of an object or array in its own loop and calls
// itself for the objects and arrays within.
[[gnu::always_inline]] inline std::size_t WalkScalar(const JsonValue& v) {
    std::string_view s;
    if (v.GetString(s)) return 1 + s.size();
    int64_t i = 0;
    if (v.GetInt64(i)) return 1 + static_cast<std::size_t>(i & 1);
    return 1;
}

std::size_t Walk(const JsonValue& v) {
    std::size_t n = 1;
    const auto one = [&n](const JsonValue& e) { n += e.IsObject() || e.IsArray() ? Walk(e) : WalkScalar(e); };
    if (v.IsObject()) {
        for (platform::JsonMembers m = v.GetObject().Members(); !m.Done(); m.Next()) {
            n += m.Key().size();
            one(m.Value());
        }
    } else if (v.IsArray()) {
        v.GetArray().ForEach([&](const JsonValue& e) {
            one(e);
            return true;
        });
    } else {
        return WalkScalar(v);
    }
    return n;
}

// The same walk over the parser's own tree.
[[gnu::always_inline]] inline std::size_t BareWalkScalar(simdjson::dom::element v) {
    switch (v.type()) {
        case simdjson::dom::element_type::STRING: return 1 + std::string_view(v).size();
        case simdjson::dom::element_type::INT64: return 1 + static_cast<std::size_t>(int64_t(v) & 1);
        default: return 1;
    }
}

std::size_t BareWalk(simdjson::dom::element v) {
    std::size_t n = 1;
    const auto one = [&n](simdjson::dom::element e) {
        const auto type = e.type();
        n += type == simdjson::dom::element_type::OBJECT || type == simdjson::dom::element_type::ARRAY
                 ? BareWalk(e)
                 : BareWalkScalar(e);
    };
    switch (v.type()) {
        case simdjson::dom::element_type::OBJECT:
            for (const auto field : simdjson::dom::object(v)) {
                n += field.key.size();
                one(field.value);
            }
            break;
        case simdjson::dom::element_type::ARRAY:
            for (const auto e : simdjson::dom::array(v)) one(e);
            break;
        default: return BareWalkScalar(v);
    }
    return n;
}

// The reader's parse and walk against the bare parse (and the parser's own
// walk) of one text, side by side.
void WalkVsBareParse(benchmark::State& state, const std::string& text, double unitsPerSecond,
                     std::initializer_list<const char*> names) {
    platform::JsonReader reader;
    simdjson::dom::parser parser;
    std::vector<char> padded(text.size() + simdjson::SIMDJSON_PADDING, '\0');
    std::memcpy(padded.data(), text.data(), text.size());
    // The parser's own walk is a third side: its parse and walk together.
    bench::SideBySide timing(3);
    const auto bareParse = [&]() -> simdjson::dom::element {
        simdjson::dom::element root;
        if (parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
            state.SkipWithError("bare parse failed");
        return root;
    };
    for (auto _ : state) {
        timing.Round(
            [&] {
                if (!reader.Parse(text, text.capacity() - text.size())) state.SkipWithError("parse failed");
                benchmark::DoNotOptimize(Walk(reader.Root()));
            },
            [&] { benchmark::DoNotOptimize(bareParse()); }, [&] { benchmark::DoNotOptimize(BareWalk(bareParse())); });
    }
    timing.Report(state, names, unitsPerSecond);
    state.counters["parser_walk_ratio"] = timing.Ratio(2, 1);
}

void BM_WalkVsBareParse(benchmark::State& state) {
    WalkVsBareParse(state, SampleText(), bench::SideBySide::kMicro, {"reader_us", "bare_us", "bare_walk_us"});
}
BENCHMARK(BM_WalkVsBareParse);

void BM_SnapshotWalkVsBareParse(benchmark::State& state) {
    const std::string& text = bench::SizedSnapshotText(state.range(0));
    WalkVsBareParse(state, text, bench::SideBySide::kMilli, {"reader_ms", "bare_ms", "bare_walk_ms"});
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_SnapshotWalkVsBareParse)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_IsJsonSnapshot(benchmark::State& state) {
    const std::string& text = bench::SizedSnapshotText(state.range(0));
    if (!JsonHelper::IsJson(text)) state.SkipWithError("the snapshot is not JSON");
    for (auto _ : state) benchmark::DoNotOptimize(JsonHelper::IsJson(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_IsJsonSnapshot)->DenseRange(0, 2);

}  // namespace
}  // namespace tolvane
