// Reading and writing a save-sized record stream: ints, floats and short
// texts, as the block files and the character save use them.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/StreamWrapper.h"

namespace {

using tolvane::MemoryStream;
using tolvane::StreamWrapper;

constexpr int kRecords = 10000;

// The field order here is the format: BM_StreamRead must read int, float, string, long in this
// same order, since it reads them back by position.
void WriteRecords(StreamWrapper& sw) {
    for (int i = 0; i < kRecords; ++i) {
        sw.WriteInt(i);
        sw.WriteFloat(static_cast<float>(i) * 0.5f);
        sw.WriteString("item_name_0123");
        sw.WriteLong(i * 1000LL);
    }
}

void BM_StreamWrite(benchmark::State& state) {
    for (auto _ : state) {
        // A new stream for each iteration, so every pass writes from empty and none appends to the
        // last.
        MemoryStream stream;
        StreamWrapper sw(&stream);
        WriteRecords(sw);
        benchmark::DoNotOptimize(stream.Length());
    }
    // An item is one whole record, so four writes count once.
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_StreamWrite);

void BM_StreamRead(benchmark::State& state) {
    MemoryStream stream;
    StreamWrapper writer(&stream);
    WriteRecords(writer);
    std::vector<uint8_t> bytes = stream.ToArray();
    for (auto _ : state) {
        // The span only views `bytes`, which outlives the loop; a new reader per iteration starts
        // again at the first record.
        StreamWrapper sw{std::span<uint8_t>(bytes)};
        std::optional<std::string> text;
        int64_t sum = 0;
        for (int i = 0; i < kRecords; ++i) {
            sum += sw.ReadInt();
            // The cast drops the fraction: record 3 holds 1.5 and adds 1.
            sum += static_cast<int64_t>(sw.ReadFloat());
            sw.ReadString(text);
            sum += sw.ReadLong();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_StreamRead);

}  // namespace
