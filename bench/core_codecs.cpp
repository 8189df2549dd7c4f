// The codecs on the sizes the client meets: a downloaded table pack of about
// 1 MiB (AES then gzip), a character save checked by MD5, a snapshot through
// the block compressor, and the per-roll deck deal.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/AESHelper.h"
#include "core/CMD5DLL.h"
#include "core/CRandom.h"
#include "core/Crc32.h"
#include "core/Digest.h"
#include "core/Helper.h"
#include "core/UnManagedHelper.h"

namespace {

using namespace tolvane;

// Rows are numbered by a digit that cycles every 10 and a letter that cycles every 26, so the text
// repeats after 130 rows: row 0 starts with 10 and ends in item_a, row 27 starts with 17 and ends
// in item_b. Such input packs very well, which the gzip and block compressor figures reflect.
std::vector<uint8_t> TableText(size_t bytes) {
    std::string text;
    for (int row = 0; text.size() < bytes; ++row)
        text += "1" + std::string(1, static_cast<char>('0' + row % 10)) + ",名字,描述文本,100,200,0.5,item_" +
                std::string(1, static_cast<char>('a' + row % 26)) + "\n";
    // The loop ends on the first row that reaches the size, so this only ever cuts. The cut may
    // split a row or a multi-byte character; callers treat the result as plain bytes.
    text.resize(bytes);
    return {text.begin(), text.end()};
}

void BM_AesDecryptPack(benchmark::State& state) {
    // Encrypting happens before the timed loop and with the same flag as the decryption, so only
    // decryption is measured.
    const auto cipher = AESHelper::AESEncryptBytes(TableText(static_cast<size_t>(state.range(0))), true);
    for (auto _ : state) benchmark::DoNotOptimize(AESHelper::AESDecryptBytes(cipher, true));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AesDecryptPack)->Arg(1 << 20);

void BM_AesEncryptShortValue(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AESHelper::AESEncrypt("4611686018427387904", false));
}
BENCHMARK(BM_AesEncryptShortValue);

void BM_GzipDecompressPack(benchmark::State& state) {
    const auto packed = Helper::CompressData(TableText(static_cast<size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(Helper::DecompressData(packed));
    // Throughput counts the unpacked size, not the smaller packed input.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_GzipDecompressPack)->Arg(1 << 20);

void BM_Md5Save(benchmark::State& state) {
    const auto data = TableText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Digest::Md5(data));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Md5Save)->Arg(256 << 10);

void BM_Crc32(benchmark::State& state) {
    const auto data = TableText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Crc32::Compute(data));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(1 << 20);

void BM_SnapshotUncompress(benchmark::State& state) {
    // value() throws if compression yields nothing, so a failure stops the run here instead of
    // timing an empty input.
    const auto packed = CMD5DLL::Compress(TableText(static_cast<size_t>(state.range(0))), 4194304).value();
    for (auto _ : state) benchmark::DoNotOptimize(CMD5DLL::UnCompress(packed, 4194304));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SnapshotUncompress)->Arg(512 << 10);

void BM_KeyStream(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(AESHelper::GenerateKeyStream(static_cast<int32_t>(state.range(0)), "pw", "salt"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_KeyStream)->Arg(64 << 10);

void BM_DeckDeal(benchmark::State& state) {
    // One deck serves all iterations, so work that falls on only some draws is averaged into the
    // time per draw.
    CRandom deck(100);
    for (auto _ : state) benchmark::DoNotOptimize(deck.GetRandom());
}
BENCHMARK(BM_DeckDeal);

void BM_CreateOnlyID(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(UnManagedHelper::CreateOnlyID());
}
BENCHMARK(BM_CreateOnlyID);

}  // namespace
