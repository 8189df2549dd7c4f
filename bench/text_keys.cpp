// Indexes keyed by text from files and the wire, on keys crafted against the
// standard library's string hash: distinct 16-byte texts that all share one
// full 64-bit hash (the hash is a few invertible steps per 8-byte block, so
// for any first block the second block that brings the state back to one
// value can be computed). Under that hash every such key lands on one
// bucket whatever the index does with the value, and filling the index
// becomes quadratic. Each growth check reads 10,000, 20,000 and 40,000 of
// them side by side and fails when a doubling costs more than 2.2 times:
// the dictionary of text keys (bundle paths of the dependency file,
// background-download scene names, config pack files, animator clip and
// parameter names), the catalogue of dependency names, and a table whose
// header has that many names.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "core/CsvEx.h"
#include "core/DebugCustom.h"
#include "core/DictionaryView.h"
#include "resources/ResInfo.h"
#include "resources/ResInfosResource.h"
#include "support/GrowthCheck.h"

namespace {

using namespace tolvane;

// The 64-bit string hash of the standard library this project builds with:
// per 8-byte block, h = (h ^ Mix(block)) * kMul, from seed ^ (length * kMul).
constexpr uint64_t kMul = (uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
constexpr uint64_t kSeed = 0xc70f6907;
constexpr uint64_t ShiftMix(uint64_t v) { return v ^ (v >> 47); }  // its own inverse

constexpr uint64_t InverseOf(uint64_t odd) {
    uint64_t inverse = odd;  // Newton's iteration doubles the correct low bits
    for (int i = 0; i < 6; ++i) inverse *= 2 - odd * inverse;
    return inverse;
}
constexpr uint64_t kMulInverse = InverseOf(kMul);
static_assert(kMul * kMulInverse == 1);

constexpr uint64_t Mix(uint64_t block) { return ShiftMix(block * kMul) * kMul; }
constexpr uint64_t Unmix(uint64_t mixed) { return ShiftMix(mixed * kMulInverse) * kMulInverse; }

// Printable ASCII other than the comma and the quote, so that the keys are
// also plain cells of a table's header.
bool Plain(uint64_t block) {
    for (int i = 0; i < 8; ++i) {
        const auto c = static_cast<uint8_t>(block >> (8 * i));
        if (c < 0x21 || c > 0x7E || c == ',' || c == '"') return false;
    }
    return true;
}

// The block after `block` when its bytes count from '#' to '|' (the low
// byte first), the comma left out.
uint64_t NextBlock(uint64_t block) {
    for (int i = 0; i < 8; ++i) {
        const uint64_t c = (block >> (8 * i)) & 0xFF;
        if (c < 0x7C) return block + ((c + 1 == ',' ? uint64_t{2} : uint64_t{1}) << (8 * i));
        block -= (c - 0x23) << (8 * i);
    }
    return block;
}

// `count` distinct plain 16-byte keys of one hash, made once and shared by
// every check (the smaller sizes take the first ones).
const std::vector<std::string>& CollidingKeys(std::size_t count) {
    static std::vector<std::string> keys;
    static uint64_t first = 0x2323232323232323ull;
    constexpr uint64_t kAfterSecond = 0x5EED5EED5EED5EEDull;  // the state every key reaches
    const uint64_t start = kSeed ^ (16 * kMul);
    for (; keys.size() < count; first = NextBlock(first)) {
        const uint64_t state = (start ^ Mix(first)) * kMul;
        const uint64_t second = Unmix(state ^ kAfterSecond);
        if (!Plain(second) || !Plain(first)) continue;
        std::string key(16, '\0');
        for (int i = 0; i < 8; ++i) {
            key[static_cast<std::size_t>(i)] = static_cast<char>(first >> (8 * i));
            key[static_cast<std::size_t>(8 + i)] = static_cast<char>(second >> (8 * i));
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<std::string> Keys(int64_t count) {
    const auto& all = CollidingKeys(static_cast<std::size_t>(count));
    return {all.begin(), all.begin() + count};
}

void BM_TextKeyedDictionaryCollidingKeysGrowth(benchmark::State& state) {
    const auto inputs = bench::GrowthCheck::Inputs(Keys);
    bench::GrowthCheck growth;
    for (auto _ : state) {
        growth.Round(inputs, [](const std::vector<std::string>& keys) {
            DictionaryView<std::string, int32_t> dictionary;
            int32_t n = 0;
            for (const std::string& key : keys) dictionary.Add(key, n++);
            for (const std::string& key : keys) benchmark::DoNotOptimize(dictionary.Find(key));
        });
    }
    growth.ReportLinear(state, "the dictionary of colliding text keys", 2.2);
}
BENCHMARK(BM_TextKeyedDictionaryCollidingKeysGrowth)->Unit(benchmark::kMillisecond);

void BM_DependencyNamesCollidingGrowth(benchmark::State& state) {
    const auto inputs = bench::GrowthCheck::Inputs(Keys);
    bench::GrowthCheck growth;
    for (auto _ : state) {
        growth.Round(inputs, [](const std::vector<std::string>& keys) {
            ResInfosResource::ClearCatalogue();
            ResInfosResource::ReserveDependResInfos(keys.size());
            for (const std::string& key : keys) {
                auto info = std::make_shared<ResInfo>();
                info->strName = key;
                info->iType = eRT_Dependence;
                ResInfosResource::AddDependResInfo(std::move(info));
            }
        });
    }
    ResInfosResource::ClearCatalogue();
    growth.ReportLinear(state, "the catalogue of colliding dependency names", 2.2);
}
BENCHMARK(BM_DependencyNamesCollidingGrowth)->Unit(benchmark::kMillisecond);

// A table of one row whose two header lines name every key once.
std::vector<uint8_t> TableOfColumns(int64_t columns) {
    const auto keys = Keys(columns);
    std::string names;
    std::string types;
    std::string row;
    for (const std::string& key : keys) {
        const char* comma = names.empty() ? "" : ",";
        names += comma + key;
        types += comma + std::string("int");
        row += comma + std::string("1");
    }
    const std::string text = names + "\n" + names + "\n" + types + "\n" + row + "\n";
    return {text.begin(), text.end()};
}

void BM_TableHeaderCollidingNamesGrowth(benchmark::State& state) {
    auto inputs = bench::GrowthCheck::Inputs(TableOfColumns);
    DebugCustom::EnableLog = false;
    bench::GrowthCheck growth;
    for (auto _ : state) {
        growth.Round(inputs, [](const std::vector<uint8_t>& bytes) {
            std::vector<uint8_t> copy = bytes;
            CsvEx csv;
            MemoryStream stream{std::span<uint8_t>(copy)};
            benchmark::DoNotOptimize(csv.Load(&stream, TextEncoding::UTF8));
        });
    }
    growth.ReportLinear(state, "the table header of colliding names", 2.2);
}
BENCHMARK(BM_TableHeaderCollidingNamesGrowth)->Unit(benchmark::kMillisecond);

}  // namespace
