// Received bodies through the code the client runs on them, against a bare
// DOM parse of the same bytes, side by side in one run (bench/support/SideBySide.h).
//
// BM_FramedMessageVsBareParse: one frame as the wire gives it (the header and
// an arena top list of about 60 KB, near the largest the transport carries) in
// a receive buffer, handed to the transport's handler for its class: the body
// read out of the buffer, the JSON pre-check, the parse, the typed decode and
// the message's ProcessMsg (to a router that takes it). "ratio" is that over
// the bare parse.
//
// BM_IsJsonTopList: the JSON pre-check alone on that body
// (bytes_per_second, printed in binary units).
//
// BM_AppliedSnapshotVsBareParse: a character snapshot of about 100 KiB, 1 MiB
// and 4 MiB held as the login path holds it once inflated, converted and
// handed to the character data (ApplyCharInfo). "ratio" is that over the bare
// parse.
//
// Run with --benchmark_repetitions and read the medians.

#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/StringHelper.h"
#include "messages/ArenaMessages.h"
#include "messages/MessagesHooks.h"
#include "messages/SnapshotRecords.h"
#include "net/JsonHelper.h"
#include "net/MsgHeader.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkUtility.h"
#include "platform/JsonReader.h"
#include "support/ArenaTopList.h"
#include "support/SideBySide.h"
#include "support/SnapshotBodies.h"

namespace tolvane {
namespace {

// The longest top list whose frame fits the receive buffer, made once.
const std::string& LargeTopList() {
    static const std::string body = bench::LargestTopList();
    return body;
}

// Routed messages are taken and dropped, as a handler that keeps nothing would.
struct TakingRouter {
    TakingRouter() {
        MessagesHooks::Get().RouteServerMsg = [](MsgBase&) { return true; };
        MessagesHooks::Get().SetServerCharData = [](SCharInfo&) {};
    }
    ~TakingRouter() { MessagesHooks::Reset(); }
};

// The bare side: the DOM parser alone, on a padded copy of the text made once.
class BareParse {
public:
    explicit BareParse(const std::string& text)
        : m_size(text.size()), m_padded(text.size() + simdjson::SIMDJSON_PADDING, '\0') {
        std::memcpy(m_padded.data(), text.data(), text.size());
    }
    void operator()(benchmark::State& state) {
        simdjson::dom::element root;
        if (m_parser.parse(m_padded.data(), m_size, false).get(root) != simdjson::SUCCESS)
            state.SkipWithError("bare parse failed");
        benchmark::DoNotOptimize(root);
    }

private:
    simdjson::dom::parser m_parser;
    std::size_t m_size;
    std::vector<char> m_padded;
};

// Times `receive` (true when the body was taken) against the bare parse of
// the body's text, side by side; the counters are named `names`.
template <class F>
void AgainstBareParse(benchmark::State& state, const std::string& text, std::initializer_list<const char*> names,
                      double unitsPerSecond, F&& receive) {
    BareParse bare(text);
    const TakingRouter router;
    bench::SideBySide timing(2);
    for (auto _ : state) {
        timing.Round(
            [&] {
                if (!receive()) state.SkipWithError("the body was refused");
            },
            [&] { bare(state); });
    }
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
    timing.Report(state, names, unitsPerSecond);
}

void BM_FramedMessageVsBareParse(benchmark::State& state) {
    const std::string& body = LargeTopList();
    constexpr int32_t code = Msg_S_C_Ack_ArenaTopData::kCode;
    std::vector<uint8_t> frame(static_cast<std::size_t>(NetworkBuffer::BufferLength), 0);
    MsgHeader header;
    header.Init(code, static_cast<int32_t>(MsgHeader::Size + body.size()));
    NativeCursor cursor(frame.data(), frame.size());
    header.Write(cursor);
    std::memcpy(frame.data() + MsgHeader::Size, body.data(), body.size());
    AgainstBareParse(state, body, {"receive_us", "bare_us"}, bench::SideBySide::kMicro,
                     [&] { return NetworkUtility::DoProcessMsg<Msg_S_C_Ack_ArenaTopData>(frame.data(), code); });
}
BENCHMARK(BM_FramedMessageVsBareParse)->Unit(benchmark::kMicrosecond);

// The JSON pre-check alone on the top list's body: a body of number arrays
// (each line-up's attributes, skills and extra attributes).
void BM_IsJsonTopList(benchmark::State& state) {
    const std::string& body = LargeTopList();
    if (!JsonHelper::IsJson(body)) state.SkipWithError("the top list is not JSON");
    for (auto _ : state) benchmark::DoNotOptimize(JsonHelper::IsJson(body));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
    state.counters["KiB"] = static_cast<double>(body.size()) / 1024.0;
}
BENCHMARK(BM_IsJsonTopList);

void BM_AppliedSnapshotVsBareParse(benchmark::State& state) {
    const std::string& source = bench::SizedSnapshotText(state.range(0));
    // As the login path leaves the inflated text: the parser's padding kept after it.
    std::string text;
    text.reserve(source.size() + platform::JsonReader::kPadding);
    text.assign(source);
    StringHelper::KeepRoomAfter(text, platform::JsonReader::kPadding);
    AgainstBareParse(state, text, {"apply_ms", "bare_ms"}, bench::SideBySide::kMilli,
                     [&] { return ApplyCharInfo(text); });
}
BENCHMARK(BM_AppliedSnapshotVsBareParse)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvane
