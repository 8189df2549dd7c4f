// Reading the largest binary messages as the receive path does: the header,
// then the layout field by field into a new message object. The snapshot
// chunk (60,177 bytes), the list of ten carts (49,289 bytes) and the
// server-decided fight of 300 steps (37,605 bytes).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "messages/BinaryMessages.h"

namespace tolvane {
namespace {

template <class M>
std::vector<uint8_t> Frame(std::size_t body) {
    std::vector<uint8_t> bytes(MsgHeader::Size + body);
    for (std::size_t i = MsgHeader::Size; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 % 7);
    const int32_t length = static_cast<int32_t>(bytes.size());
    const int16_t code = static_cast<int16_t>(M::kCode);
    std::memcpy(bytes.data(), &length, 4);
    std::memcpy(bytes.data() + 9, &code, 2);
    return bytes;
}

template <class M>
void BM_Read(benchmark::State& state, std::size_t body) {
    std::vector<uint8_t> bytes = Frame<M>(body);
    for (auto _ : state) {
        auto m = std::make_unique<M>();
        NativeCursor c(bytes.data(), bytes.size());
        const bool ok = m->Init(c);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(m.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_SnapshotChunk(benchmark::State& state) { BM_Read<Msg_S_C_Ack_CharInfo>(state, 60160); }
void BM_CartList(benchmark::State& state) { BM_Read<Msg_S_C_Ack_CartListEx>(state, 49272); }
void BM_ServerFight(benchmark::State& state) { BM_Read<Msg_S_C_AckFightDataEx>(state, 37588); }

BENCHMARK(BM_SnapshotChunk);
BENCHMARK(BM_CartList);
BENCHMARK(BM_ServerFight);

}  // namespace
}  // namespace tolvane
